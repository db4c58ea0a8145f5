// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Mnemonic labels holding literal ampersands read the same whether or not Alt is held or the
// control is disabled. An ampersand written "&&" before a space used to come out doubled.
#include "mnemonicattached.h"

#include <QGuiApplication>
#include <QTest>

class TestMnemonicLabels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("plain");
        QTest::newRow("lone ampersand before a space") << "Save & Quit" << "Save & Quit";
        QTest::newRow("escaped ampersand before a space") << "Fish && Chips" << "Fish & Chips";
        QTest::newRow("escaped ampersand and a marker") << "&Fish && Chips" << "Fish & Chips";
        QTest::newRow("three ampersands before a space") << "A&&& B" << "A&& B";
        QTest::newRow("escaped ampersand at the end") << "Rock &&" << "Rock &";
        // The bracketed marker goes, and the text moved into its place is still looked through.
        QTest::newRow("escaped ampersand after a bracketed marker") << "Open (&O)&& " << "Open& ";
        QTest::newRow("marker after a bracketed marker") << "(&O) &Open" << "Open";
    }

    void plainLabel()
    {
        QFETCH(QString, label);
        QFETCH(QString, plain);
        MnemonicAttached mnemonic;
        mnemonic.setLabel(label);
        QCOMPARE(mnemonic.richTextLabel(), plain);
        QCOMPARE(MnemonicAttached::stripMarkers(label), plain);
        // Held and released, the label comes back as it was.
        mnemonic.setActive(true);
        mnemonic.setActive(false);
        QCOMPARE(mnemonic.richTextLabel(), plain);
        mnemonic.setEnabled(false);
        QCOMPARE(mnemonic.richTextLabel(), plain);
        QCOMPARE(mnemonic.mnemonicLabel(), plain);
    }

    // Labels of a megabyte, as a careless binding to a document would give: a pass that is
    // quadratic in the length takes hours here, a linear one a moment.
    void longLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("sequence");
        const int n = 1 << 19;
        // Each character that finds its weight taken moves one up, so past the first fifty
        // characters the last letter of the label ends the heaviest.
        QTest::newRow("letters") << QStringLiteral("ab").repeated(n) << QStringLiteral("ab").repeated(n) << "Alt+B";
        QTest::newRow("words") << QStringLiteral("ab c").repeated(n / 2) << QStringLiteral("ab c").repeated(n / 2) << "Alt+C";
        QTest::newRow("escaped ampersands") << QStringLiteral("&&").repeated(n) + QLatin1Char('x')
                                            << QStringLiteral("&").repeated(n) + QLatin1Char('x') << "Alt+X";
        QTest::newRow("markers") << QStringLiteral("&ab").repeated(n / 2) << QStringLiteral("ab").repeated(n / 2) << "Alt+B";
        QTest::newRow("bracketed marks") << QStringLiteral("\u4e2d(a)").repeated(n / 2)
                                         << QStringLiteral("\u4e2d(a)").repeated(n / 2 - 1) + QStringLiteral("\u4e2d")
                                         << "Alt+A";
    }
    void longLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, plain);
        QFETCH(QString, sequence);
        MnemonicAttached mnemonic;
        mnemonic.setLabel(label);
        QCOMPARE(mnemonic.sequence().toString(), QKeySequence(sequence).toString());
        QVERIFY(mnemonic.richTextLabel() == plain);
        QVERIFY(MnemonicAttached::stripMarkers(label) == plain);
        mnemonic.setActive(true);
        QVERIFY(mnemonic.richTextLabel().contains(QLatin1String("</u>")));
    }

    void underlinedLabelKeepsOneAmpersand()
    {
        MnemonicAttached mnemonic;
        mnemonic.setLabel(QStringLiteral("Fish && Chips"));
        QCOMPARE(mnemonic.sequence(), QKeySequence(QStringLiteral("Alt+F")));
        mnemonic.setActive(true);
        QCOMPARE(mnemonic.richTextLabel(), QStringLiteral("<u>F</u>ish & Chips"));
        QCOMPARE(mnemonic.mnemonicLabel().count(QLatin1String("&&")), 1);
    }
};

QTEST_MAIN(TestMnemonicLabels)
#include "tst_mnemoniclabels.moc"
