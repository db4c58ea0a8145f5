// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <messagecatcher.h>
#include <units.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cmath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <testpackage.h>

using Lumorana::Units;

// Checks the measures that user interfaces are laid out with: where their defaults come from, when
// they follow the application font or the system, and when they notify. Most tests create their
// own Units object, then change the font of the whole application and compare the result with a
// value computed from the same font. Because font and style hints are shared by the process,
// whatever a test changes has to be put back. The later tests cover deprecation warnings and use
// from QML.
class TestUnits : public QObject
{
    Q_OBJECT

    QFont m_originalFont;

private Q_SLOTS:
    void initTestCase()
    {
        // Taken once before the first test, so it is the untouched font that the tests start from.
        m_originalFont = QGuiApplication::font();
    }

    void cleanup()
    {
        // Runs after each test function and each data row, even a failed one, so a changed font
        // does not leak into the next.
        QGuiApplication::setFont(m_originalFont);
    }

    void defaultsFollowTheFont()
    {
        QFont font = m_originalFont;
        font.setPixelSize(23);
        QGuiApplication::setFont(font);

        Units units;
        // The height is cut to a whole number, not rounded.
        const int grid = int(QFontMetricsF(font).height());
        QCOMPARE(units.gridUnit(), grid);
        // The integer division comes first and the other spacings build on its result. For a grid
        // of 30 the small spacing is 7, the medium one 7 * 1.5 = 10.5, rounded to 11, and the
        // large one 14, not 15.
        QCOMPARE(units.smallSpacing(), grid / 4);
        QCOMPARE(units.mediumSpacing(), int(std::round(grid / 4 * 1.5)));
        QCOMPARE(units.largeSpacing(), grid / 4 * 2);
        QCOMPARE(units.veryLongDuration(), 400);
        QCOMPARE(units.longDuration(), 200);
        QCOMPARE(units.shortDuration(), 100);
        QCOMPARE(units.veryShortDuration(), 50);
        QCOMPARE(units.humanMoment(), 2000);
        QCOMPARE(units.toolTipDelay(), 700);
        QCOMPARE(units.maximumInteger(), 2147483647);
        // The icon sizes belong to the units object and are deleted with it, so a pointer to them
        // must not be kept longer.
        QCOMPARE(units.iconSizes()->parent(), &units);
        QCOMPARE(units.iconSizes()->small(), 16);
        QCOMPARE(units.iconSizes()->smallMedium(), 22);
        QCOMPARE(units.iconSizes()->medium(), 32);
        QCOMPARE(units.iconSizes()->large(), 48);
        QCOMPARE(units.iconSizes()->huge(), 64);
        QCOMPARE(units.iconSizes()->enormous(), 128);
        // The label size is the grid unit taken down to a standard icon size: a grid of 27 gives
        // 22.
        QCOMPARE(units.iconSizes()->sizeForLabels(), units.iconSizes()->roundedIconSize(grid));
    }

    void fontChangeEmitsEvenWhenEqual()
    {
        Units units;
        QSignalSpy grid(&units, &Units::gridUnitChanged);
        QSignalSpy small(&units, &Units::smallSpacingChanged);
        QSignalSpy medium(&units, &Units::mediumSpacingChanged);
        QSignalSpy large(&units, &Units::largeSpacingChanged);
        QSignalSpy labels(units.iconSizes(), &Lumorana::IconSizes::sizeForLabelsChanged);

        // Same height, different family attribute: a change for the application, not the metrics.
        QFont font = m_originalFont;
        // Toggling gives a font that differs from the current one whatever that is; setting an
        // equal font might not be reported as a change.
        font.setItalic(!font.italic());
        QGuiApplication::setFont(font);

        // The signals follow the font change itself and are not held back when a measure keeps its
        // value, so a handler cannot take one as proof of a new number.
        QCOMPARE(grid.count(), 1);
        QCOMPARE(small.count(), 1);
        QCOMPARE(medium.count(), 1);
        QCOMPARE(large.count(), 1);
        QCOMPARE(labels.count(), 1);
    }

    // A handler of the first signal already reads every new measure.
    void fontChangeUpdatesEveryMeasureBeforeNotifying()
    {
        Units units;
        QFont font = m_originalFont;
        font.setPixelSize(41);
        const int grid = int(QFontMetricsF(font).height());
        QList<int> seen;
        // Reads the four measures from inside the first signal. If one were updated after that
        // signal, its old value would end up in the list. The call is direct, so the list is
        // filled by the time setFont() returns.
        connect(&units, &Units::gridUnitChanged, this, [&]() {
            seen = {units.gridUnit(), units.smallSpacing(), units.mediumSpacing(), units.largeSpacing()};
        });
        QGuiApplication::setFont(font);
        QCOMPARE(seen, (QList<int>{grid, grid / 4, int(std::round(grid / 4 * 1.5)), grid / 4 * 2}));
    }

    void standardIconSizesAreConstant()
    {
        Units units;
        const QMetaObject *meta = units.iconSizes()->metaObject();
        for (const char *name : {"small", "smallMedium", "medium", "large", "huge", "enormous"}) {
            // An unknown name gives index -1 and an invalid property, which is not constant, so a
            // renamed size fails here as well.
            const QMetaProperty property = meta->property(meta->indexOfProperty(name));
            QVERIFY2(property.isConstant() && !property.hasNotifySignal(), name);
        }
        const QMetaProperty labels = meta->property(meta->indexOfProperty("sizeForLabels"));
        // The label size depends on the font, so unlike the fixed sizes it needs a signal for
        // bindings to refresh.
        QVERIFY(!labels.isConstant() && labels.hasNotifySignal());
    }

    void customUnitsIgnoreFontChanges()
    {
        Units units;
        // Setting one spacing by hand detaches the whole group from the font, which is why the
        // three others are expected to stay put below.
        units.setGridUnit(30);
        const int small = units.smallSpacing();
        const int medium = units.mediumSpacing();
        const int large = units.largeSpacing();
        QSignalSpy labels(units.iconSizes(), &Lumorana::IconSizes::sizeForLabelsChanged);

        QFont font = m_originalFont;
        font.setPixelSize(40);
        QGuiApplication::setFont(font);

        QCOMPARE(units.gridUnit(), 30);
        QCOMPARE(units.smallSpacing(), small);
        QCOMPARE(units.mediumSpacing(), medium);
        QCOMPARE(units.largeSpacing(), large);
        // sizeForLabels still follows the font, though no signal is promised for it.
        QCOMPARE(units.iconSizes()->sizeForLabels(), units.iconSizes()->roundedIconSize(int(QFontMetricsF(font).height())));
        QCOMPARE(labels.count(), 0);
    }

    void setters_data()
    {
        QTest::addColumn<QByteArray>("property");
        // Whether the grid unit still follows the font after this setter ran.
        QTest::addColumn<bool>("followsFont");
        // The first four rows are the measures derived from the font; setting one of them stops
        // the grid unit from following it. Durations and delays have no tie to the font, so
        // setting them leaves that link intact.
        QTest::newRow("gridUnit") << QByteArray("gridUnit") << false;
        QTest::newRow("smallSpacing") << QByteArray("smallSpacing") << false;
        QTest::newRow("mediumSpacing") << QByteArray("mediumSpacing") << false;
        QTest::newRow("largeSpacing") << QByteArray("largeSpacing") << false;
        QTest::newRow("veryLongDuration") << QByteArray("veryLongDuration") << true;
        QTest::newRow("longDuration") << QByteArray("longDuration") << true;
        QTest::newRow("shortDuration") << QByteArray("shortDuration") << true;
        QTest::newRow("veryShortDuration") << QByteArray("veryShortDuration") << true;
        QTest::newRow("humanMoment") << QByteArray("humanMoment") << true;
        QTest::newRow("toolTipDelay") << QByteArray("toolTipDelay") << true;
    }

    void setters()
    {
        QFETCH(QByteArray, property);
        QFETCH(bool, followsFont);
        Units units;
        // Goes through the meta-object, as QML does, so one function can test the setters by name.
        // It also proves that the property is writable and has a signal.
        const QMetaProperty meta = units.metaObject()->property(units.metaObject()->indexOfProperty(property));
        QVERIFY(meta.isValid() && meta.isWritable());
        QSignalSpy spy(&units, meta.notifySignal());
        // Adding to the current value guarantees a real change: a long duration of 200 becomes
        // 207.
        const int value = meta.read(&units).toInt() + 7;
        QVERIFY(meta.write(&units, value));
        QCOMPARE(meta.read(&units).toInt(), value);
        QCOMPARE(spy.count(), 1);
        // Writing the same value again is accepted but must not notify, so the count stays at 1.
        QVERIFY(meta.write(&units, value));
        QCOMPARE(spy.count(), 1);

        // Read after the write, so that in the gridUnit row it is the new value that has to
        // survive the font change.
        const int grid = units.gridUnit();
        QFont font = m_originalFont;
        font.setPixelSize(37);
        QGuiApplication::setFont(font);
        QCOMPARE(units.gridUnit(), followsFont ? int(QFontMetricsF(font).height()) : grid);
    }

    void spacingsAreIndependent()
    {
        Units units;
        const int small = units.smallSpacing();
        // The small spacing is not recalculated from a grid unit set by hand; code that wants them
        // in proportion must set both.
        units.setGridUnit(units.gridUnit() * 3);
        QCOMPARE(units.smallSpacing(), small);
    }

    void roundedIconSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("rounded");
        QTest::newRow("0") << 0 << 0;
        // Sizes below 16 have no standard icon size beneath them and are returned as they are, as
        // are zero and negative ones.
        QTest::newRow("15") << 15 << 15;
        QTest::newRow("16") << 16 << 16;
        // From 16 to 63 the size goes down to the closest of 16, 22, 32 and 48, not to the
        // nearest: 21 becomes 16 although 22 is closer.
        QTest::newRow("21") << 21 << 16;
        QTest::newRow("22") << 22 << 22;
        QTest::newRow("31") << 31 << 22;
        QTest::newRow("32") << 32 << 32;
        QTest::newRow("47") << 47 << 32;
        QTest::newRow("48") << 48 << 48;
        QTest::newRow("63") << 63 << 48;
        QTest::newRow("64") << 64 << 64;
        // From 64 on the size is kept, so 100 does not drop to 64.
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("negative") << -5 << -5;
    }

    void roundedIconSize()
    {
        QFETCH(int, size);
        QFETCH(int, rounded);
        Units units;
        QCOMPARE(units.iconSizes()->roundedIconSize(size), rounded);
    }

    void wheelScrollLinesFollowTheSystemUntilSet()
    {
        Units units;
        QSignalSpy spy(&units, &Units::wheelScrollLinesChanged);
        QStyleHints *hints = QGuiApplication::styleHints();
        const int original = hints->wheelScrollLines();

        // Counted from the current setting so that each call is a real change on any machine.
        hints->setWheelScrollLines(original + 1);
        QCOMPARE(units.wheelScrollLines(), original + 1);
        hints->setWheelScrollLines(original + 2);
        QCOMPARE(units.wheelScrollLines(), original + 2);
        QCOMPARE(spy.count(), 2);

        units.setWheelScrollLines(50);
        // The third signal comes from the setter. From here on the object has its own value, and
        // changes of the system setting neither alter it nor notify.
        QCOMPARE(spy.count(), 3);
        hints->setWheelScrollLines(original + 3);
        hints->setWheelScrollLines(original + 4);
        QCOMPARE(units.wheelScrollLines(), 50);
        QCOMPARE(spy.count(), 3);
        // The hints belong to the application and cleanup() restores just the font, so the old
        // value has to be put back here.
        hints->setWheelScrollLines(original);
    }

    void devicePixelRatio()
    {
        Units units;
        QFont font = m_originalFont;
        font.setPointSizeF(12);
        QGuiApplication::setFont(font);
        // Stays at 1 even with a font of another size; the call also logs a deprecation warning,
        // which matters to the next test.
        QCOMPARE(units.devicePixelRatio(), 1.0);
    }

    void deprecationIsRateLimited()
    {
        Units units;
        // Let any report of an earlier test age past the one-second window.
        QTest::qWait(1100);
        LumoranaTest::MessageCatcher catcher;
        // Of these ten calls the first is reported at once and the other nine are just counted.
        for (int i = 0; i < 10; ++i) {
            units.devicePixelRatio();
        }
        QCOMPARE(catcher.warnings(),
                 QStringList{"Units.devicePixelRatio is deprecated (since 5.86): This returns 1 when using Qt HiDPI scaling."});
        catcher.clear();
        // Past the window the next call is reported again, followed by the number held back
        // before: 10 - 1 = 9.
        QTest::qWait(1100);
        units.devicePixelRatio();
        QCOMPARE(catcher.warnings(),
                 (QStringList{"Units.devicePixelRatio is deprecated (since 5.86): This returns 1 when using Qt HiDPI scaling.",
                              "Previous message repeats 9 times."}));

        // Keys are limited independently.
        catcher.clear();
        // Reported at once although the other property was reported a moment ago. Its own last use
        // in an earlier test lies behind the two waits above. With nothing logged, value(0) gives
        // an empty string and the comparison fails.
        units.wheelScrollLines();
        QCOMPARE(catcher.warnings().value(0), QStringLiteral("Units.wheelScrollLines is deprecated (since 5.86): Use Qt.styleHints.wheelScrollLines instead"));
    }

    void fontMetricsObject()
    {
        Units detached;
        // This object was created outside a QML engine and has nothing to build the metrics object
        // with, so callers in C++ must expect null.
        QVERIFY(!detached.fontMetrics());

        // Declared ahead of the engine so that it outlives it.
        LumoranaTest::PackageDir package;
        QVERIFY(package.isValid());
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.0\n"
                          "QtObject { property var metrics: Units.fontMetrics\n"
                          "  property int rounded: Units.fontMetrics.roundedIconSize(40) }",
                          QUrl(QStringLiteral("metrics.qml")));
        // Has to be set before the object is created, since the binding runs during creation. The
        // test also fails if this warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("roundedIconSize is deprecated, use Units.iconSizes.roundedIconSize instead"));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The deprecated method gives the same result as the one on the icon sizes: 40 goes down
        // to 32.
        QCOMPARE(object->property("rounded").toInt(), 32);
        auto metrics = qvariant_cast<QObject *>(object->property("metrics"));
        QVERIFY(metrics);
        QVERIFY(metrics->inherits("QQuickFontMetrics"));
        // The units object owns the metrics, so they live as long as it does.
        QVERIFY(qobject_cast<Units *>(metrics->parent()));
    }
};

QTEST_MAIN(TestUnits)
#include "tst_units.moc"
