#pragma once

#include "data/Enums.h"

#include <QColor>
#include <QDateTime>
#include <QMarginsF>

/// The text forms of stored values, and the lengths of time that the options stand for.
namespace Orvinel::SolvaneApp::Data::StoredForms {

/// Reads "#AARRGGBB" or "#RRGGBB". A text of another shape gives transparent, or black without `withAlpha`.
/// Throws `FormatError` when the shape fits but the digits are not hexadecimal.
QColor GetColorFromHexString(const QString& text, bool withAlpha);
/// "#AARRGGBB".
QString ToStringValue(const QColor& color);

/// Reads "left|top|right|bottom", with either decimal mark. Another number of pieces gives no margins.
/// Throws `FormatError` for a piece that is no number.
QMarginsF GetThicknessFromString(const QString& text);
QString ToStringValue(const QMarginsF& thickness);

/// Any text but a style's name gives Normal.
FontStyle GetFontStyleFromString(const QString& text);
/// Any text but a weight's number gives Normal.
FontWeight GetFontWeightFromString(const QString& text);

/// The end of a pause that begins at `from`, in calendar days or months at the offset of `from`.
QDateTime AddPauseDelay(const QDateTime& from, PauseDelayOption option);

/// The slideshow's interval; 0 for the options that are none.
int ToMinutes(SlideshowTimingOption option);

} // namespace Orvinel::SolvaneApp::Data::StoredForms
