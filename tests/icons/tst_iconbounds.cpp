// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// How large an Icon renders: an item of any size is drawn from an image of bounded pixels, which
// the scene graph scales up, and a small file that decodes large is read scaled down.
#include "icon.h"

#include <generatedimages.h>

#include <QIcon>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Records the size of the texture each frame uploads.
class RecordingIcon : public Icon
{
public:
    using Icon::Icon;
    QSize textureSize;

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override
    {
        QSGNode *result = Icon::updatePaintNode(node, data);
        auto textureNode = dynamic_cast<QSGSimpleTextureNode *>(result);
        if (textureNode && textureNode->texture()) {
            textureSize = textureNode->texture()->textureSize();
        }
        return result;
    }
};

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}
}

class TestIconBounds : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        // Nodes are made on the GUI thread, where the test reads what they recorded.
        qputenv("QSG_RENDER_LOOP", "basic");
        QVERIFY(m_dir.isValid());
        QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
        QIcon::setThemeName(QStringLiteral("talvor-internal"));
    }

    void hugeItems_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QSize>("itemSize");
        QTest::addColumn<QColor>("centre");
        const QString svg = m_dir.filePath(QStringLiteral("red.svg"));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                   "<rect width=\"20\" height=\"10\" fill=\"#ff0000\"/></svg>");
        file.close();
        // Unbounded, each would hold 128 MB of pixels and as much again in its texture.
        QTest::newRow("scalable file") << QVariant(svg) << QSize(8000, 4000) << QColor(255, 0, 0);
        QTest::newRow("theme icon") << QVariant(QStringLiteral("unknown")) << QSize(6000, 6000) << QColor();
        QTest::newRow("colour") << QVariant(QColor(0, 0, 255)) << QSize(8000, 4000) << QColor();
        QTest::newRow("within the bound") << QVariant(svg) << QSize(4000, 2000) << QColor(255, 0, 0);
    }

    void hugeItems()
    {
        QFETCH(QVariant, source);
        QFETCH(QSize, itemSize);
        QFETCH(QColor, centre);
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(200, 200);
        // Scaled down, the whole item fits into the window.
        QQuickItem holder(window.contentItem());
        holder.setTransformOrigin(QQuickItem::TopLeft);
        holder.setScale(0.01);
        RecordingIcon icon(&holder);
        icon.setSize(itemSize);
        icon.setSource(source);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(icon.textureSize.isValid());
        if (source.userType() == QMetaType::QString) {
            QCOMPARE(icon.status(), Icon::Ready);
        }

        const QSize texture = icon.textureSize;
        QVERIFY2(qint64(texture.width()) * texture.height() <= Icon::maximumRenderPixels,
                 qPrintable(QStringLiteral("%1x%2").arg(texture.width()).arg(texture.height())));
        // Bounded or not, the image is as large as the bound allows and keeps the item's shape.
        const qint64 itemPixels = qint64(itemSize.width()) * itemSize.height();
        QVERIFY(qint64(texture.width()) * texture.height() >= qMin(itemPixels, Icon::maximumRenderPixels) * 99 / 100);
        QVERIFY(qAbs(double(texture.width()) / texture.height() - double(itemSize.width()) / itemSize.height()) < 0.01);
        if (centre.isValid()) {
            const QImage frame = window.grabWindow();
            const QPoint middle(itemSize.width() / 200, itemSize.height() / 200);
            QVERIFY2(near(frame.pixelColor(middle), centre), qPrintable(frame.pixelColor(middle).name()));
        }
    }

    void fileThatDecodesLarge()
    {
        // 0.9 MB of file, 8192 by 8192 pixels: read scaled down, shown like any image.
        const QString path = m_dir.filePath(QStringLiteral("halves.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LumoranaTest::halvesPng(8192, 8192, qRgb(255, 0, 0), qRgb(0, 0, 255)));
        file.close();

        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(100, 100);
        RecordingIcon icon(window.contentItem());
        icon.setSize({64, 64});
        icon.setSource(path);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(icon.textureSize.isValid());
        QCOMPARE(icon.status(), Icon::Ready);
        const QImage frame = window.grabWindow();
        QVERIFY2(near(frame.pixelColor(16, 32), QColor(255, 0, 0)), qPrintable(frame.pixelColor(16, 32).name()));
        QVERIFY2(near(frame.pixelColor(48, 32), QColor(0, 0, 255)), qPrintable(frame.pixelColor(48, 32).name()));
    }
};

QTEST_MAIN(TestIconBounds)
#include "tst_iconbounds.moc"
