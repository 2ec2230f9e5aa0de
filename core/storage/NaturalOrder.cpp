#include "core/storage/NaturalOrder.h"

#include <algorithm>

namespace Orvinel::SolvaneApp::Core {

QCollator UserCollator()
{
    const QLocale locale = QLocale::system().collation();
    return QCollator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
}

NaturalOrder::NaturalOrder()
    : m_collator(UserCollator())
{
    m_collator.setNumericMode(true);
}

int NaturalOrder::Compare(const QString& first, const QString& second) const
{
    // The collator sees no difference between img01 and img1, and a walk by name would never reach the second.
    const int order = m_collator.compare(first, second);
    return std::clamp(order != 0 ? order : first.compare(second), -1, 1);
}

} // namespace Orvinel::SolvaneApp::Core
