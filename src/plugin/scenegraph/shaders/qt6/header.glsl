#version 440
// Vulkan-style GLSL, baked at build time into every shading language the scene graph may run. The
// distance-field library and a program follow this header. All programs share one uniform block,
// which both stages must declare alike; the borderless programs leave the border values unused.
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float size;
    vec2 aspect;
    vec4 radius;
    vec4 color;
    vec4 shadowColor;
    vec2 offset;
    float borderWidth;
    vec4 borderColor;
};
