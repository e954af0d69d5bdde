/*
 * Tells Qt's renderer how to draw a textured mesh: which shaders to run, what uniforms and texture
 * to give them, and which materials may share a batch.
 */
#include "display/MeshMaterial.h"

#include <array>
#include <cstring>

using namespace Qt::StringLiterals;

namespace display {

namespace {

class MeshShader : public QSGMaterialShader {
public:
    MeshShader()
    {
        setShaderFileName(VertexStage, u":/display/shaders/mesh.vert.qsb"_s);
        setShaderFileName(FragmentStage, u":/display/shaders/mesh.frag.qsb"_s);
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override
    {
        // The bytes are copied as they lie, so the order must match the shader's uniform block:
        // the matrix fills bytes 0 to 63, and the floats follow at 64, 68 and 72.
        struct {
            std::array<float, 16> matrix;
            float viewportWidth;
            float viewportHeight;
            float opacity;
        } frame{
            {}, float(state.viewportRect().width()), float(state.viewportRect().height()), state.opacity()};
        std::memcpy(frame.matrix.data(), state.combinedMatrix().constData(), sizeof frame.matrix);
        std::memcpy(state.uniformData()->data(), &frame, sizeof frame);
        return true;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override
    {
        *texture = static_cast<MeshMaterial*>(material)->texture.get();
        (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
};

} // namespace

QSGMaterialType* MeshMaterial::type() const
{
    // Qt tells material types apart by address, so all instances must return this same object.
    static QSGMaterialType type;
    return &type;
}

QSGMaterialShader* MeshMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new MeshShader;
}

int MeshMaterial::compare(const QSGMaterial* other) const
{
    const qint64 mine = texture->comparisonKey();
    const qint64 theirs = static_cast<const MeshMaterial*>(other)->texture->comparisonKey();
    // Zero lets nodes with the same texture be batched. Comparing instead of subtracting keeps a
    // 64-bit difference from being cut down to an int.
    return (mine > theirs) - (mine < theirs);
}

} // namespace display
