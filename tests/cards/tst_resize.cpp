// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <messagecatcher.h>
#include <testpackage.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

namespace
{

// A QML fragment with two cards, to be placed among the children of another object: it uses the
// Lumo and Layout names that the imports in sweep() provide. The first card has an image, actions
// and text that wraps, so its height depends on its width; the second has just a title, an icon
// and a label.
const char *const s_card = "Lumo.Card {\n"
                           "    banner.source: \"qrc:/icons/talvor-internal/scalable/user.svg\"\n"
                           "    banner.title: \"A card with a long title that wraps when narrow\"\n"
                           "    banner.titleIcon: \"favorite\"\n"
                           "    actions: [ Lumo.Action { text: \"Open\"; icon.name: \"go-next\" }, Lumo.Action { text: \"Share\" } ]\n"
                           "    Lumo.Label { Layout.fillWidth: true; wrapMode: Text.WordWrap; text: \"Body text that wraps across lines.\" }\n"
                           "}\n"
                           "Lumo.Card { banner.title: \"Title only\"; banner.titleIcon: \"favorite\"; Lumo.Label { text: \"Body\" } }\n";
}

// Cards, rows, views and layouts of the lists and cards family print nothing when created,
// shown, resized from 300 to 1600 pixels wide and destroyed.
class TestResize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the rows of sweep(), so collection has started by the time the first
    // component is created.
    void initTestCase()
    {
        LumoranaTest::collectComponentWarnings();
    }

    // A row's body is one QML object that sweep() puts inside a 300 by 700 Item, so "parent" in
    // its outermost anchors is that Item and follows the window.
    void sweep_data()
    {
        QTest::addColumn<QByteArray>("body");
        // A QByteArray, because the rows join it to string literals with +, which two character
        // pointers do not allow.
        const QByteArray card(s_card);
        // card brings two cards, so with the filled one there are three in two columns and the
        // grid needs a second row.
        QTest::newRow("Card in GridLayout") << "GridLayout { anchors.left: parent.left; anchors.right: parent.right; columns: 2\n" + card
                + "Lumo.Card { Layout.fillWidth: true; banner.title: \"Filled\"; banner.titleIcon: \"favorite\" } }";
        QTest::newRow("Card in ColumnLayout") << "ColumnLayout { anchors.left: parent.left; anchors.right: parent.right\n" + card + "}";
        QTest::newRow("Card in RowLayout") << "RowLayout { anchors.left: parent.left; anchors.right: parent.right\n" + card + "}";
        // The literal is wrapped because the column holds QByteArray; Qt Test stores a bare
        // literal as a QString, which would not match.
        QTest::newRow("Card horizontal") << QByteArray("ColumnLayout { anchors.left: parent.left; anchors.right: parent.right\n"
                                                       "Lumo.Card { Layout.fillWidth: true; headerOrientation: Qt.Horizontal\n"
                                                       "    banner.source: \"qrc:/icons/talvor-internal/scalable/user.svg\"; banner.title: \"Side\"\n"
                                                       "    Lumo.Label { Layout.fillWidth: true; text: \"Body\" } } }");
        QTest::newRow("CardsLayout") << "Lumo.CardsLayout { anchors.left: parent.left; anchors.right: parent.right\n" + card + card + "}";
        QTest::newRow("CardsGridView") << QByteArray("Lumo.CardsGridView { anchors.fill: parent; model: 20\n"
                                                     "    delegate: Lumo.Card { width: GridView.view.cardWidth; banner.title: \"Card \" + index } }");
        QTest::newRow("CardsListView") << QByteArray("Lumo.CardsListView { anchors.fill: parent; model: 20\n"
                                                     "    delegate: Lumo.Card { width: ListView.view.cardWidth; banner.title: \"Card \" + index\n"
                                                     "        Lumo.Label { Layout.fillWidth: true; text: \"Body\" } } }");
        // A delegate stacks five kinds of list item. The ids matter: view gives the width and,
        // with row2, the two objects that the drag handle works on.
        QTest::newRow("list rows") << QByteArray(
            "ListView { id: view; anchors.fill: parent; model: 20\n"
            "    header: Lumo.ItemViewHeader { title: \"Header\" }\n"
            "    delegate: Column { width: view.width\n"
            "        Lumo.BasicListItem { width: parent.width; label: \"Basic\"; subtitle: \"Sub\"; icon.name: \"favorite\"; trailing: Lumo.Label { text: \"5\" } }\n"
            "        Lumo.CheckableListItem { width: parent.width; label: \"Check\"; reserveSpaceForSubtitle: true }\n"
            "        Lumo.SwipeListItem { width: parent.width; text: \"Swipe\"; actions: [ Lumo.Action { icon.name: \"edit-delete\" } ] }\n"
            "        Lumo.SwipeListItem2 { id: row2; width: parent.width; text: \"Swipe 2\"; alwaysVisibleActions: true\n"
            "            actions: [ Lumo.Action { icon.name: \"edit-copy\" } ]\n"
            "            contentItem: RowLayout { Lumo.ListItemDragHandle { listItem: row2; listView: view } Lumo.Label { Layout.fillWidth: true; text: \"Own content\" } } }\n"
            "        Lumo.AbstractListItem { width: parent.width; text: \"Abstract\"; alternatingBackground: true } } }");
        QTest::newRow("FlexColumn") << QByteArray("Lumo.FlexColumn { anchors.left: parent.left; anchors.right: parent.right\n"
                                                  "    Lumo.Heading { Layout.fillWidth: true; text: \"Title\" }\n"
                                                  "    Lumo.Label { Layout.fillWidth: true; wrapMode: Text.WordWrap; text: \"Readable text in a column of limited width.\" } }");
        QTest::newRow("Hero") << QByteArray("Lumo.PageRow { anchors.fill: parent\n"
                                            "    initialPage: Component { Lumo.Page { Lumo.Hero { width: 100; height: 80; source: \"qrc:/icons/talvor-internal/scalable/user.svg\" } } } }");
    }

    void sweep()
    {
        QFETCH(QByteArray, body);
        // Drops what earlier rows left, so that a message is charged to the row that caused it.
        LumoranaTest::componentWarnings().clear();
        {
            // The block ends the life of the view before the final check, so warnings printed
            // during destruction count too. The component is declared after the view and goes
            // first, while the engine it uses still exists.
            QQuickView view;
            view.engine()->addImportPath(LumoranaTest::importPath());
            // Makes the root Item take the window's size; its own width of 300 is just the start.
            view.setResizeMode(QQuickView::SizeRootObjectToView);
            QQmlComponent component(view.engine());
            component.setData("import QtQuick 2.15\nimport QtQuick.Layouts 1.15\nimport org.zeq.lumorana 2.20 as Lumo\n"
                              "Item {\n    width: 300\n    height: 700\n" + body + "\n}\n",
                              QUrl(QStringLiteral("qrc:/resizetest.qml")));
            QVERIFY2(component.isReady(), qPrintable(component.errorString()));
            QObject *root = component.create();
            QVERIFY2(root, qPrintable(component.errorString()));
            // Hands the root to the view, which deletes it in its destructor.
            view.setContent(component.url(), &component, root);
            view.resize(300, 700);
            view.show();
            // A window that is not exposed draws nothing, and the sweep would then skip rendering.
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            // Goes up in 25 small steps, 300, 353 and so on to 1572; 1625 would pass the limit.
            for (int width = 300; width <= 1600; width += 53) {
                view.resize(width, 700);
                // A few frames at each width: polish, layout, render.
                QTest::qWait(10);
            }
            // Reaches 1600 itself and comes down in large jumps: 1600, 1389, 1178, 967, 756, 545,
            // 334.
            for (int width = 1600; width >= 300; width -= 211) {
                view.resize(width, 700);
                QTest::qWait(10);
            }
        }
        // Destroyed with the view; deferred deletions run too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestResize)
#include "tst_resize.moc"
