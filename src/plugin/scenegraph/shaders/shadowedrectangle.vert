// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The one vertex program: uv runs from -aspect at the top-left vertex to +aspect at the
// bottom-right one, so a uv unit has the same length on both axes.
#ifdef BAKED
// Baked for Qt 6: the values live in the uniform block of qt6/header.glsl.
layout(location = 0) in highp vec4 in_vertex;
layout(location = 1) in mediump vec2 in_uv;
layout(location = 0) out mediump vec2 uv;
out gl_PerVertex { vec4 gl_Position; };
#else
uniform highp mat4 qt_Matrix;
uniform lowp vec2 aspect;
attribute highp vec4 in_vertex;
attribute mediump vec2 in_uv;
varying mediump vec2 uv;
#endif

void main()
{
    uv = (-1.0 + 2.0 * in_uv) * aspect;
    gl_Position = qt_Matrix * in_vertex;
}
