// Palette extraction of a 128 by 128 image and of a full-size photograph: the extraction alone,
// the same files through node-vibrant for a ratio, and the GUI thread's time per source change
// (the extraction itself runs on the thread pool).
#include "imagecolors.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

class BenchImageColors : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QImage m_photo;
    QImage m_small;
    QString m_photoFile;
    QString m_smallFile;

    void addRows()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("128x128") << false;
        QTest::newRow("full-size photograph") << true;
    }

    // Mean milliseconds per extraction by node-vibrant, or a negative value when it cannot run.
    static double vibrantMilliseconds(const QString &file, int iterations, QString *error)
    {
        QProcess node;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NODE_PATH"), QStringLiteral(LUMORANA_VIBRANT_MODULES));
        node.setProcessEnvironment(env);
        node.start(QStringLiteral("node"), {QStringLiteral(LUMORANA_VIBRANT_SCRIPT), QString::number(iterations), file});
        if (!node.waitForFinished(-1) || node.exitCode() != 0) {
            *error = QString::fromLocal8Bit(node.readAllStandardError()).trimmed();
            return -1;
        }
        const QList<QByteArray> fields = node.readAllStandardOutput().trimmed().split('\t');
        return fields.size() == 2 ? fields.at(1).toDouble() : -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString photo = qEnvironmentVariable("LUMORANA_BENCH_PHOTO", QStringLiteral(LUMORANA_BENCH_PHOTO));
        m_photo = QImage(photo);
        QVERIFY2(!m_photo.isNull(), qPrintable(photo));
        m_small = m_photo.scaled(128, 128, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Both sides read the same lossless files.
        m_photoFile = m_dir.filePath(QStringLiteral("photo.png"));
        m_smallFile = m_dir.filePath(QStringLiteral("small.png"));
        QVERIFY(m_photo.save(m_photoFile));
        QVERIFY(m_small.save(m_smallFile));
        qInfo("Photograph %s, %dx%d", qPrintable(photo), m_photo.width(), m_photo.height());

        // The module registers the attached theme whose colours the object reads.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.13\nQtObject {}", QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }

    void extraction_data()
    {
        addRows();
    }
    void extraction()
    {
        QFETCH(bool, full);
        const QImage &image = full ? m_photo : m_small;
        QBENCHMARK {
            ImageColors::computePalette(image, Qt::white, Qt::black);
        }
    }

    void againstVibrant_data()
    {
        addRows();
    }
    void againstVibrant()
    {
        QFETCH(bool, full);
        const QString file = full ? m_photoFile : m_smallFile;
        const int iterations = full ? 1 : 50;
        QString error;
        const double vibrant = vibrantMilliseconds(file, iterations, &error);
        if (vibrant < 0) {
            QSKIP(qPrintable(QStringLiteral("node-vibrant did not run (%1); install it with: npm install --prefix %2 "
                                            "node-vibrant@4.0.4")
                                 .arg(error, QFileInfo(QStringLiteral(LUMORANA_VIBRANT_MODULES)).path())));
        }
        // node-vibrant decodes the file on every extraction, so this side does too.
        QElapsedTimer timer;
        ImageColors::computePalette(QImage(file), Qt::white, Qt::black);
        timer.start();
        for (int i = 0; i < iterations; ++i) {
            ImageColors::computePalette(QImage(file), Qt::white, Qt::black);
        }
        const double ours = timer.nsecsElapsed() / 1e6 / iterations;
        qInfo("ImageColors %.2f ms, node-vibrant %.2f ms per extraction with decoding; node-vibrant / ImageColors = %.2f",
              ours, vibrant, vibrant / ours);
    }

    void guiThreadPerSourceChange_data()
    {
        addRows();
    }
    void guiThreadPerSourceChange()
    {
        QFETCH(bool, full);
        // Two different images, so every assignment is a change that starts a new job.
        const QImage first = full ? m_photo : m_small;
        const QImage second = first.mirrored();
        ImageColors colors;
        int i = 0;
        QBENCHMARK {
            colors.setSource(++i % 2 ? first : second);
        }
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(BenchImageColors)
#include "bench_imagecolors.moc"
