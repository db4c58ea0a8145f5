// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Fills a rounded rectangle, over its drop shadow.
#ifdef BAKED
// Baked for Qt 6: the values live in the uniform block of qt6/header.glsl.
layout(location = 0) in mediump vec2 uv;
layout(location = 0) out lowp vec4 out_color;
#else
uniform lowp float qt_Opacity;
uniform lowp float size;
uniform lowp vec4 radius;
uniform lowp vec4 color;
uniform lowp vec4 shadowColor;
uniform lowp vec2 offset;
uniform lowp vec2 aspect;
varying mediump vec2 uv;
#endif

const lowp float minimum_shadow_radius = 0.05;

void main()
{
    lowp vec4 col = vec4(0.0);

    // The node grew the quad by this factor; the item's rectangle has half size aspect * inverse_scale.
    lowp float inverse_scale = 1.0 / (1.0 + size + length(offset) * 2.0);

    // Small corner radii give the shadow rounder corners as it grows.
    lowp vec4 shadow_radius = radius + size * 0.5 * (minimum_shadow_radius / max(radius, minimum_shadow_radius));
    lowp float shadow = sdf_rounded_rectangle(uv - offset * 2.0 * inverse_scale, aspect * inverse_scale, shadow_radius * inverse_scale);
    col = mix(col, shadowColor * sign(size), 1.0 - smoothstep(-size * 0.5, size * 0.5, shadow));

    lowp float rect = sdf_rounded_rectangle(uv, aspect * inverse_scale, radius * inverse_scale);
    col = sdf_render(rect, col, color);

    out_color = col * qt_Opacity;
}
