// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <messagecatcher.h>
#include <testpackage.h>

#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// The examples of the API reference: each is a whole file the reader can copy, shows its part
// between two "//! [0]" lines, and loads, shows and goes again without a single warning.
class TestSnippets : public QObject
{
    Q_OBJECT

private:
    // Notes that are not about the example: the X connection, and the module saying that no
    // platform style plugin is installed, which is normal here.
    static QStringList relevant(const QStringList &messages)
    {
        QStringList result;
        for (const QString &m : messages) {
            if (!m.contains(QLatin1String("Failed to find a Lumorana platform plugin"))) {
                result << m;
            }
        }
        return result;
    }

private Q_SLOTS:
    void snippet_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QString::fromUtf8(LUMORANA_SNIPPETS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
        }
    }

    void snippet()
    {
        QFETCH(QString, file);

        QFile source(file);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(source.readAll());
        QCOMPARE(text.count(QLatin1String("//! [0]")), 2);
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("import org\\.zeq\\.lumorana 2\\.2[01] as Lumo"))), "examples import the module as Lumo");

        QStringList warnings;
        {
            LumoranaTest::MessageCatcher catcher("");
            {
                QQmlEngine engine;
                engine.addImportPath(LumoranaTest::importPath());
                QQmlComponent component(&engine, QUrl::fromLocalFile(file));
                QVERIFY2(component.isReady(), qPrintable(component.errorString()));
                QScopedPointer<QObject> root(component.create());
                QVERIFY2(root, qPrintable(component.errorString()));

                // An item root goes into a window of its size; a window root is the window.
                QScopedPointer<QQuickWindow> own;
                QQuickWindow *window = qobject_cast<QQuickWindow *>(root.data());
                if (auto item = qobject_cast<QQuickItem *>(root.data())) {
                    own.reset(new QQuickWindow);
                    own->resize(qMax(100, int(item->width())), qMax(100, int(item->height())));
                    own->setColor(Qt::white);
                    item->setParentItem(own->contentItem());
                    window = own.data();
                }
                QVERIFY2(window, "the root is an Item or a Window");
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window));
                QTest::qWait(100);

                window->hide();
                root.reset();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWait(20);
            warnings = relevant(catcher.warnings() + catcher.messages(QtCriticalMsg));
        }
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestSnippets)
#include "tst_snippets.moc"
