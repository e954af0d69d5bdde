#pragma once

#include "standin/art/Canvas.h"

namespace standin {

/// The props from which the gallery pictures are composed, on a stage of 800 × 400 and in the light of a
/// time of day. Whatever takes a point stands on it.
class Scenery {
public:
    static constexpr QSize SIZE{800, 400};

    /// Paints the sky. The seed chooses the time of day, and varies the props.
    Scenery(Canvas& canvas, int seed);

    // From the back to the front.
    void skyline(double base);
    void hills(double top);
    void water(double top);
    void ground(double top);

    void airplane(QPointF center, double scale);
    void boat(QPointF point, double scale);
    void palm(QPointF point, double scale);
    void plant(QPointF point, double scale);
    void sunbed(QPointF point, const QColor& color);
    void table(QPointF point, const QColor& color);
    void armchair(QPointF point, const QColor& color);
    void floorLamp(QPointF point);
    void house(QPointF point, double scale, const QColor& color, const QString& icon);
    void shop(QPointF point, const QColor& color, const QString& name, const QString& icon);
    void garland();
    /// Turns what has been drawn into the view from a hall's windows.
    void windows(double sill);

private:
    struct Light {
        QColor zenith;
        QColor horizon;
        QColor sun;
        QColor land;
        QColor sea;
    };

    /// The land's colour at a depth: 0 at the horizon, 1 in front.
    QColor land(float depth) const { return palette::mix(_light.horizon, _light.land, depth); }
    QColor silhouette() const { return palette::mix(_light.land, palette::INK, 0.6F); }

    Canvas& _canvas;
    int _seed;
    Light _light;
};

} // namespace standin
