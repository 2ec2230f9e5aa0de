#pragma once

#include "core/Texts.h"

#include <QObject>
#include <QVariant>

namespace Orvinel::SolvaneApp::Data {
struct PictureFormat;
}

namespace Orvinel::SolvaneApp::App {

/// One choice of a `StableComboBox`. An enumeration's member is kept as its number, which is what QML compares.
struct Choice {
    Q_GADGET
    Q_PROPERTY(QVariant key MEMBER Key CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER Name CONSTANT FINAL)

public:
    QVariant Key;
    QString Name;

    bool operator==(const Choice&) const = default;
};

/// `Choice`s, in the form that QML reads as an array.
using Choices = QVariantList;

namespace ChoiceItems {

template <typename Key>
QVariant Item(const Key& key, const QString& name)
{
    if constexpr (std::is_enum_v<Key>)
        return Item(static_cast<int>(key), name);
    else
        return QVariant::fromValue(Choice{key, name});
}

/// Names each value by the text whose key is the pattern filled with it: "FontStyle_{0}", "FontWeight_{0}",
/// "TextAlignment_{0}".
template <typename Key>
Choices Named(const QString& keyPattern, std::initializer_list<Key> keys)
{
    Choices items;
    for (const Key& key : keys)
        items.append(Item(key, Core::Texts::Get(Format(keyPattern, key))));
    return items;
}

/// A language under the name that it has in itself. A blank tag stands for the system's language.
QVariant AppLanguage(const QString& tag);

/// One of Bing's resolutions, keyed by the format's key.
QVariant PictureResolution(const Data::PictureFormat& format);

} // namespace ChoiceItems

} // namespace Orvinel::SolvaneApp::App
