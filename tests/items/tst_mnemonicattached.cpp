// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <testpackage.h>

#include <QKeySequence>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Checks how the object attached to a QML control picks an Alt shortcut from the control's label,
// settles contests between controls that want the same letter, and underlines that letter while
// Alt is held. A new window with four controls is loaded for each test and data row; the tests
// then set properties by name and read the results back the same way. A label makes its claim as
// soon as it is set, so the order of the assignments matters along with the weights. These
// enumerators are passed to controlType as plain numbers, so they must match the values used
// there.
enum ControlType { ActionElement = 0, DialogButton = 1, MenuItem = 2, FormLabel = 3, SecondaryControl = 4 };

// Takes one Latin-1 character, which is why the Chinese row below builds its sequence from a
// string instead.
QKeySequence alt(char c)
{
    return QKeySequence(QStringLiteral("Alt+") + QLatin1Char(c));
}
}

class TestMnemonicAttached : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    // Set by init() and deleted by cleanup(), so it is null between tests.
    QQuickView *m_window = nullptr;

    // Searches by object name through QObject parents, not visual ones, so a control is still
    // found after setParentItem() has moved it to another window. An index without a control gives
    // null, which mnemonic() would dereference.
    QQuickItem *control(int index) const
    {
        return m_window->rootObject()->findChild<QQuickItem *>(QStringLiteral("control%1").arg(index));
    }

    // The attached object is a QObject child of its control, so it can be found by class name
    // without its header. The name must match exactly; null means the control has no such child.
    QObject *mnemonic(int index) const
    {
        const auto children = control(index)->children();
        for (QObject *child : children) {
            if (qstrcmp(child->metaObject()->className(), "MnemonicAttached") == 0) {
                return child;
            }
        }
        return nullptr;
    }

    static QKeySequence sequenceOf(QObject *mnemonic)
    {
        return mnemonic->property("sequence").value<QKeySequence>();
    }

    // Points to a list local to signalsFollowTheState() while that test changes a property; while
    // it is null, recordLabels() records nothing.
    QStringList *m_seen = nullptr;

public Q_SLOTS:
    // Reads the label at the moment of the signal, which a spy checked afterwards could not do. It
    // depends on sender(), so it must be called through a connection, and it is a public slot
    // because Qt Test runs private slots as tests.
    void recordLabels()
    {
        if (m_seen) {
            m_seen->append(sender()->property("mnemonicLabel").toString());
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the test functions.
        QVERIFY(m_package.isValid());
    }

    void init()
    {
        m_window = new QQuickView;
        // Must come before setSource(), which resolves the imports of the document.
        m_window->engine()->addImportPath(LumoranaTest::importPath());
        m_window->setSource(QUrl::fromLocalFile(LumoranaTest::testSourceDir() + QStringLiteral("/items/data/mnemonics.qml")));
        // A local file loads synchronously, so the status is final here. value(0) gives an empty
        // error when the list is empty, where at(0) would assert.
        QVERIFY2(m_window->status() == QQuickView::Ready, qPrintable(m_window->errors().value(0).toString()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Checked once here, so the tests can use mnemonic(0) to mnemonic(3) without testing for
        // null.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(mnemonic(i));
        }
    }

    void cleanup()
    {
        // Every holder goes with its window, so no test sees another's sequences.
        delete m_window;
        m_window = nullptr;
    }

    // "plain" is the text at rest, "underlined" the text while Alt is held, and "mnemonicLabel"
    // the label with "&" before the chosen character. An empty "underlined" tells labels() that
    // Alt must change nothing.
    void labels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("underlined");
        QTest::addColumn<QString>("mnemonicLabel");

        QTest::newRow("File") << "File" << alt('F') << "File" << "<u>F</u>ile" << "&File";
        QTest::newRow("&Save") << "&Save" << alt('S') << "Save" << "<u>S</u>ave" << "&Save";
        QTest::newRow("wanted beats a word start") << "Save &As" << alt('A') << "Save As" << "Save <u>A</u>s" << "Save &As";
        // An "&" before a space marks nothing, so the first letter is taken. The sign stays in the
        // text and is doubled in mnemonicLabel, where a single one would be a marker.
        QTest::newRow("ampersand and space") << "Save & Quit" << alt('S') << "Save & Quit" << "<u>S</u>ave & Quit"
                                             << "&Save && Quit";
        // The second "&" of a pair still marks the character after it as wanted.
        QTest::newRow("double ampersand") << "A&&B" << alt('B') << "A&B" << "A&<u>B</u>" << "A&&&B";
        // The bracketed letter at the end is dropped from the plain text but kept in the other
        // two. The mark goes to the first O of the label, which is in "Open" here and inside the
        // brackets in the next row.
        QTest::newRow("translated suffix") << "Open (&O)" << alt('O') << "Open" << "<u>O</u>pen (O)" << "&Open (O)";
        QTest::newRow("translated prefix") << "(&O) Open" << alt('O') << "Open" << "(<u>O</u>) Open" << "(&O) Open";
        QTest::newRow("bracket in the middle") << "Save (&S) file" << alt('S') << "Save (S) file" << "<u>S</u>ave (S) file"
                                               << "&Save (S) file";
        // Without "&" the bracketed O is no request for Alt+O, yet it is still dropped from the
        // plain text.
        QTest::newRow("Chinese without marker") << QStringLiteral("打开(O)") << QKeySequence(QStringLiteral("Alt+打"))
                                                << QStringLiteral("打开") << QStringLiteral("<u>打</u>开(O)")
                                                << QStringLiteral("&打开(O)");
        // With no character after it, the "&" marks nothing and S is taken from the start of the
        // word.
        QTest::newRow("lone ampersand at the end") << "Save&" << alt('S') << "Save&" << "<u>S</u>ave&" << "&Save";
        QTest::newRow("punctuation only") << "...!?" << QKeySequence() << "...!?" << QString() << "...!?";
        QTest::newRow("empty") << "" << QKeySequence() << "" << QString() << "";
    }

    void labels()
    {
        QFETCH(QString, label);
        QFETCH(QKeySequence, sequence);
        QFETCH(QString, plain);
        QFETCH(QString, underlined);
        QFETCH(QString, mnemonicLabel);

        QObject *m = mnemonic(0);
        QSignalSpy sequenceChanged(m, SIGNAL(sequenceChanged()));
        QSignalSpy richTextLabelChanged(m, SIGNAL(richTextLabelChanged()));
        m->setProperty("label", label);
        QCOMPARE(sequenceOf(m), sequence);
        // The control starts without a sequence, so a label that yields none causes no change to
        // announce.
        QCOMPARE(sequenceChanged.count(), sequence.isEmpty() ? 0 : 1);
        QCOMPARE(m->property("richTextLabel").toString(), plain);
        QCOMPARE(m->property("mnemonicLabel").toString(), mnemonicLabel);
        // The control's own text follows richTextLabel, both at rest and under Alt.
        QCOMPARE(control(0)->property("text").toString(), plain);

        // Holding Alt in the window shows the underline; releasing it hides it again.
        richTextLabelChanged.clear();
        QTest::keyPress(m_window, Qt::Key_Alt, Qt::AltModifier);
        if (underlined.isEmpty()) {
            QCOMPARE(richTextLabelChanged.count(), 0);
            QCOMPARE(m->property("active").toBool(), false);
        } else {
            QCOMPARE(m->property("richTextLabel").toString(), underlined);
            QCOMPARE(control(0)->property("text").toString(), underlined);
            QCOMPARE(m->property("active").toBool(), true);
        }
        QTest::keyRelease(m_window, Qt::Key_Alt);
        QCOMPARE(m->property("richTextLabel").toString(), plain);
        QCOMPARE(m->property("active").toBool(), false);
    }

    void veryLongLabel()
    {
        QObject *m = mnemonic(0);
        // 5000 pieces of four characters and a final "&" make 20001 characters, with a marker on
        // each y and one at the very end that has nothing to mark.
        const QString label = QString(QStringLiteral("x&y ")).repeated(5000) + QStringLiteral("&");
        m->setProperty("label", label);
        // The marked y wins although x comes first in the label.
        QCOMPARE(sequenceOf(m), alt('Y'));
        QVERIFY(m->property("richTextLabel").toString().startsWith(QStringLiteral("xy xy ")));
    }

    void contests_data()
    {
        // Each control: label and control type, in the order they are written.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<QKeySequence>>("expected");

        QTest::newRow("equal weights: first keeps it") << QStringList{"File", "File"} << QList<int>{SecondaryControl, SecondaryControl}
                                                      << QList<QKeySequence>{alt('F'), alt('I')};
        QTest::newRow("dialog button first") << QStringList{"File", "File"} << QList<int>{DialogButton, SecondaryControl}
                                             << QList<QKeySequence>{alt('F'), alt('I')};
        // Control 0 first gets F, being alone; then the dialog button claims F and control 0 has
        // to fall back to I.
        QTest::newRow("dialog button last steals") << QStringList{"File", "File"} << QList<int>{SecondaryControl, DialogButton}
                                                   << QList<QKeySequence>{alt('I'), alt('F')};
        // "&Save" weighs 250: it beats an action element's "Save" (50 + 101) and loses to a
        // menu item's (250 + 101), and each loser chooses again down the chain.
        QTest::newRow("chain of steals") << QStringList{"Save", "&Save", "Save"} << QList<int>{ActionElement, SecondaryControl, MenuItem}
                                         << QList<QKeySequence>{alt('V'), alt('A'), alt('S')};
        QTest::newRow("form label loses to wanted") << QStringList{"&Save", "Save"} << QList<int>{SecondaryControl, FormLabel}
                                                    << QList<QKeySequence>{alt('S'), alt('A')};
        // Three controls share two letters, so the lightest one ends up with an empty sequence.
        QTest::newRow("no character left") << QStringList{"ab", "ab", "ab"} << QList<int>{MenuItem, MenuItem, SecondaryControl}
                                           << QList<QKeySequence>{alt('A'), alt('B'), QKeySequence()};
    }

    void contests()
    {
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, types);
        QFETCH(QList<QKeySequence>, expected);

        for (int i = 0; i < labels.size(); ++i) {
            // The type goes first because a later change of type does not reopen a contest, as
            // controlTypeCountsInLaterContests() shows; the label must be weighed with its final
            // type.
            mnemonic(i)->setProperty("controlType", types.at(i));
            mnemonic(i)->setProperty("label", labels.at(i));
        }
        // Compared only after the last label is set, since a later control can still take a letter
        // from an earlier one.
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(sequenceOf(mnemonic(i)), expected.at(i));
        }
    }

    void losingTheSequenceIsAnnounced()
    {
        QObject *light = mnemonic(0);
        QObject *heavy = mnemonic(1);
        // A label of one character leaves no second choice once x is lost.
        light->setProperty("label", "x");
        // Created after the label is set, so the single signal counted below is the loss and not
        // the gain.
        QSignalSpy lightChanged(light, SIGNAL(sequenceChanged()));
        heavy->setProperty("controlType", DialogButton);
        heavy->setProperty("label", "x");
        QCOMPARE(sequenceOf(heavy), alt('X'));
        QCOMPARE(sequenceOf(light), QKeySequence());
        QCOMPARE(lightChanged.count(), 1);

        // Nothing is left to underline for the loser.
        QTest::keyPress(m_window, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(light->property("richTextLabel").toString(), QStringLiteral("x"));
        QCOMPARE(light->property("active").toBool(), false);
        QCOMPARE(heavy->property("richTextLabel").toString(), QStringLiteral("<u>x</u>"));
        QTest::keyRelease(m_window, Qt::Key_Alt);
    }

    void disabled()
    {
        QObject *m = mnemonic(0);
        m->setProperty("label", "&Open");
        QCOMPARE(sequenceOf(m), alt('O'));
        QSignalSpy sequenceChanged(m, SIGNAL(sequenceChanged()));
        QSignalSpy enabledChanged(m, SIGNAL(enabledChanged()));
        m->setProperty("enabled", false);
        QCOMPARE(enabledChanged.count(), 1);
        QCOMPARE(sequenceOf(m), QKeySequence());
        QCOMPARE(sequenceChanged.count(), 1);
        QCOMPARE(m->property("richTextLabel").toString(), QStringLiteral("Open"));
        QCOMPARE(m->property("mnemonicLabel").toString(), QStringLiteral("Open"));

        // Freed for others, and taken back on enabling when nobody heavier holds it.
        mnemonic(1)->setProperty("label", "Other");
        QCOMPARE(sequenceOf(mnemonic(1)), alt('O'));
        m->setProperty("enabled", true);
        QCOMPARE(sequenceOf(m), alt('O'));
        // The marked O of "&Open" outweighs the unmarked first letter of "Other", which moves on
        // to T.
        QCOMPARE(sequenceOf(mnemonic(1)), alt('T'));
    }

    // A handler of the sequence already reads the labels that go with it.
    void signalsFollowTheState_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("mnemonicLabel");
        QTest::newRow("new label") << QByteArray("label") << QVariant(QStringLiteral("&Save")) << "&Save";
        QTest::newRow("disabled") << QByteArray("enabled") << QVariant(false) << "Open";
    }
    void signalsFollowTheState()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QString, mnemonicLabel);
        QObject *m = mnemonic(0);
        m->setProperty("label", "&Open");
        QStringList seen;
        connect(m, SIGNAL(sequenceChanged()), this, SLOT(recordLabels()));
        // Set after "&Open" has taken its sequence, so that just the change under test is
        // recorded.
        m_seen = &seen;
        m->setProperty(property.constData(), value);
        // Cleared before the local list goes out of scope.
        m_seen = nullptr;
        disconnect(m, SIGNAL(sequenceChanged()), this, SLOT(recordLabels()));
        // Comparing whole lists also proves that the signal came exactly once.
        QCOMPARE(seen, QStringList{mnemonicLabel});
    }

    void destroyedHolderFreesItsSequence()
    {
        mnemonic(0)->setProperty("label", "File");
        mnemonic(1)->setProperty("label", "File");
        QCOMPARE(sequenceOf(mnemonic(1)), alt('I'));
        // Deletes the attached object along with its control, so control(0) and mnemonic(0) must
        // not be used after this.
        delete control(0);
        // A heavier newcomer takes "F" without touching the dead holder; the freed sequence is available.
        mnemonic(2)->setProperty("controlType", DialogButton);
        mnemonic(2)->setProperty("label", "Fi");
        QCOMPARE(sequenceOf(mnemonic(2)), alt('F'));
        // A freed letter is not handed out again by itself: control 1 stays on I.
        QCOMPARE(sequenceOf(mnemonic(1)), alt('I'));
    }

    void controlTypeCountsInLaterContests()
    {
        QObject *first = mnemonic(0);
        first->setProperty("label", "Go");
        QSignalSpy sequenceChanged(first, SIGNAL(sequenceChanged()));
        QSignalSpy typeChanged(first, SIGNAL(controlTypeChanged()));
        // The control already has this type, so nothing is announced.
        first->setProperty("controlType", SecondaryControl);
        QCOMPARE(typeChanged.count(), 0);
        first->setProperty("controlType", MenuItem);
        QCOMPARE(typeChanged.count(), 1);
        QCOMPARE(sequenceChanged.count(), 0);
        // Now heavier than a dialog button's lighter label: "Go" 250 + 101 against 300 + 51.
        mnemonic(1)->setProperty("controlType", DialogButton);
        mnemonic(1)->setProperty("label", "xG");
        QCOMPARE(sequenceOf(first), alt('G'));
    }

    void activeFromOutside()
    {
        QObject *m = mnemonic(0);
        m->setProperty("label", "File");
        QSignalSpy activeChanged(m, SIGNAL(activeChanged()));
        // It is inactive already, so this assignment must not emit.
        m->setProperty("active", false);
        QCOMPARE(activeChanged.count(), 0);

        m->setProperty("active", true);
        QCOMPARE(activeChanged.count(), 1);
        QCOMPARE(m->property("richTextLabel").toString(), QStringLiteral("<u>F</u>ile"));
        // Held from outside, Alt no longer hides it.
        QTest::keyPress(m_window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(m_window, Qt::Key_Alt);
        QCOMPARE(m->property("richTextLabel").toString(), QStringLiteral("<u>F</u>ile"));
        QCOMPARE(m->property("active").toBool(), true);

        // Clearing the property gives control back to the Alt key, as the next press shows.
        m->setProperty("active", false);
        QCOMPARE(m->property("richTextLabel").toString(), QStringLiteral("File"));
        QTest::keyPress(m_window, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(m->property("richTextLabel").toString(), QStringLiteral("<u>F</u>ile"));
        QTest::keyRelease(m_window, Qt::Key_Alt);
    }

    void followsTheWindow()
    {
        QObject *m = mnemonic(0);
        m->setProperty("label", "File");
        QQuickView other;
        other.resize(100, 100);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Changes the visual parent, and with it the window whose Alt key counts, but not the
        // QObject parent that control() searches through.
        control(0)->setParentItem(other.contentItem());

        QTest::keyPress(m_window, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(m->property("active").toBool(), false);
        QTest::keyRelease(m_window, Qt::Key_Alt);
        QTest::keyPress(&other, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(m->property("active").toBool(), true);

        // Moved back while Alt is held: the window it lands in still hides the underline on release.
        control(0)->setParentItem(m_window->contentItem());
        QTest::keyRelease(m_window, Qt::Key_Alt);
        QCOMPARE(m->property("active").toBool(), false);
        QCOMPARE(m->property("richTextLabel").toString(), QStringLiteral("File"));
        // The window the control has left must no longer affect it.
        QTest::keyPress(&other, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(m->property("active").toBool(), false);
        QTest::keyRelease(&other, Qt::Key_Alt);
    }
};

// Also creates the application object that the windows need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMnemonicAttached)
#include "tst_mnemonicattached.moc"
