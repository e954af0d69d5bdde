#pragma once

#include <QSGMaterial>
#include <QSGTexture>

#include <memory>

namespace display {

/// A texture multiplied by the colours of the vertices.
class MeshMaterial : public QSGMaterial {
public:
    MeshMaterial() { setFlag(Blending); }

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override;

    std::shared_ptr<QSGTexture> texture;
};

} // namespace display
