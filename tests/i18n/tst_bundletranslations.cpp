// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <documentview.h>
#include <testpackage.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
// Only a QSystemLocale's lifetime makes Qt read the system locale again inside a running process.
#include <private/qlocale_p.h>

namespace
{
// The texts of a catalogue, each as "<context>|<source>".
QSet<QString> messages(const QString &path)
{
    QSet<QString> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return found;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            found.insert(context + QLatin1Char('|') + xml.readElementText());
        }
    }
    return xml.hasError() ? QSet<QString>() : found;
}

// What the platform does when the user picks another language: new locale, then the event.
void switchLanguage(const QByteArray &locale)
{
    qputenv("LC_ALL", locale);
    qputenv("LANG", locale);
    {
        QSystemLocale refresh;
    }
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

// The module's catalogues in the application, oldest first: the language of each, from its path.
QList<QTranslator *> catalogues()
{
    return QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
}

QStringList languagesOf(const QList<QTranslator *> &translators)
{
    QStringList languages;
    for (const QTranslator *translator : translators) {
        languages << translator->filePath().section(QLatin1Char('/'), -3, -3);
    }
    return languages;
}

QObject *find(QObject *root, const QString &selector)
{
    if (selector.isEmpty()) {
        return root;
    }
    const auto objects = root->findChildren<QObject *>();
    for (QObject *object : objects) {
        if (object->objectName() == selector) {
            return object;
        }
        // "icon:<name>": the button showing that icon.
        if (selector.startsWith(QLatin1String("icon:")) && object->metaObject()->indexOfProperty("icon") >= 0) {
            QQmlExpression icon(qmlContext(object), object, QStringLiteral("icon.name"));
            if (icon.evaluate().toString() == selector.mid(5)) {
                return object;
            }
        }
    }
    return nullptr;
}
}

// The texts the default bundle's components show by themselves, translated by the module's
// catalogues as an application package ships them.
class TestBundleTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The catalogues have to be in place before the module loads, which reads them then.
        QVERIFY(m_package.isValid());
        for (const char *language : {"de", "fr", "nl"}) {
            const QString dir = m_package.assetsPath() + QStringLiteral("/share/locale/") + QLatin1String(language) + QStringLiteral("/LC_MESSAGES");
            QVERIFY(QDir().mkpath(dir));
            QVERIFY(QFile::copy(QStringLiteral(LUMORANA_CATALOGUE_DIR "/") + QLatin1String(language) + QStringLiteral(".qm"),
                                dir + QStringLiteral("/liblumorana2plugin_qt.qm")));
        }
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));

        // Loading the module installs the German catalogue (on the application thread, so
        // after the events of the moment).
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.0\nQtObject {}\n", QUrl(QStringLiteral("qrc:/load.qml")));
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QTRY_COMPARE(QCoreApplication::translate("PopupCloseButton", "Close"), QString::fromUtf8("Schließen"));
    }

    // A row that failed half-way leaves the next one in German all the same.
    void init()
    {
        switchLanguage("de_DE.UTF-8");
    }

    // The test catalogues only hold texts that the template has, under the same context, so
    // they are the catalogues a translator would produce from it.
    void cataloguesMatchTemplate_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("de") << QStringLiteral(LUMORANA_TEST_CATALOGUES "/de.ts");
        QTest::newRow("fr") << QStringLiteral(LUMORANA_TEST_CATALOGUES "/fr.ts");
        QTest::newRow("nl") << QStringLiteral(LUMORANA_TEST_CATALOGUES "/nl.ts");
    }

    void cataloguesMatchTemplate()
    {
        QFETCH(QString, catalogue);
        const QSet<QString> known = messages(QStringLiteral(LUMORANA_TEMPLATE));
        const QSet<QString> used = messages(catalogue);
        QVERIFY(!known.isEmpty());
        QVERIFY(!used.isEmpty());
        const QSet<QString> unknown = QSet<QString>(used).subtract(known);
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringList(unknown.values()).join(QLatin1String(", "))));
    }

    // A text added to a component without running the extraction would never reach translators.
    void templateIsCurrent()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess extraction;
        // The extraction tool is no part of an instrumented build: sanitizer runtimes preloaded
        // for this test would only report the tool's own leaks.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LD_PRELOAD"));
        extraction.setProcessEnvironment(environment);
        extraction.start(QStringLiteral("sh"), {QStringLiteral(LUMORANA_UPDATE_SCRIPT), fresh});
        QVERIFY(extraction.waitForFinished(120000));
        QVERIFY2(extraction.exitCode() == 0, extraction.readAllStandardError().constData());
        QFile expected(QStringLiteral(LUMORANA_TEMPLATE));
        QFile actual(fresh);
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QVERIFY(actual.open(QIODevice::ReadOnly));
        QVERIFY2(actual.readAll() == expected.readAll(), "translations/lumorana_bundle.ts is out of date: run scripts/update-translations.sh");
    }

    void shown_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("body");
        // Empty for the component itself, else an objectName or "icon:<icon name>".
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("french");

        QTest::newRow("Dialog close button") << 19 << QByteArray("Lumo.Dialog { id: probe; title: \"Title\" }") << "dialogCloseButton"
                                             << "text" << QString::fromUtf8("Schließen") << "Fermer";
        QTest::newRow("OverlaySheet close button") << 0 << QByteArray("Lumo.OverlaySheet { id: probe; title: \"Title\"; Lumo.Label { text: \"Body\" } }")
                                                   << "icon:window-close" << "text" << QString::fromUtf8("Schließen") << "Fermer";
        // The same source text as the close button, in a context of its own.
        QTest::newRow("InlineMessage close button") << 4 << QByteArray("Lumo.InlineMessage { id: probe; text: \"Saved\"; showCloseButton: true }")
                                                    << "inlineMessageCloseButton" << "text" << QString::fromUtf8("Meldung schließen") << "Fermer le message";
        // The handle is what a touch screen shows; a desktop shows hover buttons instead.
        QTest::newRow("SwipeListItem actions handle") << 0 << QByteArray("Lumo.SwipeListItem { id: probe; width: 300; text: \"Row\"; __touch: true\n"
                                                                          "    actions: [ Lumo.Action { icon.name: \"edit-delete\"; text: \"Delete\" } ] }")
                                                      << "icon:overflow-menu" << "text" << "Aktionen" << "Menu des actions";
        QTest::newRow("Chip remove button") << 19 << QByteArray("Lumo.Chip { id: probe; text: \"Tag\" }") << "chipRemoveButton" << "text"
                                            << "Entfernen" << "Retirer";
        QTest::newRow("PasswordField hint") << 8 << QByteArray("Lumo.PasswordField { id: probe }") << "" << "placeholderText" << "Passwort"
                                            << "Mot de passe";
        QTest::newRow("PasswordField action") << 8 << QByteArray("Lumo.PasswordField { id: probe }") << "" << "rightActions[0].text"
                                              << "Passwort anzeigen" << "Afficher le mot de passe";
        QTest::newRow("LoadingPlaceholder") << 19 << QByteArray("Lumo.LoadingPlaceholder { id: probe }") << "" << "text"
                                            << QString::fromUtf8("Wird geladen…") << QString::fromUtf8("Chargement…");
        QTest::newRow("ListItemDragHandle name") << 5 << QByteArray("Lumo.ListItemDragHandle { id: probe }") << "" << "Accessible.name"
                                                 << "Verschieben" << QString::fromUtf8("Déplacer");
    }

    void shown()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, body);
        QFETCH(QString, selector);
        QFETCH(QString, expression);
        QFETCH(QString, german);
        QFETCH(QString, french);

        QQuickView view;
        QString error;
        QObject *root = LumoranaTest::showDocument(view,
                                                   "import QtQuick 2.15\nimport org.zeq.lumorana 2." + QByteArray::number(minor)
                                                       + " as Lumo\nItem {\n    width: 480\n    height: 360\n" + body + "\n}\n",
                                                   QUrl(QStringLiteral("qrc:/translationtest.qml")), &error);
        QVERIFY2(root, qPrintable(error));

        QQmlExpression findProbe(qmlContext(root), root, QStringLiteral("probe"));
        QObject *probe = qvariant_cast<QObject *>(findProbe.evaluate());
        QVERIFY(probe);
        if (probe->inherits("QQuickPopup")) {
            QMetaObject::invokeMethod(probe, "open");
            QTRY_VERIFY(probe->property("opened").toBool());
        }
        QObject *shown = find(probe, selector);
        QVERIFY2(shown, qPrintable(selector));
        QQmlExpression read(qmlContext(shown), shown, expression);
        QCOMPARE(read.evaluate().toString(), german);

        // A new language re-translates what is already on screen, and the old one comes back.
        switchLanguage("fr_FR.UTF-8");
        QTRY_COMPARE(read.evaluate().toString(), french);
        switchLanguage("de_DE.UTF-8");
        QTRY_COMPARE(read.evaluate().toString(), german);
    }

    // A new language replaces the old one's catalogue, so that what the new one lacks shows the
    // source text rather than the old language, and nothing piles up.
    void languageSwitch_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QStringList>("installed");
        // Chip's remove button and PasswordField's hint; the Dutch catalogue has only the first.
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QString>("password");

        QTest::newRow("German to French") << QByteArray("de_DE.UTF-8") << QByteArray("fr_FR.UTF-8") << QStringList{"fr"} << "Retirer"
                                          << "Mot de passe";
        QTest::newRow("French to German") << QByteArray("fr_FR.UTF-8") << QByteArray("de_DE.UTF-8") << QStringList{"de"} << "Entfernen"
                                          << "Passwort";
        QTest::newRow("German to an unfinished Dutch") << QByteArray("de_DE.UTF-8") << QByteArray("nl_NL.UTF-8") << QStringList{"nl"}
                                                       << "Verwijderen" << "Password";
        QTest::newRow("German to a language without catalogue") << QByteArray("de_DE.UTF-8") << QByteArray("it_IT.UTF-8") << QStringList{}
                                                                << "Remove" << "Password";
        QTest::newRow("no catalogue to German") << QByteArray("it_IT.UTF-8") << QByteArray("de_DE.UTF-8") << QStringList{"de"} << "Entfernen"
                                                << "Passwort";
        QTest::newRow("German to German") << QByteArray("de_DE.UTF-8") << QByteArray("de_DE.UTF-8") << QStringList{"de"} << "Entfernen"
                                          << "Passwort";
        // de_AT has no catalogue of its own and falls back to the German one already in place.
        QTest::newRow("German to Austrian German") << QByteArray("de_DE.UTF-8") << QByteArray("de_AT.UTF-8") << QStringList{"de"}
                                                   << "Entfernen" << "Passwort";
    }

    void languageSwitch()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QStringList, installed);
        QFETCH(QString, remove);
        QFETCH(QString, password);

        switchLanguage(from);
        QQuickView view;
        QString error;
        QObject *root = LumoranaTest::showDocument(view,
                                                   "import QtQuick 2.15\nimport org.zeq.lumorana 2.19 as Lumo\nItem {\n"
                                                   "    width: 480\n    height: 360\n"
                                                   "    property alias password: password.placeholderText\n"
                                                   "    Lumo.Chip { id: chip; text: \"Tag\" }\n"
                                                   "    Lumo.PasswordField { id: password; y: 100 }\n}\n",
                                                   QUrl(QStringLiteral("qrc:/languageswitch.qml")), &error);
        QVERIFY2(root, qPrintable(error));
        QObject *removeButton = find(root, QStringLiteral("chipRemoveButton"));
        QVERIFY(removeButton);
        const QStringList languagesBefore = languagesOf(catalogues());
        QList<QPointer<QTranslator>> before;
        for (QTranslator *translator : catalogues()) {
            before << translator;
        }

        switchLanguage(to);
        // Bindings already on screen show the new language at once.
        QCOMPARE(removeButton->property("text").toString(), remove);
        QCOMPARE(root->property("password").toString(), password);
        QCOMPARE(QCoreApplication::translate("PasswordField", "Password"), password);
        QCOMPARE(languagesOf(catalogues()), installed);
        // A catalogue that stays is the very same one, not loaded again.
        if (languagesBefore == installed) {
            const QList<QTranslator *> after = catalogues();
            QCOMPARE(after.size(), before.size());
            for (int i = 0; i < after.size(); ++i) {
                QCOMPARE(after.at(i), before.at(i).data());
            }
        }
    }

private:
    LumoranaTest::PackageDir m_package{QStringLiteral(LUMORANA_DEFAULT_BUNDLE_FILE)};
};

QTEST_MAIN(TestBundleTranslations)
#include "tst_bundletranslations.moc"
