// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "lumoranaplugin.h"
#include "avatargroup.h"
#include "bordergroup.h"
#include "colorutils.h"
#include "columnview.h"
#include "copyhelperprivate.h"
#include "urlopenerprivate.h"
#include "cornersgroup.h"
#include "delegaterecycler.h"
#include "enums.h"
#include "formlayoutattached.h"
#include "icon.h"
#include "imagecolors.h"
#include "inputmethod.h"
#include "languagechangeeventfilter.h"
#include "loggingcategory.h"
#include "lumorana_qtcompat_p.h"
#include "mnemonicattached.h"
#include "nameutils.h"
#include "pagepool.h"
#include "pageroute.h"
#include "pagerouter.h"
#include "pagerouterattached.h"
#include "preloadroutegroup.h"
#include "scenepositionattached.h"
#include "settings.h"
#include "shadowedrectangle.h"
#include "shadowedtexture.h"
#include "shadowgroup.h"
#include "sizegroup.h"
#include "spellcheckingattached.h"
#include "toolbarlayout.h"
#include "wheelhandler.h"

#include <appearance.h>
#include <basicthemedefinition.h>
#include <lumoranapluginfactory.h>
#include <platformtheme.h>
#include <styleselector.h>
#include <units.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QQmlEngine>
#include <QResource>
#include <QThread>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace
{
// Registers the QML module's types and ties the plugin to the engines that import it.
// registerTypes() decides from the URI which tables to fill, after making the style's files, base
// URL and icon theme available, because most rows name a QML file of the current style. The
// provider functions run later, when an engine first needs the singleton in question. Separately,
// the constructor listens for language changes and initializeEngine() passes them on to each
// engine.
const char privateUri[] = "org.zeq.lumorana.private";

// Tries the platform plugin first and ends at the default Units in three cases: no plugin, a
// plugin without the V2 interface, or one that returns null. Each case logs its own warning, and
// script gets a usable object either way.
QObject *unitsProvider(QQmlEngine *engine, QJSEngine *)
{
    auto plugin = Lumorana::LumoranaPluginFactory::findPlugin();
    if (!plugin) {
        qCWarning(LumoranaLog) << "Failed to find a Lumorana platform plugin";
    } else if (auto v2 = qobject_cast<Lumorana::LumoranaPluginFactoryV2 *>(plugin)) {
        if (Lumorana::Units *units = v2->createUnitsObject(engine)) {
            return units;
        }
        qCWarning(LumoranaLog) << "The style returned a nullptr Units*, falling back to defaults";
    } else {
        qCWarning(LumoranaLog) << "The style does not provide a C++ Units implementation."
                               << "QML Units implementations are no longer supported.";
    }
    // The engine is the parent, so the fallback object belongs to that engine and goes with it.
    return new Lumorana::Units(engine);
}

// Every engine shares the one instance; none of them may delete it.
QObject *settingsProvider(QQmlEngine *, QJSEngine *)
{
    Settings *settings = Settings::self();
    // Without an instance the singleton is simply null in script.
    if (!settings) {
        return nullptr;
    }
    // An engine takes ownership of the object a singleton provider returns. Without this call the
    // first engine to shut down would delete the instance the others still use.
    QQmlEngine::setObjectOwnership(settings, QQmlEngine::CppOwnership);
    // Runs once for every engine that uses Settings, each time storing the current style name.
    settings->setStyle(Lumorana::StyleSelector::style());
    return settings;
}

// Every engine shares the one instance, as the scheme and accent are the application's.
QObject *appearanceProvider(QQmlEngine *, QJSEngine *)
{
    Lumorana::Appearance *appearance = Lumorana::Appearance::self();
    if (appearance) {
        // As with Settings, this stops the engine from deleting an object that other engines
        // share.
        QQmlEngine::setObjectOwnership(appearance, QQmlEngine::CppOwnership);
    }
    return appearance;
}

// Serves the name Theme for imports of 2.0 and 2.1 only; from 2.2 on, the attached type registered
// under the same name takes over. The warning appears when an engine creates the singleton, not at
// registration.
QObject *themeSingletonProvider(QQmlEngine *, QJSEngine *)
{
    qCWarning(LumoranaLog) << "The Theme singleton is deprecated (since 5.39). Import Lumorana 2.2 or higher and use the attached property instead.";
    return new Lumorana::BasicThemeDefinition;
}

// For singletons whose constructor takes a parent. Each engine gets its own instance, destroyed
// with it.
template<typename T>
QObject *parentedProvider(QQmlEngine *engine, QJSEngine *)
{
    return new T(engine);
}

// For types created without a parent; the engine still owns the result, because it takes over what
// a singleton provider returns.
template<typename T>
QObject *unparentedProvider(QQmlEngine *, QJSEngine *)
{
    return new T;
}

// Registers a component file of the current style; relative URLs cannot be registered.
void registerComponent(const char *uri, const char *fileName, int minor, const char *qmlName)
{
    const QUrl url = Lumorana::StyleSelector::componentUrl(QString::fromUtf8(fileName));
    // Only this one type is left out; the remaining rows are still registered, and QML that uses
    // the missing name fails to load.
    if (url.isRelative()) {
        qWarning() << "qmlRegisterType requires absolute URLs.";
        return;
    }
    // The minor number is the first version offering the type: Card, registered with 4, is found
    // by an import of 2.4 or later but not by 2.3.
    qmlRegisterType(url, uri, 2, minor, qmlName);
}

void setUpIconTheme()
{
    // The bundled theme is used only when the platform named no theme and no desktop session is
    // announced. A variable that is set but empty still counts as set.
    if (QIcon::themeName().isEmpty() && !qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP")) {
        // This replaces the search paths, whereas the other branch appends to the fallback paths
        // and leaves the desktop's own theme in charge.
        QIcon::setThemeSearchPaths({Lumorana::StyleSelector::resolveFilePath(QStringLiteral(".")), QStringLiteral(":/icons")});
        QIcon::setThemeName(QStringLiteral("talvor-internal"));
    } else {
        QIcon::setFallbackSearchPaths(QIcon::fallbackSearchPaths() << Lumorana::StyleSelector::resolveFilePath(QStringLiteral("icons")));
    }
}

// The folder this plugin was loaded from; the module's own files lie beside it.
QString pluginDirectory(const QUrl &moduleUrl)
{
#ifdef Q_OS_UNIX
    Dl_info info;
    // dladdr() reports which loaded binary contains an address. Passing a function of this plugin
    // yields the plugin's file, not the executable's, provided it is a shared library. Unlike many
    // C calls it returns zero on failure.
    if (dladdr(reinterpret_cast<void *>(&pluginDirectory), &info) != 0 && info.dli_fname) {
        // For a library at /usr/lib/qml/demo/libdemo.so this gives /usr/lib/qml/demo.
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    }
#endif
    // Reached where dladdr() does not exist or found nothing; the result is then only as good as
    // the URL passed in.
    return moduleUrl.toLocalFile();
}

// The module's folder. Qt 6 deprecates the engine's note of it; this library's own path is the same.
QUrl moduleBaseUrl(const QQmlExtensionPlugin *plugin)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    Q_UNUSED(plugin);
    // The empty URL is just the fallback argument; the folder comes from the library's own path.
    return QUrl::fromLocalFile(pluginDirectory(QUrl()));
#else
    return plugin->baseUrl();
#endif
}

// The application's own style comes first: the bundle of its package, or one it compiled in.
// Anywhere else (a desktop program, qmlscene, a test) the default style packed beside this plugin
// is used, so that every component loads without any set-up.
void registerStyleBundle(const QUrl &moduleUrl)
{
    // The assets scheme exists only on Android. Elsewhere the file cannot be opened, the call
    // returns false and the search goes on.
    if (QResource::registerResource(QStringLiteral("assets:/android_rcc_bundle.rcc"))) {
        return;
    }
    // Also true once the default bundle is in, so importing both modules registers it once.
    if (QDir(Lumorana::StyleSelector::resolveFilePath(QString())).exists()) {
        return;
    }
    // The module URL matters only when the plugin's own path could not be determined.
    const QString defaultBundle = QDir(pluginDirectory(moduleUrl)).filePath(QStringLiteral("lumorana-default-style.rcc"));
    // A missing bundle is logged and does not stop registration, so the types written in C++
    // remain available.
    if (!QResource::registerResource(defaultBundle)) {
        qCWarning(LumoranaLog) << "No style bundle found; the default one is missing at" << defaultBundle;
    }
}

// The private module's rows.
void registerPrivateTable()
{
    // These rows always use the private URI, whichever module name the plugin was loaded under.
    qmlRegisterSingletonType<CopyHelperPrivate>(privateUri, 2, 6, "CopyHelperPrivate", parentedProvider<CopyHelperPrivate>);
    qmlRegisterType<AvatarGroup>(privateUri, 2, 14, "AvatarGroup");
    qmlRegisterSingletonType<UrlOpenerPrivate>(privateUri, 2, 21, "UrlOpenerPrivate", parentedProvider<UrlOpenerPrivate>);
}

// The module's vocabulary, in the order applications have always seen it.
void registerModuleTable(const char *uri)
{
    // In the calls below, the two numbers after the URI are the major version and the first minor
    // version that has the type. Lowering a minor exposes a name to older imports; raising one
    // takes it away from applications that already use it.
    qmlRegisterSingletonType<Settings>(uri, 2, 0, "Settings", settingsProvider);
    // An uncreatable type still gives QML its enumerations and attached properties; trying to
    // instantiate it reports the given text.
    qmlRegisterUncreatableType<ApplicationHeaderStyle>(uri, 2, 0, "ApplicationHeaderStyle", QStringLiteral("Cannot create objects of type ApplicationHeaderStyle"));
    qmlRegisterSingletonType<Lumorana::BasicThemeDefinition>(uri, 2, 0, "Theme", themeSingletonProvider);
    qmlRegisterSingletonType<Lumorana::Units>(uri, 2, 0, "Units", unitsProvider);
    registerComponent(uri, "Action.qml", 0, "Action");
    registerComponent(uri, "AbstractApplicationHeader.qml", 0, "AbstractApplicationHeader");
    registerComponent(uri, "AbstractApplicationWindow.qml", 0, "AbstractApplicationWindow");
    registerComponent(uri, "AbstractListItem.qml", 0, "AbstractListItem");
    registerComponent(uri, "ApplicationHeader.qml", 0, "ApplicationHeader");
    registerComponent(uri, "ToolBarApplicationHeader.qml", 0, "ToolBarApplicationHeader");
    registerComponent(uri, "ApplicationWindow.qml", 0, "ApplicationWindow");
    registerComponent(uri, "BasicListItem.qml", 0, "BasicListItem");
    registerComponent(uri, "OverlayDrawer.qml", 0, "OverlayDrawer");
    registerComponent(uri, "ContextDrawer.qml", 0, "ContextDrawer");
    registerComponent(uri, "GlobalDrawer.qml", 0, "GlobalDrawer");
    registerComponent(uri, "Heading.qml", 0, "Heading");
    registerComponent(uri, "Separator.qml", 0, "Separator");
    registerComponent(uri, "PageRow.qml", 0, "PageRow");
    qmlRegisterType<Icon>(uri, 2, 0, "Icon");
    registerComponent(uri, "Label.qml", 0, "Label");
    registerComponent(uri, "OverlaySheet.qml", 0, "OverlaySheet");
    registerComponent(uri, "Page.qml", 0, "Page");
    registerComponent(uri, "ScrollablePage.qml", 0, "ScrollablePage");
    registerComponent(uri, "SplitDrawer.qml", 0, "SplitDrawer");
    registerComponent(uri, "SwipeListItem.qml", 0, "SwipeListItem");
    registerComponent(uri, "AbstractItemViewHeader.qml", 1, "AbstractItemViewHeader");
    registerComponent(uri, "ItemViewHeader.qml", 1, "ItemViewHeader");
    registerComponent(uri, "AbstractApplicationItem.qml", 1, "AbstractApplicationItem");
    registerComponent(uri, "ApplicationItem.qml", 1, "ApplicationItem");
    // Shares its name with the singleton registered for 2.0. QML picks the highest version the
    // import allows, so 2.1 gets the singleton and 2.2 gets this attached type.
    qmlRegisterUncreatableType<Lumorana::PlatformTheme>(uri, 2, 2, "Theme", QStringLiteral("Cannot create objects of type Theme, use it as an attached property"));
    registerComponent(uri, "FormLayout.qml", 3, "FormLayout");
    qmlRegisterUncreatableType<FormLayoutAttached>(uri, 2, 3, "FormData", QStringLiteral("Cannot create objects of type FormData, use it as an attached property"));
    qmlRegisterUncreatableType<MnemonicAttached>(uri, 2, 3, "MnemonicData", QStringLiteral("Cannot create objects of type MnemonicData, use it as an attached property"));
    registerComponent(uri, "AbstractCard.qml", 4, "AbstractCard");
    registerComponent(uri, "Card.qml", 4, "Card");
    registerComponent(uri, "CardsListView.qml", 4, "CardsListView");
    registerComponent(uri, "CardsGridView.qml", 4, "CardsGridView");
    registerComponent(uri, "CardsLayout.qml", 4, "CardsLayout");
    registerComponent(uri, "InlineMessage.qml", 4, "InlineMessage");
    qmlRegisterUncreatableType<MessageType>(uri, 2, 4, "MessageType", QStringLiteral("Cannot create objects of type MessageType"));
    qmlRegisterType<DelegateRecycler>(uri, 2, 4, "DelegateRecycler");
    registerComponent(uri, "ListItemDragHandle.qml", 5, "ListItemDragHandle");
    registerComponent(uri, "ActionToolBar.qml", 5, "ActionToolBar");
    qmlRegisterUncreatableType<ScenePositionAttached>(uri, 2, 5, "ScenePosition", QStringLiteral("Cannot create objects of type ScenePosition, use it as an attached property"));
    registerComponent(uri, "AboutPage.qml", 6, "AboutPage");
    registerComponent(uri, "LinkButton.qml", 6, "LinkButton");
    registerComponent(uri, "UrlButton.qml", 6, "UrlButton");
    qmlRegisterType<ColumnView>(uri, 2, 7, "ColumnView");
    registerComponent(uri, "ActionTextField.qml", 7, "ActionTextField");
    registerComponent(uri, "SearchField.qml", 8, "SearchField");
    registerComponent(uri, "PasswordField.qml", 8, "PasswordField");
    qmlRegisterType<WheelHandler>(uri, 2, 9, "WheelHandler");
    qmlRegisterUncreatableType<LumoranaWheelEvent>(uri, 2, 9, "WheelEvent", QStringLiteral("Cannot create objects of type WheelEvent."));
    registerComponent(uri, "ListSectionHeader.qml", 10, "ListSectionHeader");
    qmlRegisterType<PagePool>(uri, 2, 11, "PagePool");
    registerComponent(uri, "PagePoolAction.qml", 11, "PagePoolAction");
    registerComponent(uri, "SwipeListItem2.qml", 11, "SwipeListItem2");
    qmlRegisterType<ShadowedRectangle>(uri, 2, 12, "ShadowedRectangle");
    qmlRegisterType<ShadowedTexture>(uri, 2, 12, "ShadowedTexture");
    registerComponent(uri, "ShadowedImage.qml", 12, "ShadowedImage");
    registerComponent(uri, "PlaceholderMessage.qml", 12, "PlaceholderMessage");
    // A group type is registered so that QML knows the members behind a dotted property; the
    // object itself belongs to the item that has the property.
    qmlRegisterUncreatableType<BorderGroup>(uri, 2, 12, "BorderGroup", QStringLiteral("Used as grouped property"));
    qmlRegisterUncreatableType<ShadowGroup>(uri, 2, 12, "ShadowGroup", QStringLiteral("Used as grouped property"));
    qmlRegisterSingletonType<ColorUtils>(uri, 2, 12, "ColorUtils", parentedProvider<ColorUtils>);
    qmlRegisterUncreatableType<CornersGroup>(uri, 2, 12, "CornersGroup", QStringLiteral("Used as grouped property"));
    qmlRegisterType<PageRouter>(uri, 2, 12, "PageRouter");
    qmlRegisterType<PageRoute>(uri, 2, 12, "PageRoute");
    qmlRegisterUncreatableType<PageRouterAttached>(uri, 2, 12, "PageRouterAttached", QStringLiteral("PageRouterAttached cannot be created"));
    registerComponent(uri, "RouterWindow.qml", 12, "RouterWindow");
    qmlRegisterType<ImageColors>(uri, 2, 13, "ImageColors");
    registerComponent(uri, "Avatar.qml", 13, "Avatar");
    // The path may name a subfolder of the style, while the QML name stays flat.
    registerComponent(uri, "swipenavigator/SwipeNavigator.qml", 13, "SwipeNavigator");
    qmlRegisterUncreatableType<PreloadRouteGroup>(uri, 2, 14, "PreloadRouteGroup", QStringLiteral("PreloadRouteGroup cannot be created"));
    registerComponent(uri, "FlexColumn.qml", 14, "FlexColumn");
    qmlRegisterType<ToolBarLayout>(uri, 2, 14, "ToolBarLayout");
    // Gives script the flag names that ToolBarLayoutDelegate tests in an action's displayHint.
    qmlRegisterSingletonType<DisplayHint>(uri, 2, 14, "DisplayHint", parentedProvider<DisplayHint>);
    qmlRegisterType<SizeGroup>(uri, 2, 14, "SizeGroup");
    registerComponent(uri, "CheckableListItem.qml", 14, "CheckableListItem");
    qmlRegisterSingletonType<NameUtils>(uri, 2, 14, "NameUtils", parentedProvider<NameUtils>);
    registerComponent(uri, "Hero.qml", 15, "Hero");
    // The same C++ class as the old Theme singleton, here as an ordinary type that QML can create
    // and extend.
    qmlRegisterType<Lumorana::BasicThemeDefinition>(uri, 2, 16, "BasicThemeDefinition");
    registerComponent(uri, "swipenavigator/TabViewLayout.qml", 17, "TabViewLayout");
    registerComponent(uri, "swipenavigator/PageTab.qml", 17, "PageTab");
    qmlRegisterType<SpellCheckingAttached>(uri, 2, 18, "SpellChecking");
    registerComponent(uri, "settingscomponents/CategorizedSettings.qml", 18, "CategorizedSettings");
    registerComponent(uri, "settingscomponents/GenericSettingsPage.qml", 18, "GenericSettingsPage");
    registerComponent(uri, "settingscomponents/SettingAction.qml", 18, "SettingAction");
    registerComponent(uri, "AboutItem.qml", 19, "AboutItem");
    registerComponent(uri, "NavigationTabBar.qml", 19, "NavigationTabBar");
    registerComponent(uri, "NavigationTabButton.qml", 19, "NavigationTabButton");
    registerComponent(uri, "Dialog.qml", 19, "Dialog");
    registerComponent(uri, "MenuDialog.qml", 19, "MenuDialog");
    registerComponent(uri, "PromptDialog.qml", 19, "PromptDialog");
    registerComponent(uri, "AbstractChip.qml", 19, "AbstractChip");
    registerComponent(uri, "Chip.qml", 19, "Chip");
    registerComponent(uri, "LoadingPlaceholder.qml", 19, "LoadingPlaceholder");
    qmlRegisterSingletonType<InputMethod>(uri, 2, 19, "InputMethod", unparentedProvider<InputMethod>);
    registerComponent(uri, "SelectableLabel.qml", 20, "SelectableLabel");
    // One object for all engines, in contrast to the singletons made by parentedProvider.
    qmlRegisterSingletonType<Lumorana::Appearance>(uri, 2, 21, "Appearance", appearanceProvider);
    // Adds no new name. It makes the members of BasicThemeDefinition marked with revision 21
    // visible to imports of 2.21 and later, while older imports do not see them.
    qmlRegisterRevision<Lumorana::BasicThemeDefinition, 21>(uri, 2, 21);
}
}

// Needs an existing QCoreApplication, whose thread the plugin moves to.
LumoranaPlugin::LumoranaPlugin(QObject *parent)
    : QQmlExtensionPlugin(parent)
{
    // The engine may create the plugin on its loader thread, which ends with the first engine;
    // living on the application thread keeps the relay to every engine's retranslate direct.
    moveToThread(QCoreApplication::instance()->thread());

    // One filter serves every module and engine; it lives as long as the process, and the
    // connection ends with the plugin.
    LanguageChangeEventFilter *filter = LanguageChangeEventFilter::instance();
    // Signal to signal: the plugin re-emits the filter's event, and initializeEngine() connects
    // the engines to the plugin's signal.
    connect(filter, &LanguageChangeEventFilter::languageChangeEvent, this, &LumoranaPlugin::languageChangeEvent);
    if (!LumoranaQt::popupsCloseOnBack) {
        filter->relayBackToPopups();
    }
}

// Fills one or both tables. When the plugin is loaded once per module, the private URI gets only
// the private table and the public URI only the public one. When it is loaded once for both, a
// single call registers both, whichever name came first.
void LumoranaPlugin::registerTypes(const char *uri)
{
    const bool privateModule = qstrcmp(uri, privateUri) == 0;
    if (privateModule && LumoranaQt::pluginLoadedPerModule) {
        registerPrivateTable();
        return;
    }
    // Importing the private module first loads this same plugin under that name; the public
    // rows still belong to the public module.
    if (privateModule) {
        // From here on the call proceeds exactly as if the public module had been imported.
        uri = "org.zeq.lumorana";
    }

    const QUrl moduleUrl = moduleBaseUrl(this);
    registerStyleBundle(moduleUrl);
    // Comes before the icon theme and the table, since both ask StyleSelector for locations.
    Lumorana::StyleSelector::setBaseUrl(moduleUrl);
    setUpIconTheme();
    registerModuleTable(uri);
    // With one load for both modules no separate call for the private URI is to be expected, so
    // its rows are added here.
    if (!LumoranaQt::pluginLoadedPerModule) {
        registerPrivateTable();
    }
    // Types that only appear as property or argument types, named so that tools can describe them.
    qmlRegisterAnonymousType<Lumorana::IconSizes>(uri, 2);
    qmlRegisterAnonymousType<ScrollIntentionEvent>(uri, 2);
    // Has to stay last: once a module version is protected, further registrations into it are
    // refused.
    if (LumoranaQt::protectModuleByCall) {
        qmlProtectModule(uri, 2);
    }
}

// Called for each engine that imports the module. The engine is the receiver of the connection, so
// it ends by itself when either the engine or the plugin is destroyed.
void LumoranaPlugin::initializeEngine(QQmlEngine *engine, const char *uri)
{
    Q_UNUSED(uri);
    // Qt 6 initialises an engine once for each module it imports from the plugin; one
    // re-translation per language change is enough.
    connect(this, &LumoranaPlugin::languageChangeEvent, engine, &QQmlEngine::retranslate, Qt::UniqueConnection);
}
