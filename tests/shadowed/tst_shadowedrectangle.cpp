// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The QML-facing side of the shadowed rectangles: defaults, change signals, groups and sources.

#include <testpackage.h>

#include <QColor>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

// Checks the shadowed items from the QML side: default values, change notification, ownership and
// the handling of a texture source, with no window opened. initTestCase() has to come first,
// because it gives the one shared engine the import path that the QML snippets rely on. create()
// turns a snippet into an item owned by the test, and group() reaches the grouped objects inside
// it. From there the tests go through the meta-object system, by property name and signal string.
// The _data functions supply the rows for the test function of the same name.
class TestShadowedRectangle : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    // Members are destroyed in reverse order, so the engine goes before the package directory
    // declared above it.
    QQmlEngine m_engine;

    std::unique_ptr<QQuickItem> create(const QByteArray &source)
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.12\n" + source, QUrl(QStringLiteral("test.qml")));
        // create() hands over an object without a parent, which is why the result is held by a
        // unique_ptr. The item outlives the local component.
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        if (!item) {
            qWarning() << component.errorString();
        }
        return item;
    }

    static QObject *group(QObject *item, const char *name)
    {
        // A property that is missing or holds no object gives a null pointer. The returned object
        // still belongs to the item, so callers must not delete it.
        return item->property(name).value<QObject *>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
        m_engine.addImportPath(LumoranaTest::importPath());
    }

    void defaults_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("rectangle") << QByteArray("ShadowedRectangle");
        QTest::newRow("texture") << QByteArray("ShadowedTexture");
    }
    void defaults()
    {
        QFETCH(QByteArray, type);
        auto item = create(type + " {}");
        // On failure QVERIFY returns from the test function, so the lines below can rely on a
        // non-null item.
        QVERIFY(item);
        QCOMPARE(item->property("radius").toReal(), 0.0);
        QCOMPARE(item->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(item->property("renderType").toInt(), 0);
        QCOMPARE(item->property("softwareRendering").toBool(), false);
        // Without this flag the scene graph would never ask the item for a node, and nothing would
        // be drawn.
        QVERIFY(item->flags() & QQuickItem::ItemHasContents);

        auto border = group(item.get(), "border");
        QCOMPARE(border->property("width").toReal(), 0.0);
        QCOMPARE(border->property("color").value<QColor>(), QColor(Qt::black));
        auto shadow = group(item.get(), "shadow");
        QCOMPARE(shadow->property("size").toReal(), 0.0);
        QCOMPARE(shadow->property("xOffset").toReal(), 0.0);
        QCOMPARE(shadow->property("yOffset").toReal(), 0.0);
        QCOMPARE(shadow->property("color").value<QColor>(), QColor(Qt::black));
        auto corners = group(item.get(), "corners");
        for (const char *corner : {"topLeftRadius", "topRightRadius", "bottomLeftRadius", "bottomRightRadius"}) {
            // A negative corner means "not set" and takes the item's radius: the rendering test
            // expects radius 12 with a corner of -7 to draw as 12.
            QCOMPARE(corners->property(corner).toReal(), -1.0);
        }
        // The groups belong to the item alone.
        QCOMPARE(border->parent(), nullptr);
        // QPointer turns null when its object dies. The border has no QObject parent to delete it,
        // so the check after reset() shows that the item did.
        QPointer<QObject> guard(border);
        item.reset();
        QVERIFY(!guard);
    }

    // Each property emits once for a new value and never for the current one.
    void changeSignals_data()
    {
        QTest::addColumn<QByteArray>("groupName");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariant>("current");
        QTest::addColumn<QVariant>("next");
        // An empty group name aims the row at the item itself. The "current" column must match the
        // default, or the first write in changeSignals() would emit.
        QTest::newRow("radius") << QByteArray() << QByteArray("radius") << QByteArray(SIGNAL(radiusChanged())) << QVariant(0.0) << QVariant(4.5);
        QTest::newRow("color") << QByteArray() << QByteArray("color") << QByteArray(SIGNAL(colorChanged())) << QVariant(QColor(Qt::white)) << QVariant(QColor(Qt::red));
        QTest::newRow("renderType") << QByteArray() << QByteArray("renderType") << QByteArray(SIGNAL(renderTypeChanged())) << QVariant(0) << QVariant(2);
        // The members of a group share one signal, so a row can count emissions only because it
        // changes a single property.
        const QByteArray changed = SIGNAL(changed());
        QTest::newRow("border.width") << QByteArray("border") << QByteArray("width") << changed << QVariant(0.0) << QVariant(2.0);
        QTest::newRow("border.color") << QByteArray("border") << QByteArray("color") << changed << QVariant(QColor(Qt::black)) << QVariant(QColor(Qt::blue));
        QTest::newRow("shadow.size") << QByteArray("shadow") << QByteArray("size") << changed << QVariant(0.0) << QVariant(3.0);
        QTest::newRow("shadow.xOffset") << QByteArray("shadow") << QByteArray("xOffset") << changed << QVariant(0.0) << QVariant(-3.0);
        QTest::newRow("shadow.yOffset") << QByteArray("shadow") << QByteArray("yOffset") << changed << QVariant(0.0) << QVariant(3.0);
        QTest::newRow("shadow.color") << QByteArray("shadow") << QByteArray("color") << changed << QVariant(QColor(Qt::black)) << QVariant(QColor(Qt::green));
        for (const char *corner : {"topLeftRadius", "topRightRadius", "bottomLeftRadius", "bottomRightRadius"}) {
            // 7 is exact in single precision, so it reads back equal to what was written; 0.1
            // would not.
            QTest::newRow(corner) << QByteArray("corners") << QByteArray(corner) << changed << QVariant(-1.0) << QVariant(7.0);
        }
    }
    void changeSignals()
    {
        QFETCH(QByteArray, groupName);
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, signal);
        QFETCH(QVariant, current);
        QFETCH(QVariant, next);
        auto item = create("ShadowedRectangle {}");
        QObject *target = groupName.isEmpty() ? item.get() : group(item.get(), groupName.constData());
        QSignalSpy spy(target, signal.constData());
        // setProperty() returns false for a name that is not a declared property, so a misspelt
        // row fails here instead of quietly creating a dynamic property.
        QVERIFY(target->setProperty(property.constData(), current));
        QCOMPARE(spy.count(), 0);
        QVERIFY(target->setProperty(property.constData(), next));
        QCOMPARE(spy.count(), 1);
        const QMetaProperty meta = target->metaObject()->property(target->metaObject()->indexOfProperty(property.constData()));
        if (meta.isEnumType()) {
            // Qt 6 reads an enumeration back as its own type, Qt 5 as an int.
            QCOMPARE(target->property(property.constData()).toInt(), next.toInt());
        } else {
            QCOMPARE(target->property(property.constData()), next);
        }
        // The same value a second time: the total has to stay at 1.
        QVERIFY(target->setProperty(property.constData(), next));
        QCOMPARE(spy.count(), 1);
    }

    // Corners are stored in single precision: a value that rounds to the stored one is no change.
    void cornersSinglePrecision()
    {
        auto item = create("ShadowedRectangle { corners.topLeftRadius: 0.1 }");
        auto corners = group(item.get(), "corners");
        // 0.1f widens to about 0.1000000015, which is too far from the double 0.1 for QCOMPARE to
        // treat them as equal.
        QCOMPARE(corners->property("topLeftRadius").toReal(), qreal(0.1f));
        QSignalSpy spy(corners, SIGNAL(changed()));
        // Neighbouring floats near 0.1 lie roughly 7e-9 apart, so adding 1e-12 still rounds to the
        // stored value. A comparison made in double precision would see a change and emit.
        QVERIFY(corners->setProperty("topLeftRadius", 0.1 + 1e-12));
        QCOMPARE(spy.count(), 0);
    }

    void softwareRenderType()
    {
        auto item = create("ShadowedRectangle {}");
        // Counts flips of the derived flag, not writes to renderType: 0 to 3 is the first, 3 back
        // to 0 the second.
        QSignalSpy spy(item.get(), SIGNAL(softwareRenderingChanged()));
        QVERIFY(item->setProperty("renderType", 3));
        // Read and announced at once; the painted child waits for the item to enter a window.
        QCOMPARE(item->property("softwareRendering").toBool(), true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(item->childItems().isEmpty());
        QVERIFY(item->setProperty("renderType", 0));
        QCOMPARE(item->property("softwareRendering").toBool(), false);
        QCOMPARE(spy.count(), 2);
    }

    void groupsAreNotCreatable_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("BorderGroup") << QByteArray("BorderGroup");
        QTest::newRow("ShadowGroup") << QByteArray("ShadowGroup");
        QTest::newRow("CornersGroup") << QByteArray("CornersGroup");
    }
    void groupsAreNotCreatable()
    {
        QFETCH(QByteArray, type);
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.12\n" + type + " {}", QUrl(QStringLiteral("test.qml")));
        // The error is there after compiling, before any attempt to create the object.
        QVERIFY(component.isError());
        // An unknown type or a failed import would also be an error, so the text is checked to
        // show that the type was refused for the intended reason.
        QVERIFY2(component.errorString().contains(QLatin1String("Used as grouped property")), qPrintable(component.errorString()));
    }

    void textureSource()
    {
        auto item = create("ShadowedTexture { property Item other: Item {} }");
        QSignalSpy spy(item.get(), SIGNAL(sourceChanged()));

        // An item without a parent item is adopted; one with a parent keeps it. Owned, as QML owns
        // an inline source, by the object it was declared in.
        auto orphan = new QQuickItem;
        // setParent() sets only the QObject parent. parentItem() stays null until the source is
        // assigned.
        orphan->setParent(item.get());
        QVERIFY(item->setProperty("source", QVariant::fromValue(orphan)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(orphan->parentItem(), item.get());
        QVERIFY(item->setProperty("source", QVariant::fromValue(orphan)));
        QCOMPARE(spy.count(), 1);

        QQuickItem elsewhere;
        // This constructor sets both the QObject parent and the parent item, so the source arrives
        // with a visual parent.
        auto child = new QQuickItem(&elsewhere);
        QVERIFY(item->setProperty("source", QVariant::fromValue(child)));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(child->parentItem(), &elsewhere);

        // A source that dies reads as none, and says so.
        delete child;
        QCOMPARE(spy.count(), 3);
        QCOMPARE(item->property("source").value<QQuickItem *>(), nullptr);

        // The source already reads as null after the deletion, so this write changes nothing and
        // the count stays at 3. The explicit template argument makes the variant hold an item
        // pointer.
        QVERIFY(item->setProperty("source", QVariant::fromValue<QQuickItem *>(nullptr)));
        QCOMPARE(spy.count(), 3);
    }
};

// The generated main() creates the application object before the test object, as the QQmlEngine
// member requires.
QTEST_MAIN(TestShadowedRectangle)

#include "tst_shadowedrectangle.moc"
