// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef COLUMNVIEW_SCENE_H
#define COLUMNVIEW_SCENE_H

#include <testpackage.h>

#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace
{
// The name is appended to the data directory as Latin-1, and the result is a local file URL.
// QQuickView loads such a URL at once, which is why the constructor can look at the status right
// after setSource().
QUrl fixture(const char *name)
{
    return QUrl::fromLocalFile(LumoranaTest::testSourceDir() + QStringLiteral("/columnview/data/") + QLatin1String(name));
}

// A shown window holding one of the fixtures, with helpers to drive its ColumnView.
class Scene
{
public:
    // The import path has to be set before the source, or the fixture's imports could not be
    // resolved while it loads. If loading fails, the errors are printed and the constructor
    // returns early, leaving exposed false and view null. Nothing is thrown, so a test has to
    // check isValid() before it uses any helper that goes through view.
    explicit Scene(const char *name)
    {
        window.engine()->addImportPath(LumoranaTest::importPath());
        window.setSource(fixture(name));
        if (window.status() != QQuickView::Ready) {
            qWarning() << window.errors();
            return;
        }
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        view = window.rootObject()->property("view").value<QQuickItem *>();
    }

    bool isValid() const
    {
        return exposed && view;
    }

    // Functions written in QML take and return QVariant, hence the wrapped arguments. The result
    // is null if the call fails.
    QQuickItem *createPage(const QString &name, qreal implicitWidth = 0)
    {
        QVariant page;
        QMetaObject::invokeMethod(window.rootObject(), "createPage", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, name),
                                  Q_ARG(QVariant, implicitWidth));
        return page.value<QQuickItem *>();
    }

    // The item's ColumnView attached object, created only when asked to.
    QObject *attached(QObject *item, bool create = false)
    {
        // ColumnView's C++ type is not included here, so its meta-object is found by name. The
        // search climbs the base classes because the object's own class may be a type derived from
        // ColumnView. Without create, an item that has no attached object yields null.
        const QMetaObject *meta = view->metaObject();
        while (meta && qstrcmp(meta->className(), "ColumnView") != 0) {
            meta = meta->superClass();
        }
        return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, meta), create);
    }

    void addItem(QQuickItem *item)
    {
        QMetaObject::invokeMethod(view, "addItem", Q_ARG(QQuickItem *, item));
    }
    void insertItem(int pos, QQuickItem *item)
    {
        QMetaObject::invokeMethod(view, "insertItem", Q_ARG(int, pos), Q_ARG(QQuickItem *, item));
    }
    void replaceItem(int pos, QQuickItem *item)
    {
        QMetaObject::invokeMethod(view, "replaceItem", Q_ARG(int, pos), Q_ARG(QQuickItem *, item));
    }
    void moveItem(int from, int to)
    {
        QMetaObject::invokeMethod(view, "moveItem", Q_ARG(int, from), Q_ARG(int, to));
    }
    QQuickItem *removeItem(const QVariant &item)
    {
        // Stays null if the call does not go through, the same value that means nothing was
        // removed.
        QQuickItem *result = nullptr;
        QMetaObject::invokeMethod(view, "removeItem", Q_RETURN_ARG(QQuickItem *, result), Q_ARG(QVariant, item));
        return result;
    }
    QQuickItem *pop(QQuickItem *item)
    {
        QQuickItem *result = nullptr;
        QMetaObject::invokeMethod(view, "pop", Q_RETURN_ARG(QQuickItem *, result), Q_ARG(QQuickItem *, item));
        return result;
    }
    void clear()
    {
        QMetaObject::invokeMethod(view, "clear");
    }
    bool containsItem(QQuickItem *item)
    {
        bool result = false;
        QMetaObject::invokeMethod(view, "containsItem", Q_RETURN_ARG(bool, result), Q_ARG(QQuickItem *, item));
        return result;
    }

    // Pages named "p0", "p1", ... pushed in order.
    QList<QQuickItem *> push(int count)
    {
        QList<QQuickItem *> pages;
        for (int i = 0; i < count; ++i) {
            pages << createPage(QStringLiteral("p%1").arg(i));
            addItem(pages.last());
        }
        return pages;
    }

    int count() const
    {
        return view->property("count").toInt();
    }
    int currentIndex() const
    {
        return view->property("currentIndex").toInt();
    }
    void setCurrentIndex(int index)
    {
        view->setProperty("currentIndex", index);
    }
    QQuickItem *currentItem() const
    {
        return view->property("currentItem").value<QQuickItem *>();
    }
    QQuickItem *row() const
    {
        return view->property("contentItem").value<QQuickItem *>();
    }
    QList<QQuickItem *> columns() const
    {
        // Reads the public list property, in column order, so the tests see what QML would see. An
        // entry that is no item becomes a null pointer; names() prints it as "<null>" instead of
        // crashing.
        QList<QQuickItem *> list;
        QQmlListReference children(view, "contentChildren");
        for (int i = 0; i < children.count(); ++i) {
            list << qobject_cast<QQuickItem *>(children.at(i));
        }
        return list;
    }
    QStringList names() const
    {
        QStringList list;
        for (QQuickItem *column : columns()) {
            list << (column ? column->objectName() : QStringLiteral("<null>"));
        }
        return list;
    }
    QQuickView window;
    // Borrowed from the loaded fixture and gone with the window. A test that destroys the view has
    // to reset this itself.
    QQuickItem *view = nullptr;
    bool exposed = false;

};

}

#endif
