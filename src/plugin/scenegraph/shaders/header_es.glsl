// OpenGL ES 2.0: fwidth() needs the standard derivatives extension.
#version 100
#extension GL_OES_standard_derivatives : enable
// ES fragment stages have no default float precision.
precision mediump float;
