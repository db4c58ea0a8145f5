// The theme's native interface: what style implementations and the core rely on.
#include <testpackage.h>

#include <platformtheme.h>
#include <platformthemedata.h>
#include <platformthemeevents.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using Lumorana::PlatformTheme;
using Lumorana::PlatformThemeData;
namespace Events = Lumorana::PlatformThemeEvents;

namespace
{
PlatformTheme *themeOf(QObject *object)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}
}

class TestPlatformTheme : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    QQmlEngine m_engine;
    QScopedPointer<QQuickItem> m_root;
    QQuickItem *m_child = nullptr;
    QQuickItem *m_grandChild = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
        qRegisterMetaType<PlatformTheme::ColorGroup>();
        qRegisterMetaType<PlatformTheme::ColorSet>();
        m_engine.addImportPath(LumoranaTest::importPath());
        // Loading the module registers the attached type that the lookups below need.
        QQmlComponent component(&m_engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.16\nQtObject {}", QUrl(QStringLiteral("load.qml")));
        QScopedPointer<QObject> loaded(component.create());
        QVERIFY2(loaded, qPrintable(component.errorString()));
    }

    void init()
    {
        m_root.reset(new QQuickItem);
        m_child = new QQuickItem(m_root.data());
        m_grandChild = new QQuickItem(m_child);
        // Root first, so that each theme finds its owner at once.
        for (QQuickItem *item : {m_root.data(), m_child, m_grandChild}) {
            QVERIFY(themeOf(item));
        }
        QCoreApplication::processEvents();
    }

    void cleanup()
    {
        m_root.reset();
        QCoreApplication::processEvents();
    }

    void eventTypesRegisteredAtLoad()
    {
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
        QCOMPARE(data->watchers, (QVector<PlatformTheme *>{root, child, grandChild}));

        child->setInherit(false);
        QVERIFY(child->data() != data);
        QCOMPARE(child->data()->owner.data(), child);
        QCOMPARE(data->watchers, (QVector<PlatformTheme *>{root, grandChild}));
        // The grandchild follows its new owner one turn later.
        QCOMPARE(grandChild->data(), data);
        QCoreApplication::processEvents();
        QCOMPARE(grandChild->data(), child->data());
        QCOMPARE(data->watchers, (QVector<PlatformTheme *>{root}));
        QCOMPARE(child->data()->watchers, (QVector<PlatformTheme *>{child, grandChild}));
    }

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

    void basicThemeWithoutAttachee()
    {
        QScopedPointer<PlatformTheme> theme(PlatformTheme::qmlAttachedProperties(nullptr));
        QVERIFY(theme);
        QCOMPARE(theme->metaObject()->className(), "Lumorana::BasicTheme");
        QCOMPARE(theme->textColor(), QColor("#31363b"));
        theme->setColorSet(PlatformTheme::Complementary);
        QCOMPARE(theme->backgroundColor(), QColor("#31363b"));
    }

    void styleSetterYieldsToQml()
    {
        PlatformTheme *root = themeOf(m_root.data());
        root->setCustomLinkColor(QColor("#123456"));
        root->setLinkColor(QColor("#654321"));
        QCOMPARE(root->linkColor(), QColor("#123456"));
        root->setCustomLinkColor(QColor());
        root->setLinkColor(QColor("#654321"));
        QCOMPARE(root->linkColor(), QColor("#654321"));
        QCOMPARE(themeOf(m_grandChild)->linkColor(), QColor("#654321"));

        // A sharing theme's style setter never reaches the owner's record.
        themeOf(m_child)->setLinkColor(QColor("#111111"));
        QCOMPARE(root->linkColor(), QColor("#654321"));
        QCOMPARE(themeOf(m_child)->linkColor(), QColor("#654321"));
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
        QTest::newRow("hover: none") << quintptr(PlatformThemeData::HoverColor) << QList<int>{};
        QTest::newRow("focus: none") << quintptr(PlatformThemeData::FocusColor) << QList<int>{};
    }

    void paletteMapping()
    {
        QFETCH(quintptr, role);
        QFETCH(QList<int>, paletteRoles);
        const QColor marker("#0a0b0c");
        const QPalette before = themeOf(m_child)->palette();
        // Written through the property of the role, as QML does.
        const QMetaObject *meta = &PlatformTheme::staticMetaObject;
        const QMetaProperty property = meta->property(meta->indexOfProperty("textColor") + int(role));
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
                const QColor expected = paletteRoles.contains(r) ? marker : before.color(g, paletteRole);
                QCOMPARE(after.color(g, paletteRole), expected);
            }
        }
        // The owner's palette, without the child's custom colour, is unchanged.
        QCOMPARE(themeOf(m_root.data())->palette(), before);
    }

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

    void fontsBelongToTheOwner()
    {
        PlatformTheme *root = themeOf(m_root.data());
        PlatformTheme *child = themeOf(m_child);
        QSignalSpy defaults(child, &PlatformTheme::defaultFontChanged);
        QSignalSpy smalls(child, &PlatformTheme::smallFontChanged);
        QFont font(QStringLiteral("Monospace"));
        font.setPointSize(31);
        child->setDefaultFont(font);
        QVERIFY(child->defaultFont() != font);
        QCOMPARE(defaults.count(), 0);
        root->setDefaultFont(font);
        QCOMPARE(child->defaultFont(), font);
        QCOMPARE(defaults.count(), 1);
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
        QScopedPointer<QQuickItem> bound(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(bound, qPrintable(component.errorString()));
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
        QCOMPARE(palettes.count(), 0);
        QTRY_COMPARE(palettes.count(), 1);
        // Both changes in the one signal, and the palette it carries is the one the theme has.
        const QPalette carried = palettes.at(0).at(0).value<QPalette>();
        QCOMPARE(carried.color(QPalette::Highlight), QColor(0x04, 0x05, 0x06));
        QCOMPARE(carried.color(QPalette::Link), QColor(0x07, 0x08, 0x09));
        QCOMPARE(carried, child->palette());
    }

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
        Events::DataChangedEvent event(themeOf(m_root.data()), data, data);
        QVERIFY(!QCoreApplication::sendEvent(child, &event));
        QCOMPARE(child->data(), data);
    }

    void destroyedWhileSignalsArePending()
    {
        PlatformTheme *root = themeOf(m_root.data());
        root->setCustomTextColor(Qt::green); // queues a signal pair on each of the three themes
        m_child->setParentItem(nullptr);     // queues a refresh of the child's descendants
        delete m_child;
        QCoreApplication::processEvents();
        QCOMPARE(root->data()->watchers, (QVector<PlatformTheme *>{root}));
    }

    void watcherDestroyedByAnotherWatchersHandler()
    {
        // A handler that deletes a later watcher while the owner notifies them.
        connect(themeOf(m_child), &PlatformTheme::colorSetChanged, this, [this]() {
            delete m_grandChild;
            m_grandChild = nullptr;
        });
        themeOf(m_root.data())->setColorSet(PlatformTheme::View);
        QVERIFY(!m_grandChild);
        QCOMPARE(themeOf(m_child)->colorSet(), PlatformTheme::View);
        QCOMPARE(themeOf(m_root.data())->data()->watchers.size(), 2);
    }

    void ownerDestroyedWhileOthersShare()
    {
        // An item whose object parent is not its parent item outlives the owner's item.
        QObject holder;
        auto orphan = new QQuickItem;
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
        orphanTheme->setColorSet(PlatformTheme::View);
        QCOMPARE(orphanTheme->backgroundColor(), QColor("#fcfcfc"));
    }
};

QTEST_MAIN(TestPlatformTheme)
#include "tst_platformtheme.moc"
