// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "documentview.h"
#include "testpackage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace LumoranaTest
{
// Builds a QML document held in memory into a view's content and finds items in it by name.
// Creating the root here, rather than letting the view load a URL, keeps the component's errors at
// hand for the caller.
QObject *showDocument(QQuickView &view, const QByteArray &document, const QUrl &url, QString *error)
{
    view.engine()->addImportPath(importPath());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData(document, url);
    // create() needs a ready component, so a document that fails to compile leaves root null and
    // takes the error path below.
    QObject *root = component.isReady() ? component.create() : nullptr;
    if (!root) {
        *error = component.errorString();
        return nullptr;
    }
    view.setContent(component.url(), &component, root);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        *error = QStringLiteral("the window was never exposed");
        return nullptr;
    }
    return root;
}

QQuickItem *findItem(QQuickItem *parent, const QString &name)
{
    for (QQuickItem *child : parent->childItems()) {
        if (child->objectName() == name) {
            return child;
        }
        // A child's whole subtree is searched before its next sibling; parent itself is not
        // tested.
        if (QQuickItem *found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}
}
