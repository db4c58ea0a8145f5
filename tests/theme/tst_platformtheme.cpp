// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The theme's native interface: what style implementations and the core rely on.
#include <testpackage.h>

#include <platformtheme.h>
#include <platformthemedata.h>
#include <platformthemeevents.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using Lumorana::PlatformTheme;
using Lumorana::PlatformThemeData;
namespace Events = Lumorana::PlatformThemeEvents;

namespace
{
// Exercises the themes attached to a small chain of items, root, child and grandchild, and checks
// how they share one data record, which changes show at once and which need a turn of the event
// loop, and what remains when themes die in between. This helper creates the attached theme on
// first use, so the order of its calls also sets the order of a record's watchers. The tests
// change a theme through its setters or meta-properties, then compare getters, signal counts and
// the record's owner and watcher list. A count is meaningful only if earlier queued work has been
// drained first.
PlatformTheme *themeOf(QObject *object)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}
}

// Qt Test runs the private slots in declaration order and takes rows from the slot of the same
// name ending in _data. init() and cleanup() run around each row too, so a row starts with new
// items.
class TestPlatformTheme : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    QQmlEngine m_engine;
    QScopedPointer<QQuickItem> m_root;
    // Both raw pointers are owned through the QObject parent chain that starts at m_root. They
    // dangle once the root is reset or a test deletes an item, until init() assigns them again.
    QQuickItem *m_child = nullptr;
    QQuickItem *m_grandChild = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
        // QSignalSpy can record an argument only if its type is registered;
        // colorGroupSetsPaletteGroup reads a ColorGroup back from a spy.
        qRegisterMetaType<PlatformTheme::ColorGroup>();
        qRegisterMetaType<PlatformTheme::ColorSet>();
        m_engine.addImportPath(LumoranaTest::importPath());
        // Loading the module registers the attached type that the lookups below need.
        QQmlComponent component(&m_engine);
        // The URL names no file that is read; it only gives the inline source a name in error
        // messages.
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.16\nQtObject {}", QUrl(QStringLiteral("load.qml")));
        QScopedPointer<QObject> loaded(component.create());
        QVERIFY2(loaded, qPrintable(component.errorString()));
    }

    void init()
    {
        // The parent passed to each constructor becomes both the QObject parent and the parent
        // item, so ownership and the visual chain agree here. Some tests below separate the two on
        // purpose.
        m_root.reset(new QQuickItem);
        m_child = new QQuickItem(m_root.data());
        m_grandChild = new QQuickItem(m_child);
        // Root first, so that each theme finds its owner at once.
        for (QQuickItem *item : {m_root.data(), m_child, m_grandChild}) {
            QVERIFY(themeOf(item));
        }
        // Runs what creating the themes may have queued, so that a test's spies do not count
        // signals from the set-up.
        QCoreApplication::processEvents();
    }

    void cleanup()
    {
        // Deletes what is left of the chain. The turn that follows lets work queued for the dead
        // themes run out here and not in the next test.
        m_root.reset();
        QCoreApplication::processEvents();
    }

    void eventTypesRegisteredAtLoad()
    {
        // The list has to stay in registration order, because the loop wants each type to be lower
        // than the one before it. Two events sharing one type would fail the same comparison.
        const QVector<int> types{Events::DataChangedEvent::type, Events::ColorSetChangedEvent::type,
                                 Events::ColorGroupChangedEvent::type, Events::ColorChangedEvent::type,
                                 Events::FontChangedEvent::type};
        // Dynamic types are handed out downwards from QEvent::MaxUser, in registration order.
        for (int i = 0; i < types.size(); ++i) {
            QVERIFY(types[i] >= QEvent::User && types[i] <= QEvent::MaxUser);
            if (i > 0) {
                QVERIFY2(types[i] < types[i - 1], qPrintable(QString::number(i)));
            }
        }
    }

    // Follows one record through a split. At first the root owns it and all three themes watch it
    // in creation order. setInherit(false) gives the child a record of its own within the call,
    // and the grandchild moves over when the event loop runs, which leaves the lists as root alone
    // and child with grandchild.
    void sharedRecordAndWatchers()
    {
        PlatformTheme *root = themeOf(m_root.data());
        PlatformTheme *child = themeOf(m_child);
        PlatformTheme *grandChild = themeOf(m_grandChild);
        const auto data = root->data();
        QVERIFY(data);
        QCOMPARE(data->owner.data(), root);
        QCOMPARE(child->data(), data);
        QCOMPARE(grandChild->data(), data);
        QCOMPARE(data->watchers.toVector(), (QVector<PlatformTheme *>{root, child, grandChild}));

        child->setInherit(false);
        QVERIFY(child->data() != data);
        QCOMPARE(child->data()->owner.data(), child);
        // In between, the grandchild still watches the old record although its parent item's theme
        // has left it. Code that runs in the same turn as the change can meet this state.
        QCOMPARE(data->watchers.toVector(), (QVector<PlatformTheme *>{root, grandChild}));
        // The grandchild follows its new owner one turn later.
        QCOMPARE(grandChild->data(), data);
        QCoreApplication::processEvents();
        QCOMPARE(grandChild->data(), child->data());
        QCOMPARE(data->watchers.toVector(), (QVector<PlatformTheme *>{root}));
        QCOMPARE(child->data()->watchers.toVector(), (QVector<PlatformTheme *>{child, grandChild}));
    }

    // inherit() being true does not mean that a record is shared. With no item to inherit through,
    // the theme owns its record from the start, so its style setter takes effect at once.
    void themeWithoutAttachee()
    {
        PlatformTheme theme(nullptr);
        QVERIFY(theme.data());
        QCOMPARE(theme.data()->owner.data(), &theme);
        QCOMPARE(theme.colorSet(), PlatformTheme::Window);
        QCOMPARE(theme.colorGroup(), PlatformTheme::Normal);
        QVERIFY(theme.inherit());
        // No style has filled it in: every colour is invalid.
        QVERIFY(!theme.textColor().isValid());
        theme.setTextColor(Qt::red);
        QCOMPARE(theme.textColor(), QColor(Qt::red));
    }

    // Unlike the plain constructor above, the attached-property entry point yields the style's own
    // theme class, already filled with colours.
    void basicThemeWithoutAttachee()
    {
        // Nothing owns a theme made for a null object, so the scoped pointer has to delete it.
        QScopedPointer<PlatformTheme> theme(PlatformTheme::qmlAttachedProperties(nullptr));
        QVERIFY(theme);
        QCOMPARE(theme->metaObject()->className(), "Lumorana::BasicTheme");
        QCOMPARE(theme->textColor(), QColor("#31363b"));
        // The owner's record is refilled within the call: the background is read back without a
        // turn of the event loop. The value equals the default set's text colour, but it is
        // another role of another set.
        theme->setColorSet(PlatformTheme::Complementary);
        QCOMPARE(theme->backgroundColor(), QColor("#31363b"));
    }

    // A colour can come from two sides, the custom setter that QML writes through and the plain
    // setter for styles. While a custom colour is set it wins, in whichever order the two are
    // called.
    void styleSetterYieldsToQml()
    {
        PlatformTheme *root = themeOf(m_root.data());
        root->setCustomLinkColor(QColor("#123456"));
        root->setLinkColor(QColor("#654321"));
        QCOMPARE(root->linkColor(), QColor("#123456"));
        // An invalid colour clears the custom one. The style's colour is then set again, so the
        // test does not depend on whether the first one was kept while the custom colour hid it.
        root->setCustomLinkColor(QColor());
        root->setLinkColor(QColor("#654321"));
        QCOMPARE(root->linkColor(), QColor("#654321"));
        QCOMPARE(themeOf(m_grandChild)->linkColor(), QColor("#654321"));

        // A sharing theme's style setter never reaches the owner's record.
        themeOf(m_child)->setLinkColor(QColor("#111111"));
        QCOMPARE(root->linkColor(), QColor("#654321"));
        QCOMPARE(themeOf(m_child)->linkColor(), QColor("#654321"));
    }

    // Every colour role is a property of its own that QML can set, read back, reset and follow.
    void colourPropertyNotifies_data()
    {
        // The string is both the row's label and the property name looked up in the meta-object,
        // so a misspelt or renamed role fails at the first check of the test.
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("textColor") << QByteArray("textColor");
        QTest::newRow("disabledTextColor") << QByteArray("disabledTextColor");
        QTest::newRow("highlightedTextColor") << QByteArray("highlightedTextColor");
        QTest::newRow("activeTextColor") << QByteArray("activeTextColor");
        QTest::newRow("linkColor") << QByteArray("linkColor");
        QTest::newRow("visitedLinkColor") << QByteArray("visitedLinkColor");
        QTest::newRow("negativeTextColor") << QByteArray("negativeTextColor");
        QTest::newRow("neutralTextColor") << QByteArray("neutralTextColor");
        QTest::newRow("positiveTextColor") << QByteArray("positiveTextColor");
        QTest::newRow("backgroundColor") << QByteArray("backgroundColor");
        QTest::newRow("alternateBackgroundColor") << QByteArray("alternateBackgroundColor");
        QTest::newRow("highlightColor") << QByteArray("highlightColor");
        QTest::newRow("activeBackgroundColor") << QByteArray("activeBackgroundColor");
        QTest::newRow("linkBackgroundColor") << QByteArray("linkBackgroundColor");
        QTest::newRow("visitedLinkBackgroundColor") << QByteArray("visitedLinkBackgroundColor");
        QTest::newRow("negativeBackgroundColor") << QByteArray("negativeBackgroundColor");
        QTest::newRow("neutralBackgroundColor") << QByteArray("neutralBackgroundColor");
        QTest::newRow("positiveBackgroundColor") << QByteArray("positiveBackgroundColor");
        QTest::newRow("focusColor") << QByteArray("focusColor");
        QTest::newRow("hoverColor") << QByteArray("hoverColor");
    }

    // Goes through the meta-object, the way QML does, and checks a write and a reset on the
    // record's owner. The grandchild, which shares the record, has to follow the write as well.
    void colourPropertyNotifies()
    {
        QFETCH(QByteArray, name);
        PlatformTheme *root = themeOf(m_root.data());
        PlatformTheme *grandChild = themeOf(m_grandChild);
        const QMetaObject *meta = root->metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
        QVERIFY(property.isValid());
        QVERIFY(property.isWritable() && property.isResettable() && property.hasNotifySignal());
        // All the colour roles share one notify signal, so a binding to one role is evaluated
        // again when another role changes.
        QCOMPARE(property.notifySignal().name(), QByteArray("colorsChanged"));

        // Read before the write, since the reset at the end has to bring back this very colour.
        const QColor styleColour = property.read(root).value<QColor>();
        const QColor custom(QStringLiteral("#0a1b2c"));
        QSignalSpy rootSpy(root, &PlatformTheme::colorsChanged);
        QSignalSpy childSpy(grandChild, &PlatformTheme::colorsChanged);
        QVERIFY(property.write(root, custom));
        // Colour signals are queued and not sent from the setter, so the macro has to spin the
        // event loop. A plain check of the count here would be too early.
        QTRY_VERIFY(rootSpy.count() > 0);
        QTRY_VERIFY(childSpy.count() > 0);
        QCOMPARE(property.read(root).value<QColor>(), custom);
        QCOMPARE(property.read(grandChild).value<QColor>(), custom);

        // Without the clearing, the signal of the write would satisfy the check for the reset.
        rootSpy.clear();
        QVERIFY(property.reset(root));
        QTRY_VERIFY(rootSpy.count() > 0);
        QCOMPARE(property.read(root).value<QColor>(), styleColour);
    }

    void paletteMapping_data()
    {
        QTest::addColumn<quintptr>("role");
        QTest::addColumn<QList<int>>("paletteRoles");
        QTest::newRow("text") << quintptr(PlatformThemeData::TextColor)
                              << QList<int>{QPalette::Text, QPalette::WindowText, QPalette::ButtonText};
        QTest::newRow("highlighted text") << quintptr(PlatformThemeData::HighlightedTextColor)
                                          << QList<int>{QPalette::HighlightedText};
        QTest::newRow("link") << quintptr(PlatformThemeData::LinkColor) << QList<int>{QPalette::Link};
        QTest::newRow("visited link") << quintptr(PlatformThemeData::VisitedLinkColor) << QList<int>{QPalette::LinkVisited};
        QTest::newRow("background") << quintptr(PlatformThemeData::BackgroundColor)
                                    << QList<int>{QPalette::Window, QPalette::Base, QPalette::Button};
        QTest::newRow("alternate background") << quintptr(PlatformThemeData::AlternateBackgroundColor)
                                              << QList<int>{QPalette::AlternateBase};
        QTest::newRow("highlight") << quintptr(PlatformThemeData::HighlightColor) << QList<int>{QPalette::Highlight};
        // An empty list makes the old colour the expected one for all compared roles: hover and
        // focus colours have no place in a palette and must leave it as it was.
        QTest::newRow("hover: none") << quintptr(PlatformThemeData::HoverColor) << QList<int>{};
        QTest::newRow("focus: none") << quintptr(PlatformThemeData::FocusColor) << QList<int>{};
    }

    // Sets one theme colour and compares the whole palette before and after, so it finds a role
    // that was changed by mistake as well as one that was missed.
    void paletteMapping()
    {
        QFETCH(quintptr, role);
        QFETCH(QList<int>, paletteRoles);
        const QColor marker("#0a0b0c");
        const QPalette before = themeOf(m_child)->palette();
        // Written through the property of the role, as QML does.
        const QMetaObject *meta = &PlatformTheme::staticMetaObject;
        // The role's number is used as an offset from textColor. This holds only while the colour
        // properties are declared without a gap in the order of the PlatformThemeData roles, with
        // TextColor as 0; a property inserted between them shifts the later rows.
        const QMetaProperty property = meta->property(meta->indexOfProperty("textColor") + int(role));
        // The child shares the root's record, yet the custom colour shows in the child's palette
        // at once and stays out of the root's.
        QVERIFY(property.write(themeOf(m_child), marker));
        const QPalette after = themeOf(m_child)->palette();
        for (int group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                // Qt derives the placeholder text from the text colour by itself.
                if (r == QPalette::PlaceholderText) {
                    continue;
                }
                const auto g = QPalette::ColorGroup(group);
                const auto paletteRole = QPalette::ColorRole(r);
                // In the link row, for example, the list holds only QPalette::Link: that role must
                // be #0a0b0c in all three groups, while Window and the others keep their earlier
                // colour.
                const QColor expected = paletteRoles.contains(r) ? marker : before.color(g, paletteRole);
                QCOMPARE(after.color(g, paletteRole), expected);
            }
        }
        // The owner's palette, without the child's custom colour, is unchanged.
        QCOMPARE(themeOf(m_root.data())->palette(), before);
    }

    // A theme that gets a record of its own has the palette of its colours, also when an earlier
    // theme got the same colours, and whatever the application's palette was then.
    void ownRecordPalette_data()
    {
        QTest::addColumn<int>("colorSet");
        QTest::addColumn<int>("colorGroup");
        QTest::addColumn<bool>("newApplicationPalette");
        QTest::newRow("view") << int(PlatformTheme::View) << int(PlatformTheme::Normal) << false;
        QTest::newRow("window, disabled") << int(PlatformTheme::Window) << int(PlatformTheme::Disabled) << false;
        QTest::newRow("complementary, inactive") << int(PlatformTheme::Complementary) << int(PlatformTheme::Inactive) << false;
        // Same colours as the first row, but the second theme is made under another application
        // palette, so a palette kept from the first theme would be wrong for it.
        QTest::newRow("application palette changed between") << int(PlatformTheme::View) << int(PlatformTheme::Normal) << true;
    }

    void ownRecordPalette()
    {
        QFETCH(int, colorSet);
        QFETCH(int, colorGroup);
        QFETCH(bool, newApplicationPalette);
        const QPalette applicationPalette = QGuiApplication::palette();
        // Rebuilds the palette from the theme's getters alone. A default-constructed QPalette
        // starts from the application's palette at that moment, so the lambda has to be called
        // after any setPalette() whose effect is expected.
        auto expectedPalette = [](PlatformTheme *theme) {
            QPalette expected;
            expected.setCurrentColorGroup(QPalette::ColorGroup(theme->colorGroup()));
            const QColor text = theme->textColor();
            const QColor background = theme->backgroundColor();
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
                expected.setBrush(QPalette::All, role, text);
            }
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
                expected.setBrush(QPalette::All, role, background);
            }
            expected.setBrush(QPalette::All, QPalette::HighlightedText, theme->highlightedTextColor());
            // The placeholder is given the disabled text colour explicitly; left alone, it would
            // follow the text colour, as noted in paletteMapping.
            expected.setBrush(QPalette::All, QPalette::PlaceholderText, theme->disabledTextColor());
            expected.setBrush(QPalette::All, QPalette::Link, theme->linkColor());
            expected.setBrush(QPalette::All, QPalette::LinkVisited, theme->visitedLinkColor());
            expected.setBrush(QPalette::All, QPalette::AlternateBase, theme->alternateBackgroundColor());
            expected.setBrush(QPalette::All, QPalette::Highlight, theme->highlightColor());
            return expected;
        };

        QVector<PlatformTheme *> themes;
        // Two themes ask for the same colours one after the other. Both must pass the same checks,
        // whether or not the second could reuse something made for the first.
        for (int i = 0; i < 2; ++i) {
            if (i == 1 && newApplicationPalette) {
                QPalette changed = applicationPalette;
                // ToolTipBase and Mid are not among the roles a theme fills in, so they reveal
                // which application palette the theme's own was built on.
                changed.setColor(QPalette::ToolTipBase, QColor("#123456"));
                changed.setColor(QPalette::Mid, QColor("#654321"));
                QGuiApplication::setPalette(changed);
            }
            // The request is kept while the theme shares, and applies once it owns a record.
            auto item = new QQuickItem(m_child);
            PlatformTheme *theme = themeOf(item);
            theme->setColorSet(PlatformTheme::ColorSet(colorSet));
            theme->setColorGroup(PlatformTheme::ColorGroup(colorGroup));
            // Until this call the theme shares the root's record, and the set and group asked for
            // above have no record of their own to act on.
            theme->setInherit(false);
            QCOMPARE(theme->data()->owner.data(), theme);
            themes.append(theme);
            const QPalette palette = theme->palette();
            QCOMPARE(palette, expectedPalette(theme));
            QCOMPARE(palette.currentColorGroup(), QPalette::ColorGroup(colorGroup));
            // Compared with the application palette in force now. In the last row the second pass
            // therefore expects #123456 here, and the first pass the original colour.
            QCOMPARE(palette.color(QPalette::Disabled, QPalette::ToolTipBase),
                     QGuiApplication::palette().color(QPalette::Disabled, QPalette::ToolTipBase));
        }
        // The application palette is global state and would otherwise carry over into the tests
        // that follow.
        QGuiApplication::setPalette(applicationPalette);
        QCOMPARE(themes[0]->textColor(), themes[1]->textColor());
        // The text colours are equal in all rows, but the palettes are equal only if the
        // application's stayed the same. In the last row they still differ after it has been put
        // back, through ToolTipBase and Mid, since each theme holds the palette it was given.
        QCOMPARE(themes[0]->palette() == themes[1]->palette(), !newApplicationPalette);
    }

    // The change is made on the root and watched on the grandchild. Unlike the colour signals,
    // this one arrives within the setter, so the count is read without running the event loop;
    // setting the same group again adds nothing.
    void colorGroupSetsPaletteGroup()
    {
        PlatformTheme *root = themeOf(m_root.data());
        QSignalSpy groups(themeOf(m_grandChild), &PlatformTheme::colorGroupChanged);
        root->setColorGroup(PlatformTheme::Inactive);
        QCOMPARE(groups.count(), 1);
        QCOMPARE(groups.at(0).at(0).value<PlatformTheme::ColorGroup>(), PlatformTheme::Inactive);
        QCOMPARE(themeOf(m_grandChild)->palette().currentColorGroup(), QPalette::Inactive);
        root->setColorGroup(PlatformTheme::Inactive);
        QCOMPARE(groups.count(), 1);
    }

    // Fonts live in the shared record, so a sharing theme's setter is ignored and sends no signal,
    // while the owner's setter reaches the child within the call.
    void fontsBelongToTheOwner()
    {
        PlatformTheme *root = themeOf(m_root.data());
        PlatformTheme *child = themeOf(m_child);
        QSignalSpy defaults(child, &PlatformTheme::defaultFontChanged);
        QSignalSpy smalls(child, &PlatformTheme::smallFontChanged);
        QFont font(QStringLiteral("Monospace"));
        // The size has to be unlike the default font's, or the check that the child ignored its
        // setter would fail.
        font.setPointSize(31);
        child->setDefaultFont(font);
        QVERIFY(child->defaultFont() != font);
        QCOMPARE(defaults.count(), 0);
        root->setDefaultFont(font);
        QCOMPARE(child->defaultFont(), font);
        QCOMPARE(defaults.count(), 1);
        // Changing the default font announces the small font too, although nobody set one.
        QCOMPARE(smalls.count(), 1);
        root->setDefaultFont(font);
        QCOMPARE(defaults.count(), 1);
    }

    // QML binds to a property through its notify signal: the small font's must be the one a
    // small-font change emits, while the default font's signal still comes for older bindings.
    void bindingToTheSmallFontFollowsIt()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.16 as Lumo\n"
                          "Item { property font boundSmall: Lumo.Theme.smallFont }",
                          QUrl(QStringLiteral("smallfont.qml")));
        // Holds the item for the length of the test: setParentItem() below changes the visual
        // parent but not who deletes it.
        QScopedPointer<QQuickItem> bound(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(bound, qPrintable(component.errorString()));
        // Up to here the item stood alone. Under m_child its theme can join the root's record, and
        // the turn that follows settles this before the spies are attached.
        bound->setParentItem(m_child);
        PlatformTheme *theme = themeOf(bound.data());
        QCoreApplication::processEvents();

        const QMetaProperty property = theme->metaObject()->property(theme->metaObject()->indexOfProperty("smallFont"));
        QCOMPARE(property.notifySignal().name(), QByteArray("smallFontChanged"));
        QSignalSpy smalls(theme, &PlatformTheme::smallFontChanged);
        QSignalSpy defaults(theme, &PlatformTheme::defaultFontChanged);
        QFont font(QStringLiteral("Monospace"));
        font.setPointSize(5);
        themeOf(m_root.data())->setSmallFont(font);
        // The binding has already been evaluated again when setSmallFont() returns, without a turn
        // of the event loop.
        QCOMPARE(bound->property("boundSmall").value<QFont>(), font);
        QCOMPARE(smalls.count(), 1);
        QCOMPARE(defaults.count(), 1);
    }

    void paletteSignalCarriesTheNewPalette()
    {
        PlatformTheme *root = themeOf(m_root.data());
        PlatformTheme *child = themeOf(m_child);
        QSignalSpy palettes(child, &PlatformTheme::paletteChanged);
        root->setCustomHighlightColor(QColor(0x04, 0x05, 0x06));
        root->setCustomLinkColor(QColor(0x07, 0x08, 0x09));
        // The setters send nothing themselves. Each theme gets one signal in the next turn however
        // many colours changed, so two changes give a count of 1 and not 2.
        QCOMPARE(palettes.count(), 0);
        QTRY_COMPARE(palettes.count(), 1);
        // Both changes in the one signal, and the palette it carries is the one the theme has.
        const QPalette carried = palettes.at(0).at(0).value<QPalette>();
        QCOMPARE(carried.color(QPalette::Highlight), QColor(0x04, 0x05, 0x06));
        QCOMPARE(carried.color(QPalette::Link), QColor(0x07, 0x08, 0x09));
        QCOMPARE(carried, child->palette());
    }

    // A theme's palette is derived from its colours. Calling setPalette() is allowed but has no
    // effect, and a caller who wants another palette has to change the colours.
    void setPaletteDoesNothing()
    {
        PlatformTheme *root = themeOf(m_root.data());
        const QPalette before = root->palette();
        QPalette other;
        other.setColor(QPalette::Text, Qt::magenta);
        root->setPalette(other);
        QCOMPARE(root->palette(), before);
    }

    void recordEventFromAnotherSenderIsNotHandled()
    {
        PlatformTheme *child = themeOf(m_child);
        const auto data = child->data();
        // The event carries the root's theme as its sender, although the child does share a record
        // with that theme. Sharing is not enough for the event to be accepted.
        Events::DataChangedEvent event(themeOf(m_root.data()), data, data);
        // sendEvent() delivers at once and returns what the receiver answered, so false means the
        // child declined it. The event may live on the stack because it is sent and not posted.
        QVERIFY(!QCoreApplication::sendEvent(child, &event));
        QCOMPARE(child->data(), data);
    }

    void destroyedWhileSignalsArePending()
    {
        PlatformTheme *root = themeOf(m_root.data());
        root->setCustomTextColor(Qt::green); // queues a signal pair on each of the three themes
        m_child->setParentItem(nullptr);     // queues a refresh of the child's descendants
        // Takes the grandchild with it, while signals and a refresh for both are still queued. The
        // next turn has to pass over them without touching the deleted themes.
        delete m_child;
        QCoreApplication::processEvents();
        QCOMPARE(root->data()->watchers.toVector(), (QVector<PlatformTheme *>{root}));
    }

    // The colour signals of a turn are delivered from one queue: themes that go or come before
    // their turn, and handlers that spin the event loop, leave every other theme its own pair.
    void colourSignalsWhileThemesComeAndGo_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("destroyed before the turn") << "destroy";
        QTest::newRow("destroyed by an earlier theme's handler") << "destroy in handler";
        QTest::newRow("replaced before the turn") << "replace";
        QTest::newRow("event loop spun by a handler") << "spin";
    }

    // Seven themes watch one record: the initial three, then items[0] to items[3]. Their signals
    // go out in that order, and the expected counts rest on it, since the handler under test sits
    // on items[0], in the middle of the queue.
    void colourSignalsWhileThemesComeAndGo()
    {
        QFETCH(QString, action);
        PlatformTheme *root = themeOf(m_root.data());
        QVector<QQuickItem *> items;
        for (int i = 0; i < 4; ++i) {
            items.append(new QQuickItem(m_root.data()));
            QVERIFY(themeOf(items.last()));
        }
        // What the first turn runs may queue more work, which the second one clears before the
        // counting begins.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        QHash<QObject *, int> signalPairs;
        // Counts colorsChanged for one item. These handlers are connected before those of the
        // action, and Qt calls slots in connection order, so items[0] is counted before its other
        // handler deletes or spins.
        auto count = [this, &signalPairs](QQuickItem *item) {
            PlatformTheme *theme = themeOf(item);
            connect(theme, &PlatformTheme::colorsChanged, this, [&signalPairs, item]() {
                ++signalPairs[item];
            });
        };
        for (QQuickItem *item : {m_root.data(), m_child, m_grandChild}) {
            count(item);
        }
        for (QQuickItem *item : qAsConst(items)) {
            count(item);
        }

        QQuickItem *replacement = nullptr;
        bool handled = false;
        if (action == QLatin1String("destroy in handler")) {
            connect(themeOf(items[0]), &PlatformTheme::colorsChanged, this, [&]() {
                if (!handled) {
                    handled = true;
                    // items[1] is next in the queue after items[0], so its pair is still pending
                    // when its theme goes.
                    delete items[1];
                }
            });
        } else if (action == QLatin1String("spin")) {
            connect(themeOf(items[0]), &PlatformTheme::colorsChanged, this, [&]() {
                // The nested turn sends the signal from items[0] a second time. Without the flag,
                // that call would change the colour and spin the loop again.
                if (!handled) {
                    handled = true;
                    root->setCustomBackgroundColor(QColor("#0000aa"));
                    QCoreApplication::processEvents();
                }
            });
        }

        root->setCustomTextColor(QColor("#aa0000"));
        if (action == QLatin1String("destroy") || action == QLatin1String("replace")) {
            delete items[1];
        }
        if (action == QLatin1String("replace")) {
            // Most likely at the address of the theme just destroyed, whose signals are dropped.
            replacement = new QQuickItem(m_root.data());
            count(replacement);
        }
        QCoreApplication::processEvents();

        if (action == QLatin1String("spin")) {
            // Those whose pair ran before the handler get a second one for the second colour.
            for (QQuickItem *item : {m_root.data(), m_child, m_grandChild, items[0]}) {
                QCOMPARE(signalPairs.value(item), 2);
            }
            // Their pair was still pending when the background changed, so a single pair covers
            // both colours: 1, where the themes before them have 2.
            for (QQuickItem *item : {items[1], items[2], items[3]}) {
                QCOMPARE(signalPairs.value(item), 1);
                QCOMPARE(themeOf(item)->backgroundColor(), QColor("#0000aa"));
            }
        } else {
            QVERIFY(!signalPairs.contains(items[1]));
            for (QQuickItem *item : {m_root.data(), m_child, m_grandChild, items[0], items[2], items[3]}) {
                QCOMPARE(signalPairs.value(item), 1);
            }
        }
        if (replacement) {
            QCOMPARE(signalPairs.value(replacement), 1);
            // The replacement was made after the colour was set and still shows it, because it
            // reads the shared record.
            QCOMPARE(themeOf(replacement)->textColor(), QColor("#aa0000"));
        }
        // One more turn must not bring a late second pair.
        QCoreApplication::processEvents();
        QCOMPARE(signalPairs.value(items[2]), 1);
    }

    // Themes leaving a long watcher list leave the others in their order, and the list stays
    // exact through joining and leaving afterwards.
    void watchersAfterThemesGo_data()
    {
        QTest::addColumn<QList<int>>("destroyed");
        QList<int> everyOther;
        QList<int> leading;
        QList<int> trailing;
        QList<int> allButLast;
        // Of the 40 indices, everyOther gets the 20 even ones from 0 to 38, leading 0 to 19,
        // trailing 20 to 39, and allButLast the 39 from 0 to 38.
        for (int i = 0; i < 40; ++i) {
            if (i % 2 == 0) {
                everyOther.append(i);
            }
            (i < 20 ? leading : trailing).append(i);
            if (i < 39) {
                allButLast.append(i);
            }
        }
        QTest::newRow("every other") << everyOther;
        QTest::newRow("leading half") << leading;
        QTest::newRow("trailing half") << trailing;
        QTest::newRow("all but the last") << allButLast;
    }

    // Compares the record's list with a plain vector from which the same themes are taken one by
    // one, so both the members and their order have to match.
    void watchersAfterThemesGo()
    {
        QFETCH(QList<int>, destroyed);
        PlatformTheme *root = themeOf(m_root.data());
        QVector<QQuickItem *> items;
        for (int i = 0; i < 40; ++i) {
            items.append(new QQuickItem(m_child));
            QVERIFY(themeOf(items.last()));
        }
        QCoreApplication::processEvents();
        const auto data = root->data();
        QVector<PlatformTheme *> expected = data->watchers.toVector();
        // 40 new themes after root, child and grandchild.
        QCOMPARE(expected.size(), 43);
        for (int i : qAsConst(destroyed)) {
            // The theme has to be looked up before its item is deleted. The null stored below
            // marks the place as gone for the loops that follow.
            expected.removeOne(themeOf(items[i]));
            delete items[i];
            items[i] = nullptr;
        }
        QCOMPARE(data->watchers.toVector(), expected);
        // Checked apart from toVector(), so that a list still counting destroyed themes fails even
        // if the vector leaves them out.
        QCOMPARE(data->watchers.size(), expected.size());

        root->setCustomTextColor(QColor("#00aa00"));
        for (QQuickItem *item : qAsConst(items)) {
            if (item) {
                QCOMPARE(themeOf(item)->textColor(), QColor("#00aa00"));
            }
        }

        // A newcomer goes last; a survivor leaving afterwards takes only itself out.
        auto newcomer = new QQuickItem(m_child);
        expected.append(themeOf(newcomer));
        QCOMPARE(data->watchers.toVector(), expected);
        // Searching from the back finds items[39], or items[19] in the trailing half row. Each row
        // leaves at least one item alive, so the iterator can be dereferenced.
        QQuickItem *survivor = *std::find_if(items.rbegin(), items.rend(), [](QQuickItem *item) {
            return item != nullptr;
        });
        expected.removeOne(themeOf(survivor));
        QVERIFY(data->watchers.contains(themeOf(survivor)));
        delete survivor;
        QCOMPARE(data->watchers.toVector(), expected);
        QCOMPARE(data->watchers.size(), expected.size());
    }

    void watcherDestroyedByAnotherWatchersHandler()
    {
        // A handler that deletes a later watcher while the owner notifies them.
        connect(themeOf(m_child), &PlatformTheme::colorSetChanged, this, [this]() {
            delete m_grandChild;
            // Makes a repeated call of the handler harmless, and lets the check below see that it
            // ran.
            m_grandChild = nullptr;
        });
        // The handler runs inside this call, so the grandchild is deleted while the list of
        // watchers is being walked. Afterwards 2 remain, root and child.
        themeOf(m_root.data())->setColorSet(PlatformTheme::View);
        QVERIFY(!m_grandChild);
        QCOMPARE(themeOf(m_child)->colorSet(), PlatformTheme::View);
        QCOMPARE(themeOf(m_root.data())->data()->watchers.size(), 2);
    }

    // The refresh of a moved item's descendants runs their handlers, which may delete items it
    // has still to visit, or the very item whose theme it resolves.
    void descendantRefreshWhileHandlersDeleteItems_data()
    {
        QTest::addColumn<QString>("deleted");
        QTest::newRow("a later themed sibling") << "sibling";
        QTest::newRow("a later unthemed container") << "container";
        QTest::newRow("the handler's own item") << "self";
    }

    // Moves a small tree under another owner and lets the first descendant's handler delete an
    // item in the middle of the refresh. The items that remain must still end up on the new
    // owner's record.
    void descendantRefreshWhileHandlersDeleteItems()
    {
        QFETCH(QString, deleted);
        QQuickItem other;
        PlatformTheme *otherTheme = themeOf(&other);
        otherTheme->setColorSet(PlatformTheme::Complementary);

        // moved: first (themed), the sibling (themed), the container (unthemed, with a themed
        // child), last (themed).
        auto moved = new QQuickItem(m_root.data());
        // Guarded pointers turn null when the handler deletes their item, and the checks at the
        // end read from them which item went.
        QPointer<QQuickItem> first = new QQuickItem(moved);
        QPointer<QQuickItem> sibling = new QQuickItem(moved);
        QPointer<QQuickItem> container = new QQuickItem(moved);
        auto inContainer = new QQuickItem(container);
        auto last = new QQuickItem(moved);
        // The container is left out on purpose: the refresh has to pass through an item without a
        // theme to reach the themed one inside it.
        for (QQuickItem *item : {moved, first.data(), sibling.data(), inContainer, last}) {
            QVERIFY(themeOf(item));
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        // With "self", the signals after the one whose handler deleted the theme must not be
        // sent from it (a sanitizer build sees the use after free).
        int handled = 0;
        connect(themeOf(first), &PlatformTheme::colorSetChanged, this, [&]() {
            // Only the first call deletes; later ones are just counted, since one refresh may
            // announce the colour set from this theme more than once.
            if (handled++) {
                return;
            }
            delete (deleted == QLatin1String("sibling") ? sibling : deleted == QLatin1String("container") ? container : first).data();
        });
        moved->setParentItem(&other);
        // The moved item's own theme is on the new record as soon as setParentItem() returns,
        // while its descendants follow in the next turn. That is why no handler has run yet.
        QCOMPARE(themeOf(moved)->colorSet(), PlatformTheme::Complementary);
        QCOMPARE(handled, 0);
        QCoreApplication::processEvents();

        // Qt 6 also re-resolves the deleted item's own theme as the item leaves its parent.
        QVERIFY(handled >= 1);
        QCOMPARE(bool(first), deleted != QLatin1String("self"));
        QCOMPARE(bool(sibling), deleted != QLatin1String("sibling"));
        QCOMPARE(bool(container), deleted != QLatin1String("container"));
        QCOMPARE(themeOf(last)->colorSet(), PlatformTheme::Complementary);
        // last comes after all the items that can be deleted, so this shows that the refresh went
        // on past the gap.
        QCOMPARE(themeOf(last)->data(), otherTheme->data());
        if (sibling) {
            QCOMPARE(themeOf(sibling)->colorSet(), PlatformTheme::Complementary);
        }
        if (container) {
            QCOMPARE(themeOf(inContainer)->data(), otherTheme->data());
        }
        // Its QObject parent is still the root. Deleting it here ends its themes before other,
        // whose record they share, goes out of scope.
        delete moved;
    }

    // A handler of the first colour signal may destroy the theme: the second is not sent from it,
    // and the themes after it in the turn still get their pairs.
    void destroyedByItsOwnPaletteHandler()
    {
        QHash<QString, int> colorsSignals;
        const QHash<QString, QQuickItem *> items{{"root", m_root.data()}, {"child", m_child}, {"grandchild", m_grandChild}};
        // Counted by name and not by item, because the child and grandchild are gone when the
        // counts are read.
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            const QString name = it.key();
            connect(themeOf(it.value()), &PlatformTheme::colorsChanged, this, [&colorsSignals, name]() {
                ++colorsSignals[name];
            });
        }
        QPointer<QQuickItem> child = m_child;
        // paletteChanged is the first signal of the pair. Deleting the item here means
        // colorsChanged must not follow from its theme, which gives the child a count of 0.
        connect(themeOf(m_child), &PlatformTheme::paletteChanged, this, [this]() {
            delete m_child;
            m_child = nullptr;
            m_grandChild = nullptr;
        });
        // The grandchild goes with the child; a theme of its own stays for the root's turn order.
        auto late = new QQuickItem(m_root.data());
        QVERIFY(themeOf(late));
        connect(themeOf(late), &PlatformTheme::colorsChanged, this, [&colorsSignals]() {
            ++colorsSignals[QStringLiteral("late")];
        });
        QCoreApplication::processEvents();
        colorsSignals.clear();

        themeOf(m_root.data())->setCustomTextColor(QColor("#123456"));
        QCoreApplication::processEvents();
        QVERIFY(!child);
        QCOMPARE(colorsSignals.value("root"), 1);
        QCOMPARE(colorsSignals.value("child"), 0);
        QCOMPARE(colorsSignals.value("grandchild"), 0);
        // The late theme stands behind the deleted ones in the queue and still gets its pair.
        QCOMPARE(colorsSignals.value("late"), 1);
        QCOMPARE(themeOf(late)->textColor(), QColor("#123456"));
    }

    // A sharing theme may outlive the owner of its record. It then has to find a record of its own
    // and go on working with valid colours.
    void ownerDestroyedWhileOthersShare()
    {
        // An item whose object parent is not its parent item outlives the owner's item.
        QObject holder;
        auto orphan = new QQuickItem;
        // The holder deletes the orphan, while m_child is only its visual parent. Resetting the
        // root therefore detaches the orphan and leaves it alive.
        orphan->setParent(&holder);
        orphan->setParentItem(m_child);
        PlatformTheme *orphanTheme = themeOf(orphan);
        const auto shared = themeOf(m_root.data())->data();
        QCOMPARE(orphanTheme->data(), shared);
        m_root.reset();
        QCoreApplication::processEvents();
        // Its item lost its parent item: the theme re-resolved to a record of its own.
        QVERIFY(orphanTheme->data() != shared);
        QCOMPARE(orphanTheme->data()->owner.data(), orphanTheme);
        QCOMPARE(orphanTheme->textColor(), QColor("#31363b"));
        // As the owner of its new record, the theme can now change the colour set itself, and the
        // new background shows within the call.
        orphanTheme->setColorSet(PlatformTheme::View);
        QCOMPARE(orphanTheme->backgroundColor(), QColor("#fcfcfc"));
    }
};

QTEST_MAIN(TestPlatformTheme)
#include "tst_platformtheme.moc"
