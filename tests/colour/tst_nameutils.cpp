// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "avatargroup.h"
#include "nameutils.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>

// Checks name-to-initials conversion, its unsuitability test, the colours derived from names, and
// the change signals of AvatarGroup. Qt Test runs each slot whose name ends in _data first and
// then repeats the matching test once per row, so tables and checks meet only through the column
// names. The colour tests depend on the Qt Quick style, which is fixed for the whole process:
// under Material the default palette tests skip themselves, under another style materialPalette()
// does. Both palettes are therefore covered only by running the binary once per style.
class TestNameUtils : public QObject
{
    Q_OBJECT

    // The colours that three hundred different names are given.
    static QSet<QRgb> coloursOfManyNames()
    {
        QSet<QRgb> seen;
        // "Person 0" to "Person 299" are fixed inputs, so the set is the same on each run. Storing
        // rgb() rather than QColor makes equal colours collapse to one entry, whatever form QColor
        // keeps them in.
        for (int i = 0; i < 300; ++i) {
            seen.insert(NameUtils::colorsFromString(QStringLiteral("Person %1").arg(i)).rgb());
        }
        return seen;
    }

private Q_SLOTS:
    // Initials come from the first and the last word, so "blue river stone" gives "BS" and drops
    // "river". A single word gives one letter, and input with no letters left after trimming gives
    // an empty string.
    void initials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("one word") << "tiger" << "T";
        QTest::newRow("spaces around and between") << "  green   tea  " << "GT";
        QTest::newRow("three words") << "blue river stone" << "BS";
        QTest::newRow("channel") << "#channel" << "C";
        QTest::newRow("handle with accent") << QStringLiteral("@\u00e9chelle") << "E";
        // Accents are dropped whether they are part of the character, as here, or follow it as a
        // separate combining mark, as in the next row.
        QTest::newRow("accented words") << QStringLiteral("\u00c9mile Zol\u00e0") << "EZ";
        QTest::newRow("decomposed tilde") << QStringLiteral("n\u0303and\u00fa") << "N";
        QTest::newRow("cyrillic") << QStringLiteral("\u0438\u0432\u0430\u043d \u043f\u0435\u0442\u0440\u043e\u0432")
                                  << QStringLiteral("\u0418\u041f");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only spaces") << "    " << "";
        QTest::newRow("only a prefix") << "@" << "";
        QTest::newRow("han") << QStringLiteral("\u738b\u5c0f\u660e") << QStringLiteral("\u738b");
        QTest::newRow("han after a space") << QStringLiteral(" \u738b\u5c0f\u660e") << QStringLiteral("\u738b");
        // Taken whole: a character beyond the basic plane is two UTF-16 units.
        QTest::newRow("han extension B") << QStringLiteral("\U00020000\u5c0f") << QStringLiteral("\U00020000");
        // The first syllable, not the first jamo of its decomposition.
        QTest::newRow("hangul") << QStringLiteral("\uae40\ucca0\uc218") << QStringLiteral("\uae40");
        // A Han character anywhere decides; the first character is then kept as it is.
        QTest::newRow("latin with han") << QStringLiteral("li \u674e") << "l";
        QTest::newRow("emoji") << QStringLiteral("\U0001F600 smile") << QStringLiteral("\U0001F600S");
        QTest::newRow("emoji alone") << QStringLiteral("\U0001F98A") << QStringLiteral("\U0001F98A");
        QTest::newRow("only combining marks") << QStringLiteral("\u0301\u0301") << QStringLiteral("\u0301");
    }
    void initials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(NameUtils::initialsFromString(name), initials);
    }

    // A name that reads as a number is unsuitable, including "3.5" and "1e5", while digits among
    // letters are fine. Latin, Cyrillic, Han, Hangul and emoji pass; for Greek, kana and Hebrew
    // the answer is true, and "latin with greek" shows that one such character is enough.
    void unsuitable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unsuitable");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("integer") << "42" << true;
        QTest::newRow("decimal") << "3.5" << true;
        QTest::newRow("exponent") << "1e5" << true;
        QTest::newRow("latin") << "Alice Liddell" << false;
        QTest::newRow("digits inside") << "R2D2" << false;
        QTest::newRow("decomposed latin") << QStringLiteral("Zoe\u0308") << false;
        QTest::newRow("greek") << QStringLiteral("\u0391\u03bb\u03ad\u03be\u03b1\u03bd\u03b4\u03c1\u03bf\u03c2") << true;
        QTest::newRow("hiragana") << QStringLiteral("\u3055\u304f\u3089") << true;
        QTest::newRow("katakana") << QStringLiteral("\u30b5\u30af\u30e9") << true;
        QTest::newRow("hebrew") << QStringLiteral("\u05e2\u05d1\u05e8\u05d9\u05ea") << true;
        QTest::newRow("latin with greek") << QStringLiteral("Alpha \u03b1") << true;
        QTest::newRow("cyrillic") << QStringLiteral("\u0418\u0432\u0430\u043d") << false;
        QTest::newRow("chinese") << QStringLiteral("\u738b\u5c0f\u660e") << false;
        QTest::newRow("korean") << QStringLiteral("\uae40\ucca0\uc218") << false;
        QTest::newRow("emoji") << QStringLiteral("\U0001F600") << false;
    }
    void unsuitable()
    {
        QFETCH(QString, name);
        QFETCH(bool, unsuitable);
        QCOMPARE(NameUtils::isStringUnsuitableForInitials(name), unsuitable);
    }

    void defaultPalette_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        // The string hash with seed 0 is h = 31 * h + unit over the UTF-16 units; index h mod 11.
        QTest::newRow("Alice") << "Alice" << QColor("#e8cb2d");
        // Ten units take h past 32 bits. With wrapping at 2^32 it ends at 780625165, and 780625165
        // mod 11 is 1. "Alice" stays small: h is 63350368, index 4.
        QTest::newRow("Bob Marley") << "Bob Marley" << QColor("#e93d58");
        QTest::newRow("han") << QStringLiteral("\u738b\u5c0f\u660e") << QColor("#e9643a");
        // No unit is added, so h stays 0 and the first index is used.
        QTest::newRow("empty") << "" << QColor("#e93a9a");
    }
    void defaultPalette()
    {
        if (QQuickStyle::name() == QLatin1String("Material")) {
            QSKIP("The default palette is not used with the Material style");
        }
        QFETCH(QString, name);
        QFETCH(QColor, color);
        QCOMPARE(NameUtils::colorsFromString(name), color);
        // Asking again must give the same colour: the result may depend on nothing but the name.
        QCOMPARE(NameUtils::colorsFromString(name), color);
    }

    void defaultPaletteRange()
    {
        if (QQuickStyle::name() == QLatin1String("Material")) {
            QSKIP("The default palette is not used with the Material style");
        }
        const QSet<QRgb> seen = coloursOfManyNames();
        // Eleven of the twelve colours: the last one is never chosen.
        QCOMPARE(seen.size(), 11);
        QVERIFY(!seen.contains(QColor("#926ee4").rgb()));
    }

    void materialPalette()
    {
        if (QQuickStyle::name() != QLatin1String("Material")) {
            QSKIP("Runs in its own process with the Material style");
        }
        QCOMPARE(NameUtils::colorsFromString(QStringLiteral("Alice")), QColor("#ffc107"));
        QCOMPARE(NameUtils::colorsFromString(QStringLiteral("Bob Marley")), QColor("#8bc34a"));
        const QSet<QRgb> seen = coloursOfManyNames();
        // As with the default palette, one colour stays out of reach; the next line names it.
        QCOMPARE(seen.size(), 15);
        QVERIFY(!seen.contains(QColor("#ff5722").rgb()));
    }

    // Both properties hold any QVariant, start out null and have a signal each. A setter announces
    // only a real change, so storing an equal value again leaves the spy's count as it was.
    void avatarGroup()
    {
        AvatarGroup group;
        QObject action;
        QObject other;
        QSignalSpy mainSpy(&group, &AvatarGroup::mainActionChanged);
        QSignalSpy secondarySpy(&group, &AvatarGroup::secondaryActionChanged);
        QVERIFY(group.main().isNull());
        QVERIFY(group.secondary().isNull());

        // setProperty() returns true only for a declared, writable property, so this also proves
        // that QML can assign "main" by name.
        QVERIFY(group.setProperty("main", QVariant::fromValue(&action)));
        QCOMPARE(group.main().value<QObject *>(), &action);
        QCOMPARE(mainSpy.count(), 1);
        QCOMPARE(secondarySpy.count(), 0);
        group.setMain(QVariant::fromValue(&action));
        QCOMPARE(mainSpy.count(), 1);
        group.setMain(QVariant::fromValue(&other));
        QCOMPARE(mainSpy.count(), 2);

        group.setSecondary(QStringLiteral("anything"));
        group.setSecondary(QStringLiteral("anything"));
        QCOMPARE(secondarySpy.count(), 1);
        QCOMPARE(group.property("secondary").toString(), QStringLiteral("anything"));
        // Going back to a null value is a change like any other and is announced.
        group.setSecondary(QVariant());
        QCOMPARE(secondarySpy.count(), 2);
        QCOMPARE(mainSpy.count(), 2);
    }
};

// The class has Q_OBJECT in a .cpp file, so the .moc include below is needed for its meta-object
// code to be compiled in.
QTEST_MAIN(TestNameUtils)
#include "tst_nameutils.moc"
