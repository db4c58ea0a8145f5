// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <messagecatcher.h>
#include <testpackage.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace
{
// Translates one string, so a language change has something to show.
class UpperTranslator : public QTranslator
{
public:
    // Qt sends no language change for a translator that calls itself empty, and QTranslator does
    // so when no file was loaded. Without this override the installation would go unnoticed.
    bool isEmpty() const override
    {
        return false;
    }
    // Ignores the context, so while it is installed every string looked up is affected: "hello"
    // becomes "HELLO".
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QString::fromUtf8(sourceText).toUpper();
    }
};

// One line of the version table. The name is also the row name in the test output.
struct Row {
    const char *name;
    // The first minor version that knows the type. The one before it must not, unless this is 0.
    int minor;
};

// Every component file of the module with the version it appeared in.
const Row componentRows[] = {
    {"Action", 0}, {"AbstractApplicationHeader", 0}, {"AbstractApplicationWindow", 0}, {"AbstractListItem", 0},
    {"ApplicationHeader", 0}, {"ToolBarApplicationHeader", 0}, {"ApplicationWindow", 0}, {"BasicListItem", 0},
    {"OverlayDrawer", 0}, {"ContextDrawer", 0}, {"GlobalDrawer", 0}, {"Heading", 0}, {"Separator", 0},
    {"PageRow", 0}, {"Label", 0}, {"OverlaySheet", 0}, {"Page", 0}, {"ScrollablePage", 0}, {"SplitDrawer", 0},
    {"SwipeListItem", 0}, {"AbstractItemViewHeader", 1}, {"ItemViewHeader", 1}, {"AbstractApplicationItem", 1},
    {"ApplicationItem", 1}, {"FormLayout", 3}, {"AbstractCard", 4}, {"Card", 4}, {"CardsListView", 4},
    {"CardsGridView", 4}, {"CardsLayout", 4}, {"InlineMessage", 4}, {"ListItemDragHandle", 5}, {"ActionToolBar", 5},
    {"AboutPage", 6}, {"LinkButton", 6}, {"UrlButton", 6}, {"ActionTextField", 7}, {"SearchField", 8},
    {"PasswordField", 8}, {"ListSectionHeader", 10}, {"PagePoolAction", 11}, {"SwipeListItem2", 11},
    {"ShadowedImage", 12}, {"PlaceholderMessage", 12}, {"RouterWindow", 12}, {"Avatar", 13}, {"SwipeNavigator", 13},
    {"FlexColumn", 14}, {"CheckableListItem", 14}, {"Hero", 15}, {"TabViewLayout", 17}, {"PageTab", 17},
    {"CategorizedSettings", 18}, {"GenericSettingsPage", 18}, {"SettingAction", 18}, {"AboutItem", 19},
    {"NavigationTabBar", 19}, {"NavigationTabButton", 19}, {"Dialog", 19}, {"MenuDialog", 19}, {"PromptDialog", 19},
    {"AbstractChip", 19}, {"Chip", 19}, {"LoadingPlaceholder", 19}, {"SelectableLabel", 20},
};
}

// Type registrations and icon settings belong to the whole process, while most tests make an
// engine of their own. The tests therefore rely on initTestCase() having loaded the module once,
// and the icon tests look at what that load left behind.
class TestPlugin : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    // Taken before the module is first loaded, so that the icon tests can tell the module's own
    // additions from what was there already.
    QStringList m_fallbackPathsBefore;

    // Compiles the source and creates its object, and returns the errors of whichever step failed,
    // or an empty string if both worked. The object is deleted on return, so tests that need to
    // look at it build their own component. Warnings printed at run time are not part of the
    // result.
    QString errorsOf(QQmlEngine &engine, const QByteArray &source)
    {
        QQmlComponent component(&engine);
        component.setData(source, QUrl(QStringLiteral("test.qml")));
        // Creating from a component that is not ready yields no object and prints a warning of its
        // own, so compile errors are returned before that.
        if (!component.isReady()) {
            return component.errorString();
        }
        QScopedPointer<QObject> object(component.create());
        return object ? QString() : component.errorString();
    }

private Q_SLOTS:
    // The order matters: the icon state is recorded and checked first, because loading the module
    // changes it.
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
        m_fallbackPathsBefore = QIcon::fallbackSearchPaths();
        // A theme that was already set would make it impossible to tell whether the module chose
        // one.
        QVERIFY(QIcon::themeName().isEmpty());
        // Load the module once so the registration has run for every test below.
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QCOMPARE(errorsOf(engine, "import org.zeq.lumorana 2.0\nPage {}"), QString());
    }

    void iconTheme()
    {
        // Asks whether the variable exists, not whether it has a value. This test and the next
        // check opposite conditions, so one run covers one of them and skips the other; covering
        // both takes two runs with different environments.
        if (qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP")) {
            QSKIP("runs without a desktop session");
        }
        QCOMPARE(QIcon::themeName(), QStringLiteral("talvor-internal"));
        // The order is part of the check, as Qt searches these paths from first to last: the
        // package folder comes before Qt's built-in path.
        QCOMPARE(QIcon::themeSearchPaths(),
                 (QStringList{":/android_rcc_bundle/qml/org/zeq/lumorana.2/.", ":/icons"}));
        QCOMPARE(QIcon::fallbackSearchPaths(), m_fallbackPathsBefore);
    }

    void iconThemeInDesktopSession()
    {
        if (!qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP")) {
            QSKIP("runs in a desktop session only");
        }
        // Set, even though empty: the theme is left to the desktop.
        QVERIFY(QIcon::themeName() != QLatin1String("talvor-internal"));
        // In a desktop session the module appends its icon folder, so the paths that were there
        // before keep their priority.
        QCOMPARE(QIcon::fallbackSearchPaths(),
                 m_fallbackPathsBefore + QStringList{":/android_rcc_bundle/qml/org/zeq/lumorana.2/icons"});
    }

    // The table decides what is tested, so a new component is covered only once it has an entry
    // there.
    void componentVersions_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("minor");
        for (const Row &row : componentRows) {
            QTest::newRow(row.name) << QByteArray(row.name) << row.minor;
        }
    }

    // Tries each name at up to three versions. For Card, with minor 4, the imports 2.4 and 2.20
    // must know it and 2.3 must not.
    void componentVersions()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, minor);
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        const QByteArray body = "\n" + name + " {}\n";
        // The engine reports an unknown name in these words. Searching for them separates a
        // missing registration from a missing file, which gives a different error.
        const QString notAType = QString::fromUtf8(name) + QStringLiteral(" is not a type");

        // At its version the name is known: it loads, or fails only because the test bundle lacks the file.
        const QString atVersion = errorsOf(engine, "import org.zeq.lumorana 2." + QByteArray::number(minor) + body);
        QVERIFY2(!atVersion.contains(notAType), qPrintable(atVersion));
        // A type must also stay available after the version that introduced it, up to the highest
        // one in the table.
        const QString latest = errorsOf(engine, "import org.zeq.lumorana 2.20" + body);
        QVERIFY2(!latest.contains(notAType), qPrintable(latest));
        // Version 2.0 has no predecessor, and 2.-1 would not even parse as an import.
        if (minor > 0) {
            const QString before = errorsOf(engine, "import org.zeq.lumorana 2." + QByteArray::number(minor - 1) + body);
            QVERIFY2(before.contains(notAType), qPrintable(before));
        }
    }

    // Members added after a type first appeared are seen from their own version on only, so an
    // application written against an older version keeps its meaning.
    void membersByRevision_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("minor");
        // This one reads a name inside a binding, which may be looked up only at run time. The
        // other two rows assign to a property, which the compiler can reject.
        QTest::newRow("Appearance") << QByteArray("QtObject { property int scheme: Lumo.Appearance.Dark }") << 21;
        QTest::newRow("BasicThemeDefinition.darkScheme") << QByteArray("Lumo.BasicThemeDefinition { darkScheme: null }") << 21;
        QTest::newRow("BasicThemeDefinition.viewLinkColor") << QByteArray("Lumo.BasicThemeDefinition { viewLinkColor: \"red\" }") << 21;
    }

    void membersByRevision()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, minor);
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        // Builds the same document for two imports, so the version is the only difference: with a
        // minor of 21, first 2.21 and then 2.20.
        const auto source = [&](int version) {
            return "import QtQml 2.15\nimport org.zeq.lumorana 2." + QByteArray::number(version) + " as Lumo\n" + body + "\n";
        };
        const QString atVersion = errorsOf(engine, source(minor));
        QVERIFY2(atVersion.isEmpty(), qPrintable(atVersion));
        // Built by hand instead of with errorsOf(), because the two ways to fail need different
        // checks and one of them needs the object.
        QQmlComponent before(&engine);
        before.setData(source(minor - 1), QUrl(QStringLiteral("before.qml")));
        // Either the file does not compile, or the binding finds no such name: never a value.
        if (before.isReady()) {
            // This is an expectation as well as a filter: Qt Test fails the test if no matching
            // warning arrives.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("before.qml")));
            QScopedPointer<QObject> object(before.create());
            QVERIFY(object);
            // When the binding fails, the int property keeps its default of 0.
            QCOMPARE(object->property("scheme").toInt(), 0);
        } else {
            // Pins down the reason, so that a mistake in the test document cannot pass for a
            // version error.
            QVERIFY2(before.errorString().contains(QLatin1String("is not available in org.zeq.lumorana 2.")), qPrintable(before.errorString()));
        }
    }

    void componentsResolveThroughTheStyle()
    {
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import org.zeq.lumorana 2.20\nPage {}", QUrl(QStringLiteral("test.qml")));
        QScopedPointer<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        // The test components carry an origin property that tells which variant was loaded. Here
        // it shows that Page comes from the Material one.
        QCOMPARE(page->property("origin").toString(), QStringLiteral("Material"));

        // A file that no bundle holds is registered under the root URL and fails to load there.
        const QString missing = errorsOf(engine, "import org.zeq.lumorana 2.0\nOverlaySheet {}");
        QVERIFY2(missing.contains("qrc:/android_rcc_bundle/qml/org/zeq/lumorana.2/OverlaySheet.qml"), qPrintable(missing));
    }

    void packageBundleWinsOverTheDefault()
    {
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import org.zeq.lumorana 2.20\nLabel {}", QUrl(QStringLiteral("label.qml")));
        QScopedPointer<QObject> label(component.create());
        QVERIFY2(label, qPrintable(component.errorString()));
        // Label comes from the package's root folder, unlike Page in the test above.
        QCOMPARE(label->property("origin").toString(), QStringLiteral("root"));

        // The default style has a Card; with a package bundle in use it is not mixed in.
        const QString card = errorsOf(engine, "import org.zeq.lumorana 2.4\nCard {}");
        // The import is 2.4, the first version with Card, so the name is known and only its file
        // can be missing. The -1 stands where a line number would be, since there was no file to
        // read.
        QVERIFY2(card.contains("qrc:/android_rcc_bundle/qml/org/zeq/lumorana.2/Card.qml:-1 No such file or directory"), qPrintable(card));
    }

    // Reads the singleton through a QML document, as an application would, and then inspects the
    // object behind it from C++.
    void unitsSingleton()
    {
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.0\n"
                          "QtObject { property var a: Units; property int grid: Units.gridUnit;"
                          " property int medium: Units.iconSizes.medium }",
                          QUrl(QStringLiteral("units.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        auto units = qvariant_cast<QObject *>(object->property("a"));
        QVERIFY(units);
        QVERIFY(units->inherits("Lumorana::Units"));
        // As a child of the engine, the singleton is destroyed together with it, so no pointer to
        // it may be kept beyond the engine's life.
        QCOMPARE(units->parent(), &engine);
        QVERIFY(object->property("grid").toInt() > 0);
        QCOMPARE(object->property("medium").toInt(), 32);
        // A singleton can be read but not written as an element.
        QVERIFY(errorsOf(engine, "import org.zeq.lumorana 2.0\nUnits {}").contains("not creatable"));
    }

    void copyHelper()
    {
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        // Puts different text on the clipboard first, so that leftovers from elsewhere cannot make
        // the comparison below succeed.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // The handler runs while the object is being created, so the text has been copied by the
        // time errorsOf() returns, even though the object is already deleted by then.
        QCOMPARE(errorsOf(engine, "import QtQml 2.15\nimport org.zeq.lumorana.private 2.6\n"
                                  "QtObject { Component.onCompleted: CopyHelperPrivate.copyTextToClipboard(\"copied text\") }"),
                 QString());
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("copied text"));
        // Below its version the singleton does not exist.
        QVERIFY(errorsOf(engine, "import QtQml 2.15\nimport org.zeq.lumorana.private 2.5\n"
                                 "QtObject { property var h: CopyHelperPrivate }")
                    .contains("version 2.5 is not installed"));
    }

    // The test never asks the engine to translate again. It only installs and removes a
    // translator, so the binding can change only if the language change reaches the engine by
    // itself.
    void languageChangeRetranslates()
    {
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.0\nQtObject { property string text: qsTr(\"hello\") }",
                          QUrl(QStringLiteral("tr.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("text").toString(), QStringLiteral("hello"));

        // Declared after the object and the engine, so it is destroyed before them if a check
        // fails. Its destructor also takes it out of the application, so later tests are not
        // affected.
        UpperTranslator translator;
        QCoreApplication::installTranslator(&translator); // sends a language change to the application
        // Polls with the event loop running, because the new text may arrive only after the
        // install call has returned.
        QTRY_COMPARE(object->property("text").toString(), QStringLiteral("HELLO"));
        // Removing a translator sends a language change as well, which is what brings the source
        // text back.
        QCoreApplication::removeTranslator(&translator);
        QTRY_COMPARE(object->property("text").toString(), QStringLiteral("hello"));
    }

    // Relies on the module having been loaded by initTestCase(). After that, Qt refuses further
    // types under its name and returns -1 in place of a type id.
    void moduleIsProtected()
    {
        // Qt prints a message when it refuses a registration, so the catcher has to exist before
        // the call.
        LumoranaTest::MessageCatcher catcher(nullptr);
        QCOMPARE(qmlRegisterType<QObject>("org.zeq.lumorana", 2, 99, "Intruder"), -1);
    }
};

// Creates the application object before any test runs, which the clipboard, the icon theme and the
// translators all need.
QTEST_MAIN(TestPlugin)
#include "tst_plugin.moc"
