// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The default style's shipped schemes, read back through the attached Theme of real items: every
// text colour of every colour set against both of the set's backgrounds, computed as WCAG
// contrast here, and a change of scheme or accent re-colouring items that already exist.
#include <appearance.h>
#include <platformtheme.h>
#include <testpackage.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

using Lumorana::Appearance;

namespace
{
qreal channel(qreal c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG 2 relative luminance of an opaque colour.
qreal luminance(const QColor &color)
{
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// A colour with alpha seen over the background it is drawn on.
QColor over(const QColor &top, const QColor &bottom)
{
    const qreal a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a), top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a));
}

qreal contrast(const QColor &foreground, const QColor &background)
{
    const qreal a = luminance(over(foreground, background)) + 0.05;
    const qreal b = luminance(background) + 0.05;
    return a > b ? a / b : b / a;
}

const char *const colorSets[] = {"View", "Window", "Button", "Selection", "Tooltip", "Complementary", "Header"};

// What must read on each background of a set, and how well.
const struct {
    const char *foreground;
    qreal minimum;
} textRoles[] = {
    {"textColor", 4.5}, // body text
    {"linkColor", 4.5},
    {"visitedLinkColor", 4.5},
    {"negativeTextColor", 4.5},
    {"neutralTextColor", 4.5},
    {"positiveTextColor", 4.5},
    {"disabledTextColor", 3.0}, // disabled text and placeholders
};
const char *const backgrounds[] = {"backgroundColor", "alternateBackgroundColor"};
// Edges drawn in these colours: focus rings, hover borders.
const char *const boundaryRoles[] = {"focusColor", "hoverColor"};
}

class TestContrast : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    QScopedPointer<QObject> m_root;

    // The attached Theme of the item showing colour set set.
    QObject *theme(const QByteArray &set)
    {
        QObject *item = m_root->findChild<QObject *>(QString::fromLatin1(set));
        return item ? qmlAttachedPropertiesObject<Lumorana::PlatformTheme>(item, false) : nullptr;
    }

    QColor color(const QByteArray &set, const char *role)
    {
        return theme(set)->property(role).value<QColor>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(LumoranaTest::importPath());
        QByteArray source = "import QtQuick 2.15\nimport org.zeq.lumorana 2.21 as Lumo\nItem {\n";
        for (const char *set : colorSets) {
            source += QByteArray(" Item { objectName: \"") + set + "\"; Lumo.Theme.colorSet: Lumo.Theme." + set
                + "; Lumo.Theme.inherit: false }\n";
        }
        source += "}\n";
        QQmlComponent component(&m_engine);
        component.setData(source, QUrl(QStringLiteral("sets.qml")));
        m_root.reset(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
        QVERIFY(theme("Header"));
    }

    // Appearance and the definitions' dark scheme come with 2.21; 2.20 does not see them.
    void moduleVersion_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("Appearance") << QByteArray("QtObject { property int scheme: Lumo.Appearance.Dark }");
        QTest::newRow("darkScheme") << QByteArray("Lumo.BasicThemeDefinition { darkScheme: Lumo.BasicThemeDefinition {} }");
        QTest::newRow("a colour set's link") << QByteArray("Lumo.BasicThemeDefinition { viewLinkColor: \"red\" }");
    }

    void moduleVersion()
    {
        QFETCH(QByteArray, body);
        auto load = [this, &body](int minor, QQmlComponent &component) {
            component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2." + QByteArray::number(minor) + " as Lumo\n" + body,
                              QUrl(QStringLiteral("version.qml")));
        };
        QQmlComponent current(&m_engine);
        load(21, current);
        QScopedPointer<QObject> object(current.create());
        QVERIFY2(object, qPrintable(current.errorString()));
        const bool readsScheme = object->property("scheme").isValid();
        if (readsScheme) {
            QCOMPARE(object->property("scheme").toInt(), int(Appearance::Dark));
        }

        QQmlComponent older(&m_engine);
        load(20, older);
        // A property the older module lacks does not compile; a type it lacks is undefined.
        if (!readsScheme) {
            QVERIFY(older.isError());
            return;
        }
        QVERIFY2(older.isReady(), qPrintable(older.errorString()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("TypeError: Cannot read property 'Dark' of undefined")));
        QScopedPointer<QObject> old(older.create());
        QVERIFY(old);
        QCOMPARE(old->property("scheme").toInt(), 0);
    }

    void cleanup()
    {
        Appearance::self()->setColorScheme(Appearance::System);
        Appearance::self()->resetAccentColor();
    }

    void readable_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QByteArray>("set");
        QTest::addColumn<QByteArray>("foreground");
        QTest::addColumn<QByteArray>("background");
        QTest::addColumn<qreal>("minimum");
        for (const auto scheme : {Appearance::Light, Appearance::Dark}) {
            const char *schemeName = scheme == Appearance::Light ? "light" : "dark";
            for (const char *set : colorSets) {
                for (const auto &text : textRoles) {
                    for (const char *background : backgrounds) {
                        QTest::addRow("%s %s %s on %s", schemeName, set, text.foreground, background)
                            << int(scheme) << QByteArray(set) << QByteArray(text.foreground) << QByteArray(background) << text.minimum;
                    }
                }
                for (const char *boundary : boundaryRoles) {
                    QTest::addRow("%s %s %s edge", schemeName, set, boundary)
                        << int(scheme) << QByteArray(set) << QByteArray(boundary) << QByteArray("backgroundColor") << 3.0;
                }
                QTest::addRow("%s %s highlighted text", schemeName, set)
                    << int(scheme) << QByteArray(set) << QByteArray("highlightedTextColor") << QByteArray("highlightColor") << 4.5;
            }
        }
    }

    void readable()
    {
        QFETCH(int, scheme);
        QFETCH(QByteArray, set);
        QFETCH(QByteArray, foreground);
        QFETCH(QByteArray, background);
        QFETCH(qreal, minimum);
        Appearance::self()->setColorScheme(Appearance::ColorScheme(scheme));
        const QColor fore = color(set, foreground);
        const QColor back = color(set, background);
        QVERIFY(fore.isValid() && back.isValid());
        const qreal ratio = contrast(fore, back);
        QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 on %2: %3:1, under %4:1")
                                                  .arg(fore.name(QColor::HexArgb), back.name(), QString::number(ratio, 'f', 2), QString::number(minimum))));
    }

    // Existing items change with the choice at once, and back.
    void schemeChangeRecoloursExistingItems()
    {
        Appearance *appearance = Appearance::self();
        appearance->setColorScheme(Appearance::Light);
        const QColor light = color("View", "backgroundColor");
        appearance->setColorScheme(Appearance::Dark);
        QVERIFY(appearance->isDark());
        const QColor dark = color("View", "backgroundColor");
        QVERIFY(luminance(light) > 0.5);
        QVERIFY(luminance(dark) < 0.05);
        appearance->setColorScheme(Appearance::Light);
        QCOMPARE(color("View", "backgroundColor"), light);
    }

    // The accent takes the place of the scheme's highlight, focus and hover colours in every set,
    // with readable text on it; an invalid colour gives the scheme's own back.
    void accentReachesEverySet_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::newRow("dark purple") << QColor(0x6a, 0x1b, 0x9a);
        QTest::newRow("light yellow") << QColor(0xff, 0xe0, 0x82);
    }

    void accentReachesEverySet()
    {
        QFETCH(QColor, accent);
        Appearance *appearance = Appearance::self();
        appearance->setColorScheme(Appearance::Light);
        const QColor own = color("Window", "highlightColor");
        appearance->setAccentColor(accent);
        for (const char *set : colorSets) {
            QCOMPARE(color(set, "highlightColor"), accent);
            QCOMPARE(color(set, "focusColor"), accent);
            QVERIFY(contrast(color(set, "highlightedTextColor"), accent) >= 4.5);
        }
        QCOMPARE(color("Selection", "backgroundColor"), accent);
        QVERIFY(contrast(color("Selection", "textColor"), accent) >= 4.5);
        appearance->resetAccentColor();
        QCOMPARE(color("Window", "highlightColor"), own);
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
