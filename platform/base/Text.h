#pragma once

#include <QMetaEnum>
#include <QString>
#include <QStringList>

#include <concepts>

namespace Orvinel::SolvaneApp {

/// Whether the text is empty or white space only.
inline bool IsBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

inline bool EqualsIgnoringCase(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

// ToText gives a value as reports and stored texts spell it, whatever the locale.

inline QString ToText(QString text)
{
    return text;
}

template <std::same_as<bool> Flag>
QString ToText(Flag flag)
{
    return flag ? "True" : "False";
}

template <std::integral Number>
    requires(!std::same_as<Number, bool>)
QString ToText(Number number)
{
    return QString::number(number);
}

/// The shortest text that reads back as the same number.
QString ToText(float number);
QString ToText(double number);

/// The member's name, or the number of a value that has none. The enumeration needs Q_ENUM or Q_ENUM_NS.
template <typename Enumeration>
    requires std::is_enum_v<Enumeration>
QString ToText(Enumeration value)
{
    const char* name = QMetaEnum::fromType<Enumeration>().valueToKey(static_cast<int>(value));
    return name ? QString::fromLatin1(name) : QString::number(static_cast<int>(value));
}

/// Replaces "{0}", "{1}" and so on in one pass, so an argument that looks like a placeholder stays as it is.
QString FillPlaceholders(QStringView pattern, const QStringList& arguments);

template <typename... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments)
{
    return FillPlaceholders(pattern, {ToText(arguments)...});
}

} // namespace Orvinel::SolvaneApp
