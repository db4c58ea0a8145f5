#include <QElapsedTimer>
#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// Scrolls a 10,000-row list from top to bottom with recycled, plain and view-reused delegates
// and prints how the plain and view-reused runs compare with the recycler.
class BenchDelegateRecycler : public QObject
{
    Q_OBJECT

    struct Result {
        qint64 nanoseconds = 0;
        int created = 0;
    };
    QMap<QString, Result> m_results;

private Q_SLOTS:
    void scroll_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("heavy");
        for (bool heavy : {false, true}) {
            for (const char *mode : {"recycler", "plain", "reuseItems"}) {
                QTest::addRow("%s %s", heavy ? "heavy" : "light", mode) << QString::fromLatin1(mode) << heavy;
            }
        }
    }

    void scroll()
    {
        QFETCH(QString, mode);
        QFETCH(bool, heavy);
        const QString key = (heavy ? QStringLiteral("heavy ") : QStringLiteral("light ")) + mode;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(BENCH_DATA_DIR "/scrolllist.qml")));
        QScopedPointer<QObject> object(component.createWithInitialProperties({{QStringLiteral("mode"), mode}, {QStringLiteral("heavy"), heavy}}));
        auto view = qobject_cast<QQuickItem *>(object.data());
        QVERIFY2(view, qPrintable(component.errorString()));
        QQuickWindow window;
        view->setParentItem(window.contentItem());

        const qreal end = view->property("contentHeight").toReal() - view->height();
        QElapsedTimer timer;
        QBENCHMARK_ONCE {
            timer.start();
            for (qreal y = 0; y <= end; y += 48) {
                view->setProperty("contentY", y);
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            m_results[key].nanoseconds = timer.nsecsElapsed();
        }
        m_results[key].created = view->property("created").toInt();
        QVERIFY(m_results[key].created > 0);
    }

    void cleanupTestCase()
    {
        for (const QString &weight : {QStringLiteral("light "), QStringLiteral("heavy ")}) {
            const Result recycler = m_results.value(weight + QStringLiteral("recycler"));
            if (recycler.nanoseconds == 0 || recycler.created == 0) {
                continue;
            }
            for (const QString &mode : {QStringLiteral("plain"), QStringLiteral("reuseItems")}) {
                const Result other = m_results.value(weight + mode);
                qInfo("%s%s / recycler: time %.2f, rows created %.2f (%d against %d)", qPrintable(weight), qPrintable(mode),
                      double(other.nanoseconds) / double(recycler.nanoseconds),
                      double(other.created) / double(recycler.created), other.created, recycler.created);
            }
        }
    }
};

QTEST_MAIN(BenchDelegateRecycler)
#include "bench_delegaterecycler.moc"
