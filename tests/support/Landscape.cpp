/*
 * Paints a lake scene from three colours, and tells from one pixel which scene a picture shows.
 * Draw maps a fixed canvas onto the requested size and paints reflection, distance and bank, each
 * from a copy of one random generator seeded with the sky colour, so that a scene comes out the
 * same at any size. Recognize relies on the drawing functions leaving plain sky along the top
 * edge.
 */
#include "tests/support/Landscape.h"

#include <QPainter>
#include <QRandomGenerator>

#include <cmath>
#include <vector>

namespace Orvinel::SolvaneApp::Testing {
namespace {

// A scene is drawn on a canvas of this size, and cropped to the picture's shape.
constexpr double Width = 1600;
constexpr double Height = 900;
constexpr double Shore = 650;

// Moves each channel from one colour towards the other: share 0 gives the first, 1 the second. 184
// mixed towards 255 by 0.8 gives 241. Alpha is dropped, so the result is opaque.
QColor Mix(const QColor& from, const QColor& to, double share)
{
    const auto mix = [&](int one, int other) { return qRound(std::lerp(one, other, share)); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

QColor WithOpacity(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QLinearGradient Downwards(double top, double bottom, const QGradientStops& stops)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops(stops);
    return gradient;
}

/// A jagged line across the canvas, made by displacing midpoints.
QPolygonF Ridge(QRandomGenerator& random, double level, double roughness)
{
    constexpr int Steps = 256;
    // The two ends and the middle stay at this level, since the first pass moves only points 64
    // and 192. Each later pass halves both the spacing and the displacement.
    std::vector<double> heights(Steps + 1, level);
    for (int step = Steps / 4; step > 0; step /= 2, roughness *= 0.5) {
        for (int at = step; at < Steps; at += 2 * step)
            heights[at] = (heights[at - step] + heights[at + step]) / 2 + (random.generateDouble() - 0.6) * roughness;
    }

    // Starts and ends on the shore line, so that the polygon closes into a solid mountain. Heights
    // are capped at Shore because y grows downwards, which keeps the land out of the lake.
    QPolygonF ridge{{0, Shore}};
    for (int at = 0; at <= Steps; ++at)
        ridge << QPointF(Width * at / Steps, std::min(heights[at], Shore));
    return ridge << QPointF(Width, Shore);
}

void DrawPine(QPainter& painter, QPointF foot, double height)
{
    constexpr int Tiers = 7;
    // Tiers stand an eighth of the height apart but are 0.3 of it tall, so they overlap. The top
    // one starts at 0.75, which puts the tip at 1.05 times the height.
    for (int tier = 0; tier < Tiers; ++tier) {
        const double base = foot.y() - height * tier / (Tiers + 1);
        const double reach = height * 0.19 * (Tiers + 0.5 - tier) / Tiers;
        painter.drawPolygon(
            QPolygonF{{foot.x() - reach, base}, {foot.x() + reach, base}, {foot.x(), base - height * 0.3}});
    }
}

/// All that lies above the shore.
void DrawDistance(QPainter& painter, const Landscape& scene, QRandomGenerator random)
{
    // The first 0.16 of the gradient, down to y = 104, is pure Sky. Stars start at y = 30 and the
    // glow at 90, so the top row keeps the colour that Recognize looks for.
    painter.fillRect(QRectF(0, 0, Width, Shore), Downwards(0, Shore, {{0.16, scene.Sky}, {0.72, scene.Horizon}}));

    // Only dark skies get stars: Moonrise has a grey value of 22, while Indigo with 56 has none.
    if (qGray(scene.Sky) < 50) {
        for (int star = 0; star < 220; ++star) {
            const QPointF place(random.bounded(Width), 30 + random.bounded(300.0));
            const double radius = 0.5 + random.bounded(0.9);
            painter.setBrush(WithOpacity(Qt::white, random.bounded(0.9) * (1 - place.y() / 340)));
            painter.drawEllipse(place, radius, radius);
        }
    }

    const QPointF sun(450 + random.bounded(700.0), 320);
    const QColor light = Mix(scene.Horizon, Qt::white, 0.8);
    QRadialGradient glow(sun, 230);
    // A solid disc up to 0.17 of the radius, about 39 units, then a halo that fades to nothing at
    // 230.
    glow.setStops(
        {{0.17, light}, {0.18, WithOpacity(light, 0.5)}, {0.45, WithOpacity(light, 0.16)}, {1, WithOpacity(light, 0)}});
    painter.setBrush(glow);
    painter.drawEllipse(sun, 230, 230);

    // Nearer ridges are darker, and each has mist at its foot.
    constexpr int Ridges = 5;
    for (int ridge = 0; ridge < Ridges; ++ridge) {
        const double level = 440 + 45 * ridge;
        const QColor color = Mix(Mix(scene.Horizon, scene.Sky, 0.4), scene.Land, 0.12 + 0.2 * ridge);
        painter.setBrush(Downwards(level - 70, level + 130, {{0, color}, {1, Mix(color, scene.Horizon, 0.4)}}));
        painter.drawPolygon(Ridge(random, level, 290 - 50 * ridge));
    }
}

void DrawLake(QPainter& painter, const Landscape& scene, const QRandomGenerator& random)
{
    painter.save();
    // Mirrors the scene about the shore and flattens it: y becomes 650 - 0.55 * (y - 652). The
    // shore lands at 651.1, just below itself, and the top of the sky at 1008.6, past the canvas's
    // end, so the reflection fills the lake.
    painter.translate(0, Shore);
    painter.scale(1, -0.55);
    painter.translate(0, -Shore - 2);
    // The generator is copied here, so the reflection has the same stars, sun and ridges as the
    // scene that Draw paints above it. Passing it on by reference would make the two differ.
    DrawDistance(painter, scene, random);
    painter.restore();

    painter.fillRect(QRectF(0, Shore, Width, Height - Shore),
                     Downwards(Shore, Height, {{0, WithOpacity(scene.Sky, 0.2)}, {1, WithOpacity(scene.Land, 0.75)}}));
}

void DrawBank(QPainter& painter, const Landscape& scene, QRandomGenerator random)
{
    painter.setBrush(Mix(scene.Land, Qt::black, 0.4));
    painter.drawEllipse(QPointF(0, Height + 30), 640, 130);
    // Pines shrink from left to right. Their feet follow the bank but stay inside it: 815 against
    // its top of 800 at the left edge, about 867 against 842 near x = 470.
    for (double x = 10; x < 470; x += 22 + random.bounded(30.0))
        DrawPine(painter, {x, 815 + x * x / 4200}, (290 - x * 0.45) * (0.6 + random.bounded(0.4)));
}

} // namespace

QImage Landscape::Draw(QSize size) const
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Land);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // The larger ratio makes the canvas cover the picture. 1080 x 1920 takes 1920 / 900 = 2.13 and
    // loses canvas on both sides. There is no vertical shift, so the canvas's top edge is also the
    // picture's.
    const double scale = std::max(size.width() / Width, size.height() / Height);
    painter.translate((size.width() - Width * scale) / 2, 0);
    painter.scale(scale, scale);

    const QRandomGenerator random(Sky);
    DrawLake(painter, *this, random);
    DrawDistance(painter, *this, random);
    DrawBank(painter, *this, random);
    return picture;
}

std::span<const Landscape> Landscape::All()
{
    // PictureServices gives the first 8 rows to Bing and the next 6 to Spotlight, so order and
    // number matter. Its picture addresses need names made of letters alone. The colours carry no
    // alpha, which QColor ignores when built from a QRgb.
    static const Landscape Table[] = {
        {"Dawn", "First light", "Dawn over a mountain lake", 0x3b4a8c, 0xffb88a, 0x1e1f3d},
        {"Glacier", "Clear and cold", "Glacier water on a summer morning", 0x2f8fd0, 0xe2f4fa, 0x12384f},
        {"Ember", "The day burns down", "Sunset behind the western ridges", 0x7a2848, 0xffa050, 0x2a1024},
        {"Moonrise", "A quiet night", "The full moon above the high valley", 0x0b1438, 0x4f74ac, 0x060b1c},
        {"Lagoon", "Still waters", "A green lagoon between the hills", 0x1f8a8a, 0xf2eec0, 0x0c3230},
        {"Heather", "The violet hour", "Twilight on the moorland lochs", 0x6a48a8, 0xf8b8d0, 0x241640},
        {"Harvest", "Fields of gold", "Autumn haze in the foothills", 0xd08a48, 0xffe8b0, 0x482414},
        {"Frost", "Winter is near", "The first frost along the shore", 0x88a8d0, 0xfbeeea, 0x28384f},
        {"Aurora", "Northern glow", "A polar night by the fjord", 0x05343c, 0x58d0a0, 0x03141c},
        {"Coral", "A rosy start", "Morning mist in the lake country", 0xd8687c, 0xffdcb8, 0x46203c},
        {"Storm", "After the rain", "Clouds lifting from the pass", 0x566474, 0xe8dcc0, 0x1a2228},
        {"Indigo", "Blue hour", "The last light on the summits", 0x1c2c9c, 0xa8b8f8, 0x0c1240},
        {"Meadow", "Spring returns", "Young forest by the water", 0x78bcac, 0xfaf6d0, 0x1c4028},
        {"Plum", "Before the stars", "Dusk in the southern highlands", 0x38124c, 0xe0688c, 0x14081f},
    };
    return Table;
}

QString Landscape::Recognize(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QRgb sky = picture.pixel(picture.width() / 2, 0);
    for (const Landscape& landscape : All()) {
        const int distance = std::abs(qRed(sky) - qRed(landscape.Sky)) + std::abs(qGreen(sky) - qGreen(landscape.Sky))
            + std::abs(qBlue(sky) - qBlue(landscape.Sky));
        // Leaves room for JPEG losses. Moonrise and Aurora differ by 6 + 32 + 4 = 42, and a match
        // is at most 19 away, so no pixel fits both. A new sky needs a distance of at least 39
        // from the others, or the earlier row can win.
        if (distance < 20)
            return landscape.Name;
    }
    return {};
}

} // namespace Orvinel::SolvaneApp::Testing
