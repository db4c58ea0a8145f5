#include <messagecatcher.h>
#include <testpackage.h>

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace
{
QUrl fixture(const char *name)
{
    return QUrl::fromLocalFile(LumoranaTest::testSourceDir() + QStringLiteral("/columnview/data/") + QLatin1String(name));
}

// A shown window holding one of the fixtures, with helpers to drive its ColumnView.
class Scene
{
public:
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

    QQuickItem *createPage(const QString &name, qreal implicitWidth = 0)
    {
        QVariant page;
        QMetaObject::invokeMethod(window.rootObject(), "createPage", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, name),
                                  Q_ARG(QVariant, implicitWidth));
        return page.value<QQuickItem *>();
    }

    // The item's ColumnView attached object, without creating one.
    QObject *attached(QObject *item)
    {
        const QMetaObject *meta = view->metaObject();
        while (meta && qstrcmp(meta->className(), "ColumnView") != 0) {
            meta = meta->superClass();
        }
        return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, meta), false);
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
    QQuickItem *view = nullptr;
    bool exposed = false;

};

QStringList names(const QList<QQuickItem *> &items)
{
    QStringList list;
    for (QQuickItem *item : items) {
        list << (item ? item->objectName() : QStringLiteral("<null>"));
    }
    return list;
}
}

class TestColumnView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pushLaysOutSideBySide()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QSignalSpy count(scene.view, SIGNAL(countChanged()));
        QSignalSpy inserted(scene.view, SIGNAL(itemInserted(int, QQuickItem *)));
        QSignalSpy children(scene.view, SIGNAL(contentChildrenChanged()));

        const QList<QQuickItem *> pages = scene.push(3);
        QCOMPARE(scene.count(), 3);
        QCOMPARE(count.count(), 3);
        QCOMPARE(children.count(), 3);
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(inserted.at(2).at(0).toInt(), 2);
        QCOMPARE(inserted.at(2).at(1).value<QQuickItem *>(), pages.at(2));
        QCOMPARE(scene.columns(), pages);
        // Pushing does not make a page current; the router sets the index itself.
        QCOMPARE(scene.currentIndex(), -1);

        for (QQuickItem *page : pages) {
            QCOMPARE(page->parentItem(), scene.row());
            QVERIFY(page->isVisible());
            QCOMPARE(page->height(), 600.0);
        }
        // Fixed columns, the last one takes what the others leave.
        QCOMPARE(pages.at(0)->x(), 0.0);
        QCOMPARE(pages.at(0)->width(), 200.0);
        QCOMPARE(pages.at(1)->x(), 200.0);
        QCOMPARE(pages.at(1)->width(), 200.0);
        QCOMPARE(pages.at(2)->x(), 400.0);
        QTRY_COMPARE(pages.at(2)->width(), 600.0);
        QCOMPARE(scene.view->property("contentWidth").toReal(), 1000.0);
        QCOMPARE(scene.attached(pages.at(2))->property("index").toInt(), 2);
        QCOMPARE(scene.attached(pages.at(2))->property("view").value<QObject *>(), scene.view);
        QVERIFY(scene.containsItem(pages.at(1)));
        QVERIFY(!scene.containsItem(nullptr));
    }

    void currentIndexMovesTheRow()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> pages = scene.push(3);
        QSignalSpy index(scene.view, SIGNAL(currentIndexChanged()));
        QSignalSpy item(scene.view, SIGNAL(currentItemChanged()));

        scene.setCurrentIndex(2);
        QCOMPARE(scene.currentIndex(), 2);
        QCOMPARE(scene.currentItem(), pages.at(2));
        QCOMPARE(index.count(), 1);
        QCOMPARE(item.count(), 1);
        QVERIFY(pages.at(2)->hasActiveFocus());
        // The last page lies partly beyond the right edge: the row slides as far as it can.
        QTRY_COMPARE(scene.view->property("contentX").toReal(), 200.0);

        scene.setCurrentIndex(0);
        QTRY_COMPARE(scene.view->property("contentX").toReal(), 0.0);
        QCOMPARE(scene.currentItem(), pages.at(0));

        // Out of range and unchanged values do nothing.
        index.clear();
        for (int bad : {3, -2, 0}) {
            scene.setCurrentIndex(bad);
        }
        QCOMPARE(index.count(), 0);
        QCOMPARE(scene.currentIndex(), 0);
        scene.setCurrentIndex(-1);
        QCOMPARE(scene.currentIndex(), -1);
        QCOMPARE(scene.currentItem(), nullptr);
    }

    void removeItemMovesTheCurrentIndex_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("expectedIndex");
        QTest::addColumn<QString>("expectedItem");

        QTest::newRow("last of three, last current") << 3 << 2 << 2 << 1 << "p1";
        QTest::newRow("first of three, last current") << 3 << 2 << 0 << 0 << "p1";
        QTest::newRow("middle of three, last current") << 3 << 2 << 1 << 0 << "p0";
        QTest::newRow("after the current one") << 3 << 0 << 2 << 0 << "p0";
        QTest::newRow("the only one") << 1 << 0 << 0 << -1 << "";
        QTest::newRow("first of two, first current") << 2 << 0 << 0 << -1 << "";
        QTest::newRow("no current page") << 3 << -1 << 1 << -1 << "";
    }

    void removeItemMovesTheCurrentIndex()
    {
        QFETCH(int, pages);
        QFETCH(int, current);
        QFETCH(int, removed);
        QFETCH(int, expectedIndex);
        QFETCH(QString, expectedItem);

        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        const QList<QQuickItem *> list = scene.push(pages);
        scene.setCurrentIndex(current);
        QSignalSpy removedSpy(scene.view, SIGNAL(itemRemoved(QQuickItem *)));
        QSignalSpy count(scene.view, SIGNAL(countChanged()));

        QCOMPARE(scene.removeItem(QVariant::fromValue(list.at(removed))), list.at(removed));
        QCOMPARE(scene.count(), pages - 1);
        QCOMPARE(count.count(), 1);
        QCOMPARE(removedSpy.count(), 1);
        QCOMPARE(removedSpy.at(0).at(0).value<QQuickItem *>(), list.at(removed));
        QCOMPARE(scene.currentIndex(), expectedIndex);
        QCOMPARE(scene.currentItem() ? scene.currentItem()->objectName() : QString(), expectedItem);
        QVERIFY(!scene.containsItem(list.at(removed)));
        QVERIFY(!scene.columns().contains(list.at(removed)));
    }

    void removeItemByIndexOrItem()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QList<QQuickItem *> pages = scene.push(3);

        QSignalSpy removed(scene.view, SIGNAL(itemRemoved(QQuickItem *)));
        QCOMPARE(scene.removeItem(QVariant()), nullptr);
        QCOMPARE(scene.removeItem(QVariant(3)), nullptr);
        QCOMPARE(scene.removeItem(QVariant(-1)), nullptr);
        QCOMPARE(scene.removeItem(QVariant::fromValue<QObject *>(nullptr)), nullptr);
        QCOMPARE(scene.removeItem(QVariant::fromValue<QObject *>(scene.window.rootObject())), nullptr);
        QQuickItem *stranger = scene.createPage(QStringLiteral("stranger"));
        QCOMPARE(scene.removeItem(QVariant::fromValue(stranger)), nullptr);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(scene.count(), 3);

        QCOMPARE(scene.removeItem(QVariant(1)), pages.at(1));
        QCOMPARE(scene.names(), QStringList({"p0", "p2"}));
        QCOMPARE(scene.removeItem(QVariant::fromValue(pages.at(2))), pages.at(2));
        QCOMPARE(scene.names(), QStringList({"p0"}));
        delete stranger;
    }

    void removeByUndefinedFromQml()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        scene.push(2);
        QQmlExpression expression(scene.window.engine()->rootContext(), scene.window.rootObject(), QStringLiteral("view.removeItem(undefined)"));
        const QVariant result = expression.evaluate();
        QVERIFY(!expression.hasError());
        QCOMPARE(result.value<QObject *>(), nullptr);
        QCOMPARE(scene.count(), 2);
    }

    void insertItem()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QList<QQuickItem *> pages = scene.push(2);
        scene.setCurrentIndex(1);
        QSignalSpy inserted(scene.view, SIGNAL(itemInserted(int, QQuickItem *)));
        QSignalSpy index(scene.view, SIGNAL(currentIndexChanged()));

        // Past the end: appended, but announced with the position asked for.
        QQuickItem *late = scene.createPage(QStringLiteral("late"));
        scene.insertItem(5, late);
        QCOMPARE(scene.names(), QStringList({"p0", "p1", "late"}));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.at(0).at(0).toInt(), 5);
        QCOMPARE(index.count(), 0);
        QVERIFY(late->hasActiveFocus());

        // Before the current page: the index follows the same page.
        QQuickItem *early = scene.createPage(QStringLiteral("early"));
        scene.insertItem(0, early);
        QCOMPARE(scene.names(), QStringList({"early", "p0", "p1", "late"}));
        QCOMPARE(scene.currentIndex(), 2);
        QCOMPARE(scene.currentItem(), pages.at(1));
        QCOMPARE(index.count(), 1);
        QCOMPARE(scene.attached(early)->property("index").toInt(), 0);
        QCOMPARE(scene.attached(late)->property("index").toInt(), 3);

        // Null and duplicate items are ignored.
        inserted.clear();
        scene.insertItem(0, nullptr);
        scene.addItem(pages.at(0));
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(scene.count(), 4);
    }

    void pop()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QCOMPARE(scene.pop(nullptr), nullptr);

        QList<QQuickItem *> pages = scene.push(3);
        QSignalSpy removed(scene.view, SIGNAL(itemRemoved(QQuickItem *)));
        QCOMPARE(scene.pop(pages.at(0)), pages.at(1));
        QCOMPARE(names(removed.count() == 2 ? QList<QQuickItem *>{removed.at(0).at(0).value<QQuickItem *>(), removed.at(1).at(0).value<QQuickItem *>()}
                                            : QList<QQuickItem *>()),
                 QStringList({"p2", "p1"}));
        QCOMPARE(scene.names(), QStringList({"p0"}));

        pages = QList<QQuickItem *>{pages.at(0)} + scene.push(2);
        QCOMPARE(scene.pop(nullptr), pages.last());
        QCOMPARE(scene.count(), 2);

        // Popping to an item that is no column empties the view.
        QQuickItem *stranger = scene.createPage(QStringLiteral("stranger"));
        QVERIFY(scene.pop(stranger));
        QCOMPARE(scene.count(), 0);
        delete stranger;
    }

    void removedPagesAreDeletedOrGivenBack()
    {
        Scene scene("declared.qml");
        QVERIFY(scene.isValid());
        QCOMPARE(scene.names(), QStringList({"first", "second", "third"}));
        QQmlListReference data(scene.view, "contentData");
        QCOMPARE(data.count(), 4);
        QObject *plain = data.at(2);
        QCOMPARE(plain->objectName(), QStringLiteral("plain"));
        QCOMPARE(plain->parent(), scene.view);

        QQuickItem *created = scene.createPage(QStringLiteral("created"));
        QQuickItem *outside = scene.window.rootObject()->property("outside").value<QQuickItem *>();
        QCOMPARE(outside->parentItem(), scene.window.rootObject());
        scene.addItem(created);
        scene.addItem(outside);
        const QList<QQuickItem *> declared = scene.columns().mid(0, 3);
        QPointer<QQuickItem> createdGuard(created);
        scene.setCurrentIndex(4);

        QSignalSpy children(scene.view, SIGNAL(contentChildrenChanged()));
        scene.clear();
        QCOMPARE(scene.count(), 0);
        QCOMPARE(scene.currentIndex(), -1);
        QCOMPARE(scene.currentItem(), nullptr);
        QVERIFY(children.count() >= 1);

        // Declared pages stay alive, hidden and parentless; the page made by JavaScript goes;
        // the page that had a parent gets it back.
        for (QQuickItem *page : declared) {
            QVERIFY(page);
            QVERIFY(!page->isVisible());
            QCOMPARE(page->parentItem(), nullptr);
            QCOMPARE(scene.attached(page)->property("index").toInt(), -1);
            QCOMPARE(scene.attached(page)->property("view").value<QObject *>(), nullptr);
        }
        QCOMPARE(outside->parentItem(), scene.window.rootObject());
        QVERIFY(!outside->isVisible());
        QTRY_VERIFY(!createdGuard);
    }

    void destroyedColumnLeavesNoTrace()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QList<QQuickItem *> pages = scene.push(3);
        scene.setCurrentIndex(2);
        QTRY_COMPARE(scene.view->property("visibleItems").value<QList<QObject *>>().count(), 3);
        QSignalSpy removed(scene.view, SIGNAL(itemRemoved(QQuickItem *)));

        delete pages.at(2);
        QCOMPARE(scene.names(), QStringList({"p0", "p1"}));
        QCOMPARE(scene.currentIndex(), 1);
        QCOMPARE(scene.currentItem(), pages.at(1));
        QCOMPARE(removed.count(), 0);
        QTRY_COMPARE(scene.view->property("visibleItems").value<QList<QObject *>>(), (QList<QObject *>{pages.at(0), pages.at(1)}));
        QTRY_COMPARE(pages.at(1)->width(), 600.0);

        // The current page at index 0 goes: the index stays but names the page after it.
        scene.setCurrentIndex(0);
        delete pages.at(0);
        QCOMPARE(scene.currentIndex(), 0);
        QCOMPARE(scene.currentItem(), pages.at(1));
        delete pages.at(1);
        QCOMPARE(scene.count(), 0);
        QCOMPARE(scene.currentIndex(), -1);
        QCOMPARE(scene.currentItem(), nullptr);
        QTRY_VERIFY(scene.view->property("visibleItems").value<QList<QObject *>>().isEmpty());
    }

    void reparentedColumnLeaves()
    {
        Scene scene("view.qml");
        QVERIFY(scene.isValid());
        QList<QQuickItem *> pages = scene.push(2);
        QSignalSpy removed(scene.view, SIGNAL(itemRemoved(QQuickItem *)));
        pages.at(0)->setParentItem(scene.window.rootObject());
        QCOMPARE(scene.names(), QStringList({"p1"}));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(scene.attached(pages.at(0))->property("view").value<QObject *>(), nullptr);
        QTRY_COMPARE(scene.attached(pages.at(1))->property("index").toInt(), 0);
    }
};

QTEST_MAIN(TestColumnView)

#include "tst_columnview.moc"
