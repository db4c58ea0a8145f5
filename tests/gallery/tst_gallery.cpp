#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Runs the gallery in its screenshot mode, as a user without a display would, and checks every
// page it drew.
class TestGallery : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QJsonArray m_pages;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QProcess gallery;
        gallery.setProcessChannelMode(QProcess::ForwardedChannels);
        gallery.start(QStringLiteral(LUMORANA_GALLERY_EXECUTABLE), {QStringLiteral("--screenshots"), m_dir.path()});
        QVERIFY(gallery.waitForStarted());
        QVERIFY(gallery.waitForFinished(240000));
        QCOMPARE(gallery.exitStatus(), QProcess::NormalExit);

        QFile report(m_dir.filePath(QStringLiteral("report.json")));
        QVERIFY2(report.open(QIODevice::ReadOnly), "the gallery wrote no report");
        m_pages = QJsonDocument::fromJson(report.readAll()).object().value(QStringLiteral("pages")).toArray();
        // Exit code 1 means some page was not clean; the page checks below say which.
        QVERIFY(gallery.exitCode() == 0 || !m_pages.isEmpty());
    }

    void everyAreaHasAPage()
    {
        QStringList names;
        for (const QJsonValue &page : qAsConst(m_pages)) {
            names << page.toObject().value(QStringLiteral("name")).toString();
        }
        const QStringList expected{QStringLiteral("home"), QStringLiteral("theme"), QStringLiteral("units"),
                                   QStringLiteral("shadows"), QStringLiteral("icons"), QStringLiteral("palettes"),
                                   QStringLiteral("colors"), QStringLiteral("avatars"), QStringLiteral("components"),
                                   QStringLiteral("toolbar"), QStringLiteral("wheel"), QStringLiteral("mnemonics"),
                                   QStringLiteral("forms"), QStringLiteral("list"), QStringLiteral("pool"),
                                   QStringLiteral("overlays"), QStringLiteral("dialogs"), QStringLiteral("controls"),
                                   // Lists, cards and layouts.
                                   QStringLiteral("listitems"), QStringLiteral("cards"),
                                   // Navigation and ready-made pages.
                                   QStringLiteral("navigation"), QStringLiteral("about"), QStringLiteral("settings"),
                                   QStringLiteral("toolbar-narrow"),
                                   // Lists, cards and layouts, narrow.
                                   QStringLiteral("listitems-narrow"), QStringLiteral("cards-narrow")};
        QCOMPARE(names, expected);
    }

    void page_data()
    {
        QTest::addColumn<QJsonObject>("page");
        for (const QJsonValue &page : qAsConst(m_pages)) {
            const QJsonObject object = page.toObject();
            QTest::newRow(qPrintable(object.value(QStringLiteral("name")).toString())) << object;
        }
    }

    void page()
    {
        QFETCH(QJsonObject, page);
        const QStringList warnings = page.value(QStringLiteral("warnings")).toVariant().toStringList();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

        const QString file = page.value(QStringLiteral("file")).toString();
        QVERIFY2(!file.isEmpty(), "no picture saved");
        QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QVERIFY(image.width() >= 300 && image.height() >= 300);

        // A drawn page has text, lines and surfaces: many colours, none of them covering all.
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) {
                ++counts[image.pixel(x, y)];
            }
        }
        const int samples = ((image.width() + 1) / 2) * ((image.height() + 1) / 2);
        int largest = 0;
        for (int count : qAsConst(counts)) {
            largest = qMax(largest, count);
        }
        QVERIFY2(counts.size() >= 32, qPrintable(QStringLiteral("only %1 colours").arg(counts.size())));
        QVERIFY2(largest < samples * 0.9, "one colour covers nearly the whole page");
    }
};

QTEST_GUILESS_MAIN(TestGallery)
#include "tst_gallery.moc"
