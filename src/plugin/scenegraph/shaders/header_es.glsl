#version 100
// OpenGL ES 2.0: fwidth() needs the standard derivatives extension.
#extension GL_OES_standard_derivatives : enable
// ES fragment stages have no default float precision.
precision mediump float;
