// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The few places where Qt 5.15 and Qt 6 spell the same thing differently, so that the rest of
// the code reads the same on both.
#pragma once

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWindow>
#include <QtGlobal>

// The item geometry hook, renamed in Qt 6. Declared and defined through this name:
//     void LUMORANA_GEOMETRY_CHANGE(const QRectF &newGeometry, const QRectF &oldGeometry) override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#define LUMORANA_GEOMETRY_CHANGE geometryChange
#else
#define LUMORANA_GEOMETRY_CHANGE geometryChanged
#endif

namespace LumoranaQt
{
// Index and count type of QQmlListProperty callbacks.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using ListSize = qsizetype;
#else
using ListSize = int;
#endif

// Qt 6 loads a plugin once for each module whose qmldir names it and takes only that module's
// rows each time; Qt 5 loads it once, for whichever module comes first.
constexpr bool pluginLoadedPerModule = QT_VERSION >= QT_VERSION_CHECK(6, 0, 0);

// On Qt 6 a module protected by qmlProtectModule is no longer loaded for later engines, which then
// miss initializeEngine (and with it retranslation); there the qmldir's module line protects it.
constexpr bool protectModuleByCall = QT_VERSION < QT_VERSION_CHECK(6, 0, 0);

// Whether Qt's own popups close on the Back key (Qt 6 does so on Android only).
constexpr bool popupsCloseOnBack = QT_VERSION < QT_VERSION_CHECK(6, 0, 0);

// Pointer positions, which Qt 6 names after the scene graph's terms.
inline QPointF localPosition(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position();
#else
    return event->localPos();
#endif
}

inline QPointF scenePosition(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->scenePosition();
#else
    return event->windowPos();
#endif
}

inline QPointF globalPosition(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition();
#else
    return event->screenPos();
#endif
}

// QVariant::isNull as Qt 5 means it: also true for a null string or picture inside. Qt 6 only
// looks at the variant, and hands QML's empty string over as an empty rather than a null one.
inline bool isNull(const QVariant &value)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    switch (value.userType()) {
    case QMetaType::QString:
        return value.toString().isEmpty();
    case QMetaType::QImage:
        return value.value<QImage>().isNull();
    case QMetaType::QPixmap:
        return value.value<QPixmap>().isNull();
    case QMetaType::QIcon:
        return value.value<QIcon>().isNull();
    default:
        return value.isNull();
    }
#else
    return value.isNull();
#endif
}

// Qt 6 always takes pixmaps at the device's pixel ratio; Qt 5 only when the application asks.
inline bool highDpiPixmaps()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return true;
#else
    return QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
}

// An icon drawn for a window's pixel ratio; Qt 6 takes the ratio instead of the window.
inline QPixmap iconPixmap(const QIcon &icon, QWindow *window, const QSize &size, QIcon::Mode mode, QIcon::State state)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const qreal ratio = window ? window->devicePixelRatio() : qApp->devicePixelRatio();
    return icon.pixmap(icon.actualSize(size, mode, state), ratio, mode, state);
#else
    return icon.pixmap(window, icon.actualSize(window, size, mode, state), mode, state);
#endif
}

// Application-wide font and palette changes: Qt 6 still emits these signals but deprecates them
// in favour of events that only reach the application object; the signals keep one code path.
inline auto fontChangedSignal()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return &QGuiApplication::fontChanged;
    QT_WARNING_POP
}

inline auto paletteChangedSignal()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return &QGuiApplication::paletteChanged;
    QT_WARNING_POP
}
}
