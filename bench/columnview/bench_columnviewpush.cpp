// Run by hand: QT_QPA_PLATFORM=offscreen build/bench/columnview/bench_columnviewpush
// Pushes 100 pages onto a ColumnView and onto a StackView in the same run and prints the ratio.
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QTest>
#include <algorithm>
#include <memory>

namespace
{
const QByteArray application = R"(import QtQuick 2.15
import QtQuick.Controls 2.15
import org.zeq.lumorana 2.7
Item {
    width: 1200
    height: 600
    ColumnView { id: columns; anchors.fill: parent; scrollDuration: 0 }
    ColumnView { id: bare; anchors.fill: parent; scrollDuration: 0; separatorVisible: false }
    StackView { id: stack; anchors.fill: parent }
    Component { id: page; Item { Rectangle { anchors.fill: parent; color: "white" } } }
    function pushColumns(n) {
        for (var i = 0; i < n; ++i) {
            columns.addItem(page.createObject(null))
            columns.currentIndex = columns.count - 1
        }
        return columns.count
    }
    function clearColumns() { columns.clear() }
    function pushBare(n) {
        for (var i = 0; i < n; ++i) {
            bare.addItem(page.createObject(null))
            bare.currentIndex = bare.count - 1
        }
        return bare.count
    }
    function clearBare() { bare.clear() }
    function pushStack(n) {
        for (var i = 0; i < n; ++i)
            stack.push(page, {}, StackView.Immediate)
        return stack.depth
    }
    function clearStack() { stack.clear(StackView.Immediate) }
}
)";
const int pages = 100;
}

class BenchColumnViewPush : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    QObject *m_root = nullptr;

    QVariant run(const QString &expression)
    {
        QQmlExpression script(qmlContext(m_root), m_root, expression);
        const QVariant result = script.evaluate();
        if (script.hasError()) {
            qWarning() << script.error().toString();
        }
        return result;
    }
    // One push of all pages and the clean-up after it; the pages' deletion belongs to it.
    qint64 round(const QString &push, const QString &clear)
    {
        QElapsedTimer timer;
        timer.start();
        const int depth = run(push).toInt();
        run(clear);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 elapsed = timer.nsecsElapsed();
        if (depth != pages) {
            qWarning() << "pushed" << depth << "pages instead of" << pages;
        }
        return elapsed;
    }
    qint64 median(const QString &push, const QString &clear)
    {
        std::vector<qint64> times;
        for (int i = 0; i < 9; ++i) {
            times.push_back(round(push, clear));
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        m_engine->addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        QQmlComponent component(m_engine);
        component.setData(application, QUrl(QStringLiteral("bench.qml")));
        m_root = component.create();
        QVERIFY2(m_root, qPrintable(component.errorString()));
    }

    void cleanupTestCase()
    {
        delete m_root;
    }

    void pushHundred_data()
    {
        QTest::addColumn<QString>("push");
        QTest::addColumn<QString>("clear");
        QTest::newRow("ColumnView") << QStringLiteral("pushColumns(%1)").arg(pages) << QStringLiteral("clearColumns()");
        QTest::newRow("ColumnView without separators") << QStringLiteral("pushBare(%1)").arg(pages) << QStringLiteral("clearBare()");
        QTest::newRow("StackView") << QStringLiteral("pushStack(%1)").arg(pages) << QStringLiteral("clearStack()");
    }

    void pushHundred()
    {
        QFETCH(QString, push);
        QFETCH(QString, clear);
        QBENCHMARK {
            round(push, clear);
        }
    }

    void ratio()
    {
        const qint64 columns = median(QStringLiteral("pushColumns(%1)").arg(pages), QStringLiteral("clearColumns()"));
        const qint64 bare = median(QStringLiteral("pushBare(%1)").arg(pages), QStringLiteral("clearBare()"));
        const qint64 stack = median(QStringLiteral("pushStack(%1)").arg(pages), QStringLiteral("clearStack()"));
        qInfo("%d pages: ColumnView %.2f ms, without separators %.2f ms, StackView %.2f ms", pages, columns / 1e6, bare / 1e6,
              stack / 1e6);
        qInfo("ratio ColumnView/StackView %.2f, without separators %.2f", double(columns) / double(stack), double(bare) / double(stack));
        QVERIFY(columns > 0 && bare > 0 && stack > 0);
    }
};

QTEST_MAIN(BenchColumnViewPush)

#include "bench_columnviewpush.moc"
