#version 100
// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// OpenGL ES 2.0: fwidth() needs the standard derivatives extension.
#extension GL_OES_standard_derivatives : enable
// ES fragment stages have no default float precision.
precision mediump float;
// The programs are written in the form baked for Qt 6, which has no gl_FragColor nor texture2D().
#define out_color gl_FragColor
#define texture texture2D
