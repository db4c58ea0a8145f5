// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_DOCUMENTVIEW_H
#define LUMORANA_DOCUMENTVIEW_H

#include <QByteArray>
#include <QString>
#include <QUrl>

class QObject;
class QQuickItem;
class QQuickView;

namespace LumoranaTest
{
// Shows a QML document in view, its root sized to the window, with the module's import path, and
// waits until the window is exposed. Returns the root object, owned by the view, or nullptr with
// the reason in *error.
QObject *showDocument(QQuickView &view, const QByteArray &document, const QUrl &url, QString *error);

// The first item below parent (depth first) with that object name, or nullptr. Popups live in the
// window's overlay, outside the scene's object tree, so this searches the item tree.
QQuickItem *findItem(QQuickItem *parent, const QString &name);
}

#endif
