/*
 * Adds flat shapes, text and icons to QPainter, with helpers for colours, gradients and repeatable
 * noise. box, disc, shape and icon fill paths and so leave the painter's pen alone, while line and
 * text leave their pen behind for whatever is drawn next. paint() is the entry point: it creates
 * the image, lends a Canvas to the callback and returns the result.
 */
#include "standin/art/Canvas.h"

#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace standin {

QColor palette::brand(int seed)
{
    constexpr QRgb COLORS[] = {0x4F5D95, 0xC9542F, 0x1F7A8C, 0x8B346F, 0x3F7D5C, 0xD13F50, 0xA8722A};
    // The size is unsigned, so the remainder is a valid index even for a negative seed. Seed 9
    // gives index 2, 0x1F7A8C.
    return COLORS[seed % std::size(COLORS)];
}

QColor palette::mix(const QColor& from, const QColor& to, float share)
{
    // A share of 0 gives from and 1 gives to. Alpha is not mixed: the result is opaque.
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share),
                            std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

Canvas::Canvas(QPaintDevice* device)
    : QPainter(device)
{
    setRenderHints(Antialiasing | SmoothPixmapTransform);
}

void Canvas::box(const QRectF& rect, const QBrush& brush, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    fillPath(path, brush);
}

void Canvas::disc(QPointF center, double radius, const QBrush& brush)
{
    // A square whose corner radius is half its side is a circle.
    box({center - QPointF(radius, radius), center + QPointF(radius, radius)}, brush, radius);
}

void Canvas::shape(const QList<QPointF>& corners, const QBrush& brush)
{
    QPainterPath path;
    path.addPolygon(corners);
    fillPath(path, brush);
}

void Canvas::line(QPointF from, QPointF to, double width, const QColor& color)
{
    setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    drawLine(from, to);
}

void Canvas::text(const QRectF& rect, const QString& text, int size, const QColor& color,
                  Qt::Alignment alignment, QFont::Weight weight)
{
    QFont font(u"Quicksand"_s, -1, weight);
    font.setPixelSize(size);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    setFont(font);
    setPen(color);
    drawText(rect, alignment.toInt() | Qt::TextWordWrap, text);
}

void Canvas::icon(QPointF center, const QString& name, int size, const QColor& color)
{
    QFont font(u"Material Icons"_s);
    font.setPixelSize(size);
    QPainterPath path;
    // addText takes the left end of the baseline, so a glyph of size 40 around (100, 100) starts
    // at (80, 120).
    path.addText(center + QPointF(-size / 2.0, size / 2.0), font, name);
    fillPath(path, color);
}

void Canvas::at(QPointF origin, double scale, const std::function<void()>& draw)
{
    save();
    translate(origin);
    // Only x takes the sign, so nothing turns upside down. The parameter hides the method's name,
    // hence the qualified call.
    QPainter::scale(scale, std::abs(scale));
    draw();
    restore();
}

QBrush gradient(QPointF start, const QColor& startColor, QPointF end, const QColor& endColor)
{
    QLinearGradient gradient(start, end);
    gradient.setStops({{0, startColor}, {1, endColor}});
    return gradient;
}

double noise(qint64 a, qint64 b, qint64 c)
{
    quint64 state = 0;
    for (const qint64 value : {a, b, c, a}) {
        // Adding 1 keeps arguments of zero from leaving the state at zero. Unsigned overflow
        // simply wraps.
        state = (state + quint64(value) + 1) * 0x9E3779B97F4A7C15;
        state ^= state >> 29;
    }
    return double(state % 65536) / 65536;
}

QImage paint(QSize size, const std::function<void(Canvas&)>& draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    Canvas canvas(&image);
    draw(canvas);
    // The Canvas is destroyed only after the return, so painting is ended here, before the image
    // is handed out.
    canvas.end();
    return image;
}

} // namespace standin
