// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <documentview.h>
#include <messagecatcher.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

using LumoranaTest::findItem;

// The Lumorana Qt Quick Controls style chosen through QQuickStyle, as an application's main() does:
// every control comes from it and prints nothing, and the dark scheme and the accent reach the
// pixels of plain controls.

namespace
{
// Every control the style draws, as Qt Quick Controls names it.
const char *const styledControls[] = {
    "Button", "ToolButton", "RoundButton", "DelayButton", "CheckBox", "RadioButton", "Switch",
    "CheckDelegate", "RadioDelegate", "SwitchDelegate", "ItemDelegate", "SwipeDelegate", "TabButton",
    "MenuItem", "MenuBarItem", "TextField", "TextArea", "ComboBox", "SpinBox", "Slider", "RangeSlider",
    "Dial", "Tumbler", "ProgressBar", "BusyIndicator", "PageIndicator", "ScrollBar", "ScrollIndicator",
    "Frame", "GroupBox", "Pane", "Page", "ToolBar", "TabBar", "MenuBar", "SplitView", "DialogButtonBox",
    "Popup", "Dialog", "Drawer", "Menu", "MenuSeparator", "ToolTip", "Label", "ToolSeparator",
};

// Relative luminance as WCAG defines it, 0 (black) to 1 (white).
double luminance(const QColor &c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

bool near(const QColor &a, const QColor &b, int tolerance = 8)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}
}

class TestQtQuickStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Lumorana"));
        LumoranaTest::collectComponentWarnings();
    }

    void init()
    {
        LumoranaTest::componentWarnings().clear();
    }

    void everyControlComesFromTheStyle_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : styledControls) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    // Created, shown (popups opened), hovered, focused and destroyed, with no message. Which file
    // draws each is for tst_qtquickstyle.qml's table of sizes to tell.
    void everyControlComesFromTheStyle()
    {
        QFETCH(QString, name);
        {
            QQuickView view;
            view.resize(400, 400);
            QString error;
            const QByteArray document = "import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                                        "Item { width: 400; height: 400\n"
                                        "    property var control: c\n"
                                        "    " + name.toLatin1() + " { id: c; objectName: \"control\"; x: 20; y: 20 } }\n";
            QObject *root = LumoranaTest::showDocument(view, document, QUrl(QStringLiteral("qrc:/styletest.qml")), &error);
            QVERIFY2(root, qPrintable(error));
            auto *control = root->property("control").value<QObject *>();
            QVERIFY(control);
            if (control->metaObject()->indexOfMethod("open()") >= 0) {
                QVERIFY(QMetaObject::invokeMethod(control, "open"));
            }
            if (auto *item = qobject_cast<QQuickItem *>(control)) {
                QTest::mouseMove(&view, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
                item->forceActiveFocus(Qt::TabFocusReason);
            }
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QTest::qWait(50);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(LumoranaTest::componentWarnings().isEmpty(), qPrintable(LumoranaTest::componentWarnings().join(QLatin1Char('\n'))));
    }

    // In the dark scheme the surfaces of buttons, fields, combo boxes and menus are dark, and the
    // accent fills a checked check box and a switch that is on.
    void darkSchemeAndAccent()
    {
        QQuickView view;
        view.resize(600, 400);
        QString error;
        const QByteArray document = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import org.zeq.lumorana 2.21 as Lumo
Item {
    width: 600; height: 400
    property color accent: "#d81b60"
    Component.onCompleted: {
        Lumo.Appearance.colorScheme = Lumo.Appearance.Dark
        Lumo.Appearance.accentColor = accent
    }
    Button { objectName: "button"; x: 10; y: 10; width: 120; height: 40 }
    TextField { objectName: "field"; x: 10; y: 60; width: 120; height: 40 }
    ComboBox { objectName: "combo"; x: 10; y: 110; width: 120; height: 40 }
    CheckBox { objectName: "check"; x: 10; y: 160; checked: true }
    Switch { objectName: "switch"; x: 10; y: 210; checked: true }
    Menu {
        objectName: "menu"
        x: 300; y: 10
        MenuItem { text: " " }
        MenuItem { text: " " }
    }
}
)";
        QObject *root = LumoranaTest::showDocument(view, document, QUrl(QStringLiteral("qrc:/darktest.qml")), &error);
        QVERIFY2(root, qPrintable(error));
        auto *content = view.contentItem();
        QVERIFY(QMetaObject::invokeMethod(root->findChild<QObject *>(QStringLiteral("menu")), "open"));
        QTRY_VERIFY(root->findChild<QObject *>(QStringLiteral("menu"))->property("opened").toBool());
        const QColor accent = root->property("accent").value<QColor>();
        QTest::qWait(100);
        const QImage image = view.grabWindow();
        const qreal dpr = view.devicePixelRatio();
        auto pixelAt = [&](QQuickItem *item, qreal fx, qreal fy) {
            const QPointF p = item->mapToScene(QPointF(item->width() * fx, item->height() * fy)) * dpr;
            return image.pixelColor(p.toPoint());
        };

        for (const char *name : {"button", "field", "combo"}) {
            auto *item = findItem(content, QString::fromLatin1(name));
            QVERIFY2(item, name);
            // Left of centre: off any text, icon or arrow.
            const QColor c = pixelAt(item, 0.25, 0.5);
            QVERIFY2(luminance(c) < 0.1, qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(name), c.name())));
        }
        auto *menu = root->findChild<QObject *>(QStringLiteral("menu"));
        auto *menuBackground = menu->property("background").value<QQuickItem *>();
        QVERIFY(menuBackground);
        const QColor menuColour = pixelAt(menuBackground, 0.5, 0.5);
        QVERIFY2(luminance(menuColour) < 0.1, qPrintable(menuColour.name()));

        auto *check = findItem(content, QStringLiteral("check"));
        auto *checkIndicator = check->property("indicator").value<QQuickItem *>();
        // Above the tick, which runs from the middle of the left edge down and up to the right.
        const QColor checkColour = pixelAt(checkIndicator, 0.5, 0.2);
        QVERIFY2(near(checkColour, accent), qPrintable(checkColour.name()));
        auto *toggle = findItem(content, QStringLiteral("switch"));
        auto *track = toggle->property("indicator").value<QQuickItem *>();
        // The knob sits at the end when on; the track shows at the start.
        const QColor trackColour = pixelAt(track, 0.15, 0.5);
        QVERIFY2(near(trackColour, accent), qPrintable(trackColour.name()));
    }
};

QTEST_MAIN(TestQtQuickStyle)
#include "tst_qtquickstyle.moc"
