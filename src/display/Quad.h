#pragma once

#include "display/Mesh.h"

namespace display {

/// A rectangle of one colour, or of a colour per corner. Colours are 0xRRGGBB.
class Quad : public Mesh {
    Q_OBJECT
public:
    struct Corners {
        QRgb topLeft;
        QRgb topRight;
        QRgb bottomLeft;
        QRgb bottomRight;

        bool operator==(const Corners&) const = default;
    };

    Quad(qreal width, qreal height, QRgb color = 0xFFFFFF, qreal alpha = 1);

    const Corners& colors() const { return _colors; }
    void setColor(QRgb color);
    void setColors(const Corners& colors);

    Texture texture() const override;
    std::vector<Vertex> triangles() const override;

private:
    Corners _colors;
};

} // namespace display
