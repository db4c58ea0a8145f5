// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <QDir>
#include <QHash>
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

    // The colour schemes every page is drawn in.
    static QStringList schemes()
    {
        return {QStringLiteral("light"), QStringLiteral("dark")};
    }

    // Shots whose checks still find entries on Qt 5 or Qt 6, each with the lists that are not
    // empty yet: they are expected to fail until their pages are mended. Any other shot fails on
    // its first entry, so the list can only shrink.
    static const QHash<QString, QStringList> &knownFindings()
    {
        static const QHash<QString, QStringList> known{
            {QStringLiteral("shell-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("units-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("shadows-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("colors-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("avatars-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("components-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("toolbar-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("wheel-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("mnemonics-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("forms-phone-light"), {QStringLiteral("lowContrastTexts"), QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("forms-desktop-light"), {QStringLiteral("lowContrastTexts")}},
            {QStringLiteral("pool-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("overlays-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("dialogs-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("controls-phone-light"), {QStringLiteral("lowContrastTexts"), QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("controls-desktop-light"), {QStringLiteral("lowContrastTexts")}},
            {QStringLiteral("listitems-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("cards-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("about-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("notification-phone-light"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("shell-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("units-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("shadows-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("colors-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("avatars-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("components-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("toolbar-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("wheel-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("mnemonics-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("forms-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("pool-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("overlays-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("dialogs-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("controls-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("listitems-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("cards-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("about-phone-dark"), {QStringLiteral("smallTouchTargets")}},
            {QStringLiteral("notification-phone-dark"), {QStringLiteral("smallTouchTargets")}},
        };
        return known;
    }

    static QString shotName(const QJsonObject &shot)
    {
        return shot.value(QStringLiteral("name")).toString() + QLatin1Char('-') + shot.value(QStringLiteral("scheme")).toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QProcess gallery;
        gallery.setProcessChannelMode(QProcess::ForwardedChannels);
        gallery.start(QStringLiteral(LUMORANA_GALLERY_EXECUTABLE),
                      {QStringLiteral("--screenshots"), m_dir.path(), QStringLiteral("--schemes"), schemes().join(QLatin1Char(','))});
        QVERIFY(gallery.waitForStarted());
        QVERIFY(gallery.waitForFinished(840000));
        QCOMPARE(gallery.exitStatus(), QProcess::NormalExit);

        QFile report(m_dir.filePath(QStringLiteral("report.json")));
        QVERIFY2(report.open(QIODevice::ReadOnly), "the gallery wrote no report");
        m_pages = QJsonDocument::fromJson(report.readAll()).object().value(QStringLiteral("pages")).toArray();
        // Exit code 1 means some page was not clean; the page checks below say which.
        QVERIFY(gallery.exitCode() == 0 || !m_pages.isEmpty());
    }

    // Every page comes at a phone width and at a desktop width, and the shell in its states.
    void everyAreaHasAPage()
    {
        QStringList names;
        for (const QJsonValue &page : qAsConst(m_pages)) {
            names << page.toObject().value(QStringLiteral("name")).toString();
        }
        for (const QString &area : {QStringLiteral("home"), QStringLiteral("shell"), QStringLiteral("theme"), QStringLiteral("units"),
                                    QStringLiteral("components"), QStringLiteral("toolbar"), QStringLiteral("list")}) {
            QVERIFY2(names.contains(area + QLatin1String("-phone")), qPrintable(area));
            QVERIFY2(names.contains(area + QLatin1String("-desktop")), qPrintable(area));
        }
        QVERIFY(names.contains(QStringLiteral("drawer-phone")));
        QVERIFY(names.contains(QStringLiteral("notification-phone")));
        for (const QString &name : qAsConst(names)) {
            if (name.endsWith(QLatin1String("-desktop"))) {
                const QString phone = name.left(name.size() - 8) + QLatin1String("-phone");
                QVERIFY2(names.contains(phone), qPrintable(phone));
            }
        }
    }

    // Pictures have the width their name says, and a long page is drawn whole, taller than
    // the window it started in.
    void wholePagesAtBothWidths()
    {
        QHash<QString, QSize> sizes;
        for (const QJsonValue &page : qAsConst(m_pages)) {
            const QJsonObject object = page.toObject();
            sizes.insert(object.value(QStringLiteral("name")).toString(),
                         QImage(object.value(QStringLiteral("file")).toString()).size());
        }
        for (auto it = sizes.constBegin(); it != sizes.constEnd(); ++it) {
            if (it.key().endsWith(QLatin1String("-phone"))) {
                QCOMPARE(it.value().width(), 360);
            } else if (it.key().endsWith(QLatin1String("-desktop"))) {
                QCOMPARE(it.value().width(), 1280);
            }
        }
        // The theme page needs more than a phone screen; the units page fits one.
        QVERIFY2(sizes.value(QStringLiteral("theme-phone")).height() > sizes.value(QStringLiteral("units-phone")).height(),
                 "the whole theme page is drawn");
        QVERIFY(sizes.value(QStringLiteral("list-phone")).height() > 1000);
    }

    // Every page is drawn in every scheme.
    void everySchemeHasEveryPage()
    {
        QHash<QString, QStringList> schemesOfPage;
        for (const QJsonValue &page : qAsConst(m_pages)) {
            const QJsonObject object = page.toObject();
            schemesOfPage[object.value(QStringLiteral("name")).toString()] << object.value(QStringLiteral("scheme")).toString();
        }
        QVERIFY(!schemesOfPage.isEmpty());
        for (auto it = schemesOfPage.constBegin(); it != schemesOfPage.constEnd(); ++it) {
            QCOMPARE(it.value(), schemes());
        }
    }

    void page_data()
    {
        QTest::addColumn<QJsonObject>("page");
        for (const QJsonValue &page : qAsConst(m_pages)) {
            const QJsonObject object = page.toObject();
            QTest::newRow(qPrintable(shotName(object))) << object;
        }
    }

    // What the shot checks found: texts under their contrast threshold, touch areas under the
    // minimum in tablet mode, interactive items under a floating control. Each entry names the
    // item and where it is drawn.
    void findings_data()
    {
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<bool>("known");
        for (const QJsonValue &page : qAsConst(m_pages)) {
            const QJsonObject object = page.toObject();
            const QString shot = shotName(object);
            for (const QString &list : {QStringLiteral("lowContrastTexts"), QStringLiteral("smallTouchTargets"), QStringLiteral("coveredControls")}) {
                QVERIFY2(object.value(list).isArray(), qPrintable(shot + QLatin1String(": no ") + list));
                QTest::newRow(qPrintable(shot + QLatin1Char(' ') + list)) << object.value(list).toArray() << knownFindings().value(shot).contains(list);
            }
        }
    }

    void findings()
    {
        QFETCH(QJsonArray, entries);
        QFETCH(bool, known);
        QStringList lines;
        for (const QJsonValue &entry : qAsConst(entries)) {
            lines << QString::fromUtf8(QJsonDocument(entry.toObject()).toJson(QJsonDocument::Compact));
        }
        // A listed shot may already be clean on one Qt major and not on the other.
        if (known && !entries.isEmpty()) {
            QEXPECT_FAIL("", "the page is not mended yet", Continue);
        }
        QVERIFY2(entries.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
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
