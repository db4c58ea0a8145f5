// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "shotchecks.h"

#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// The gallery's shot checks on small scenes whose faults are known: each fault is found once,
// and what is fine is not reported.
class TestShotChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The ratio runs from 1, for two equal colours, up to 21 for black on white. It is scaled by
    // ten and rounded before the comparison, so 21.0 is checked to one decimal place without
    // depending on floating-point noise.
    void ratio()
    {
        QCOMPARE(qRound(contrastRatio(Qt::black, Qt::white) * 10), 210);
        QCOMPARE(contrastRatio(Qt::gray, Qt::gray), 1.0);
        // Grey #767676 is the lightest that still holds 4.5:1 on white.
        QVERIFY(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
        // One step lighter gives about 4.48:1, so the two greys pin the formula down from both
        // sides of the 4.5 limit.
        QVERIFY(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
    }

    // Each row is a QML snippet that scene() puts into a white 320x120 window, followed by how
    // many entries each of the three lists must hold. The column names and types have to match the
    // QFETCH calls there.
    void scene_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("lowContrast");
        QTest::addColumn<int>("small");
        QTest::addColumn<int>("covered");
        // Text of the first low-contrast entry; an empty string skips that comparison.
        QTest::addColumn<QString>("found");

        QTest::newRow("readable text") << QByteArray("Text { text: 'dark'; color: '#333333' }") << 0 << 0 << 0 << QString();
        QTest::newRow("faint body text") << QByteArray("Text { text: 'faint'; color: '#999999' }") << 1 << 0 << 0 << QStringLiteral("faint");
        // 3.0:1 is enough for large text, and for bold text from 14 pt.
        QTest::newRow("large text at 3:1") << QByteArray("Text { text: 'large'; color: '#949494'; font.pointSize: 18 }") << 0 << 0 << 0 << QString();
        QTest::newRow("bold text at 3:1") << QByteArray("Text { text: 'bold'; color: '#949494'; font.pointSize: 14; font.bold: true }") << 0 << 0 << 0 << QString();
        // Same colour and size as the bold row, about 3.03:1 on white. Only the weight differs, so
        // the 4.5:1 limit applies and the text is reported.
        QTest::newRow("small text at 3:1") << QByteArray("Text { text: 'small'; color: '#949494'; font.pointSize: 14 }") << 1 << 0 << 0 << QStringLiteral("small");
        // The text is judged against the fill behind it, not against the window.
        QTest::newRow("light text on a dark fill")
            << QByteArray("Rectangle { width: 200; height: 40; color: '#202020'; Text { text: 'light'; color: '#f0f0f0' } }") << 0 << 0 << 0 << QString();
        // About 2:1 on the fill, but about 8:1 on the white window, so the row fails if the fill
        // is ignored.
        QTest::newRow("dark text on a dark fill")
            << QByteArray("Rectangle { width: 200; height: 40; color: '#202020'; Text { text: 'dark'; color: '#505050' } }") << 1 << 0 << 0 << QStringLiteral("dark");
        // A sibling painted earlier counts as much as a parent; a translucent one is blended.
        QTest::newRow("sibling fill")
            << QByteArray("Item { width: 200; height: 40; Rectangle { anchors.fill: parent; color: '#000000' } Text { text: 'sibling'; color: '#222222' } }")
            << 1 << 0 << 0 << QStringLiteral("sibling");
        // Alpha 0x80 over white gives roughly #7f7f7f, on which white text reaches about 4:1.
        // Taken as opaque black, the fill would give 21:1 and nothing would be found.
        QTest::newRow("translucent fill")
            << QByteArray("Rectangle { width: 200; height: 40; color: '#80000000'; Text { text: 'half'; color: '#ffffff' } }") << 1 << 0 << 0 << QStringLiteral("half");
        // Opacity fades the text towards its background.
        QTest::newRow("faded text") << QByteArray("Text { text: 'faded'; color: '#000000'; opacity: 0.3 }") << 1 << 0 << 0 << QStringLiteral("faded");
        QTest::newRow("hidden text") << QByteArray("Text { text: 'hidden'; color: '#ffffff'; visible: false }") << 0 << 0 << 0 << QString();
        // The text starts at y 40, below the 20 pixels its clipping parent shows. White on white
        // would be reported if it were checked.
        QTest::newRow("clipped away text")
            << QByteArray("Item { width: 100; height: 20; clip: true; Text { y: 40; text: 'away'; color: '#ffffff' } }") << 0 << 0 << 0 << QString();

        // One short side is enough: 60 high does not make up for 30 wide.
        QTest::newRow("small mouse area") << QByteArray("MouseArea { width: 30; height: 60 }") << 0 << 1 << 0 << QString();
        // The minimum itself is accepted.
        QTest::newRow("large mouse area") << QByteArray("MouseArea { width: 48; height: 48 }") << 0 << 0 << 0 << QString();
        QTest::newRow("disabled mouse area") << QByteArray("MouseArea { width: 30; height: 30; enabled: false }") << 0 << 0 << 0 << QString();
        QTest::newRow("hover-only mouse area") << QByteArray("MouseArea { width: 30; height: 30; acceptedButtons: Qt.NoButton; hoverEnabled: true }") << 0 << 0 << 0 << QString();
        // A handler has no size of its own; the 20x20 parent is its touch area.
        QTest::newRow("small tap handler") << QByteArray("Item { width: 20; height: 20; TapHandler {} }") << 0 << 1 << 0 << QString();

        // A floating control over an interactive item covers it; one beside it does not.
        QTest::newRow("covered")
            << QByteArray("Item { width: 300; height: 100; MouseArea { width: 100; height: 60 } Rectangle { objectName: 'drawerHandle'; x: 80; width: 60; height: 60; color: 'white' } }")
            << 0 << 0 << 1 << QString();
        // The area ends at x 100 and the handle starts at 120. In the row above it starts at 80
        // and overlaps by 20.
        QTest::newRow("beside")
            << QByteArray("Item { width: 300; height: 100; MouseArea { width: 100; height: 60 } Rectangle { objectName: 'drawerHandle'; x: 120; width: 60; height: 60; color: 'white' } }")
            << 0 << 0 << 0 << QString();
        // Siblings with equal z paint in order of declaration, so here the mouse area lies on top
        // of the floating item.
        QTest::newRow("under the covered one")
            << QByteArray("Item { width: 300; height: 100; Rectangle { objectName: 'passiveNotification'; width: 100; height: 60; color: 'white' } MouseArea { width: 100; height: 60 } }")
            << 0 << 0 << 0 << QString();
    }

    void scene()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, lowContrast);
        QFETCH(int, small);
        QFETCH(int, covered);
        QFETCH(QString, found);

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\nWindow { width: 320; height: 120; color: 'white'; visible: true\n" + body + "\n}",
                          QUrl(QStringLiteral("qrc:/scene.qml")));
        // Declared after the engine and the component, so the window is destroyed before them.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto window = qobject_cast<QQuickWindow *>(object.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        ShotCheckOptions options;
        options.checkTouchTargets = true;
        options.minimumTouchTarget = 48;
        const ShotFindings findings = checkShot(window, options);
        QCOMPARE(findings.lowContrastTexts.size(), lowContrast);
        QCOMPARE(findings.smallTouchTargets.size(), small);
        QCOMPARE(findings.coveredControls.size(), covered);
        // first() needs a non-empty list. The size comparison above leaves the function on a
        // mismatch, and rows that name a text expect one entry.
        if (!found.isEmpty()) {
            QCOMPARE(findings.lowContrastTexts.first().toObject().value(QStringLiteral("text")).toString(), found);
        }

        // Without a finger as pointer, no touch area is too small.
        options.checkTouchTargets = false;
        QCOMPARE(checkShot(window, options).smallTouchTargets.size(), 0);
    }
};

// The scenes open real windows, so this test needs a GUI application object.
QTEST_MAIN(TestShotChecks)
#include "tst_shotchecks.moc"
