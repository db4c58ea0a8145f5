// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shotchecks.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace
{
// Items in the order they are painted: a parent over its children of negative z, under the
// others, children in z order and, at equal z, in their order.
void collectPainted(QQuickItem *item, QVector<QQuickItem *> &order)
{
    // Drops the whole subtree, since children of a hidden or fully transparent item are not seen
    // either.
    if (!item->isVisible() || item->opacity() <= 0) {
        return;
    }
    QList<QQuickItem *> children = item->childItems();
    // The sort has to be stable, or siblings of equal z would lose the order they are painted in.
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->z() < b->z();
    });
    auto child = children.cbegin();
    for (; child != children.cend() && (*child)->z() < 0; ++child) {
        collectPainted(*child, order);
    }
    // With children of z -1, 0 and 2 the list gets the first child's subtree, the item, then the
    // other two. checkShot() reads a higher index as painted later, thus on top.
    order.append(item);
    for (; child != children.cend(); ++child) {
        collectPainted(*child, order);
    }
}

qreal effectiveOpacity(const QQuickItem *item)
{
    // Opacity multiplies down the tree: 0.5 inside a parent of 0.5 shows at 0.25.
    qreal opacity = 1;
    for (; item; item = item->parentItem()) {
        opacity *= item->opacity();
    }
    return opacity;
}

// The part of the item a user can see: its box cut by every clipping ancestor and the window.
QRectF visibleRect(const QQuickItem *item)
{
    // All in scene coordinates, so rectangles of different items can be compared. A rotated item
    // gives its bounding box. The result is empty when nothing of the item is left in view.
    QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem *ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip()) {
            rect &= ancestor->mapRectToScene(QRectF(0, 0, ancestor->width(), ancestor->height()));
        }
    }
    if (item->window()) {
        rect &= QRectF(QPointF(0, 0), item->window()->size());
    }
    return rect;
}

bool isAncestorOf(const QQuickItem *ancestor, const QQuickItem *item)
{
    // Starts at the item itself, so an item counts as its own ancestor.
    for (const QQuickItem *candidate = item; candidate; candidate = candidate->parentItem()) {
        if (candidate == ancestor) {
            return true;
        }
    }
    return false;
}

// A QML type name without the suffix the engine gives types it makes from files.
QString typeName(const QObject *object)
{
    // Turns "Button_QMLTYPE_12" and "Button_QML_3" into "Button", so that reports do not change
    // with the engine's numbering.
    static const QRegularExpression suffix(QStringLiteral("_QML(TYPE)?_\\d+$"));
    return QString::fromLatin1(object->metaObject()->className()).remove(suffix);
}

// Enough to find the item in the gallery's files: its type and name and those of a few
// ancestors, nearest first.
QString describe(const QQuickItem *item)
{
    QStringList parts;
    for (int depth = 0; item && depth < 5; item = item->parentItem(), ++depth) {
        const QString name = item->objectName();
        parts << (name.isEmpty() ? typeName(item) : QStringLiteral("%1 \"%2\"").arg(typeName(item), name));
    }
    return parts.join(QStringLiteral(" < "));
}

QJsonArray rectJson(const QRectF &rect)
{
    return QJsonArray{qRound(rect.x()), qRound(rect.y()), qRound(rect.width()), qRound(rect.height())};
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted by how
// bright the eye sees it. The weights add up to 1, so black gives 0 and white 1.
double luminance(const QColor &color)
{
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// Mixes channel by channel and returns an opaque colour: black at 0.25 over white gives 0.75 in
// each channel. The alpha stored in top is ignored, so callers multiply it into the alpha they
// pass.
QColor over(const QColor &base, const QColor &top, qreal alpha)
{
    return QColor::fromRgbF(base.redF() * (1 - alpha) + top.redF() * alpha, base.greenF() * (1 - alpha) + top.greenF() * alpha,
                            base.blueF() * (1 - alpha) + top.blueF() * alpha);
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// The point of a text item where its glyphs are: text that does not fill its box sits at the
// side its alignment says.
QPointF glyphCentre(const QQuickItem *text)
{
    // Text larger than its box is capped at the box, which keeps the point inside the item.
    const qreal contentWidth = qMin(text->property("contentWidth").toReal(), text->width());
    const qreal contentHeight = qMin(text->property("contentHeight").toReal(), text->height());
    // The effective alignment accounts for mirrored layouts. Items without that property fall back
    // to the plain one.
    const int horizontal = text->property("effectiveHorizontalAlignment").isValid()
        ? text->property("effectiveHorizontalAlignment").toInt()
        : text->property("horizontalAlignment").toInt();
    // In an item 200 wide with 60 of text, left alignment gives 30 and right alignment 170. Other
    // alignments keep the middle, 100.
    qreal x = text->width() / 2;
    if (horizontal & Qt::AlignLeft) {
        x = contentWidth / 2;
    } else if (horizontal & Qt::AlignRight) {
        x = text->width() - contentWidth / 2;
    }
    qreal y = text->height() / 2;
    const int vertical = text->property("verticalAlignment").toInt();
    if (vertical & Qt::AlignTop) {
        y = contentHeight / 2;
    } else if (vertical & Qt::AlignBottom) {
        y = text->height() - contentHeight / 2;
    }
    return text->mapToScene(QPointF(x, y));
}

// A Fill comes with a colour and is blended, a Picture ends the search for a background, and None
// is passed over.
enum class Layer { None, Fill, Picture };

// What an item paints over what lies under it: a fill of one colour (a rectangle or a shadowed
// rectangle), a picture (whose colours no single value tells), or nothing that a text is read
// against.
Layer layerOf(const QQuickItem *item, QColor *color)
{
    // Pictures are tested first, so an item that also counts as a ShadowedRectangle is still a
    // picture. An image without status 1 paints nothing to read against, while a ShadowedTexture
    // counts whatever its status.
    if (item->inherits("ShadowedTexture") || item->inherits("QQuickImage") || item->inherits("QQuickAnimatedImage")) {
        return item->property("status").toInt() == 1 || item->inherits("ShadowedTexture") ? Layer::Picture : Layer::None;
    }
    if (item->inherits("QQuickRectangle") || item->inherits("ShadowedRectangle")) {
        if (item->inherits("QQuickRectangle")) {
            // A gradient has no single colour to compare with, so it is treated like a picture,
            // and the colour is left unset.
            const QVariant gradient = item->property("gradient");
            if (gradient.isValid() && !gradient.isNull() && gradient.value<QObject *>()) {
                return Layer::Picture;
            }
        }
        *color = item->property("color").value<QColor>();
        return color->alpha() > 0 ? Layer::Fill : Layer::None;
    }
    return Layer::None;
}

bool isInteractive(const QQuickItem *item)
{
    if (!item->isEnabled()) {
        return false;
    }
    if (item->inherits("QQuickMouseArea")) {
        // An area that accepts no buttons, such as one that only watches for hovering, cannot be
        // pressed and does not count.
        return item->property("enabled").toBool() && item->property("acceptedButtons").toInt() != 0;
    }
    // Base classes are enough, as inherits() also matches what derives from them: a check box is
    // found as a QQuickAbstractButton.
    static const char *const controls[] = {"QQuickAbstractButton", "QQuickSlider", "QQuickRangeSlider", "QQuickSpinBox",
                                           "QQuickComboBox", "QQuickDial", "QQuickTextField", "QQuickTextArea", "QQuickTumbler"};
    for (const char *control : controls) {
        if (item->inherits(control)) {
            return true;
        }
    }
    // Handlers are not items and would be missing from childItems(), so the object children are
    // searched. Only handlers directly on this item count.
    const QObjectList children = item->children();
    return std::any_of(children.cbegin(), children.cend(), [](const QObject *child) {
        return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
    });
}

// Controls that float over the content: the drawers' handles and the passive notification.
bool isFloating(const QQuickItem *item)
{
    // Matched by object name, so renaming one of these in the QML takes it out of the check for
    // covered controls.
    static const QStringList names{QStringLiteral("drawerHandle"), QStringLiteral("passiveNotification")};
    return names.contains(item->objectName());
}
}

// The order of the colours does not matter. The result runs from 1 for equal luminance to 1.05 /
// 0.05 = 21 for black on white.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Lists the visible items in paint order, then walks that list once. For a text it looks back
// through the list for what lies beneath and compares the colours. For an interactive item it
// tests the size and then whether a floating control painted later overlaps it. Only what lies
// inside the window is judged, so the window should already be tall enough for the page.
ShotFindings checkShot(QQuickWindow *window, const ShotCheckOptions &options)
{
    ShotFindings findings;
    QVector<QQuickItem *> order;
    collectPainted(window->contentItem(), order);
    const qreal dpi = window->screen() ? window->screen()->logicalDotsPerInchY() : 96;

    // Gathered ahead of the main walk, since a control has to be compared with floating items that
    // come later in the list.
    QVector<QQuickItem *> floating;
    for (QQuickItem *item : qAsConst(order)) {
        if (isFloating(item) && effectiveOpacity(item) > 0.01 && !visibleRect(item).isEmpty()) {
            floating << item;
        }
    }

    for (int index = 0; index < order.size(); ++index) {
        QQuickItem *item = order.at(index);
        const QRectF visible = visibleRect(item);
        if (visible.isEmpty()) {
            continue;
        }

        if (isText(item)) {
            const QString text = item->property("text").toString().trimmed();
            const qreal opacity = effectiveOpacity(item);
            const QColor color = item->property("color").value<QColor>();
            if (text.isEmpty() || opacity <= 0.01 || color.alpha() == 0) {
                continue;
            }
            QPointF point = glyphCentre(item);
            // The middle of the glyphs may be clipped away, as in a half-scrolled line. The middle
            // of the visible part is used then.
            if (!visible.contains(point)) {
                point = visible.center();
            }
            // Translucent fills under the text up to the first opaque one, then the window.
            QVector<QPair<QColor, qreal>> layers;
            bool onPicture = false;
            // Walks from just under the text towards the bottom, through ancestors and unrelated
            // items alike. What counts is whether an item's visible box holds the point.
            for (int below = index - 1; below >= 0; --below) {
                const QQuickItem *candidate = order.at(below);
                QColor fill;
                const Layer layer = layerOf(candidate, &fill);
                if (layer == Layer::None || !visibleRect(candidate).contains(point)) {
                    continue;
                }
                if (layer == Layer::Picture) {
                    onPicture = true;
                    break;
                }
                const qreal alpha = fill.alphaF() * effectiveOpacity(candidate);
                // Prepended, so the list ends up with the lowest layer first, the order in which
                // they are blended below.
                layers.prepend({fill, alpha});
                // Just under 1, to allow for rounding in the multiplied opacities. Nothing below
                // such a layer shows through.
                if (alpha >= 0.999) {
                    break;
                }
            }
            // A text on a picture is judged by the picture's owner, not here.
            if (onPicture) {
                continue;
            }
            // Half-opaque black over a white window gives a mid grey. An opaque lowest layer
            // replaces the window's colour as good as completely.
            QColor background = window->color();
            for (const auto &layer : qAsConst(layers)) {
                background = over(background, layer.first, layer.second);
            }
            // The text is blended too, so faded text is judged by the colour that is seen, not by
            // the one it was given.
            const QColor shown = over(background, color, color.alphaF() * opacity);
            const QFont font = item->property("font").value<QFont>();
            // A font set in pixels has no positive point size and is converted: at 96 dpi, 24
            // pixels are 24 * 72 / 96 = 18 points, which counts as large.
            const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
            const bool large = points >= 18 || (font.weight() >= QFont::Bold && points >= 14);
            const bool placeholder = item->inherits("QQuickPlaceholderText") || item->objectName() == QLatin1String("placeholder");
            const bool disabled = !item->isEnabled();
            // The WCAG AA limits are 4.5 for normal and 3 for large text. Placeholders and
            // disabled texts are held to the lower one here as well.
            const double needed = large || placeholder || disabled ? 3.0 : 4.5;
            const double ratio = contrastRatio(shown, background);
            // Compared before rounding, so a ratio of 4.498 is reported although its entry reads
            // 4.5.
            if (ratio < needed) {
                findings.lowContrastTexts.append(QJsonObject{{QStringLiteral("text"), text.left(60)},
                                                             {QStringLiteral("item"), describe(item)},
                                                             {QStringLiteral("ratio"), std::round(ratio * 100) / 100},
                                                             {QStringLiteral("needed"), needed},
                                                             {QStringLiteral("color"), shown.name()},
                                                             {QStringLiteral("background"), background.name()},
                                                             {QStringLiteral("rect"), rectJson(visible)}});
            }
            continue;
        }

        if (!isInteractive(item) || effectiveOpacity(item) <= 0.01) {
            continue;
        }
        // The full box, not the visible part: a control half scrolled out of view is not small for
        // that reason.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QString label = item->property("text").toString();
        // Half a pixel of rounding is not a finger's worth.
        if (options.checkTouchTargets && qMin(box.width(), box.height()) < options.minimumTouchTarget - 0.5) {
            findings.smallTouchTargets.append(QJsonObject{{QStringLiteral("item"), describe(item)},
                                                          {QStringLiteral("text"), label},
                                                          {QStringLiteral("size"), QJsonArray{qRound(box.width()), qRound(box.height())}},
                                                          {QStringLiteral("needed"), qRound(options.minimumTouchTarget)},
                                                          {QStringLiteral("rect"), rectJson(visible)}});
        }
        for (const QQuickItem *control : qAsConst(floating)) {
            // Skips floating items that belong to the control or contain it, and those painted
            // before it, which lie underneath and cover nothing.
            if (control == item || isAncestorOf(item, control) || isAncestorOf(control, item) || order.indexOf(const_cast<QQuickItem *>(control)) < index) {
                continue;
            }
            const QRectF overlap = visibleRect(control) & visible;
            // Needs a full pixel each way, so items that merely touch or overlap by a rounding
            // error are not reported.
            if (overlap.width() >= 1 && overlap.height() >= 1) {
                findings.coveredControls.append(QJsonObject{{QStringLiteral("item"), describe(item)},
                                                            {QStringLiteral("text"), label},
                                                            {QStringLiteral("by"), describe(control)},
                                                            {QStringLiteral("overlap"), rectJson(overlap)}});
            }
        }
    }
    return findings;
}
