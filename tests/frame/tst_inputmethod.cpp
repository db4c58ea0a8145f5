// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <testpackage.h>
#include <virtualkeyboardwatcher.h>

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using Lumorana::VirtualKeyboardWatcher;

namespace
{
// One engine with the module's InputMethod singleton, read from QML.
struct Scene {
    // Declared before root, so it is destroyed after it: the QML object goes while its engine
    // still exists.
    QQmlEngine engine;
    QScopedPointer<QObject> root;
    // Not owned here. It goes with the engine and stays null when the QML fails to load.
    QObject *inputMethod = nullptr;

    Scene()
    {
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        // While every operand is false, the "all" binding has to read all five properties, so a
        // change in one of them evaluates it again. The first true operand ends the evaluation
        // early.
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.19\n"
                          "QtObject { property var im: InputMethod\n"
                          " property bool enabled: InputMethod.enabled\n"
                          " property bool all: InputMethod.available || InputMethod.enabled || InputMethod.active"
                          " || InputMethod.visible || InputMethod.willShowOnActive }",
                          QUrl(QStringLiteral("inputmethod.qml")));
        root.reset(component.create());
        if (!root) {
            qWarning() << component.errorString();
            return;
        }
        inputMethod = qvariant_cast<QObject *>(root->property("im"));
    }
};
}

// Each test builds its own engines, but the watcher is one object for the whole process, so what
// one test writes to it is still there in the next.
class TestInputMethod : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
    }

    // Runs before each test and each data row. It is needed because bindingsFollowTheWatcher()
    // leaves the watcher enabled, which would break the tests that expect false at the start.
    void init()
    {
        VirtualKeyboardWatcher::self()->setEnabled(false);
        VirtualKeyboardWatcher::self()->setActive(false);
    }

    void allFalseByDefault()
    {
        Scene scene;
        QVERIFY(scene.inputMethod);
        for (const char *name : {"available", "enabled", "active", "visible", "willShowOnActive"}) {
            QCOMPARE(scene.inputMethod->property(name), QVariant(false));
        }
        QCOMPARE(scene.root->property("all"), QVariant(false));
    }

    // The name is unknown to an import of 2.18, so the binding fails when it is evaluated, not
    // when the file is compiled. The object is therefore still created and only its property holds
    // no object.
    void notBelowItsVersion()
    {
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.18\nQtObject { property var im: InputMethod }",
                          QUrl(QStringLiteral("old.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY(object);
        QVERIFY(!qvariant_cast<QObject *>(object->property("im")));
    }

    void writesStayLocal_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("enabled") << QByteArray("enabled");
        QTest::newRow("active") << QByteArray("active");
    }

    // Follows one property through two engines and the watcher. A write from one engine changes
    // that engine's copy alone, while a change in the watcher reaches both.
    void writesStayLocal()
    {
        QFETCH(QByteArray, property);
        Scene first;
        Scene second;
        QVERIFY(first.inputMethod && second.inputMethod);
        QVERIFY(first.inputMethod != second.inputMethod);
        const QMetaObject *meta = first.inputMethod->metaObject();
        // Looking the signal up by property name lets one test body serve both data rows.
        const QMetaMethod notify = meta->property(meta->indexOfProperty(property)).notifySignal();
        QSignalSpy firstChanged(first.inputMethod, notify);
        QSignalSpy secondChanged(second.inputMethod, notify);

        QVERIFY(first.inputMethod->setProperty(property, true));
        // Writing the same value again must not signal, so the count stays at 1 after two writes.
        QVERIFY(first.inputMethod->setProperty(property, true));
        QCOMPARE(firstChanged.count(), 1);
        QCOMPARE(first.inputMethod->property(property), QVariant(true));
        QCOMPARE(VirtualKeyboardWatcher::self()->property(property), QVariant(false));
        QCOMPARE(second.inputMethod->property(property), QVariant(false));
        QCOMPARE(secondChanged.count(), 0);

        // The watcher's next change overwrites both copies and is always relayed.
        VirtualKeyboardWatcher::self()->setProperty(property, true);
        // The first copy was already true, yet the relayed change counts as its second signal. For
        // the second engine it is the first signal and a real change from false.
        QCOMPARE(firstChanged.count(), 2);
        QCOMPARE(secondChanged.count(), 1);
        QCOMPARE(second.inputMethod->property(property), QVariant(true));
        // The local write makes the third signal and leaves the watcher true. Setting the watcher
        // to false is then a real change there and gives the fourth, although this copy is false
        // already.
        first.inputMethod->setProperty(property, false);
        QCOMPARE(firstChanged.count(), 3);
        VirtualKeyboardWatcher::self()->setProperty(property, false);
        QCOMPARE(firstChanged.count(), 4);
        QCOMPARE(first.inputMethod->property(property), QVariant(false));
    }

    void bindingsFollowTheWatcher()
    {
        Scene scene;
        // Reading the binding before the change shows that the later true comes from a new
        // evaluation and not from the first one.
        QCOMPARE(scene.root->property("enabled"), QVariant(false));
        VirtualKeyboardWatcher::self()->setEnabled(true);
        QCOMPARE(scene.root->property("enabled"), QVariant(true));
        QCOMPARE(scene.root->property("all"), QVariant(true));
    }

    void readOnlyStateIsRelayed_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("available") << QByteArray("available");
        QTest::newRow("visible") << QByteArray("visible");
        QTest::newRow("willShowOnActive") << QByteArray("willShowOnActive");
    }

    void readOnlyStateIsRelayed()
    {
        QFETCH(QByteArray, property);
        Scene scene;
        VirtualKeyboardWatcher *watcher = VirtualKeyboardWatcher::self();
        const QMetaObject *meta = scene.inputMethod->metaObject();
        QVERIFY(!meta->property(meta->indexOfProperty(property)).isWritable());
        QSignalSpy relayed(scene.inputMethod, meta->property(meta->indexOfProperty(property)).notifySignal());
        const QMetaMethod source = watcher->metaObject()->property(watcher->metaObject()->indexOfProperty(property)).notifySignal();
        // Emits the watcher's signal without changing its value. This tests the relay alone: one
        // signal arrives and the property still reads false. The direct connection makes it run
        // before invoke() returns, so no event loop is needed.
        QVERIFY(source.invoke(watcher, Qt::DirectConnection));
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(scene.inputMethod->property(property), QVariant(false));
    }

    void ownedByItsEngine()
    {
        // A QPointer turns null when its object is deleted, which is how the test sees the
        // deletion after the scene has gone.
        QPointer<QObject> inputMethod;
        {
            Scene scene;
            inputMethod = scene.inputMethod;
            QVERIFY(inputMethod);
            // Without a parent, no other QObject can be what deletes it when the scene ends.
            QVERIFY(!inputMethod->parent());
        }
        QVERIFY(!inputMethod);
        // The watcher outlives every engine and still signals safely.
        VirtualKeyboardWatcher::self()->setEnabled(true);
    }
};

QTEST_MAIN(TestInputMethod)
#include "tst_inputmethod.moc"
