#version 120
// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Desktop OpenGL 2.1: precision qualifiers mean nothing here, so they compile away.
#ifndef lowp
#define lowp
#endif
#ifndef mediump
#define mediump
#endif
#ifndef highp
#define highp mediump
#endif
// The programs are written in the form baked for Qt 6, which has no gl_FragColor nor texture2D().
#define out_color gl_FragColor
#define texture texture2D
