// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Palette extraction of a 128 by 128 image and of a full-size photograph: the extraction alone,
// side by side with node-vibrant on the same files at 128, 1024 and 4096 pixels a side, and the
// GUI thread's time per source change (the extraction itself runs on the thread pool).
//
// The side-by-side figures are fair: both read every pixel (node-vibrant at quality 1; its default
// of 5 reads one pixel in 25 and is printed apart, for the record), both include decoding the same
// PNG file or both leave it out, rounds alternate between the two, and each line prints
// project / peer with the median of the rounds.
#include "imagecolors.h"
#include "lumoranabench.h"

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

#include <algorithm>

#include <sched.h>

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
    static double vibrantMilliseconds(const QString &mode, int quality, const QString &file, int iterations, QString *error)
    {
        QProcess node;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NODE_PATH"), QStringLiteral(LUMORANA_VIBRANT_MODULES));
        node.setProcessEnvironment(env);
        node.start(QStringLiteral("node"), {QStringLiteral(LUMORANA_VIBRANT_SCRIPT), mode, QString::number(quality),
                                            QString::number(iterations), file});
        if (!node.waitForFinished(-1) || node.exitCode() != 0) {
            *error = QString::fromLocal8Bit(node.readAllStandardError()).trimmed();
            return -1;
        }
        bool ok = false;
        const double ms = node.readAllStandardOutput().trimmed().toDouble(&ok);
        return ok ? ms : -1;
    }

    // Run under `taskset -c 0` (scripts/bench.sh does, for a row of its own), both sides share one
    // core: the per-pixel work side by side, without the thread pool's help.
    static QString coresNote()
    {
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) == 1) {
            return QStringLiteral(", one core");
        }
        return QString();
    }

    static double median(QVector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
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
        QTest::addColumn<int>("side");
        // The extraction grows with the pixels: 64 and then 16 times those of the row before.
        for (int side : {128, 1024, 4096}) {
            QTest::addRow("%dx%d", side, side) << side;
        }
    }
    void extraction()
    {
        QFETCH(int, side);
        const QImage image = side == m_photo.width() ? m_photo : m_photo.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QBENCHMARK {
            ImageColors::computePalette(image, Qt::white, Qt::black);
        }
    }

    void againstVibrant_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("decoding");
        for (int side : {128, 1024, 4096}) {
            QTest::addRow("%d, decoding included", side) << side << true;
            QTest::addRow("%d, pixels only", side) << side << false;
        }
    }
    void againstVibrant()
    {
        QFETCH(int, side);
        QFETCH(bool, decoding);
        const QString file = m_dir.filePath(QStringLiteral("photo-%1.png").arg(side));
        if (!QFileInfo::exists(file)) {
            QVERIFY(m_photo.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(file));
        }
        const QImage decoded(file);
        // Enough extractions per round for a mean; both sides are warm before they are timed.
        const int iterations = qMax(3, (256 * 256 * 16) / (side * side));
        ImageColors::computePalette(decoded, Qt::white, Qt::black);
        const int rounds = 5;
        QVector<double> ours;
        QVector<double> theirs;
        QString error;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < iterations; ++i) {
                ImageColors::computePalette(decoding ? ImageColors::readSourceImage(file) : decoded, Qt::white, Qt::black);
            }
            ours << timer.nsecsElapsed() / 1e6 / iterations;
            const double peer = vibrantMilliseconds(decoding ? QStringLiteral("decoding") : QStringLiteral("pixels"), 1, file,
                                                    iterations, &error);
            if (peer < 0) {
                QSKIP(qPrintable(QStringLiteral("node-vibrant did not run (%1); install it with: npm install --prefix %2 "
                                                "node-vibrant@4.0.4")
                                     .arg(error, QFileInfo(QStringLiteral(LUMORANA_VIBRANT_MODULES)).path())));
            }
            theirs << peer;
        }
        const double project = median(ours);
        const double peer = median(theirs);
        LumoranaBench::reportPair(QStringLiteral("palette %1x%1 %2, every pixel on both, vs node-vibrant%3")
                                      .arg(side)
                                      .arg(decoding ? QStringLiteral("with decoding") : QStringLiteral("pixels only"), coresNote()),
                                  project, peer, QStringLiteral("ms"));
        if (decoding) {
            const double sampled = vibrantMilliseconds(QStringLiteral("decoding"), 5, file, iterations, &error);
            qInfo("  for the record: node-vibrant at its default quality 5 (one pixel in 25) %.2f ms", sampled);
        }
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
