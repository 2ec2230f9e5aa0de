/*
 * Turns a byte count into a number for the current locale and its unit, dividing by powers of
 * 1024.
 */
#include "core/StringHelper.h"

#include "core/Device.h"
#include "platform/base/Exceptions.h"

#include <cmath>

namespace Orvinel::SolvaneApp::Core {

StringHelper::DisplaySizeValue StringHelper::GetFriendlyDisplaySizeValue(quint64 value, int maxDecimalPlaces,
                                                                         const QString& unit)
{
    static const QStringList units{"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    if (!unit.isEmpty() && !units.contains(unit))
        throw InvalidArgument("unit");
    if (maxDecimalPlaces < 0)
        throw InvalidArgument("maxDecimalPlaces");
    if (value == 0)
        return {"0", unit.isEmpty() ? units.first() : unit};

    // Ten bits make one unit: 1023 has 10 bits and gives 9 / 10 = 0, 1024 has 11 and gives 1.
    auto magnitude = static_cast<int>(unit.isEmpty() ? (std::bit_width(value) - 1) / 10 : units.indexOf(unit));
    // A double could not tell the largest counts from whole numbers of their unit.
    long double size = std::ldexp(static_cast<long double>(value), -10 * magnitude);
    // With one decimal place the limit is 999.95, which would print as 1000.0. The step cannot
    // leave the list, as 64 bits end below 16 EB.
    if (size >= 1000 - 0.5L * std::pow(10.0L, -maxDecimalPlaces)) {
        ++magnitude;
        size /= 1024;
    }
    const int places = size == std::floor(size) ? 0 : maxDecimalPlaces;
    return {Device::CurrentLocale().toString(static_cast<double>(size), 'f', places), units[magnitude]};
}

} // namespace Orvinel::SolvaneApp::Core
