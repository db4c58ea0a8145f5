#include "shadowedbordertexturematerial.h"
#include "shadowedbordertextureshader.h"
#include "shadowedtexturematerial.h"

QSGMaterialShader *ShadowedBorderTextureMaterial::createShader() const
{
    return new ShadowedBorderTextureShader{shaderType};
}

QSGMaterialType *ShadowedBorderTextureMaterial::type() const
{
    return materialTypeOf<ShadowedBorderTextureMaterial>(shaderType);
}

int ShadowedBorderTextureMaterial::compare(const QSGMaterial *other) const
{
    auto material = static_cast<const ShadowedBorderTextureMaterial *>(other);
    if (!equalValues(material)) {
        return QSGMaterial::compare(other);
    }
    return compareTextures(textureSource, material->textureSource);
}
