/*
 * Breaks an overlay's text into lines and works out where on the picture they go. The constructor
 * works in a fixed order: font and text first, then the line breaks, and last the box and the
 * origin, which need the width and height that the breaking gave. `Extent` and `Draw` then only
 * read the finished layout, shifted by that origin.
 */
#include "imaging/processing/TextLayout.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace Orvinel::SolvaneApp::Imaging {

using Data::TextAlignment;

namespace {

constexpr int MostNarrowings = 8;
constexpr float LargestFontSize = 4096;

// Empty for a place that is not in the table, which is how `HasAnythingToDraw` learns that there
// is nowhere to draw.
std::optional<Qt::Alignment> AlignmentOf(TextAlignment place)
{
    static constexpr std::pair<TextAlignment, Qt::Alignment> Places[] = {
        {TextAlignment::TopLeft, Qt::AlignTop | Qt::AlignLeft},
        {TextAlignment::TopCenter, Qt::AlignTop | Qt::AlignHCenter},
        {TextAlignment::TopRight, Qt::AlignTop | Qt::AlignRight},
        {TextAlignment::MiddleLeft, Qt::AlignVCenter | Qt::AlignLeft},
        {TextAlignment::MiddleCenter, Qt::AlignVCenter | Qt::AlignHCenter},
        {TextAlignment::MiddleRight, Qt::AlignVCenter | Qt::AlignRight},
        {TextAlignment::BottomLeft, Qt::AlignBottom | Qt::AlignLeft},
        {TextAlignment::BottomCenter, Qt::AlignBottom | Qt::AlignHCenter},
        {TextAlignment::BottomRight, Qt::AlignBottom | Qt::AlignRight},
    };
    for (const auto& [candidate, alignment] : Places) {
        if (candidate == place)
            return alignment;
    }
    return {};
}

/// A centred direction ignores its margins.
QRectF Align(QSizeF size, Qt::Alignment alignment, const QRectF& area, const QMarginsF& margins = {})
{
    const QRectF inner = area - margins;
    QRectF placed(QPointF(), size);
    // Centred on the whole area first; each edge that the alignment names then overrides one
    // direction. With the default margins, a bottom right box of 800 x 540 on a 1920 x 1080
    // picture has its right edge at 1830 and its bottom at 920, so it starts at (1030, 380).
    placed.moveCenter(area.center());
    if (alignment & Qt::AlignLeft)
        placed.moveLeft(inner.left());
    if (alignment & Qt::AlignRight)
        placed.moveRight(inner.right());
    if (alignment & Qt::AlignTop)
        placed.moveTop(inner.top());
    if (alignment & Qt::AlignBottom)
        placed.moveBottom(inner.bottom());
    return placed;
}

QFont FontOf(const PictureTextOverlayOptions& options)
{
    // Qt would end the process.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw InvalidState("This program has no fonts.");
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(options.FontSize > 0 && options.FontSize <= LargestFontSize))
        throw InvalidArgument("FontSize");

    QFont font(QFontDatabase::hasFamily(options.FontFamily) ? options.FontFamily
                                                            : PictureTextOverlayOptions().FontFamily);
    // A size such as 0.3 passes the check above but rounds to 0, which Qt does not take.
    font.setPixelSize(std::max(qRound(options.FontSize), 1));
    font.setWeight(QFont::Weight(std::clamp(int(options.FontWeight), 1, 1000)));
    font.setStyle(options.FontStyle == Data::FontStyle::Italic        ? QFont::StyleItalic
                      : options.FontStyle == Data::FontStyle::Oblique ? QFont::StyleOblique
                                                                      : QFont::StyleNormal);
    // The same picture from the window as from a background task, whatever the desktop prefers for its screen.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace

bool TextLayout::HasAnythingToDraw(const PictureTextOverlayOptions& options)
{
    return !IsBlank(options.TextToIncrust) && AlignmentOf(options.TextAlignment);
}

TextLayout::TextLayout(QSize pictureSize, const PictureTextOverlayOptions& options)
{
    if (pictureSize.isEmpty())
        throw InvalidArgument("size");
    // Throws for a place without an alignment, so `HasAnythingToDraw` has to be asked first.
    const Qt::Alignment alignment = AlignmentOf(options.TextAlignment).value();

    m_layout.setFont(FontOf(options));
    // The pair goes first, or it would become two line breaks. `QTextLayout` breaks at a line
    // separator, not at a newline character.
    m_layout.setText(QString(options.TextToIncrust)
                         .replace("\r\n", "\n")
                         .replace(u'\r', QChar::LineSeparator)
                         .replace(u'\n', QChar::LineSeparator));
    // Without the absolute flag, left and right would swap for a text that runs from right to
    // left.
    QTextOption wrapping((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute);
    wrapping.setWrapMode(QTextOption::WordWrap);
    m_layout.setTextOption(wrapping);
    m_layout.setCacheEnabled(true);

    const double fullWidth = alignment & Qt::AlignHCenter ? pictureSize.width() / 2.0 : pictureSize.width() * 5 / 12.0;
    const double width = BreakBalancedLines(fullWidth);
    m_box = Align({width, pictureSize.height() / 2.0}, alignment, {QPointF(), pictureSize}, options.TextThickness);
    // A text taller than the box sticks out of it: at the top when aligned to the bottom, on both
    // sides when centred.
    m_origin = Align({width, m_layout.boundingRect().height()}, alignment, m_box).topLeft();
}

QRectF TextLayout::Extent() const
{
    QRectF extent;
    for (int index = 0; index < m_layout.lineCount(); ++index)
        extent |= m_layout.lineAt(index).naturalTextRect();
    return extent.translated(m_origin);
}

void TextLayout::Draw(QPainter& painter) const
{
    m_layout.draw(&painter, m_origin);
}

void TextLayout::BreakLines(double width)
{
    double top = 0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        // The width comes first, since setting it is what fills the line and gives it a height.
        line.setLineWidth(width);
        line.setPosition({0, top});
        top += line.height();
    }
    m_layout.endLayout();
}

bool TextLayout::EndsWithShortLine() const
{
    const int count = m_layout.lineCount();
    if (count < 2)
        return false;
    // An empty last line stays empty at any width.
    const int last = m_layout.lineAt(count - 1).textLength();
    // Counted in characters, not pixels: 30 above 10 is short, 29 above 10 is not.
    return last > 0 && m_layout.lineAt(count - 2).textLength() >= 3 * last;
}

/// Narrows the lines by growing steps until the last holds more than a third of the one before. Gives their width.
double TextLayout::BreakBalancedLines(double fullWidth)
{
    const double step = fullWidth >= 100 ? 100 : 35;
    double width = fullWidth;
    // The steps add up: from 960, the widths tried are 960, 860, 660 and 360, and the next, -40,
    // ends the loop.
    for (int pass = 0; pass <= MostNarrowings && width > step; width -= ++pass * step) {
        BreakLines(width);
        if (!EndsWithShortLine())
            return width;
    }
    // The layout may still hold the last attempt's narrow lines, so it is broken anew.
    BreakLines(fullWidth);
    return fullWidth;
}

} // namespace Orvinel::SolvaneApp::Imaging
