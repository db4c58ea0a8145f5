// Fills a rounded rectangle; no shadow, the quad is the item itself. The same steps as the OpenGL
// program of the same name; only the declarations take Qt 6's form.
layout(location = 0) in mediump vec2 uv;
layout(location = 0) out lowp vec4 out_color;

void main()
{
    lowp vec4 col = vec4(0.0);

    lowp float rect = sdf_rounded_rectangle(uv, aspect, radius);
    col = sdf_render(rect, col, color);

    out_color = col * qt_Opacity;
}
