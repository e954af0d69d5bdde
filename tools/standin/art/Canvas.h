#pragma once

#include <QPainter>

#include <functional>

namespace standin {

namespace palette {

constexpr QColor INK(0x20, 0x22, 0x2A);
constexpr QColor ACCENT(0xE5, 0x42, 0x52);
constexpr QColor PLUM(0x8B, 0x34, 0x6F);
constexpr QColor CREAM(0xFA, 0xF3, 0xE8);
constexpr QColor GOLD(0xF2, 0xB8, 0x5C);

/// One of a few calm colours on which cream can be read.
QColor brand(int seed);
QColor mix(const QColor& from, const QColor& to, float share);

} // namespace palette

/// A painter of flat shapes.
class Canvas : public QPainter {
public:
    explicit Canvas(QPaintDevice* device);

    void box(const QRectF& rect, const QBrush& brush, double radius = 0);
    void disc(QPointF center, double radius, const QBrush& brush);
    void shape(const QList<QPointF>& corners, const QBrush& brush);
    void line(QPointF from, QPointF to, double width, const QColor& color);
    void text(const QRectF& rect, const QString& text, int size, const QColor& color,
              Qt::Alignment alignment = Qt::AlignCenter, QFont::Weight weight = QFont::Bold);
    /// A glyph of the icon font, by its name.
    void icon(QPointF center, const QString& name, int size, const QColor& color);

    /// Draws with another origin and scale; a negative scale mirrors from left to right.
    void at(QPointF origin, double scale, const std::function<void()>& draw);
};

QBrush gradient(QPointF start, const QColor& startColor, QPointF end, const QColor& endColor);

/// A number from 0 up to 1 that looks random, but is always the same for the same arguments.
double noise(qint64 a, qint64 b, qint64 c = 0);

QImage paint(QSize size, const std::function<void(Canvas&)>& draw);

} // namespace standin
