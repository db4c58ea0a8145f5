// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/columnview/bench_columnviewlayout
// The cost of one layout pass should grow linearly with the number of columns.
#include "columnview.h"
#include "columnview_p.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <memory>

class BenchColumnViewLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The attached objects are found through the type's registration.
        qmlRegisterType<ColumnView>("BenchColumnView", 1, 0, "ColumnView");
    }

    void layoutPass_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("10") << 10;
        QTest::newRow("100") << 100;
        QTest::newRow("1000") << 1000;
    }

    void layoutPass()
    {
        QFETCH(int, columns);
        ColumnView view;
        view.setSize(QSizeF(1200, 600));
        view.setColumnWidth(300);
        view.setSeparatorVisible(false);
        std::vector<std::unique_ptr<QQuickItem>> pages;
        for (int i = 0; i < columns; ++i) {
            pages.emplace_back(new QQuickItem);
            pages.back()->setImplicitWidth(100 + i % 7);
            view.addItem(pages.back().get());
        }
        QCOMPARE(view.count(), columns);
        ColumnViewPrivate *d = ColumnViewPrivate::get(&view);
        QBENCHMARK {
            d->layoutColumns();
        }
        QCOMPARE(view.contentWidth(), 300.0 * (columns - 1) + 900);
        view.clear();
    }
};

QTEST_MAIN(BenchColumnViewLayout)

#include "bench_columnviewlayout.moc"
