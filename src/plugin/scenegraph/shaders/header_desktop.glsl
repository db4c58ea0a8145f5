#version 120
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
