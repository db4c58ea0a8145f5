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
