// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <documentview.h>
#include <testpackage.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>
#include <QWindow>
// The application's event filters are not public; counting them is the one way to see how many
// the module adds.
#include <private/qobject_p.h>

#include <memory>

namespace
{
int applicationEventFilters()
{
    const QObjectPrivate *d = QObjectPrivate::get(QCoreApplication::instance());
    if (!d->extraData) {
        return 0;
    }
    int count = 0;
    for (const auto &filter : d->extraData->eventFilters) {
        if (filter) {
            ++count;
        }
    }
    return count;
}

// Counts the evaluations of a translated binding: one per re-translation of its engine.
class Counter : public QObject
{
    Q_OBJECT

public:
    int evaluations = 0;

    Q_INVOKABLE QString seen(const QString &text)
    {
        ++evaluations;
        return text;
    }
};

// An engine of its own that imports both modules of the plugin.
struct TranslatedDocument {
    QQmlEngine engine;
    Counter counter;
    std::unique_ptr<QObject> root;

    QString load()
    {
        engine.addImportPath(LumoranaTest::importPath());
        engine.rootContext()->setContextProperty(QStringLiteral("counter"), &counter);
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.0\nimport org.zeq.lumorana.private 2.6\n"
                          "QtObject { property string text: counter.seen(qsTr(\"hello\")) }\n",
                          QUrl(QStringLiteral("qrc:/translated.qml")));
        root.reset(component.create());
        return root ? QString() : component.errorString();
    }
};

// What the platform sends when the user picks another language, and what follows from it.
void changeLanguage()
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    QCoreApplication::processEvents();
}
}

// Every event of the application passes through the module's filter, so there is one, however
// many modules and engines load the plugin, and what it serves happens once.
class TestApplicationFilter : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    int m_filtersBefore = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
        m_filtersBefore = applicationEventFilters();
    }

    void oneFilterForEveryEngine()
    {
        // The application hands its language change on to every window; those copies are not
        // one more change.
        QWindow window;
        auto first = std::make_unique<TranslatedDocument>();
        TranslatedDocument second;
        QCOMPARE(first->load(), QString());
        QCOMPARE(second.load(), QString());
        // The first catalogue load may wait for the application thread's events.
        QCoreApplication::processEvents();
        QCOMPARE(applicationEventFilters(), m_filtersBefore + 1);

        int firstBefore = first->counter.evaluations;
        int secondBefore = second.counter.evaluations;
        changeLanguage();
        QCOMPARE(first->counter.evaluations - firstBefore, 1);
        QCOMPARE(second.counter.evaluations - secondBefore, 1);

        // An engine made after the first one ended is reached all the same.
        first.reset();
        TranslatedDocument third;
        QCOMPARE(third.load(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(applicationEventFilters(), m_filtersBefore + 1);
        secondBefore = second.counter.evaluations;
        const int thirdBefore = third.counter.evaluations;
        changeLanguage();
        QCOMPARE(second.counter.evaluations - secondBefore, 1);
        QCOMPARE(third.counter.evaluations - thirdBefore, 1);
    }

    // Back closes a popup as Escape does and reaches nothing else; elsewhere it passes untouched.
    void backKey_data()
    {
        QTest::addColumn<bool>("popupOpen");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("openAfter");
        QTest::addColumn<int>("backsSeen");

        QTest::newRow("Back on an open popup") << true << int(Qt::Key_Back) << false << 0;
        QTest::newRow("another key on an open popup") << true << int(Qt::Key_A) << true << 0;
        QTest::newRow("Back without a popup") << false << int(Qt::Key_Back) << false << 1;
    }

    void backKey()
    {
        QFETCH(bool, popupOpen);
        QFETCH(int, key);
        QFETCH(bool, openAfter);
        QFETCH(int, backsSeen);

        // A second engine with both modules, so that the plugin has been initialised twice over.
        TranslatedDocument other;
        QCOMPARE(other.load(), QString());

        QQuickView view;
        QString error;
        QObject *root = LumoranaTest::showDocument(view,
                                                   "import QtQuick 2.15\nimport QtQuick.Controls 2.15 as QQC2\n"
                                                   "import org.zeq.lumorana 2.0\nimport org.zeq.lumorana.private 2.6\n"
                                                   "Item {\n    id: root\n    width: 300\n    height: 300\n    focus: true\n"
                                                   "    property int backs: 0\n    property int closes: 0\n"
                                                   "    property alias popup: popup\n"
                                                   "    Keys.onPressed: function(event) { if (event.key === Qt.Key_Back) ++root.backs }\n"
                                                   "    QQC2.Popup { id: popup; width: 100; height: 100; focus: true; onClosed: ++root.closes }\n}\n",
                                                   QUrl(QStringLiteral("qrc:/backkey.qml")), &error);
        QVERIFY2(root, qPrintable(error));
        view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QObject *popup = qvariant_cast<QObject *>(root->property("popup"));
        QVERIFY(popup);
        if (popupOpen) {
            QMetaObject::invokeMethod(popup, "open");
            QTRY_VERIFY(popup->property("opened").toBool());
        }

        QTest::keyClick(&view, Qt::Key(key));
        QCOMPARE(popup->property("opened").toBool(), openAfter);
        if (popupOpen && !openAfter) {
            QTRY_COMPARE(root->property("closes").toInt(), 1);
        }
        QCOMPARE(root->property("backs").toInt(), backsSeen);
        QCOMPARE(applicationEventFilters(), m_filtersBefore + 1);
    }
};

QTEST_MAIN(TestApplicationFilter)
#include "tst_applicationfilter.moc"
