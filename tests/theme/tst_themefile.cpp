// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The theme definition is loaded once per process, so each scenario here runs in a process of its
// own (see CMakeLists.txt), with its own style bundle and, for style plugins, its own style.
#include <messagecatcher.h>
#include <testpackage.h>

#include <appearance.h>
#include <platformtheme.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using Lumorana::PlatformTheme;

namespace
{
const char treeSource[] = R"(
import QtQuick 2.15
import org.zeq.lumorana 2.16 as Lumo

Item {
    property alias child: child
    property alias view: view
    property alias viewChild: viewChild
    property var icon: Lumo.Theme.iconFromTheme("any-icon", "#ff0000")
    Lumo.Theme.colorSet: Lumo.Theme.Window
    Item {
        id: child
        property color text: Lumo.Theme.textColor
    }
    Item {
        id: view
        Lumo.Theme.inherit: false
        Lumo.Theme.colorSet: Lumo.Theme.View
        Item {
            id: viewChild
            property color background: Lumo.Theme.backgroundColor
        }
    }
}
)";

PlatformTheme *themeOf(QObject *object)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}

QString bundle(const char *name)
{
    return LumoranaTest::testBinaryDir() + QStringLiteral("/theme/") + QLatin1String(name) + QStringLiteral(".rcc");
}

const QString builtInText = QStringLiteral("#31363b");
}

// One scenario: a package with the given bundle as the working directory, the messages of the
// module's category, an engine and the tree of themed items it creates.
struct Scenario {
    explicit Scenario(const QString &bundle = QStringLiteral(LUMORANA_TEST_BUNDLE))
        : package(bundle)
    {
        engine.addImportPath(LumoranaTest::importPath());
    }

    bool createTree()
    {
        QQmlComponent component(&engine);
        component.setData(treeSource, QUrl(QStringLiteral("tree.qml")));
        tree.reset(component.create());
        if (!tree) {
            qWarning() << component.errorString();
        }
        return package.isValid() && tree;
    }

    QObject *item(const char *name) const
    {
        return qvariant_cast<QObject *>(tree->property(name));
    }

    LumoranaTest::PackageDir package;
    LumoranaTest::MessageCatcher catcher;
    QQmlEngine engine;
    QScopedPointer<QObject> tree;
};

class TestThemeFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noThemeFile()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("vx.lumorana.debug=true"));
        Scenario scenario;
        QVERIFY(scenario.createTree());
        QCOMPARE(scenario.catcher.messages(QtDebugMsg).filter(QStringLiteral("Theme file")),
                 QStringList{QStringLiteral("No Theme file found, using default Basic theme")});
        QCOMPARE(scenario.catcher.warnings(), QStringList());
        QCOMPARE(themeOf(scenario.tree.data())->metaObject()->className(), "Lumorana::BasicTheme");
        QCOMPARE(themeOf(scenario.tree.data())->textColor(), QColor(builtInText));
        QCOMPARE(themeOf(scenario.item("view"))->backgroundColor(), QColor("#fcfcfc"));
        QCOMPARE(scenario.item("viewChild")->property("background").value<QColor>(), QColor("#fcfcfc"));
        QLoggingCategory::setFilterRules(QString());
    }

    void deprecatedSingleton()
    {
        Scenario scenario;
        QQmlComponent component(&scenario.engine);
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.0\n"
                          "QtObject { property var theme: Theme; property color text: Theme.textColor }",
                          QUrl(QStringLiteral("old.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(scenario.catcher.warnings(),
                 QStringList{QStringLiteral("The Theme singleton is deprecated (since 5.39). Import Lumorana 2.2 or higher "
                                            "and use the attached property instead.")});
        auto singleton = qvariant_cast<QObject *>(object->property("theme"));
        QVERIFY(singleton);
        QCOMPARE(singleton->metaObject()->className(), "Lumorana::BasicThemeDefinition");
        QCOMPARE(singleton->parent(), nullptr);
        QCOMPARE(QQmlEngine::objectOwnership(singleton), QQmlEngine::JavaScriptOwnership);
        QCOMPARE(object->property("text").value<QColor>(), QColor(builtInText));

        // From 2.2 on the name means the attached type, which cannot be created.
        QQmlComponent attached(&scenario.engine);
        attached.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.2\nTheme {}", QUrl(QStringLiteral("new.qml")));
        QScopedPointer<QObject> none(attached.create());
        QVERIFY(!none);
        QVERIFY2(attached.errorString().contains("Cannot create objects of type Theme, use it as an attached property"),
                 qPrintable(attached.errorString()));
    }

    void definitionFile()
    {
        Scenario scenario(bundle("theme-definition"));
        QVERIFY(scenario.package.isValid());

        // A theme of an object that no engine knows comes first: it gets the built-in colours ...
        QQmlComponent loader(&scenario.engine);
        loader.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.16\nQtObject {}", QUrl(QStringLiteral("load.qml")));
        QScopedPointer<QObject> loaded(loader.create());
        QVERIFY(loaded);
        auto plain = new QObject;
        PlatformTheme *plainTheme = themeOf(plain);
        QVERIFY(plainTheme);
        QCOMPARE(plainTheme->textColor(), QColor(builtInText));

        // ... until the first theme with an engine loads the style's file, which then serves all.
        QVERIFY(scenario.createTree());
        QCOMPARE(scenario.catcher.warnings(), QStringList());
        PlatformTheme *rootTheme = themeOf(scenario.tree.data());
        QCOMPARE(rootTheme->textColor(), QColor("#102030"));
        QCOMPARE(rootTheme->highlightColor(), QColor("#708090"));
        QCOMPARE(rootTheme->backgroundColor(), QColor("#eff0f1"));
        QCOMPARE(scenario.item("child")->property("text").value<QColor>(), QColor("#102030"));
        QCOMPARE(plainTheme->textColor(), QColor("#102030"));
        QCOMPARE(themeOf(scenario.item("view"))->backgroundColor(), QColor("#405060"));
        QCOMPARE(rootTheme->smallFont().pointSize(), 7);

        // Colour changes of an owner reach the file's sync handler for each of its items.
        QObject *child = scenario.item("child");
        QObject *view = scenario.item("view");
        for (QObject *object : {static_cast<QObject *>(scenario.tree.data()), child, view}) {
            object->setObjectName(QString());
        }
        rootTheme->setCustomNegativeTextColor(QColor("#aa0000"));
        QCOMPARE(scenario.tree->objectName(), QStringLiteral("synced"));
        QCOMPARE(child->objectName(), QStringLiteral("synced"));
        QCOMPARE(view->objectName(), QString());

        // A binding of the file changes the definition: owners re-apply, their sharers follow.
        QObject *viewChild = scenario.item("viewChild");
        QSignalSpy viewChildColors(themeOf(viewChild), &PlatformTheme::colorsChanged);
        QCoreApplication::processEvents();
        viewChildColors.clear();
        delete plain; // a theme that has gone is no longer visited
        // Many themes gone, in no particular order: the survivors are all still visited.
        std::vector<std::unique_ptr<QObject>> owners;
        for (int i = 0; i < 100; ++i) {
            owners.push_back(std::make_unique<QObject>());
            themeOf(owners.back().get())->setColorSet(PlatformTheme::View);
        }
        for (int i = 0; i < 100; ++i) {
            if (i % 10 != 1) {
                owners[i].reset();
            }
        }
        QCoreApplication::setApplicationName(QStringLiteral("night"));
        for (const auto &owner : owners) {
            if (owner) {
                QCOMPARE(themeOf(owner.get())->backgroundColor(), QColor("#000000"));
            }
        }
        QCOMPARE(themeOf(view)->backgroundColor(), QColor("#000000"));
        QCOMPARE(themeOf(viewChild)->backgroundColor(), QColor("#000000"));
        QCOMPARE(rootTheme->backgroundColor(), QColor("#eff0f1"));
        // A font that changes alone reaches an owner whose colours all stay as they are.
        QCOMPARE(rootTheme->smallFont().pointSize(), 21);
        QCOMPARE(themeOf(child)->smallFont().pointSize(), 21);
        // Bindings see it with the coalesced signal of the next turn.
        QCOMPARE(viewChild->property("background").value<QColor>(), QColor("#405060"));
        QCOMPARE(viewChildColors.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(viewChildColors.count(), 1);
        QCOMPARE(viewChild->property("background").value<QColor>(), QColor("#000000"));

        // A second engine gets the same definition.
        QQmlEngine other;
        other.addImportPath(LumoranaTest::importPath());
        QQmlComponent otherComponent(&other);
        otherComponent.setData(treeSource, QUrl(QStringLiteral("tree.qml")));
        QScopedPointer<QObject> otherTree(otherComponent.create());
        QVERIFY(otherTree);
        QCOMPARE(themeOf(qvariant_cast<QObject *>(otherTree->property("view")))->backgroundColor(), QColor("#000000"));
        QCOMPARE(scenario.catcher.warnings(), QStringList());
    }

    void singletonPragma_data()
    {
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QColor>("text");
        QTest::newRow("after a comment line") << bundle("theme-pragma") << QColor("#0000ff");
        QTest::newRow("on the first line") << bundle("theme-pragmafirst") << QColor("#00ffff");
    }

    void singletonPragma()
    {
        QFETCH(QString, bundle);
        QFETCH(QColor, text);
        Scenario scenario(bundle);
        QVERIFY(scenario.createTree());
        QCOMPARE(scenario.catcher.warnings(), QStringList());
        QCOMPARE(themeOf(scenario.tree.data())->textColor(), text);
    }

    void themeFileUsesTheme()
    {
        Scenario scenario(bundle("theme-recursive"));
        QVERIFY(scenario.createTree());
        QCOMPARE(scenario.catcher.warnings(), QStringList());
        QCOMPARE(themeOf(scenario.tree.data())->textColor(), QColor("#123123"));
        // The file's own item got the built-in colours while the file loaded, then the file's.
        QCOMPARE(QCoreApplication::organizationName(), builtInText);
        QCoreApplication::processEvents();
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("#123123"));
    }

    void legacyFile()
    {
        Scenario scenario(bundle("theme-legacy"));
        QVERIFY(scenario.createTree());
        QCOMPARE(scenario.catcher.warnings(),
                 QStringList{QStringLiteral("Warning: Theme implementations should use Lumorana.BasicThemeDefinition for its root item")});
        PlatformTheme *rootTheme = themeOf(scenario.tree.data());
        PlatformTheme *viewTheme = themeOf(scenario.item("view"));
        // The legacy object is read only once one of its colours changes.
        QCOMPARE(rootTheme->textColor(), QColor(builtInText));
        QCOMPARE(rootTheme->linkColor(), QColor("#2196F3"));

        QCoreApplication::setApplicationName(QStringLiteral("legacy-changed"));
        QCOMPARE(rootTheme->textColor(), QColor("#00ff00"));
        QCOMPARE(rootTheme->backgroundColor(), QColor("#445566"));
        QCOMPARE(viewTheme->backgroundColor(), QColor("#778899"));
        // Missing properties and values that are no colour become invalid colours.
        QVERIFY(!rootTheme->linkColor().isValid());
        QVERIFY(!rootTheme->visitedLinkColor().isValid());
        QVERIFY(!rootTheme->highlightColor().isValid());
        QVERIFY(!rootTheme->disabledTextColor().isValid());
        // Colours the legacy object cannot give keep their built-in values.
        QCOMPARE(rootTheme->negativeTextColor(), QColor("#DA4453"));

        // A colour change calls the propagation methods it has, in order; the missing one is skipped.
        QObject *child = scenario.item("child");
        QObject *view = scenario.item("view");
        for (QObject *object : {static_cast<QObject *>(scenario.tree.data()), child, view}) {
            object->setObjectName(QString());
        }
        rootTheme->setCustomTextColor(QColor("#010101"));
        const QString expected = QStringLiteral("set:1;text:#010101;primary;accent;");
        QCOMPARE(scenario.tree->objectName(), expected);
        QCOMPARE(child->objectName(), expected);
        QCOMPARE(view->objectName(), QString());
    }

    void brokenFile()
    {
        Scenario scenario(bundle("theme-broken"));
        QVERIFY(scenario.createTree());
        QStringList warnings = scenario.catcher.warnings();
        QVERIFY2(warnings.size() >= 2, qPrintable(warnings.join('\n')));
        QCOMPARE(warnings.takeLast(), QStringLiteral("Invalid Theme file, using default Basic theme."));
        for (const QString &error : qAsConst(warnings)) {
            QVERIFY2(error.startsWith(QLatin1String("qrc:/android_rcc_bundle/qml/org/zeq/lumorana.2/Theme.qml:8:")),
                     qPrintable(error));
        }
        QCOMPARE(themeOf(scenario.tree.data())->textColor(), QColor(builtInText));
        QCOMPARE(themeOf(scenario.item("view"))->backgroundColor(), QColor("#fcfcfc"));
    }

    void stylePluginTheme()
    {
        Scenario scenario;
        QQuickStyle::setStyle(QStringLiteral("ThemeStyle"));
        QCoreApplication::addLibraryPath(QStringLiteral(LUMORANA_THEME_PLUGIN_DIR));
        QVERIFY(scenario.createTree());
        PlatformTheme *rootTheme = themeOf(scenario.tree.data());
        QCOMPARE(rootTheme->metaObject()->className(), "StyleTheme");
        QCOMPARE(rootTheme->parent(), scenario.tree.data());
        QVERIFY(rootTheme->supportsIconColoring());
        QCOMPARE(rootTheme->textColor(), QColor("#abcdef"));
        QCOMPARE(rootTheme->backgroundColor(), QColor("#fedcba"));
        // The sharing child's own style setters do not reach the owner's record.
        QCOMPARE(scenario.item("child")->property("text").value<QColor>(), QColor("#abcdef"));
        // QML's iconFromTheme reaches the style's override, colour included.
        const QIcon icon = scenario.tree->property("icon").value<QIcon>();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(4, 4).toImage().pixelColor(1, 1), QColor(Qt::red));

        // The application's scheme and accent choose among the default style's colours: a style
        // plugin's own stay.
        Lumorana::Appearance::self()->setColorScheme(Lumorana::Appearance::Dark);
        Lumorana::Appearance::self()->setAccentColor(QColor(Qt::magenta));
        QCoreApplication::processEvents();
        QCOMPARE(rootTheme->textColor(), QColor("#abcdef"));
        QCOMPARE(rootTheme->backgroundColor(), QColor("#fedcba"));
        QVERIFY(rootTheme->highlightColor() != QColor(Qt::magenta));
    }

    void stylePluginWithoutTheme()
    {
        Scenario scenario;
        QQuickStyle::setStyle(QStringLiteral("ThemeNull"));
        QCoreApplication::addLibraryPath(QStringLiteral(LUMORANA_THEME_PLUGIN_DIR));
        QVERIFY(scenario.createTree());
        QCOMPARE(themeOf(scenario.tree.data())->metaObject()->className(), "Lumorana::BasicTheme");
        QCOMPARE(themeOf(scenario.tree.data())->textColor(), QColor(builtInText));
        QVERIFY(!themeOf(scenario.tree.data())->supportsIconColoring());
    }
};

QTEST_MAIN(TestThemeFile)
#include "tst_themefile.moc"
