// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Start-up: the first frame of a window showing one page of Lumorana components beside the same
// page built from Qt Quick Controls 2 controls. Every start runs in a fresh process (this program
// started again with --child), so that neither side finds the other's types, files or glyphs
// already loaded; the timer runs from before the engine exists to the frame that completes the
// page: the last one swapped before the window stays still, so that parts a side makes after its
// first frame (incubated asynchronously, say) count, and a first frame that shows less than the
// page is not taken for the page. Both sides find their icons by name in the same icon theme.
#include "lumoranabench.h"

#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// The same page both ways: a page with a title bar, a heading, text, a search field and a password
// field with their icons, three rounded checkable chips or buttons with a close icon, a separator
// and a link. The peer's icons come by name from the framework's own icon theme, as the
// framework's do.
const QByteArray lumoranaPage = R"(import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo
Window {
    width: 480; height: 640; visible: true
    Lumo.Page {
        anchors.fill: parent
        title: "Settings"
        ColumnLayout {
            anchors { fill: parent; margins: 12 }
            Lumo.Heading { text: "Account"; level: 1 }
            Repeater { model: 5; Lumo.Label { text: "A line of explaining text, number " + index; Layout.fillWidth: true; wrapMode: Text.Wrap } }
            Lumo.SearchField { Layout.fillWidth: true }
            Lumo.PasswordField { Layout.fillWidth: true }
            RowLayout { Repeater { model: 3; Lumo.Chip { text: "Tag " + index; checkable: true } } }
            Lumo.Separator { Layout.fillWidth: true }
            Lumo.LinkButton { text: "Privacy policy" }
            Item { Layout.fillHeight: true }
        }
    }
}
)";

const QByteArray controlsPage = R"(import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Layouts 1.15
import QtQuick.Controls 2.15 as QQC2
Window {
    width: 480; height: 640; visible: true
    QQC2.Page {
        anchors.fill: parent
        title: "Settings"
        header: QQC2.ToolBar { QQC2.Label { text: "Settings"; font.pointSize: 14; anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter } } }
        ColumnLayout {
            anchors { fill: parent; margins: 12 }
            QQC2.Label { text: "Account"; font.pointSize: 18; font.weight: Font.Light }
            Repeater { model: 5; QQC2.Label { text: "A line of explaining text, number " + index; Layout.fillWidth: true; wrapMode: Text.Wrap } }
            QQC2.TextField {
                Layout.fillWidth: true; placeholderText: "Search..."; leftPadding: 30
                QQC2.ToolButton { icon.name: "edit-find"; icon.width: 16; icon.height: 16; width: 28; height: parent.height; enabled: false }
            }
            QQC2.TextField {
                Layout.fillWidth: true; echoMode: TextInput.Password; placeholderText: "Password"; rightPadding: 30
                QQC2.ToolButton { icon.name: "view-visible"; icon.width: 16; icon.height: 16; width: 28; height: parent.height; anchors.right: parent.right }
            }
            RowLayout {
                Repeater {
                    model: 3
                    QQC2.Button {
                        text: "Tag " + index; checkable: true; flat: true
                        icon.name: "window-close"; icon.width: 16; icon.height: 16; LayoutMirroring.enabled: true
                        background: Rectangle { radius: height / 2; border.color: "#bbbbbb"; color: "#eeeeee" }
                    }
                }
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: "#cccccc" }
            QQC2.Label { text: "<a href='x'>Privacy policy</a>" }
            Item { Layout.fillHeight: true }
        }
    }
}
)";

// In the child: milliseconds to the first frame, printed on stdout.
int child(const QByteArray &side)
{
    QElapsedTimer timer;
    timer.start();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
    QQmlComponent component(&engine);
    if (side != "project") {
        // Where the framework's plugin finds them.
        QIcon::setThemeSearchPaths({QStringLiteral(LUMORANA_ICON_THEMES)});
        QIcon::setThemeName(QStringLiteral("talvor-internal"));
    }
    component.setData(side == "project" ? lumoranaPage : controlsPage, QUrl(QStringLiteral("startup.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        qCritical("%s", qPrintable(component.errorString()));
        return 1;
    }
    double lastFrame = -1;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&]() {
        lastFrame = timer.nsecsElapsed() / 1e6;
    });
    QSignalSpy swapped(window.get(), &QQuickWindow::frameSwapped);
    if (!swapped.wait(20000)) {
        qCritical("no frame");
        return 1;
    }
    // Still for 300 ms: the page is complete.
    while (swapped.wait(300)) {
        if (timer.elapsed() > 20000) {
            qCritical("the window never stays still");
            return 1;
        }
    }
    std::printf("%.3f\n", lastFrame);
    // To compare what the two pages show: LUMORANA_BENCH_GRAB=<file.png> ... --child project
    const QString grab = qEnvironmentVariable("LUMORANA_BENCH_GRAB");
    if (!grab.isEmpty() && !window->grabWindow().save(grab)) {
        qCritical("could not save %s", qPrintable(grab));
        return 1;
    }
    return 0;
}
}

class BenchStartup : public QObject
{
    Q_OBJECT

    static double start(const char *side)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::fromLatin1(side)});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            qFatal("the %s start failed", side);
        }
        bool ok = false;
        const double ms = process.readAllStandardOutput().trimmed().split('\n').last().toDouble(&ok);
        if (!ok) {
            qFatal("the %s start printed no figure", side);
        }
        return ms;
    }

private Q_SLOTS:
    void firstFrame()
    {
        // A first start of each warms the disk cache and the QML cache files for both alike.
        start("project");
        start("peer");
        const auto [project, peer] = LumoranaBench::interleaved([] { return start("project"); }, [] { return start("peer"); },
                                                                LumoranaBench::rounds() * 2 + 1);
        LumoranaBench::reportPair(QStringLiteral("start-up to the complete page, Lumorana page vs Qt Quick Controls page"), project, peer,
                                  QStringLiteral("ms"));
        QVERIFY(project > 0 && peer > 0);
    }
};

int main(int argc, char **argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        return child(argv[2]);
    }
    BenchStartup bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_startup.moc"
