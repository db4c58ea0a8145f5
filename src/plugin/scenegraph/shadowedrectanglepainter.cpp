// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shadowedrectanglepainter.h"

#include "loggingcategory.h"

#include <QMutex>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace
{
qreal finiteOrZero(qreal value)
{
    return std::isfinite(value) ? value : 0.0;
}

// Radius by quadrant of p (relative to the centre, y down), from (bottom-right, top-right,
// bottom-left, top-left).
qreal cornerOf(const QVector4D &radius, qreal px, qreal py)
{
    // A coordinate of exactly 0 counts as left or top.
    if (px > 0.0) {
        return py > 0.0 ? radius[0] : radius[1];
    }
    return py > 0.0 ? radius[2] : radius[3];
}

// Distance from p to a box of half size (hw, hh) with corner radius r: the shaders' formula.
qreal roundedBox(qreal px, qreal py, qreal hw, qreal hh, qreal r)
{
    // The result is negative inside and positive outside. With half sizes of 50 and r = 10, the
    // centre gives -40 - 10 = -50 and the point (60, 0) gives 20 - 10 = 10.
    const qreal qx = std::abs(px) - hw + r;
    const qreal qy = std::abs(py) - hh + r;
    return std::min(std::max(qx, qy), 0.0) + std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) - r;
}

qreal smoothstep(qreal edge0, qreal edge1, qreal x)
{
    // The edges must differ. updateShadow() ensures that by returning early when the shadow size
    // is 0.
    const qreal t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// The shape with every value the way the shaders read it.
struct Normalised {
    // Width, height and the shorter side m, in pixels; m is 0 for a shape that draws nothing.
    qreal w = 0.0;
    qreal h = 0.0;
    qreal m = 0.0;
    QVector4D radius;
    QVector4D shadowRadius;
    qreal border = 0.0;
    qreal shadow = 0.0;
    QPointF offset;
    // The shader quad grows the item by this much on each side.
    qreal growX = 0.0;
    qreal growY = 0.0;
    // Half the width of the shadow's ramp, in pixels.
    qreal ramp = 0.0;
    // The factor by which the shaders shrink the rectangle to make room for the shadow inside the
    // grown quad.
    qreal inverseScale = 1.0;
};

Normalised normalise(const ShadowedRectangleShape &shape)
{
    Normalised n;
    n.w = std::max(finiteOrZero(shape.size.width()), 0.0);
    n.h = std::max(finiteOrZero(shape.size.height()), 0.0);
    n.m = std::min(n.w, n.h);
    // Everything below divides by m. The early return leaves radii, border and shadow at 0.
    if (n.m <= 0.0) {
        return n;
    }
    for (int i = 0; i < 4; ++i) {
        // Negative radii have no meaning; NaN draws square corners; never more than half a side.
        const qreal r = std::isnan(shape.radius[i]) ? 0.0 : std::clamp(qreal(shape.radius[i]), 0.0, n.m / 2.0);
        n.radius[i] = float(r);
    }
    n.border = std::max(finiteOrZero(shape.borderWidth), 0.0);
    // The low-power variant draws no shadow, so the shadow fields keep their zero defaults.
    if (shape.lowPower) {
        return n;
    }
    n.shadow = std::max(finiteOrZero(shape.shadowSize), 0.0);
    n.offset = QPointF(finiteOrZero(shape.shadowOffset.x()), finiteOrZero(shape.shadowOffset.y()));
    const qreal size = 2.0 * n.shadow / n.m;
    const qreal offsetLength = std::hypot(n.offset.x(), n.offset.y()) / n.m;
    // A 200 x 100 shape with shadow 10 and no offset has size 0.2 and inverseScale 1 / 1.2, which
    // gives growX 20, growY 10 and ramp 6.
    n.inverseScale = 1.0 / (1.0 + size + 2.0 * offsetLength);
    n.growX = n.w * (n.shadow / n.m + offsetLength);
    n.growY = n.h * (n.shadow / n.m + offsetLength);
    n.ramp = n.shadow / (2.0 * n.inverseScale);
    for (int i = 0; i < 4; ++i) {
        // Small corner radii give the shadow rounder corners as it grows.
        const qreal r = 2.0 * n.radius[i] / n.m;
        // With m = 100 and size 0.2, a square corner gets a shadow radius of 5 pixels, while a
        // radius of 10 becomes only 11.25.
        n.shadowRadius[i] = float((r + size * 0.5 * (0.05 / std::max(r, 0.05))) * n.m / 2.0);
    }
    return n;
}

// A rounded rectangle path with its own radius per corner.
QPainterPath roundedPath(const QRectF &rect, qreal topLeft, qreal topRight, qreal bottomLeft, qreal bottomRight)
{
    QPainterPath path;
    if (rect.width() <= 0.0 || rect.height() <= 0.0) {
        return path;
    }
    // Two corners on one side can then never overlap.
    const qreal limit = std::min(rect.width(), rect.height()) / 2.0;
    const auto clampRadius = [limit](qreal r) {
        return std::clamp(r, 0.0, limit);
    };
    topLeft = clampRadius(topLeft);
    topRight = clampRadius(topRight);
    bottomLeft = clampRadius(bottomLeft);
    bottomRight = clampRadius(bottomRight);
    path.moveTo(rect.left() + topLeft, rect.top());
    path.lineTo(rect.right() - topRight, rect.top());
    // Qt measures angles counter-clockwise from three o'clock, so the negative sweeps trace the
    // outline clockwise from the top edge.
    path.arcTo(rect.right() - 2 * topRight, rect.top(), 2 * topRight, 2 * topRight, 90, -90);
    path.lineTo(rect.right(), rect.bottom() - bottomRight);
    path.arcTo(rect.right() - 2 * bottomRight, rect.bottom() - 2 * bottomRight, 2 * bottomRight, 2 * bottomRight, 0, -90);
    path.lineTo(rect.left() + bottomLeft, rect.bottom());
    path.arcTo(rect.left(), rect.bottom() - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft, 270, -90);
    path.lineTo(rect.left(), rect.top() + topLeft);
    path.arcTo(rect.left(), rect.top(), 2 * topLeft, 2 * topLeft, 180, -90);
    path.closeSubpath();
    return path;
}

QPainterPath outlinePath(const QRectF &rect, const QVector4D &radius, qreal inset)
{
    const auto inner = [inset](float r) {
        // Moving a rounded outline inwards shrinks its corners by the same amount.
        return std::max(qreal(r) - inset, 0.0);
    };
    // The radii are stored from bottom-right to top-left, so they are reordered for roundedPath().
    // A radius of 10 with an inset of 4 becomes 6; an inset of 12 makes the corner square.
    return roundedPath(rect.adjusted(inset, inset, -inset, -inset), inner(radius[3]), inner(radius[1]), inner(radius[2]), inner(radius[0]));
}
}

bool ShadowedRectangleShape::operator==(const ShadowedRectangleShape &other) const
{
    // PaintedRectangleItem::setShape() skips repainting on equality, so a new field that affects
    // the picture has to be compared here too.
    return size == other.size && radius == other.radius && color == other.color && borderWidth == other.borderWidth
        && borderColor == other.borderColor && shadowSize == other.shadowSize && shadowOffset == other.shadowOffset
        && shadowColor == other.shadowColor && lowPower == other.lowPower;
}

// The result is in the item's own coordinates, so left and top are negative when there is a
// shadow. The 200 x 100 shape with shadow 10 reaches min(20, 7) and min(10, 7), hence 7 pixels on
// each side.
QRectF ShadowedRectanglePainter::paintedRect(const ShadowedRectangleShape &shape)
{
    const Normalised n = normalise(shape);
    QRectF rect(0.0, 0.0, n.w, n.h);
    if (n.shadow > 0.0 && n.m > 0.0) {
        // The shadow fades out within its ramp past the offset outline, and never leaves the quad.
        const qreal reachX = std::min(n.growX, n.ramp + std::abs(n.offset.x()) + 1.0);
        const qreal reachY = std::min(n.growY, n.ramp + std::abs(n.offset.y()) + 1.0);
        rect.adjust(-std::ceil(reachX), -std::ceil(reachY), std::ceil(reachX), std::ceil(reachY));
    }
    return rect;
}

bool ShadowedRectanglePainter::acceptable(const ShadowedRectangleShape &shape)
{
    const QSizeF size = shape.size;
    // NaN and infinite sizes are rejected as well. Negative ones pass and are treated as 0 by
    // normalise().
    if (std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() <= maximumSide && size.height() <= maximumSide) {
        return true;
    }
    // One warning per painter, as this is asked on each paint.
    if (!m_warned) {
        m_warned = true;
        qCWarning(LumoranaLog) << "ShadowedRectangle: a size of" << size.width() << "x" << size.height()
                               << "is too large to paint in software; nothing is drawn";
    }
    return false;
}

namespace
{
struct SharedShadowKey {
    QSizeF size;
    QVector4D radius;
    qreal shadowSize;
    QPointF offset;
    QRgb colour;
    qreal ratio;
    bool operator==(const SharedShadowKey &other) const
    {
        return size == other.size && radius == other.radius && shadowSize == other.shadowSize && offset == other.offset
            && colour == other.colour && ratio == other.ratio;
    }
};

struct SharedShadow {
    QImage image;
    QPointF origin;
    QSizeF squeezed;
};

// The shadows painted lately, for every window: render threads of several windows may look in
// at once. Few shapes recur in an application, and each image holds only corners and sides.
class SharedShadows
{
public:
    std::optional<SharedShadow> find(const SharedShadowKey &key)
    {
        QMutexLocker locker(&m_mutex);
        for (const auto &entry : m_entries) {
            if (entry.first == key) {
                return entry.second;
            }
        }
        return std::nullopt;
    }
    void insert(const SharedShadowKey &key, const SharedShadow &shadow)
    {
        QMutexLocker locker(&m_mutex);
        if (m_entries.size() >= 64) {
            m_entries.pop_front();
        }
        m_entries.push_back({key, shadow});
    }

private:
    QMutex m_mutex;
    std::deque<std::pair<SharedShadowKey, SharedShadow>> m_entries;
};

SharedShadows &sharedShadows()
{
    static SharedShadows shadows;
    return shadows;
}
}

void ShadowedRectanglePainter::updateShadow(const ShadowedRectangleShape &shape, qreal devicePixelRatio)
{
    if (!m_shadow.isNull() && m_shadowRatio == devicePixelRatio && m_shadowShape.size == shape.size
        && m_shadowShape.radius == shape.radius && m_shadowShape.shadowSize == shape.shadowSize
        && m_shadowShape.shadowOffset == shape.shadowOffset && m_shadowShape.shadowColor == shape.shadowColor
        && m_shadowShape.lowPower == shape.lowPower) {
        return;
    }
    m_shadowShape = shape;
    m_shadowRatio = devicePixelRatio;
    m_shadow = QImage();

    // Items of the same size, corners and shadow share one image: items made every frame (a
    // scrolled list, a pushed page) find it made instead of evaluating the shadow again.
    const Normalised n = normalise(shape);
    if (n.shadow <= 0.0 || n.m <= 0.0 || shape.shadowColor.alpha() == 0) {
        return;
    }
    const SharedShadowKey key{shape.size, shape.radius, shape.shadowSize, shape.shadowOffset, shape.shadowColor.rgba(), devicePixelRatio};
    if (const auto found = sharedShadows().find(key)) {
        m_shadow = found->image;
        m_shadowOrigin = found->origin;
        m_squeezed = found->squeezed;
        return;
    }
    const QRectF painted = paintedRect(shape);
    const qreal reachX = -painted.left();
    const qreal reachY = -painted.top();

    // Past this distance from an end of a side, every row (column) of the shadow is the same.
    const qreal corner = std::max({n.shadowRadius[0], n.shadowRadius[1], n.shadowRadius[2], n.shadowRadius[3],
                                   n.radius[0], n.radius[1], n.radius[2], n.radius[3]});
    const qreal keepX = std::ceil(corner + std::abs(n.offset.x()) + n.ramp + 2.0);
    const qreal keepY = std::ceil(corner + std::abs(n.offset.y()) + n.ramp + 2.0);
    const qreal squeezedW = n.w > 2.0 * keepX + 1.0 ? 2.0 * keepX + 1.0 : n.w;
    const qreal squeezedH = n.h > 2.0 * keepY + 1.0 ? 2.0 * keepY + 1.0 : n.h;
    m_squeezed = QSizeF(squeezedW, squeezedH);
    m_shadowOrigin = QPointF(reachX, reachY);

    const int imageW = int(std::ceil((squeezedW + 2.0 * reachX) * devicePixelRatio));
    const int imageH = int(std::ceil((squeezedH + 2.0 * reachY) * devicePixelRatio));
    QImage image(imageW, imageH, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return;
    }

    const qreal size = 2.0 * n.shadow / n.m;
    const qreal toShader = 2.0 * n.inverseScale / n.m;
    const qreal r = shape.shadowColor.redF() * shape.shadowColor.alphaF();
    const qreal g = shape.shadowColor.greenF() * shape.shadowColor.alphaF();
    const qreal b = shape.shadowColor.blueF() * shape.shadowColor.alphaF();
    const qreal a = shape.shadowColor.alphaF();
    // Positions in the squeezed image map to the item's own coordinates around its real corners.
    const auto unsqueeze = [](qreal v, qreal squeezed, qreal real) {
        if (squeezed == real) {
            return v - real / 2.0;
        }
        const qreal half = (squeezed - 1.0) / 2.0;
        if (v < half) {
            return v - real / 2.0;
        }
        if (v > half + 1.0) {
            return v - squeezed + real / 2.0;
        }
        // The single middle pixel stands for the whole straight part of the side.
        return 0.0;
    };
    for (int y = 0; y < imageH; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const qreal py = unsqueeze((y + 0.5) / devicePixelRatio - reachY, squeezedH, n.h);
        for (int x = 0; x < imageW; ++x) {
            const qreal px = unsqueeze((x + 0.5) / devicePixelRatio - reachX, squeezedW, n.w);
            qreal value = 0.0;
            if (std::abs(px) <= n.w / 2.0 + n.growX && std::abs(py) <= n.h / 2.0 + n.growY) {
                const qreal qx = px - n.offset.x();
                const qreal qy = py - n.offset.y();
                const qreal distance = roundedBox(qx, qy, n.w / 2.0, n.h / 2.0, cornerOf(n.shadowRadius, qx, qy)) * toShader;
                value = 1.0 - smoothstep(-size * 0.5, size * 0.5, distance);
                // The rectangle replaces the shadow where it covers it, as in the shaders.
                const qreal outline = roundedBox(px, py, n.w / 2.0, n.h / 2.0, cornerOf(n.radius, px, py));
                value *= std::clamp(outline * devicePixelRatio + 0.5, 0.0, 1.0);
            }
            line[x] = qRgba(qRound(r * value * 255), qRound(g * value * 255), qRound(b * value * 255), qRound(a * value * 255));
        }
    }
    m_shadow = image;
    sharedShadows().insert(key, {image, m_shadowOrigin, m_squeezed});
}

void ShadowedRectanglePainter::paint(QPainter *painter, const ShadowedRectangleShape &shape, qreal devicePixelRatio)
{
    if (!acceptable(shape)) {
        return;
    }
    const Normalised n = normalise(shape);
    if (n.m <= 0.0) {
        return;
    }
    // The ratio scales the shadow image and is divided by there, so it must be positive.
    devicePixelRatio = devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;

    updateShadow(shape, devicePixelRatio);
    if (!m_shadow.isNull()) {
        // Nine pieces: corners as computed, the middle column and row stretched along the sides.
        const qreal ox = m_shadowOrigin.x();
        const qreal oy = m_shadowOrigin.y();
        // An unsqueezed side keeps its real length in m_squeezed and is drawn as one span.
        const bool squeezedX = m_squeezed.width() != n.w;
        const bool squeezedY = m_squeezed.height() != n.h;
        const qreal headW = squeezedX ? ox + (m_squeezed.width() - 1.0) / 2.0 : ox + n.w + ox;
        const qreal headH = squeezedY ? oy + (m_squeezed.height() - 1.0) / 2.0 : oy + n.h + oy;
        struct Span {
            qreal source;
            qreal sourceLength;
            qreal target;
            qreal targetLength;
        };
        const auto spans = [](bool squeezed, qreal head, qreal total, qreal realTotal) {
            std::vector<Span> result;
            if (!squeezed) {
                result.push_back({0.0, total, 0.0, total});
                return result;
            }
            result.push_back({0.0, head, 0.0, head});
            // With a squeezed width of 41, real width 200 and reach 7, head is 27: source pixel 27
            // to 28 is stretched over 214 - 54 = 160, and the last 27 land at 187.
            result.push_back({head, 1.0, head, realTotal - 2.0 * head});
            result.push_back({head + 1.0, head, realTotal - head, head});
            return result;
        };
        const qreal totalW = m_squeezed.width() + 2.0 * ox;
        const qreal totalH = m_squeezed.height() + 2.0 * oy;
        const auto columns = spans(squeezedX, headW, totalW, n.w + 2.0 * ox);
        const auto rows = spans(squeezedY, headH, totalH, n.h + 2.0 * oy);
        for (const Span &row : rows) {
            for (const Span &column : columns) {
                if (column.targetLength <= 0.0 || row.targetLength <= 0.0) {
                    continue;
                }
                // Targets are in item coordinates, so the reach is subtracted; sources are in the
                // image's device pixels.
                const QRectF target(column.target - ox, row.target - oy, column.targetLength, row.targetLength);
                const QRectF source(column.source * devicePixelRatio, row.source * devicePixelRatio,
                                    column.sourceLength * devicePixelRatio, row.sourceLength * devicePixelRatio);
                painter->drawImage(target, m_shadow, source);
            }
        }
    }

    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    const QRectF rect(0.0, 0.0, n.w, n.h);
    const QPainterPath outer = outlinePath(rect, n.radius, 0.0);
    // An invalid or transparent border colour draws no ring, yet the fill is still inset by the
    // border width.
    const bool border = n.border > 0.0 && shape.borderColor.isValid() && shape.borderColor.alpha() > 0;
    // A border of at least half the shorter side leaves no inside: with an empty inner path the
    // ring covers the whole outline and the fill is skipped.
    const QPainterPath inner = n.border > 0.0 ? (n.border * 2.0 < n.m ? outlinePath(rect, n.radius, n.border) : QPainterPath()) : outer;
    if (border) {
        painter->setBrush(shape.borderColor);
        // Both outlines in one path: even-odd filling leaves the inside to the fill.
        QPainterPath ring = outer;
        ring.addPath(inner);
        ring.setFillRule(Qt::OddEvenFill);
        painter->drawPath(ring);
    }
    // An unset colour paints nothing, rather than QPainter's opaque black.
    if (shape.color.isValid() && !inner.isEmpty()) {
        painter->setBrush(shape.color);
        painter->drawPath(inner);
    }
}
