// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// The identities that route data is cached under: shared by equal values, gone with their last
// holder, and found without looking through every value seen before.
#include <parsedroute.h>

#include <QTest>

// Works on ParsedRoute::key() and routeDataIdCount() alone: the first must agree for equal data,
// the second must rise and fall with the routes that hold keys.
class TestParsedRoute : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Sameness is looser than having the same type: 7, 7.0 and the text "7" must all share one
    // key, as must 0.0 and -0.0. A hash used to find entries has to give such pairs the same
    // value.
    void equalDataSharesAnIdentity_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal numbers") << QVariant(7) << QVariant(7) << true;
        QTest::newRow("integer and real") << QVariant(7) << QVariant(7.0) << true;
        QTest::newRow("number and its text") << QVariant(7) << QVariant(QStringLiteral("7")) << true;
        QTest::newRow("zero and negative zero") << QVariant(0.0) << QVariant(-0.0) << true;
        QTest::newRow("equal texts") << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("x")) << true;
        QTest::newRow("equal maps") << QVariant(QVariantMap{{"id", 1}}) << QVariant(QVariantMap{{"id", 1}}) << true;
        QTest::newRow("equal lists") << QVariant(QVariantList{1, "a"}) << QVariant(QVariantList{1, "a"}) << true;
        QTest::newRow("no data") << QVariant() << QVariant() << true;
        QTest::newRow("other numbers") << QVariant(7) << QVariant(8) << false;
        QTest::newRow("other maps") << QVariant(QVariantMap{{"id", 1}}) << QVariant(QVariantMap{{"id", 2}}) << false;
        QTest::newRow("other texts") << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("y")) << false;
    }
    // Both routes carry the name "r", so just the data can set their keys apart. Both are alive
    // when the keys are compared.
    void equalDataSharesAnIdentity()
    {
        QFETCH(QVariant, first);
        QFETCH(QVariant, second);
        QFETCH(bool, same);
        ParsedRoute a(QStringLiteral("r"), first);
        ParsedRoute b(QStringLiteral("r"), second);
        QCOMPARE(a.key() == b.key(), same);
        // A route keeps its key for as long as it lives.
        QCOMPARE(a.key(), a.key());
    }

    void identitiesGoWithTheirLastHolder()
    {
        // Counts below are taken relative to this one, so entries held elsewhere do not disturb
        // them.
        const int before = routeDataIdCount();
        {
            const QByteArray big(1 << 20, 'x');
            QList<ParsedRoute *> routes;
            for (int i = 0; i < 50; ++i) {
                // The blob is the same in each map; "i" alone makes the 50 values distinct.
                routes.append(new ParsedRoute(QStringLiteral("r"), QVariantMap{{"blob", big}, {"i", i}}));
                // The result is dropped: the call is here so that each route has its key before
                // entries are counted.
                routes.last()->key();
            }
            // One more holder of an existing value shares its entry.
            ParsedRoute again(QStringLiteral("r"), QVariantMap{{"blob", big}, {"i", 3}});
            QCOMPARE(again.key(), routes.at(3)->key());
            QCOMPARE(routeDataIdCount(), before + 50);
            // takeAt() also removes the pointer from the list, so qDeleteAll() below does not
            // delete it twice. The entry for i = 3 stays, because "again" still holds it.
            delete routes.takeAt(3);
            QCOMPARE(routeDataIdCount(), before + 50);
            qDeleteAll(routes);
            // The other 49 routes are gone; the one entry left belongs to "again", which ends with
            // this block.
            QCOMPARE(routeDataIdCount(), before + 1);
        }
        QCOMPARE(routeDataIdCount(), before);
    }

    // Found by hash: a look-up through every value ever held would take hours here.
    void manyLiveIdentities()
    {
        std::vector<std::unique_ptr<ParsedRoute>> routes;
        const int count = 200000;
        routes.reserve(count);
        for (int i = 0; i < count; ++i) {
            routes.emplace_back(new ParsedRoute(QStringLiteral("r"), QVariant(QStringLiteral("page %1").arg(i))));
            routes.back()->key();
        }
        // An absolute count, unlike the test above: it holds just when no route from elsewhere
        // still has an entry.
        QCOMPARE(routeDataIdCount(), count);
        ParsedRoute probe(QStringLiteral("r"), QVariant(QStringLiteral("page %1").arg(count / 2)));
        // The probe's text is "page 100000", equal to that of the route at index 100000, so it
        // must find that entry among the 200000.
        QCOMPARE(probe.key(), routes.at(count / 2)->key());
    }
};

QTEST_GUILESS_MAIN(TestParsedRoute)
#include "tst_parsedroute.moc"
