// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Fills a rounded rectangle, the texture blended over the fill inside the outline; no shadow, the quad is the item itself.
#ifdef BAKED
// Baked for Qt 6: the values live in the uniform block of qt6/header.glsl.
layout(location = 0) in mediump vec2 uv;
layout(location = 0) out lowp vec4 out_color;
layout(binding = 1) uniform sampler2D textureSource;
#else
uniform lowp float qt_Opacity;
uniform lowp float size;
uniform lowp vec4 radius;
uniform lowp vec4 color;
uniform lowp vec4 shadowColor;
uniform lowp vec2 offset;
uniform lowp vec2 aspect;
uniform sampler2D textureSource;
varying mediump vec2 uv;
#endif

void main()
{
    lowp vec4 col = vec4(0.0);

    lowp float rect = sdf_rounded_rectangle(uv, aspect, radius);
    col = sdf_render(rect, col, color);

    // The texture covers the item's rectangle, not the shadow.
    mediump vec2 texture_uv = (uv / aspect + 1.0) / 2.0;
    lowp vec4 texel = texture(textureSource, texture_uv);
    col = sdf_render(rect, col, texel, texel.a, sdf_default_smoothing);

    out_color = col * qt_Opacity;
}
