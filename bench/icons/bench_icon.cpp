// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Icons side by side with the plain Image item a user would otherwise reach for: the first frame
// of 100 items showing the same picture in one window, and the cost of judging whether an image is
// monochrome. The engine and the window are made once, outside the figures; rounds alternate
// between the two kinds and each line prints project / peer with the median of the rounds.
//
// The pairs are the module's Icon, as an application gets it, where each icon makes its theme
// object on its first source. The Icon class alone, registered here, finds no theme type and so
// makes no theme object: what the Icon's own code costs is printed for the record, not as a pair,
// as no application meets it. The rows with the module come last: once the module is loaded its
// theme type is registered, and every Icon makes a theme.
#include "icon.h"
#include "imagetexturescache.h"
#include "lumoranabench.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Polish on demand, without a frame around it.
class PolishableIcon : public Icon
{
public:
    using Icon::Icon;
    using Icon::updatePolish;
};

class BenchIcon : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

    // Milliseconds from creating 100 items to their first frame read back.
    static double firstFrame(QQmlEngine &engine, QQuickWindow &window, const QByteArray &item, bool module)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\n" + QByteArray(module ? "import org.zeq.lumorana 2.20\n" : "import bench 1.0\n")
                              + "Grid { columns: 10\n Repeater { model: 100\n  " + item + " }\n}\n",
                          QUrl(QStringLiteral("bench.qml")));
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        if (!root) {
            qWarning() << component.errorString();
            return -1;
        }
        root->setParentItem(window.contentItem());
        // One frame renders all of them: polish, then the texture uploads during synchronisation.
        window.grabWindow();
        const double ms = timer.nsecsElapsed() / 1e6;
        root.reset();
        window.grabWindow();
        return ms;
    }

    static double median(QVector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    }

private Q_SLOTS:
    void initTestCase()
    {
        qmlRegisterType<Icon>("bench", 1, 0, "Icon");
        QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
        QIcon::setThemeName(QStringLiteral("talvor-internal"));
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 3));
        p.drawEllipse(QRectF(4.5, 4.5, 23, 23));
        p.end();
        m_file = m_dir.filePath(QStringLiteral("glyph.png"));
        image.save(m_file);
    }

    void hundredIconsAgainstImages_data()
    {
        QTest::addColumn<bool>("themeName");
        QTest::addColumn<bool>("module");
        QTest::newRow("file") << false << false;
        QTest::newRow("theme icon against its file") << true << false;
        QTest::newRow("file, module") << false << true;
        QTest::newRow("theme icon against its file, module") << true << true;
    }
    void hundredIconsAgainstImages()
    {
        QFETCH(bool, themeName);
        QFETCH(bool, module);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        QQuickWindow window;
        window.resize(400, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QByteArray icon = "Icon { width: 32; height: 32; source: \"" + m_file.toUtf8() + "\" }";
        QByteArray image = "Image { width: 32; height: 32; source: \"file://" + m_file.toUtf8() + "\" }";
        if (themeName) {
            icon = "Icon { width: 32; height: 32; source: \"unknown\" }";
            image = "Image { width: 32; height: 32; sourceSize: Qt.size(32, 32); source: \"qrc:/icons/talvor-internal/scalable/unknown.svg\" }";
        }
        QVector<double> icons;
        QVector<double> images;
        // A first round of each warms the caches both sides have.
        firstFrame(engine, window, icon, module);
        firstFrame(engine, window, image, module);
        for (int round = 0; round < 15; ++round) {
            icons << firstFrame(engine, window, icon, module);
            images << firstFrame(engine, window, image, module);
        }
        const double project = median(icons);
        const double peer = median(images);
        const QString name = themeName ? QStringLiteral("first frame of 100 theme Icons vs Images of the file")
                                       : QStringLiteral("first frame of 100 file Icons vs Images");
        if (module) {
            LumoranaBench::reportPair(name, project, peer, QStringLiteral("ms"));
        } else {
            qInfo("for the record, %s with the Icon class alone (no theme): %.3f ms vs %.3f ms", qPrintable(name), project, peer);
        }
    }

    void hundredIconsShareOneTexture()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport bench 1.0\nGrid { columns: 10\n Repeater { model: 100\n"
                          "  Icon { width: 32; height: 32; source: \"" + m_file.toUtf8() + "\" } }\n}\n",
                          QUrl(QStringLiteral("count.qml")));
        QQuickWindow window;
        window.resize(400, 400);
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY(root);
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grabWindow();
        // Each icon renders its own image during polish, so the cache shares by image data only
        // where the data is shared; the count is printed for the record.
        qInfo("textures in the cache for 100 icons: %d", ImageTexturesCache::instance()->cachedTextureCount());
    }

    void monochromeVerdict48()
    {
        // A 48 by 48 glyph shown once per source change: the verdict scan is part of its polish.
        QImage glyph(48, 48, QImage::Format_ARGB32_Premultiplied);
        glyph.fill(Qt::transparent);
        {
            QPainter p(&glyph);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, 4));
            p.drawEllipse(QRectF(6, 6, 36, 36));
        }
        QQuickWindow window;
        PolishableIcon icon(window.contentItem());
        icon.setSize({48, 48});
        int round = 0;
        QBENCHMARK {
            // A new source each round clears the verdict cache, so every polish scans again.
            glyph.setPixelColor(0, 0, QColor(0, 0, 0, round++ % 2));
            icon.setSource(glyph);
            icon.updatePolish();
        }
    }
};

QTEST_MAIN(BenchIcon)
#include "bench_icon.moc"
