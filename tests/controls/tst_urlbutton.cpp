// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <documentview.h>
#include <messagecatcher.h>
#include <testpackage.h>
#include <urlcatcher.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

using LumoranaTest::findItem;

// Loads a small QML document holding a single button, drives it with simulated mouse clicks and
// checks what comes out: the URLs caught, the warnings logged and the clipboard text. The tests
// get their window from show(), which they must delete, look the button up by its object name and
// aim at the point that centreOf() returns. Where URLs matter, the catcher is set up before the
// click. The scheme test also relies on the layout and name of the document built in show(),
// because it expects them in the warning text.
class TestUrlButton : public QObject
{
    Q_OBJECT

private:
    // Builds the document by putting url in the place of %1 and more, which is extra QML for the
    // button, in the place of %2. Both are pasted in as they are, so url must not contain a double
    // quote or a backslash. The caller owns the returned view; a document that fails to load gives
    // a null pointer and its error in the log.
    QQuickView *show(const QString &url = QStringLiteral("https://example.org/page"), const QString &more = QString())
    {
        auto view = new QQuickView;
        QString error;
        const QString document = QStringLiteral("import QtQuick 2.15\nimport org.zeq.lumorana 2.6 as Lumo\n"
                                                "Item { width: 400; height: 300\n"
                                                "    Lumo.UrlButton { objectName: \"button\"; x: 20; y: 20; url: \"%1\"; %2 } }\n")
                                     .arg(url, more);
        // The button stands on the fourth line of the document, and this URL is the name under
        // which QML reports it. schemes() expects both in the refusal, so change them together.
        if (!LumoranaTest::showDocument(*view, document.toUtf8(), QUrl(QStringLiteral("qrc:/urlbuttontest.qml")), &error)) {
            qWarning().noquote() << error;
            delete view;
            return nullptr;
        }
        return view;
    }

    // Maps the middle of the item to scene coordinates, which in a QQuickView are the window
    // coordinates that mouseClick() takes. A 100 by 30 item at (20, 20) gives (70, 35).
    static QPoint centreOf(QQuickItem *item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

private Q_SLOTS:
    void clickOpensTheUrl()
    {
        LumoranaTest::UrlCatcher catcher({QStringLiteral("https")});
        // Scoped because a failing check returns from the test function at once, and the view must
        // be deleted then too.
        QScopedPointer<QQuickView> view(show());
        QVERIFY(view);
        auto button = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("button"));
        QVERIFY(button);
        // The document sets no text, so this is the button's own default: it shows its URL.
        QCOMPARE(button->property("text").toString(), QStringLiteral("https://example.org/page"));
        const QPoint centre = centreOf(button);

        QTest::mouseClick(view.data(), Qt::LeftButton, Qt::NoModifier, centre);
        // Comparing the whole list also proves that one click opened the URL once.
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/page"))});

        // A right click only opens the menu.
        QTest::mouseClick(view.data(), Qt::RightButton, Qt::NoModifier, centre);
        // The catcher keeps its earlier entry, so a count still at 1 means that the right click
        // added nothing.
        QCOMPARE(catcher.urls.size(), 1);
    }

    // Only the schemes an application means are handed to the system: the web, mail and those
    // it allows by name; any other is refused with a warning that names the button's place.
    void schemes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("allowed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://example.org/" << "" << true;
        QTest::newRow("http") << "http://example.org/" << "" << true;
        QTest::newRow("mailto") << "mailto:someone@example.org" << "" << true;
        QTest::newRow("upper case") << "HTTPS://example.org/" << "" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << "" << false;
        // Leading spaces and capitals must not change the decision; the URL is refused like the
        // plain spelling in the row above.
        QTest::newRow("javascript, spaced and mixed case") << "  JavaScript:alert(1)" << "" << false;
        QTest::newRow("file") << "file:///etc/passwd" << "" << false;
        QTest::newRow("data") << "data:text/html,<b>hi</b>" << "" << false;
        QTest::newRow("made up") << "madeup:whatever" << "" << false;
        QTest::newRow("no scheme") << "example.org/page" << "" << false;
        QTest::newRow("tel, not allowed") << "tel:+123456" << "" << false;
        QTest::newRow("tel, allowed") << "tel:+123456" << "tel" << true;
        // Names in allowedSchemes are matched without regard to case: "TEL" lets tel: through.
        QTest::newRow("allowed in other case") << "tel:+123456" << "TEL" << true;
        // Allowing one extra scheme opens that scheme alone, not others outside the default set.
        QTest::newRow("one allowed, another asked") << "sms:+123456" << "tel" << false;
    }
    void schemes()
    {
        QFETCH(QString, url);
        QFETCH(QString, allowed);
        QFETCH(bool, opens);
        // Lists the refused schemes as well as the accepted ones, so that a URL opened by mistake
        // is counted below and fails the test.
        LumoranaTest::UrlCatcher catcher({QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto"),
                                          QStringLiteral("javascript"), QStringLiteral("file"), QStringLiteral("data"),
                                          QStringLiteral("madeup"), QStringLiteral("tel"), QStringLiteral("sms")});
        // With an empty column nothing replaces %2 and the property keeps its default; "tel"
        // becomes allowedSchemes: ["tel"].
        const QString more = allowed.isEmpty() ? QString() : QStringLiteral("allowedSchemes: [\"%1\"]").arg(allowed);
        QScopedPointer<QQuickView> view(show(url, more));
        QVERIFY(view);
        auto button = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("button"));
        QVERIFY(button);
        // Created after the view is shown, so messages from loading the document stay out of the
        // result.
        LumoranaTest::MessageCatcher messages("");
        QTest::mouseClick(view.data(), Qt::LeftButton, Qt::NoModifier, centreOf(button));
        QCOMPARE(catcher.urls.size(), opens ? 1 : 0);
        const QStringList refusals = messages.warnings().filter(QStringLiteral("Not opening"));
        if (opens) {
            QCOMPARE(catcher.urls.first(), QUrl(url.trimmed()));
            QCOMPARE(refusals, QStringList());
        } else {
            QCOMPARE(refusals.size(), 1);
            const QString warning = refusals.first();
            // The column after "4:" is left open. Just the first 20 characters of the URL are
            // required, so the warning may shorten a long one, but it has to quote it as given,
            // leading spaces included.
            QVERIFY2(warning.contains(QLatin1String("urlbuttontest.qml:4:")) && warning.contains(url.left(20)), qPrintable(warning));
        }
    }

    void menuCopiesTheLink()
    {
        // A known starting value keeps a link left on the clipboard by something else from passing
        // the test.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QScopedPointer<QQuickView> view(show());
        QVERIFY(view);
        auto button = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("button"));
        QVERIFY(button);
        const QPoint centre = centreOf(button);
        QTest::mouseClick(view.data(), Qt::RightButton, Qt::NoModifier, centre);

        QQuickItem *item = nullptr;
        // The assignment sits inside the macro so that the search is repeated on each try until
        // the entry exists. A width above zero shows that it has been laid out and has a usable
        // centre.
        QTRY_VERIFY((item = findItem(view->contentItem(), QStringLiteral("copyLinkItem"))) && item->isVisible()
                    && item->width() > 0);
        // Wait for the menu to finish opening.
        QTest::qWait(300);
        // Worked out after the wait, since the entry may still move while the menu opens.
        const QPoint entry = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(view.data(), Qt::LeftButton, Qt::NoModifier, entry);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/page"));
    }
};

QTEST_MAIN(TestUrlButton)
#include "tst_urlbutton.moc"
