// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Text that comes from outside the application, shown by the components that show it: markup in
// it stays text, styled text where the application asks for it fetches no image from the network,
// and its links open only through the application's handler. A local HTTP server records every
// request; a Text beside each component, told to load an image from it, shows that it listens.
#include <documentview.h>
#include <httpserver.h>
#include <urlcatcher.h>

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

QQuickItem *findText(QQuickItem *parent, const QString &text)
{
    for (QQuickItem *child : parent->childItems()) {
        if (child->inherits("QQuickText") && child->property("text").toString() == text && child->isVisible()) {
            return child;
        }
        if (QQuickItem *found = findText(child, text)) {
            return found;
        }
    }
    return nullptr;
}

class TestUntrustedText : public QObject
{
    Q_OBJECT

    LumoranaTest::HttpServer m_server;

    QString url(const QString &path) const
    {
        return m_server.url(QLatin1Char('/') + path).toString();
    }

    // Shows `component` (QML, where PAYLOAD stands for the payload as a string literal) beside
    // the listening Text and the reference texts, and waits for the listening Text's request.
    QQuickView *show(const QString &component, const QString &payload, const QString &tag)
    {
        QString literal = payload;
        literal.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        QString body = component;
        body.replace(QLatin1String("PAYLOAD"), QLatin1Char('"') + literal + QLatin1Char('"'));
        const QString document = QStringLiteral(
                                     "import QtQuick 2.15\nimport org.zeq.lumorana 2.20 as Lumo\n"
                                     "Item {\n"
                                     "  width: 640; height: 480\n"
                                     "  property int links: 0\n"
                                     "  Text { textFormat: Text.StyledText; text: '<img src=\"%1\">' }\n"
                                     "  Column { y: 100\n"
                                     "    Text { objectName: 'plainReference'; font: Lumo.Theme.defaultFont; textFormat: Text.PlainText; text: '%2' }\n"
                                     "    Text { objectName: 'styledReference'; font: Lumo.Theme.defaultFont; textFormat: Text.StyledText; text: '<b>bold</b>' }\n"
                                     "  }\n"
                                     "  %3\n"
                                     "}\n")
                                     .arg(url(QStringLiteral("listening-%1.png").arg(tag)), QString(payload).replace(QLatin1Char('\''), QLatin1String("\\'")), body);
        auto view = new QQuickView;
        QString error;
        if (!LumoranaTest::showDocument(*view, document.toUtf8(), QUrl(QStringLiteral("qrc:/untrustedtext.qml")), &error)) {
            qWarning().noquote() << error;
            delete view;
            return nullptr;
        }
        return view;
    }

    // After the listening Text's request, and a little longer for any other on its way.
    bool onlyListenedTo(const QString &tag, const QString &path)
    {
        if (!QTest::qWaitFor([&] { return m_server.requestCount(QStringLiteral("/listening-%1.png").arg(tag)) > 0; }, 20000)) {
            qWarning() << "the listening text made no request";
            return false;
        }
        QTest::qWait(300);
        return m_server.requestCount(path) == 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server.setDelay(0);
        QVERIFY(m_server.start());
    }

    // Each component that shows text from the application, given markup with a remote image.
    void plainTextFetchesNothing_data()
    {
        QTest::addColumn<QString>("component");
        QTest::newRow("passive notification")
            << "Lumo.ApplicationItem { anchors.fill: parent; Component.onCompleted: showPassiveNotification(PAYLOAD, 'long', PAYLOAD) }";
        QTest::newRow("inline message") << "Lumo.InlineMessage { width: 400; text: PAYLOAD }";
        QTest::newRow("basic list item") << "Lumo.BasicListItem { width: 400; label: PAYLOAD; subtitle: PAYLOAD }";
        QTest::newRow("abstract list item") << "Lumo.AbstractListItem { width: 400; text: PAYLOAD }";
        QTest::newRow("chip") << "Lumo.Chip { text: PAYLOAD }";
        QTest::newRow("global drawer") << "Lumo.GlobalDrawer { objectName: 'popup'; title: PAYLOAD; actions: [Lumo.Action { text: PAYLOAD }] }";
        QTest::newRow("context drawer") << "Lumo.ContextDrawer { objectName: 'popup'; title: PAYLOAD; actions: [one]\n"
                                           "property Lumo.Action one: Lumo.Action { text: PAYLOAD } }";
        QTest::newRow("menu dialog") << "Lumo.MenuDialog { objectName: 'popup'; actions: [Lumo.Action { text: PAYLOAD; tooltip: PAYLOAD + ' ' }] }";
    }
    void plainTextFetchesNothing()
    {
        QFETCH(QString, component);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString payload = QStringLiteral("<img src=\"%1\"><b>bold</b>").arg(url(tag + QStringLiteral(".png")));
        QScopedPointer<QQuickView> view(show(component, payload, tag));
        QVERIFY(view);
        // A popup opens once it is in the window.
        if (QObject *popup = view->rootObject()->findChild<QObject *>(QStringLiteral("popup"))) {
            QMetaObject::invokeMethod(popup, "open");
            QTRY_VERIFY(popup->property("opened").toBool());
        }
        QVERIFY(onlyListenedTo(tag, QLatin1Char('/') + tag + QStringLiteral(".png")));
        // The markup is there to read, in plain text: far wider than the one bold word.
        QQuickItem *shown = nullptr;
        QTRY_VERIFY((shown = findText(view->contentItem(), payload)));
        auto plain = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("plainReference"));
        auto styled = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("styledReference"));
        QVERIFY(plain && styled);
        QCOMPARE(shown->property("textFormat").toInt(), plain->property("textFormat").toInt());
        QVERIFY2(shown->property("contentWidth").toReal() > styled->property("contentWidth").toReal() * 3,
                 qPrintable(QStringLiteral("%1 wide").arg(shown->property("contentWidth").toReal())));
    }

    // Styled text where the application asks for it: bold is bold, and no tag that could be read
    // as an image reaches the network, however it is spelled.
    void styledTextFetchesNoRemoteImage_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::newRow("double quotes") << "<img src=\"URL\"><b>bold</b>";
        QTest::newRow("single quotes, sized") << "<img src='URL' width='10' height='10'><b>bold</b>";
        QTest::newRow("spaces") << "<  img   src = \"URL\" ><b>bold</b>";
        QTest::newRow("upper case") << "<IMG SRC=\"URL\"><b>bold</b>";
        QTest::newRow("unquoted") << "<img src=URL><b>bold</b>";
        QTest::newRow("pieces that join") << "<im<img src=\"URL\">g src=\"URL\"><b>bold</b>";
        QTest::newRow("local resource first") << "<img src=\"qrc:/x.png\" src=\"URL\"><b>bold</b>";
        QTest::newRow("network share") << "<img src=\"file://127.0.0.1/URL\"><b>bold</b>";
    }
    void styledTextFetchesNoRemoteImage()
    {
        QFETCH(QString, markup);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','));
        markup.replace(QLatin1String("URL"), url(tag + QStringLiteral(".png")));
        QScopedPointer<QQuickView> view(
            show(QStringLiteral("Lumo.InlineMessage { objectName: 'message'; width: 400; textFormat: Text.StyledText; text: PAYLOAD }"), markup, tag));
        QVERIFY(view);
        QVERIFY(onlyListenedTo(tag, QLatin1Char('/') + tag + QStringLiteral(".png")));
        auto label = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("inlineMessageText"));
        auto styled = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("styledReference"));
        QVERIFY(label && styled);
        // Only the bold word is left, as wide as the reference in bold.
        QTRY_COMPARE(qRound(label->property("contentWidth").toReal()), qRound(styled->property("contentWidth").toReal()));
    }

    // A link in styled text opens nothing by itself; the message reports it.
    void linksOpenOnlyThroughTheHandler()
    {
        LumoranaTest::UrlCatcher catcher({QStringLiteral("http")});
        const QString link = url(QStringLiteral("link"));
        QScopedPointer<QQuickView> view(show(QStringLiteral("Lumo.InlineMessage { objectName: 'message'; y: 200; width: 400; "
                                                            "textFormat: Text.StyledText; text: PAYLOAD; onLinkActivated: links++ }"),
                                             QStringLiteral("<a href=\"%1\">a link</a>").arg(link), QStringLiteral("link")));
        QVERIFY(view);
        auto label = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("inlineMessageText"));
        QVERIFY(label);
        QTRY_VERIFY(label->property("contentWidth").toReal() > 0);
        const QPoint onLink = label->mapToScene(QPointF(5, label->property("contentHeight").toReal() / 2)).toPoint();
        QString at;
        QMetaObject::invokeMethod(label, "linkAt", Q_RETURN_ARG(QString, at), Q_ARG(qreal, 5),
                                  Q_ARG(qreal, label->property("contentHeight").toReal() / 2));
        QCOMPARE(at, link);
        QTest::mouseClick(view.data(), Qt::LeftButton, Qt::NoModifier, onLink);
        QTRY_COMPARE(view->rootObject()->property("links").toInt(), 1);
        QTest::qWait(100);
        QCOMPARE(catcher.urls, QList<QUrl>());
    }
};

QTEST_MAIN(TestUntrustedText)
#include "tst_untrustedtext.moc"
