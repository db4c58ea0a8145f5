// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Icons showing the same picture at the same size decode it once, whether given by theme name or
// by file, and a change of the icon theme shows the new theme's pictures.
#include "icon.h"

#include <QIcon>
#include <QPainter>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

class TestIconCache : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // An icon theme of one picture, "glyph", filled with the colour.
    void writeTheme(const QString &name, const QColor &colour)
    {
        QDir(m_dir.path()).mkpath(name + QStringLiteral("/32"));
        QFile index(m_dir.filePath(name + QStringLiteral("/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=" + name.toUtf8() + "\nDirectories=32\n\n[32]\nSize=32\nType=Fixed\n");
        index.close();
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(colour);
        QVERIFY(image.save(m_dir.filePath(name + QStringLiteral("/32/glyph.png"))));
    }

    // The centre of the window after a frame of the icons, and the decodes the frame took.
    static std::pair<QColor, int> show(const QVariant &source, int icons)
    {
        const int before = Icon::renderedPictures();
        QQuickWindow window;
        window.resize(200, 60);
        std::vector<std::unique_ptr<Icon>> items;
        for (int i = 0; i < icons; ++i) {
            items.push_back(std::make_unique<Icon>(window.contentItem()));
            items.back()->setSize({32, 32});
            items.back()->setX(40 * i);
            items.back()->setSource(source);
        }
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            return {};
        }
        const QImage frame = window.grabWindow();
        return {frame.pixelColor(16, 16), Icon::renderedPictures() - before};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeTheme(QStringLiteral("reds"), QColor(255, 0, 0));
        writeTheme(QStringLiteral("blues"), QColor(0, 0, 255));
        QIcon::setThemeSearchPaths({m_dir.path()});
        QIcon::setThemeName(QStringLiteral("reds"));
    }

    void oneDecodePerPictureAndSize_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::newRow("theme name") << QVariant(QStringLiteral("glyph"));
        QTest::newRow("file") << QVariant(m_dir.filePath(QStringLiteral("reds/32/glyph.png")));
    }
    void oneDecodePerPictureAndSize()
    {
        QFETCH(QVariant, source);
        // Four icons of the same picture, decoded once, and not again for the next four.
        const auto [colour, decodes] = show(source, 4);
        QCOMPARE(colour, QColor(255, 0, 0));
        QCOMPARE(decodes, 1);
        QCOMPARE(show(source, 4).second, 0);

        // Another size is another picture.
        const int before = Icon::renderedPictures();
        QQuickWindow window;
        Icon larger(window.contentItem());
        larger.setSize({48, 48});
        larger.setSource(source);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grabWindow();
        QCOMPARE(Icon::renderedPictures() - before, 1);
    }

    void themeChangeShowsTheNewTheme()
    {
        QCOMPARE(show(QStringLiteral("glyph"), 2).first, QColor(255, 0, 0));
        QIcon::setThemeName(QStringLiteral("blues"));
        const auto [colour, decodes] = show(QStringLiteral("glyph"), 2);
        QIcon::setThemeName(QStringLiteral("reds"));
        QCOMPARE(colour, QColor(0, 0, 255));
        QCOMPARE(decodes, 1);
        // And back: the first theme's picture again.
        QCOMPARE(show(QStringLiteral("glyph"), 2).first, QColor(255, 0, 0));
    }
};

QTEST_MAIN(TestIconCache)
#include "tst_iconcache.moc"
