// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Icons in an application built on QApplication, where the widget style draws the disabled and
// selected pictures of an icon from the application palette.
#include <testpackage.h>

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{
// Coloured, and with many shades of grey also once greyed, so that the icon is drawn as it is and
// never tinted as a monochrome one would be.
QImage fileImage()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int x = 0; x < 32; ++x) {
        for (int y = 0; y < 32; ++y) {
            image.setPixel(x, y, qRgb(8 * x, 40, 255 - 8 * x));
        }
    }
    return image;
}

// The palette an application starts with, and a clearly different one: every colour the style
// may draw a disabled or selected picture from is changed.
QPalette firstPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Button, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(255, 255, 0));
    return palette;
}

QPalette secondPalette()
{
    QPalette palette = firstPalette();
    palette.setColor(QPalette::Disabled, QPalette::Window, QColor(0, 0, 255));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0, 0, 255));
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0, 0, 255));
    palette.setColor(QPalette::Highlight, QColor(0, 255, 255));
    return palette;
}

// The colour the style gives the file's picture in a mode under the application palette now.
QRgb styledColour(QIcon::Mode mode)
{
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, QPixmap::fromImage(fileImage()), &option).toImage().pixel(16, 16);
}

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 && qAbs(qBlue(a) - qBlue(b)) <= 8;
}

QByteArray describe(QRgb p)
{
    return QColor(p).name().toLatin1();
}
}

class TestIconWidgetPalette : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    QTemporaryDir m_files;
    QString m_file;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(qobject_cast<QApplication *>(QCoreApplication::instance()));
        QVERIFY(m_package.isValid());
        QVERIFY(m_files.isValid());
        m_file = m_files.filePath(QStringLiteral("red.png"));
        QVERIFY(fileImage().save(m_file));
    }

    void cleanup()
    {
        QApplication::setPalette(firstPalette());
    }

    void followsPalette_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("mode");
        QTest::newRow("disabled") << false << false << int(QIcon::Disabled);
        QTest::newRow("selected") << true << true << int(QIcon::Selected);
        QTest::newRow("enabled") << true << false << int(QIcon::Normal);
    }

    // A file icon is drawn in its mode from the palette the application has now, also after the
    // palette changes while it is shown; its normal picture stays the file's own.
    void followsPalette()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, selected);
        QFETCH(int, mode);
        const QIcon::Mode iconMode = QIcon::Mode(mode);
        QApplication::setPalette(firstPalette());

        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick 2.15\nimport org.zeq.lumorana 2.20 as Lumo\n"
                                     "Item { width: 100; height: 100\n"
                                     "  Lumo.Icon { objectName: \"icon\"; x: 10; y: 10; width: 32; height: 32 }\n"
                                     "}\n"),
                          QUrl(QStringLiteral("icon.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto rootItem = qobject_cast<QQuickItem *>(root.get());
        auto icon = rootItem->findChild<QQuickItem *>(QStringLiteral("icon"));
        QVERIFY(icon);
        icon->setProperty("source", QUrl::fromLocalFile(m_file));
        icon->setEnabled(enabled);
        icon->setProperty("selected", selected);

        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(100, 100);
        rootItem->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const auto drawn = [&window]() {
            const QImage frame = window.grabWindow();
            const qreal ratio = window.effectiveDevicePixelRatio();
            return frame.pixel(QPoint(26, 26) * ratio);
        };

        const QRgb before = styledColour(iconMode);
        QTRY_VERIFY2(near(drawn(), before), describe(drawn()) + " drawn, " + describe(before) + " expected");

        QApplication::setPalette(secondPalette());
        const QRgb after = styledColour(iconMode);
        if (iconMode == QIcon::Normal) {
            // The control: the file's own colours, whatever the palette.
            QVERIFY(near(before, fileImage().pixel(16, 16)));
            QVERIFY(near(after, fileImage().pixel(16, 16)));
        } else {
            // Else the case shows nothing.
            QVERIFY2(!near(before, after), describe(before) + " " + describe(after));
        }
        QTRY_VERIFY2(near(drawn(), after), describe(drawn()) + " drawn, " + describe(after) + " expected");
    }
};

QTEST_MAIN(TestIconWidgetPalette)
#include "tst_iconwidgetpalette.moc"
