#version 440
// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Vulkan-style GLSL, baked at build time into every shading language the scene graph may run. The
// distance-field library and a program of the OpenGL ones follow this header; BAKED gives them the
// declarations of this form. All programs share one uniform block, which both stages must declare
// alike; the borderless programs leave the border values unused. Precisions follow the OpenGL
// declarations, so that OpenGL ES computes both at the same precision.
#define BAKED
layout(std140, binding = 0) uniform buf {
    highp mat4 qt_Matrix;
    lowp float qt_Opacity;
    lowp float size;
    lowp vec2 aspect;
    lowp vec4 radius;
    lowp vec4 color;
    lowp vec4 shadowColor;
    lowp vec2 offset;
    lowp float borderWidth;
    lowp vec4 borderColor;
};
