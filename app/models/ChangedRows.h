#pragma once

#include <tuple>

namespace Orvinel::SolvaneApp::App {

/// Emits, for each pair of a settings row and the signal of the property that shows it, the signal when the row's
/// value differs between the two readings.
template <typename Object, typename Values, typename Pairs>
void EmitChangedRows(Object& object, const Values& now, const Values& old, const Pairs& rowSignals)
{
    const auto emitIfChanged = [&](const auto& row) {
        if (now.Differs(old, *row.first))
            Q_EMIT(object.*row.second)();
    };
    std::apply([&](const auto&... row) { (emitIfChanged(row), ...); }, rowSignals);
}

} // namespace Orvinel::SolvaneApp::App
