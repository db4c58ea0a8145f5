// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedrectangleshader_qt5.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>

// The compiled-in programs are registered while the plugin is loaded and until it is unloaded.
// Resource initialisation cannot be called from inside a namespace.
struct ShadowedShaderResources {
    ShadowedShaderResources()
    {
        // The resource name must match the one the build gives the compiled-in shader files, since
        // setShader can open its ":/" paths only once they are registered.
        Q_INIT_RESOURCE(shadowedshaders_qt5);
    }
    ~ShadowedShaderResources()
    {
        Q_CLEANUP_RESOURCE(shadowedshaders_qt5);
    }
};
static ShadowedShaderResources shadowedShaderResources;

namespace
{
const QString shaderPrefix = QStringLiteral(":/org/zeq/lumorana/shaders/");
}

ShadowedRectangleShader::ShadowedRectangleShader(ShaderType shaderType)
{
    setShader(shaderType, QStringLiteral("shadowedrectangle"));
}

// The scene graph binds these names to attribute locations by position, in_vertex to 0 and in_uv
// to 1, so their order must follow the geometry's attributes. The null entry ends the list.
char const *const *ShadowedRectangleShader::attributeNames() const
{
    static char const *const names[] = {"in_vertex", "in_uv", nullptr};
    return names;
}

// Looks the locations up once the program is linked. A name that the linked program does not use
// gives -1, and setting a uniform at -1 does nothing, so updateState needs no checks.
void ShadowedRectangleShader::initialize()
{
    QSGMaterialShader::initialize();
    m_matrixLocation = program()->uniformLocation("qt_Matrix");
    m_aspectLocation = program()->uniformLocation("aspect");
    m_opacityLocation = program()->uniformLocation("qt_Opacity");
    m_sizeLocation = program()->uniformLocation("size");
    m_radiusLocation = program()->uniformLocation("radius");
    m_colorLocation = program()->uniformLocation("color");
    m_shadowColorLocation = program()->uniformLocation("shadowColor");
    m_offsetLocation = program()->uniformLocation("offset");
}

// There is no old material when the shader has just become active, so the values are then uploaded
// in full. Dirty cached material data forces an upload even between equal materials.
bool ShadowedRectangleShader::unchanged(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    return oldMaterial && newMaterial->compare(oldMaterial) == 0 && !state.isCachedMaterialDataDirty();
}

void ShadowedRectangleShader::updateState(const RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    auto p = program();
    if (state.isMatrixDirty()) {
        p->setUniformValue(m_matrixLocation, state.combinedMatrix());
    }
    if (state.isOpacityDirty()) {
        p->setUniformValue(m_opacityLocation, state.opacity());
    }
    // Matrix and opacity belong to the item and not to the material, so they are handled before
    // this return. An item that only moves uploads its matrix and stops here.
    if (unchanged(state, newMaterial, oldMaterial)) {
        return;
    }
    auto material = static_cast<ShadowedRectangleMaterial *>(newMaterial);
    p->setUniformValue(m_aspectLocation, material->aspect);
    p->setUniformValue(m_sizeLocation, material->size);
    p->setUniformValue(m_radiusLocation, material->radius);
    p->setUniformValue(m_colorLocation, material->color);
    p->setUniformValue(m_shadowColorLocation, material->shadowColor);
    p->setUniformValue(m_offsetLocation, material->offset);
}

// The files of each stage are joined in list order, so a file can use only what earlier ones
// declare. LowPower with "shadowedrectangle" gives the header, sdf_lowpower.glsl, sdf.glsl and
// shadowedrectangle_lowpower.frag.
void ShadowedRectangleShader::setShader(ShaderType shaderType, const QString &programName)
{
    const auto context = QOpenGLContext::currentContext();
    // The header follows the context that is current during construction; with none, the desktop
    // header is taken.
    const QString header = shaderPrefix
        + (context && context->isOpenGLES() ? QStringLiteral("header_es.glsl") : QStringLiteral("header_desktop.glsl"));
    const bool lowPower = shaderType == ShaderType::LowPower;

    setShaderSourceFiles(QOpenGLShader::Vertex, {header, shaderPrefix + QStringLiteral("shadowedrectangle.vert")});
    QStringList fragment{header};
    if (lowPower) {
        fragment << shaderPrefix + QStringLiteral("sdf_lowpower.glsl");
    }
    fragment << shaderPrefix + QStringLiteral("sdf.glsl")
             << shaderPrefix + programName + (lowPower ? QStringLiteral("_lowpower.frag") : QStringLiteral(".frag"));
    setShaderSourceFiles(QOpenGLShader::Fragment, fragment);
}

// The scene graph asks for one shader per material type and then shares it, so materials that
// differ in shaderType must also differ in type().
QSGMaterialShader *ShadowedRectangleMaterial::newShader() const
{
    return new ShadowedRectangleShader{shaderType};
}
