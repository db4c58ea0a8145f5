// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <lrucache.h>

#include <QTest>

namespace
{
// Records its own destruction, so the test sees which entries the cache let go.
struct Entry {
    // The list is borrowed, not owned: it must outlive the entry, because the destructor still
    // writes to it.
    explicit Entry(QString name, QStringList *destroyed)
        : name(std::move(name))
        , destroyed(destroyed)
    {
    }
    ~Entry()
    {
        destroyed->append(name);
    }
    QString name;
    QStringList *destroyed;
};
}

// Each test fills a local cache with entries that report to m_destroyed, then compares that list
// and the cache's own answers with what should have gone and what should remain.
class TestLruCache : public QObject
{
    Q_OBJECT

    QStringList m_destroyed;
    Entry *entry(const QString &name)
    {
        // The entry is handed to insert() unowned; the cache deletes it, unless take() gives it
        // back.
        return new Entry(name, &m_destroyed);
    }

private Q_SLOTS:
    void init()
    {
        // One test object runs all rows, and a cache destroyed at the end of a row still adds
        // names here, so the list has to be emptied before the next.
        m_destroyed.clear();
    }

    void evictsOldestInsertionFirst_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QList<int>>("costs");
        QTest::addColumn<QStringList>("evicted");
        // Kept names are listed newest first, the order evictionOrder() reports; evicted ones are
        // listed oldest first.
        QTest::addColumn<QStringList>("kept");

        QTest::newRow("within budget") << 10 << QList<int>{1, 1, 1} << QStringList() << QStringList{"c", "b", "a"};
        QTest::newRow("third of capacity two") << 2 << QList<int>{1, 1, 1} << QStringList{"a"} << QStringList{"c", "b"};
        // The total becomes 1 + 1 + 3 = 5; without "a" it is 4, still above 3, so "b" goes too.
        QTest::newRow("expensive newcomer") << 3 << QList<int>{1, 1, 3} << QStringList{"a", "b"} << QStringList{"c"};
        // A cost of 5 can't fit a budget of 2, so "c" goes as well, after the two older ones.
        QTest::newRow("over the whole budget") << 2 << QList<int>{1, 1, 5} << QStringList{"a", "b", "c"} << QStringList();
        // Costs below one count as one, or such entries would never leave.
        QTest::newRow("zero capacity") << 0 << QList<int>{1, 0} << QStringList{"a", "b"} << QStringList();
        QTest::newRow("free entries") << 2 << QList<int>{0, 0, 0} << QStringList{"a"} << QStringList{"c", "b"};
        QTest::newRow("negative costs") << 2 << QList<int>{-5, -5, -5} << QStringList{"a"} << QStringList{"c", "b"};
        // Counted as 1 + 1 + 1 = 3 the costs exceed 2 and "a" goes; taken as it is, -100 would
        // bring the total to -98 and evict nothing.
        QTest::newRow("a negative cost hides no budget") << 2 << QList<int>{1, -100, 1} << QStringList{"a"} << QStringList{"c", "b"};
        // Sums of costs near INT_MAX stay exact instead of wrapping to a negative total.
        QTest::newRow("huge costs") << INT_MAX << QList<int>{INT_MAX, INT_MAX, 1} << QStringList{"a", "b"} << QStringList{"c"};
    }
    void evictsOldestInsertionFirst()
    {
        QFETCH(int, capacity);
        QFETCH(QList<int>, costs);
        QFETCH(QStringList, evicted);
        QFETCH(QStringList, kept);

        LruCache<QString, Entry> cache;
        cache.setCapacity(capacity);
        const QStringList names{"a", "b", "c"};
        for (int i = 0; i < costs.size(); ++i) {
            cache.insert(names.at(i), entry(names.at(i)), costs.at(i));
        }
        // This must come before the cache leaves its scope, since its destruction adds the kept
        // names to the list.
        QCOMPARE(m_destroyed, evicted);
        QCOMPARE(cache.evictionOrder(), kept);
        for (const QString &name : kept) {
            QVERIFY(cache.contains(name));
        }
        QVERIFY(cache.totalCost() <= capacity);
    }

    void lowerCapacityEvictsAtOnce()
    {
        LruCache<QString, Entry> cache;
        QCOMPARE(cache.capacity(), 10);
        for (const QString name : {"a", "b", "c", "d"}) {
            cache.insert(name, entry(name), 2);
        }
        QCOMPARE(cache.totalCost(), 8LL);
        // The total falls from 8 to 6 to 4 and eviction stops there: a total equal to the capacity
        // is allowed.
        cache.setCapacity(4);
        QCOMPARE(m_destroyed, (QStringList{"a", "b"}));
        QCOMPARE(cache.evictionOrder(), (QStringList{"d", "c"}));
        cache.setCapacity(10);
        QCOMPARE(cache.evictionOrder(), (QStringList{"d", "c"}));
    }

    void takeHandsOverOwnership()
    {
        LruCache<QString, Entry> cache;
        cache.insert("a", entry("a"), 3);
        cache.insert("b", entry("b"), 4);
        QScopedPointer<Entry> taken(cache.take("a"));
        QVERIFY(taken);
        QCOMPARE(taken->name, QStringLiteral("a"));
        QVERIFY(!cache.contains("a"));
        QCOMPARE(cache.totalCost(), 4LL);
        QCOMPARE(cache.evictionOrder(), QStringList{"b"});
        QVERIFY(!cache.take("a"));
        QVERIFY(m_destroyed.isEmpty());
    }

    void reinsertingAKeyReplacesItsEntry()
    {
        LruCache<QString, Entry> cache;
        cache.insert("a", entry("a1"), 1);
        cache.insert("b", entry("b"), 1);
        // Replacing destroys "a1", moves "a" to the newest place and swaps its cost: 1 + 5 = 6,
        // not 7.
        cache.insert("a", entry("a2"), 5);
        QCOMPARE(m_destroyed, QStringList{"a1"});
        QCOMPARE(cache.evictionOrder(), (QStringList{"a", "b"}));
        QCOMPARE(cache.totalCost(), 6LL);
        QCOMPARE(cache.value("a")->name, QStringLiteral("a2"));

        // The same value again under its key is kept, not destroyed.
        Entry *same = cache.value("a");
        cache.insert("a", same, 2);
        QCOMPARE(m_destroyed, QStringList{"a1"});
        QCOMPARE(cache.value("a"), same);
        QCOMPARE(cache.totalCost(), 3LL);
    }

    void destroysWhatItHoldsWhenDestroyed()
    {
        {
            LruCache<QString, Entry> cache;
            cache.insert("a", entry("a"), 1);
            cache.insert("b", entry("b"), 1);
        }
        // The order of destruction isn't part of what is tested here, hence the sort.
        m_destroyed.sort();
        QCOMPARE(m_destroyed, (QStringList{"a", "b"}));
    }
};

QTEST_GUILESS_MAIN(TestLruCache)
#include "tst_lrucache.moc"
