#pragma once

#include <QCollator>
#include <QString>

namespace Orvinel::SolvaneApp::Core {

/// Sorts as the user's language does, or as English does under the C locale, where Qt would only compare bytes.
QCollator UserCollator();

/// Orders names as people do: img9 before img10. Case and accents count, and only equal texts compare equal.
class NaturalOrder {
public:
    NaturalOrder();

    /// -1, 0 or 1, as the first sorts before, with or after the second.
    int Compare(const QString& first, const QString& second) const;

private:
    QCollator m_collator;
};

} // namespace Orvinel::SolvaneApp::Core
