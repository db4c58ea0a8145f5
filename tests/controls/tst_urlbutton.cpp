#include <documentview.h>
#include <testpackage.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTest>

using LumoranaTest::findItem;

// Stands in for the desktop: receives the URLs the application asks to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url)
    {
        urls << url;
    }
};

class TestUrlButton : public QObject
{
    Q_OBJECT

private:
    QQuickView *show()
    {
        auto view = new QQuickView;
        QString error;
        if (!LumoranaTest::showDocument(*view,
                                        "import QtQuick 2.15\nimport org.zeq.lumorana 2.6 as Lumo\n"
                                        "Item { width: 400; height: 300\n"
                                        "    Lumo.UrlButton { objectName: \"button\"; x: 20; y: 20; url: \"https://example.org/page\" } }\n",
                                        QUrl(QStringLiteral("qrc:/urlbuttontest.qml")), &error)) {
            qWarning().noquote() << error;
            delete view;
            return nullptr;
        }
        return view;
    }

private Q_SLOTS:
    void clickOpensTheUrl()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        // Unset before the catcher dies, also when a check below fails.
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
        QScopedPointer<QQuickView> view(show());
        QVERIFY(view);
        auto button = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("button"));
        QVERIFY(button);
        QCOMPARE(button->property("text").toString(), QStringLiteral("https://example.org/page"));
        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();

        QTest::mouseClick(view.data(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/page"))});

        // A right click only opens the menu.
        QTest::mouseClick(view.data(), Qt::RightButton, Qt::NoModifier, centre);
        QCOMPARE(catcher.urls.size(), 1);
    }

    void menuCopiesTheLink()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QScopedPointer<QQuickView> view(show());
        QVERIFY(view);
        auto button = view->rootObject()->findChild<QQuickItem *>(QStringLiteral("button"));
        QVERIFY(button);
        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseClick(view.data(), Qt::RightButton, Qt::NoModifier, centre);

        QQuickItem *item = nullptr;
        QTRY_VERIFY((item = findItem(view->contentItem(), QStringLiteral("copyLinkItem"))) && item->isVisible()
                    && item->width() > 0);
        // Wait for the menu to finish opening.
        QTest::qWait(300);
        const QPoint entry = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(view.data(), Qt::LeftButton, Qt::NoModifier, entry);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/page"));
    }
};

QTEST_MAIN(TestUrlButton)
#include "tst_urlbutton.moc"
