// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "frameprobe.h"

#include <testpackage.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace
{
// Runs a probe with a chosen locale and set of catalogues, then compares the translators, texts
// and messages it reports as JSON. runScenario() ties the parts together: layOut() fills a new
// package directory, and runFrameProbe() is started on it with LC_ALL set. The test slots read the
// returned object through strings() and build the expected version line with infoLine(). Each run
// lays out its own package, so no catalogue carries over from one row to the next.
const char catalogueName[] = "liblumorana2plugin_qt.qm";

// A missing key or a value that is no array gives an empty list, because toArray() then returns an
// empty array.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &entry : value.toArray()) {
        list << entry.toString();
    }
    return list;
}

// Lays out catalogues as an application package holds them. An entry is a language, optionally
// with a fault: "de:garbage", "de:empty", "de:truncated", "de:directory".
bool layOut(const LumoranaTest::PackageDir &package, const QStringList &catalogues)
{
    for (const QString &entry : catalogues) {
        const QString language = entry.section(QLatin1Char(':'), 0, 0);
        // "de:garbage" splits into "de" and "garbage". A plain "en" has no second section, so the
        // fault is empty and the built catalogue is copied unchanged.
        const QString fault = entry.section(QLatin1Char(':'), 1);
        const QString dir = package.assetsPath() + QStringLiteral("/share/locale/") + language + QStringLiteral("/LC_MESSAGES");
        const QString target = dir + QLatin1Char('/') + QLatin1String(catalogueName);
        if (!QDir().mkpath(dir)) {
            return false;
        }
        const QString built = QStringLiteral(LUMORANA_CATALOGUE_DIR "/") + language + QStringLiteral(".qm");
        if (fault.isEmpty()) {
            if (!QFile::copy(built, target)) {
                return false;
            }
            continue;
        }
        if (fault == QLatin1String("directory")) {
            // The directory takes the very path of the catalogue file, so the name exists but
            // holds no file to load.
            if (!QDir().mkpath(target)) {
                return false;
            }
            continue;
        }
        // No branch below fills this for "empty", so the file gets zero bytes: write() returns 0,
        // which equals the size and counts as success.
        QByteArray contents;
        if (fault == QLatin1String("garbage")) {
            contents = QByteArray("this is not a catalogue\n").repeated(20);
        } else if (fault == QLatin1String("truncated")) {
            // The cut catalogue is made from the German one whatever the language, so
            // "en:truncated" puts half of de.qm under en.
            QFile real(QStringLiteral(LUMORANA_CATALOGUE_DIR "/de.qm"));
            if (!real.open(QIODevice::ReadOnly)) {
                return false;
            }
            contents = real.readAll();
            contents.truncate(contents.size() / 2);
        }
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
            return false;
        }
    }
    return true;
}

// Returns an empty object when the layout fails, so the isEmpty() check of the callers catches
// that as well as a probe without a result. The package is a local and must outlive the probe
// call, which reads from its path.
QJsonObject runScenario(const QString &locale, const QStringList &catalogues, const QStringList &arguments)
{
    LumoranaTest::PackageDir package;
    if (!package.isValid() || !layOut(package, catalogues)) {
        qWarning() << "cannot lay out" << catalogues;
        return {};
    }
    return runFrameProbe(arguments, package.path(), {QStringLiteral("LC_ALL=") + locale});
}

// An empty language stands for no installed catalogue and leaves out the parentheses; "de" appends
// " (de)" to the version.
QString infoLine(const QString &language)
{
    const QString line = QStringLiteral("Zeq Frameworks " LUMORANA_TEST_VERSION);
    return language.isEmpty() ? line : line + QStringLiteral(" (") + language + QLatin1Char(')');
}
}

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The installed column is ordered: en comes first when present, and the last entry is the one
    // whose text is expected in top. With an empty list the text stays "top".
    void startUp_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("catalogues");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("top");

        const QStringList enDe{"en", "de"};
        // de_DE's own catalogue is missing; its bcp47 form is plain "de".
        QTest::newRow("de_DE") << "de_DE" << enDe << QStringList{"en", "de"} << "de";
        // The encoding after the dot must not change which catalogue is picked.
        QTest::newRow("de_DE, UTF-8 suffix") << "de_DE.UTF-8" << enDe << QStringList{"en", "de"} << "de";
        // "de-AT" is missing too, so the language before "_" is tried last.
        QTest::newRow("de_AT, language") << "de_AT" << enDe << QStringList{"en", "de"} << "de";
        // The search ends at de-AT, so de is not installed although it lies in the package.
        QTest::newRow("de_AT, bcp47 first") << "de_AT" << QStringList{"en", "de", "de-AT"} << QStringList{"en", "de-AT"} << "de-AT";
        QTest::newRow("pt_BR, exact first") << "pt_BR" << QStringList{"en", "pt_BR", "pt"} << QStringList{"en", "pt_BR"} << "pt_BR";
        // The locale's bcp47 form is "en", which is in place already and not installed twice.
        QTest::newRow("en_US") << "en_US" << enDe << QStringList{"en"} << "en";
        QTest::newRow("C") << "C" << enDe << QStringList{"en"} << "en";
        // Neither de nor fr belongs to this locale, so nothing is installed even though catalogues
        // exist.
        QTest::newRow("C without en") << "C" << QStringList{"de", "fr"} << QStringList{} << "top";
        QTest::newRow("no catalogues") << "fr_FR" << QStringList{} << QStringList{} << "top";
        // The catalogue of the locale does not depend on en and is installed alone.
        QTest::newRow("no en") << "fr_FR" << QStringList{"fr"} << QStringList{"fr"} << "fr";
        QTest::newRow("language missing") << "it_IT" << enDe << QStringList{"en"} << "en";

        // Faulty catalogues are skipped silently and the search goes on.
        for (const char *fault : {"garbage", "empty", "truncated", "directory"}) {
            QTest::newRow(qPrintable(QStringLiteral("de ") + QLatin1String(fault)))
                << "de_DE" << QStringList{"en", QStringLiteral("de:") + QLatin1String(fault)} << QStringList{"en"} << "en";
        }
        // A faulty file counts as a miss, not as the end of the search: after de-AT fails, de is
        // still tried.
        QTest::newRow("bad bcp47, good language") << "de_AT" << QStringList{"en", "de-AT:garbage", "de"} << QStringList{"en", "de"} << "de";
        // A faulty en must not keep the locale's own catalogue out.
        QTest::newRow("bad en") << "de_DE" << QStringList{"en:truncated", "de"} << QStringList{"de"} << "de";
    }

    void startUp()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, catalogues);
        QFETCH(QStringList, installed);
        QFETCH(QString, top);

        const QJsonObject out = runScenario(locale, catalogues, {});
        QVERIFY2(!out.isEmpty(), "the probe did not run");
        // Checked before the states, so that a failure shows the probe's own error text instead of
        // a mismatch further down.
        QVERIFY2(!out.contains(QStringLiteral("error")), qPrintable(out.value(QStringLiteral("error")).toString()));
        const QJsonObject state = out.value(QStringLiteral("states")).toArray().first().toObject();
        QCOMPARE(strings(state.value(QStringLiteral("translators"))), installed);
        QCOMPARE(state.value(QStringLiteral("top")).toString(), top);
        QCOMPARE(state.value(QStringLiteral("qmlTop")).toString(), top);
        QCOMPARE(state.value(QStringLiteral("info")).toString(), infoLine(installed.isEmpty() ? QString() : top));
        QCOMPARE(strings(out.value(QStringLiteral("messages"))), QStringList());
    }

    void startUpThreads_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("library loaded on a worker thread") << "--thread";
        QTest::newRow("library loaded before the application") << "--early";
    }

    // Both modes must reach the same two states: en and de at the start, en and fr after the
    // change.
    void startUpThreads()
    {
        QFETCH(QString, mode);
        const QJsonObject out = runScenario(QStringLiteral("de_DE"), {"en", "de", "fr"}, {mode, "--change", "fr_FR"});
        QVERIFY2(!out.isEmpty(), "the probe did not run");
        QCOMPARE(out.value(QStringLiteral("loaded")).toBool(), true);
        if (mode == QLatin1String("--thread")) {
            QCOMPARE(strings(out.value(QStringLiteral("beforeThreadEvents"))), QStringList());
        }
        const QJsonArray states = out.value(QStringLiteral("states")).toArray();
        QCOMPARE(states.size(), 2);
        // The parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(strings(states.at(0)[QStringLiteral("translators")]), (QStringList{"en", "de"}));
        // Exactly one watcher exists, whichever thread started the loading.
        QCOMPARE(strings(states.at(1)[QStringLiteral("translators")]), (QStringList{"en", "fr"}));
        QCOMPARE(states.at(1)[QStringLiteral("qmlTop")].toString(), QStringLiteral("fr"));
        QCOMPARE(strings(out.value(QStringLiteral("messages"))), QStringList());
    }

    // The tops and installed columns hold one entry more than changes, since entry 0 is the start
    // in de_DE. Two changes therefore need three entries.
    void languageChange_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("tops");
        QTest::addColumn<QList<QStringList>>("installed");

        // The old locale's catalogue makes way for the new one's; "en" stays below.
        QTest::newRow("to French and again") << QStringList{"fr_FR", "fr_FR"} << QStringList{"de", "fr", "fr"}
                                             << QList<QStringList>{{"en", "de"}, {"en", "fr"}, {"en", "fr"}};
        // A language without a catalogue shows English, not German.
        QTest::newRow("to a language without catalogue") << QStringList{"it_IT"} << QStringList{"de", "en"}
                                                         << QList<QStringList>{{"en", "de"}, {"en"}};
        // German must come back after it was removed, and French must not stay behind.
        QTest::newRow("back and forth") << QStringList{"fr_FR", "de_DE"} << QStringList{"de", "fr", "de"}
                                        << QList<QStringList>{{"en", "de"}, {"en", "fr"}, {"en", "de"}};
        QTest::newRow("to C") << QStringList{"C"} << QStringList{"de", "en"} << QList<QStringList>{{"en", "de"}, {"en"}};
    }

    void languageChange()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, tops);
        QFETCH(QList<QStringList>, installed);

        QStringList arguments;
        for (const QString &locale : changes) {
            // Each locale gets its own switch, in order: fr_FR and de_DE become "--change fr_FR
            // --change de_DE".
            arguments << QStringLiteral("--change") << locale;
        }
        const QJsonObject out = runScenario(QStringLiteral("de_DE"), {"en", "de", "fr"}, arguments);
        QVERIFY2(!out.isEmpty(), "the probe did not run");
        const QJsonArray states = out.value(QStringLiteral("states")).toArray();
        // Must come before the loop, which indexes tops and installed by state; a failed QCOMPARE
        // leaves the function here.
        QCOMPARE(states.size(), changes.size() + 1);
        for (int i = 0; i < states.size(); ++i) {
            const QJsonObject state = states.at(i).toObject();
            QCOMPARE(strings(state.value(QStringLiteral("translators"))), installed.at(i));
            QCOMPARE(state.value(QStringLiteral("top")).toString(), tops.at(i));
            // Bindings of the engine were evaluated again with the new catalogue.
            QCOMPARE(state.value(QStringLiteral("qmlTop")).toString(), tops.at(i));
            // Every row keeps at least en installed, so the language is never empty here, unlike
            // in startUp().
            QCOMPARE(state.value(QStringLiteral("info")).toString(), infoLine(tops.at(i)));
        }
        QCOMPARE(strings(out.value(QStringLiteral("messages"))), QStringList());
    }
};

// A core application is enough for this process, which only starts the probe and compares its
// output.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
