// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "probe.h"

#include <testcompat.h>

#include <QJsonArray>
#include <QTest>

// Checks how the list of styles to try is built and how a file name is turned into a URL with it.
// Rows give the resource bundle, style and environment for one probe run, and the returned JSON is
// compared with the expected chain or URL. The chain runs from most to least preferred, and the
// reported style is its first entry. A final test shows that a style set after the first query
// comes too late.
class TestStyleSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chain_data()
    {
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QString>("expectedStyle");

        const QString full = QStringLiteral(LUMORANA_TEST_BUNDLE);
        const QString desktopOnly = QStringLiteral(LUMORANA_DESKTOP_BUNDLE);
        const QStringList material{QStringLiteral("Material")};

        QTest::newRow("no style") << full << QString() << QStringList() << material << "Material";
        // Material closes the unforced chains as the fallback, so choosing it must still give one
        // entry and not two.
        QTest::newRow("Material is not doubled") << full << "Material" << QStringList() << material << "Material";
        // The desktop style brings in its nimbra variant ahead of itself when the bundle has it,
        // so the reported style is not the one that was requested.
        QTest::newRow("desktop with nimbra")
            << full << "org.zeq.desktop" << QStringList()
            << QStringList{"org.zeq.desktop.nimbra", "org.zeq.desktop", "Material"} << "org.zeq.desktop.nimbra";
        QTest::newRow("desktop without nimbra") << desktopOnly << "org.zeq.desktop" << QStringList()
                                                << QStringList{"org.zeq.desktop", "Material"} << "org.zeq.desktop";
        // A requested style without a folder in the bundle is dropped, which leaves the fallback
        // alone.
        QTest::newRow("style absent from bundle") << full << "Fusion" << QStringList() << material << "Material";
        // With no bundle registered no style folder can be found, so the requested style is
        // dropped as well.
        QTest::newRow("no bundle") << QString() << "org.zeq.desktop" << QStringList() << material << "Material";
        // Forced: whatever Qt uses, named as Qt names it.
        QTest::newRow("forced, no style") << full << QString() << QStringList{"LUMORANA_FORCE_STYLE=1"}
                                          << QStringList{LumoranaTest::unchosenControlsStyle()}
                                          << LumoranaTest::unchosenControlsStyle();
        // The variable is read as an integer with the usual prefixes, so 0x1 counts as 1. Forcing
        // also skips the check for a folder: Fusion is kept here although the same bundle lacks it
        // in the row above.
        QTest::newRow("forced as hex") << full << "Fusion" << QStringList{"LUMORANA_FORCE_STYLE=0x1"}
                                       << QStringList{"Fusion"} << "Fusion";
        // "true" is not a number, so nothing is forced and the normal rules apply.
        QTest::newRow("forced needs the integer 1") << full << "Fusion" << QStringList{"LUMORANA_FORCE_STYLE=true"}
                                                    << material << "Material";
    }

    void chain()
    {
        QFETCH(QString, bundle);
        QFETCH(QString, style);
        QFETCH(QStringList, environment);
        QFETCH(QStringList, chain);
        QFETCH(QString, expectedStyle);

        QStringList args;
        // Options are left out when their column is empty, because the probe would treat an empty
        // value as set.
        if (!bundle.isEmpty()) {
            args << "--bundle" << bundle;
        }
        if (!style.isEmpty()) {
            args << "--style" << style;
        }
        const QJsonObject out = runProbe(args, environment);
        // An empty object means that the probe itself failed; stopping here gives a clearer
        // failure than a wrong chain.
        QVERIFY(!out.isEmpty());
        QCOMPARE(out.value("chain").toVariant().toStringList(), chain);
        QCOMPARE(out.value("style").toString(), expectedStyle);
    }

    void componentUrl_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("url");

        const QString prefix = QStringLiteral("qrc:/android_rcc_bundle/qml/org/zeq/lumorana.2/");
        // With this bundle the chain is nimbra, desktop, Material, as chain_data() expects. The
        // first two have no such file, so the search goes on to the last.
        QTest::newRow("only in Material") << "org.zeq.desktop" << "Page.qml" << prefix + "styles/Material/Page.qml";
        // The search stops at the first style in the chain that has the file.
        QTest::newRow("most preferred wins") << "org.zeq.desktop" << "Label.qml"
                                             << prefix + "styles/org.zeq.desktop.nimbra/Label.qml";
        QTest::newRow("second in chain") << "org.zeq.desktop" << "Heading.qml"
                                         << prefix + "styles/org.zeq.desktop/Heading.qml";
        // When no style in the chain has the file, the URL points next to the styles folder
        // instead of into it.
        QTest::newRow("no style has it, root file") << "org.zeq.desktop" << "Action.qml" << prefix + "Action.qml";
        // The root path is returned without the file having to exist, so a typing error in a name
        // shows up when the component is loaded and not here.
        QTest::newRow("exists nowhere") << QString() << "Missing.qml" << prefix + "Missing.qml";
        // The name may be a relative path, and its folder part is kept in the result.
        QTest::newRow("subdirectory") << QString() << "swipenavigator/PageTab.qml"
                                      << prefix + "swipenavigator/PageTab.qml";
    }

    void componentUrl()
    {
        QFETCH(QString, style);
        QFETCH(QString, file);
        QFETCH(QString, url);

        QStringList args{"--bundle", QStringLiteral(LUMORANA_TEST_BUNDLE), "--component", file};
        if (!style.isEmpty()) {
            args << "--style" << style;
        }
        const QJsonObject out = runProbe(args);
        QCOMPARE(out.value("urls").toObject().value(file).toString(), url);
    }

    void chainIsComputedOnce()
    {
        // No style is given at first, so the chain is Material alone. Computed anew for
        // org.zeq.desktop it would have three entries with this bundle, so an unchanged second
        // answer proves that the first was kept.
        const QJsonObject out = runProbe({"--bundle", QStringLiteral(LUMORANA_TEST_BUNDLE), "--later-style", "org.zeq.desktop"});
        QCOMPARE(out.value("chain").toVariant().toStringList(), QStringList{"Material"});
        QCOMPARE(out.value("laterChain").toVariant().toStringList(), QStringList{"Material"});
    }
};

QTEST_GUILESS_MAIN(TestStyleSelector)
#include "tst_styleselector.moc"
