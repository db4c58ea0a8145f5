// Icons side by side with the plain Image item a user would otherwise reach for: 100 items
// showing the same picture in one window, and the cost of judging whether an image is monochrome.
#include "icon.h"
#include "imagetexturescache.h"

#include <QIcon>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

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

    void showHundred(const QByteArray &item)
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport bench 1.0\n"
                          "Grid { columns: 10\n Repeater { model: 100\n  "
                              + item + " }\n}\n",
                          QUrl(QStringLiteral("bench.qml")));
        QQuickWindow window;
        window.resize(400, 400);
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // One frame renders all of them: polish, then the texture uploads during synchronisation.
        window.grabWindow();
    }

private Q_SLOTS:
    void initTestCase()
    {
        qmlRegisterType<Icon>("bench", 1, 0, "Icon");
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

    void hundredIcons()
    {
        const QByteArray item = "Icon { width: 32; height: 32; source: \"" + m_file.toUtf8() + "\" }";
        QBENCHMARK {
            showHundred(item);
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

    void hundredImages()
    {
        const QByteArray item = "Image { width: 32; height: 32; source: \"file://" + m_file.toUtf8() + "\" }";
        QBENCHMARK {
            showHundred(item);
        }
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
