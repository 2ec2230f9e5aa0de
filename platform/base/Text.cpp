/*
 * Writes numbers and fills numbered placeholders. `Format` joins the two, turning its arguments
 * into text before `FillPlaceholders` sees them.
 */
#include "platform/base/Text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Orvinel::SolvaneApp {
namespace {

template <std::floating_point Number>
QString ShortestText(Number number)
{
    // Plain digits for the numbers that people meet: 100000 is shorter as 1e+05, but no easier to read.
    const bool isEveryday = number == 0 || (std::abs(number) >= 1e-4 && std::abs(number) < 1e15);
    // 0.00005 lies below the range and becomes 5e-05. NaN and infinity fail the range test too,
    // and so take the general form.
    const auto format = isEveryday ? std::chars_format::fixed : std::chars_format::general;
    std::array<char, 64> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number, format).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

} // namespace

QString ToText(float number)
{
    // Widening to double first would spell 0.1f as 0.10000000149011612 instead of 0.1.
    return ShortestText(number);
}

QString ToText(double number)
{
    return ShortestText(number);
}

QString FillPlaceholders(QStringView pattern, const QStringList& arguments)
{
    QString result;
    while (!pattern.isEmpty()) {
        const qsizetype close = pattern.startsWith(u'{') ? pattern.indexOf(u'}') : -1;
        bool isNumber = false;
        // In "{{0}" the first brace encloses "{0", which is no number, so it is copied alone and
        // "{0}" is filled next. With two arguments, "{5}" stays as it is.
        const int index = close > 0 ? pattern.sliced(1, close - 1).toInt(&isNumber) : -1;
        if (isNumber && index >= 0 && index < arguments.size()) {
            result += arguments[index];
            pattern = pattern.sliced(close + 1);
        } else {
            result += pattern.front();
            pattern = pattern.sliced(1);
        }
    }
    return result;
}

} // namespace Orvinel::SolvaneApp
