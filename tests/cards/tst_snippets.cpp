#include <messagecatcher.h>
#include <testpackage.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>

// The examples of the API reference load, show and go again without a word.
class TestSnippets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        LumoranaTest::collectComponentWarnings();
    }

    void snippet_data()
    {
        QTest::addColumn<QString>("file");
        const QDir dir(QStringLiteral(LUMORANA_SNIPPET_DIR));
        const QStringList files = dir.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            QTest::newRow(qPrintable(file)) << dir.filePath(file);
        }
    }

    void snippet()
    {
        QFETCH(QString, file);
        LumoranaTest::componentWarnings().clear();
        {
            QQmlEngine engine;
            engine.addImportPath(LumoranaTest::importPath());
            QQmlComponent component(&engine, QUrl::fromLocalFile(file));
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
            QScopedPointer<QObject> root(component.create());
            QVERIFY2(root, qPrintable(component.errorString()));
            // A window root shows itself; an item goes into a window.
            QScopedPointer<QQuickWindow> window;
            auto item = qobject_cast<QQuickItem *>(root.data());
            if (item) {
                window.reset(new QQuickWindow);
                window->resize(qMax(100, int(item->width())), qMax(100, int(item->height())));
                item->setParentItem(window->contentItem());
            }
            QQuickWindow *shown = window ? window.data() : qobject_cast<QQuickWindow *>(root.data());
            QVERIFY(shown);
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            QTest::qWait(100);
            // Hidden first, so that the window stops drawing before its content goes.
            shown->hide();
            root.reset();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Animations still running in a window that went stop with the next frames of the
        // process; let that happen inside this snippet's check.
        QTest::qWait(50);
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestSnippets)
#include "tst_snippets.moc"
