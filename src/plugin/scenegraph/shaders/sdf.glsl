// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Signed distance functions: negative inside a shape, zero on its outline, positive outside.
// The low-power programs put sdf_lowpower.glsl first, which picks the cheaper sdf_render.

// A distance that stands for a point far outside any shape.
const lowp float sdf_null = 99999.0;
// Half-width of the antialiasing ramp, in derivative units.
const lowp float sdf_default_smoothing = 0.625;
// Fixed size for point arrays of polygon shapes; points are vec2, so this stays below half of the
// fragment uniform component limit.
#define SDF_POLYGON_MAX_POINT_COUNT 400

// Circle: length(point) - radius.
lowp float sdf_circle(in lowp vec2 point, in lowp float radius)
{
    return length(point) - radius;
}

// Triangle: distance to the closest edge, signed by the winding, so vertex order does not matter.
lowp float sdf_triangle(in lowp vec2 point, in lowp vec2 p0, in lowp vec2 p1, in lowp vec2 p2)
{
    lowp vec2 e0 = p1 - p0;
    lowp vec2 e1 = p2 - p1;
    lowp vec2 e2 = p0 - p2;

    lowp vec2 v0 = point - p0;
    lowp vec2 v1 = point - p1;
    lowp vec2 v2 = point - p2;

    lowp vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    lowp vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    lowp vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);

    lowp float s = sign(e0.x * e2.y - e0.y * e2.x);
    lowp vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                          vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                          vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));

    return -sqrt(d.x) * sign(d.y);
}

// Rectangle of half size rect: with d = abs(point) - rect, length(max(d, 0)) + min(max(d.x, d.y), 0).
lowp float sdf_rectangle(in lowp vec2 point, in lowp vec2 rect)
{
    lowp vec2 d = abs(point) - rect;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

// Rounded rectangle of half size rect; radius holds the corners as (bottom-right, top-right,
// bottom-left, top-left), with y pointing down: r by quadrant, d = abs(point) - rect + r,
// min(max(d.x, d.y), 0) + length(max(d, 0)) - r.
lowp float sdf_rounded_rectangle(in lowp vec2 point, in lowp vec2 rect, in lowp vec4 radius)
{
    radius.xy = (point.x > 0.0) ? radius.xy : radius.zw;
    radius.x = (point.y > 0.0) ? radius.x : radius.y;

    lowp vec2 d = abs(point) - rect + radius.x;
    return min(max(d.x, d.y), 0.0) + length(max(d, 0.0)) - radius.x;
}

// Ring of the given thickness around a shape's outline: abs(sdf) - thickness.
lowp float sdf_annular(in lowp float sdf, in lowp float thickness)
{
    return abs(sdf) - thickness;
}

// Union of two shapes: min(sdf1, sdf2).
lowp float sdf_union(in lowp float sdf1, in lowp float sdf2)
{
    return min(sdf1, sdf2);
}

// The first shape without the second: max(sdf1, -sdf2).
lowp float sdf_subtract(in lowp float sdf1, in lowp float sdf2)
{
    return max(sdf1, -sdf2);
}

// Intersection of two shapes: max(sdf1, sdf2).
lowp float sdf_intersect(in lowp float sdf1, in lowp float sdf2)
{
    return max(sdf1, sdf2);
}

// Smooth intersection: h = clamp(0.5 - 0.5 (sdf1 - sdf2) / smoothing, 0, 1),
// mix(sdf1, sdf2, h) + smoothing h (1 - h).
lowp float sdf_intersect_smooth(in lowp float sdf1, in lowp float sdf2, in lowp float smoothing)
{
    lowp float h = clamp(0.5 - 0.5 * (sdf1 - sdf2) / smoothing, 0.0, 1.0);
    return mix(sdf1, sdf2, h) + smoothing * h * (1.0 - h);
}

// An outer isoline, so the shape grows: sdf - amount.
lowp float sdf_round(in lowp float sdf, in lowp float amount)
{
    return sdf - amount;
}

// The outline alone: abs(sdf).
lowp float sdf_outline(in lowp float sdf)
{
    return abs(sdf);
}

#ifdef SDF_LOWPOWER
// sourceColor with the shape drawn over it, with a linear ramp wholly outside the outline:
// g = smoothing fwidth(sdf), mix(sourceColor, sdfColor, alpha (1 - clamp(sdf / g, 0, 1))).
lowp vec4 sdf_render(in lowp float sdf, in lowp vec4 sourceColor, in lowp vec4 sdfColor, in lowp float alpha, in lowp float smoothing)
{
    lowp float g = smoothing * fwidth(sdf);
    return mix(sourceColor, sdfColor, alpha * (1.0 - clamp(sdf / g, 0.0, 1.0)));
}
#else
// sourceColor with the shape drawn over it: g = fwidth(sdf),
// mix(sourceColor, sdfColor, alpha (1 - smoothstep(-smoothing g, smoothing g, sdf))).
lowp vec4 sdf_render(in lowp float sdf, in lowp vec4 sourceColor, in lowp vec4 sdfColor, in lowp float alpha, in lowp float smoothing)
{
    lowp float g = fwidth(sdf);
    return mix(sourceColor, sdfColor, alpha * (1.0 - smoothstep(-smoothing * g, smoothing * g, sdf)));
}
#endif

// sdf_render with alpha 1 and the default smoothing.
lowp vec4 sdf_render(in lowp float sdf, in lowp vec4 sourceColor, in lowp vec4 sdfColor)
{
    return sdf_render(sdf, sourceColor, sdfColor, 1.0, sdf_default_smoothing);
}

// sdf_render with alpha 1.
lowp vec4 sdf_render(in lowp float sdf, in lowp vec4 sourceColor, in lowp vec4 sdfColor, in lowp float smoothing)
{
    return sdf_render(sdf, sourceColor, sdfColor, 1.0, smoothing);
}
