// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Long action lists given from script: 10,000 actions assigned to a menu dialog or a global
// drawer, which then opens, makes its rows, triggers one and goes. Side by side with what an
// application would write with Qt Quick Controls alone: a Dialog or a Drawer holding a ListView
// of the same actions, with rows of the same parts (icon and text). The popups open without
// their enter transitions on both sides, so that the figure is the rows' work and not an
// animation's length; the actions are made once, outside the timing, and shared by both sides.
#include "lumoranabench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace
{
constexpr int actionCount = 10000;

// The host: a window item that makes the actions once and runs one side per call of run().
const char hostSource[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15 as QQC2
import org.zeq.lumorana 2.20 as Lumo

Window {
    id: host
    width: 800
    height: 700
    visible: true

    property var actions: []
    property int triggered: -1
    property var popup: null

    Component {
        id: actionComponent
        Lumo.Action {
            property int index
            text: "Action " + index
            icon.name: "document-open"
            onTriggered: host.triggered = index
        }
    }
    Component {
        id: menuDialog
        Lumo.MenuDialog { title: "Choose"; enter: null; exit: null }
    }
    Component {
        id: globalDrawer
        Lumo.GlobalDrawer { title: "Application"; enter: null; exit: null }
    }
    component PeerRow: QQC2.ItemDelegate {
        width: ListView.view.width
        text: modelData.text
        icon.name: modelData.icon.name
        onClicked: { modelData.trigger(); host.popup.close() }
    }
    Component {
        id: peerDialog
        QQC2.Dialog {
            id: dialog
            title: "Choose"
            enter: null
            exit: null
            property var actions: []
            anchors.centerIn: parent
            width: 400
            height: Math.min(implicitHeight, parent.height - 40)
            modal: true
            ListView {
                objectName: "view"
                implicitWidth: 360
                implicitHeight: contentHeight
                clip: true
                model: dialog.actions
                delegate: PeerRow {}
            }
        }
    }
    Component {
        id: peerDrawer
        QQC2.Drawer {
            id: drawer
            enter: null
            exit: null
            property var actions: []
            width: 300
            height: parent.height
            ListView {
                objectName: "view"
                anchors.fill: parent
                clip: true
                model: drawer.actions
                delegate: PeerRow {}
            }
        }
    }

    function makeActions(count) {
        for (let i = 0; i < count; ++i) {
            actions.push(actionComponent.createObject(host, { index: i }))
        }
    }
    function findView(item) {
        if (item instanceof ListView && item.count > 0) {
            return item
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findView(item.children[i])
            if (found) {
                return found
            }
        }
        return null
    }
    // Makes the popup, gives it the actions and opens it; done() finishes once the rows show.
    function start(which) {
        const component = { menu: menuDialog, drawer: globalDrawer, peerMenu: peerDialog, peerDrawer: peerDrawer }[which]
        popup = component.createObject(host.contentItem)
        popup.actions = actions
        popup.open()
    }
    // The first row, once the view has made it; null until then.
    function firstRow() {
        const view = popup.opened ? findView(popup.contentItem) : null
        return view && view.count === actions.length ? view.itemAtIndex(0) : null
    }
    function finish(row) {
        row.clicked()
        popup.destroy()
        popup = null
    }
}
)";
}

class BenchActionLists : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_host;

    // One round of a side, in milliseconds.
    double round(const char *which)
    {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(m_host.get(), "start", Q_ARG(QVariant, QString::fromLatin1(which)));
        QVariant row;
        for (int turns = 0;; ++turns) {
            QMetaObject::invokeMethod(m_host.get(), "firstRow", Q_RETURN_ARG(QVariant, row));
            if (row.value<QObject *>()) {
                break;
            }
            if (turns > 100000) {
                qFatal("%s never showed its rows", which);
            }
            QCoreApplication::processEvents();
        }
        m_host->setProperty("triggered", -1);
        QMetaObject::invokeMethod(m_host.get(), "finish", Q_ARG(QVariant, row));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (m_host->property("triggered").toInt() != 0) {
            qFatal("%s did not trigger its first row", which);
        }
        return ms;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        QQmlComponent component(&m_engine);
        component.setData(hostSource, QUrl(QStringLiteral("host.qml")));
        m_host.reset(component.create());
        QVERIFY2(m_host, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow *>(m_host.get())));
        QMetaObject::invokeMethod(m_host.get(), "makeActions", Q_ARG(QVariant, actionCount));
        // Each side once, to load its types outside the timing.
        for (const char *which : {"menu", "peerMenu", "drawer", "peerDrawer"}) {
            round(which);
        }
    }

    void menuDialog()
    {
        QBENCHMARK {
            round("menu");
        }
    }
    void peerDialog()
    {
        QBENCHMARK {
            round("peerMenu");
        }
    }
    void globalDrawer()
    {
        QBENCHMARK {
            round("drawer");
        }
    }
    void peerDrawer()
    {
        QBENCHMARK {
            round("peerDrawer");
        }
    }

    void pairs()
    {
        const auto [menu, dialog] = LumoranaBench::interleaved([this] { return round("menu"); },
                                                               [this] { return round("peerMenu"); });
        LumoranaBench::reportPair(QStringLiteral("MenuDialog 10,000 actions from script vs Dialog + ListView"), menu, dialog,
                                  QStringLiteral("ms"));
        const auto [global, drawer] = LumoranaBench::interleaved([this] { return round("drawer"); },
                                                                 [this] { return round("peerDrawer"); });
        LumoranaBench::reportPair(QStringLiteral("GlobalDrawer 10,000 actions from script vs Drawer + ListView"), global, drawer,
                                  QStringLiteral("ms"));
    }
};

QTEST_MAIN(BenchActionLists)
#include "bench_actionlists.moc"
