// A tree of 10,000 themed items under one owning root: the cost of a root colour change until every
// theme has emitted its coalesced signals, the cost of attaching the themes, and memory per theme.
#include <platformtheme.h>
#include <platformthemedata.h>
#include <platformthemeevents.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <malloc.h>
#include <memory>
#include <vector>

using Lumorana::PlatformTheme;

namespace
{
constexpr int branches = 100;
constexpr int leavesPerBranch = 99; // 100 branches + 9,900 leaves = 10,000 items below the root
constexpr int themedItems = branches + branches * leavesPerBranch;

PlatformTheme *themeOf(QObject *object)
{
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject<PlatformTheme>(object, true));
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Counts the theme change events of one type that reach any object.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type)
        : m_type(type)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EventCounter() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type) {
            ++count;
        }
        return false;
    }

private:
    QEvent::Type m_type;
};
}

class BenchTheme : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
    std::vector<QQuickItem *> m_items;

    void buildItems()
    {
        m_items.clear();
        m_root = std::make_unique<QQuickItem>();
        for (int b = 0; b < branches; ++b) {
            auto branch = new QQuickItem(m_root.get());
            m_items.push_back(branch);
            for (int l = 0; l < leavesPerBranch; ++l) {
                m_items.push_back(new QQuickItem(branch));
            }
        }
    }

    void attachThemes()
    {
        themeOf(m_root.get());
        for (QQuickItem *item : m_items) {
            themeOf(item);
        }
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        QQmlComponent component(&m_engine);
        component.setData("import QtQml 2.15\nimport org.zeq.lumorana 2.16\nQtObject {}", QUrl(QStringLiteral("load.qml")));
        std::unique_ptr<QObject> loaded(component.create());
        QVERIFY2(loaded, qPrintable(component.errorString()));
        // The first theme loads the definition; keep that out of the measurements.
        QObject warmUp;
        QVERIFY(themeOf(&warmUp));
    }

    void attachTenThousandThemes()
    {
        QBENCHMARK {
            buildItems();
            attachThemes();
        }
        QCOMPARE(int(themeOf(m_root.get())->data()->watchers.size()), themedItems + 1);
    }

    void memoryPerTheme()
    {
        // For scale: what a bare QObject child of each item costs.
        buildItems();
        size_t before = heapInUse();
        for (QQuickItem *item : m_items) {
            new QObject(item);
        }
        qInfo("heap per bare QObject child: %.1f bytes", double(heapInUse() - before) / themedItems);

        buildItems();
        before = heapInUse();
        attachThemes();
        const size_t after = heapInUse();
        qInfo("heap per themed object: %.1f bytes (%d themes, shared record and QML attachment included)",
              double(after - before) / themedItems, themedItems);
        QCOMPARE(themeOf(m_items.back())->data(), themeOf(m_root.get())->data());
    }

    void rootColorChange()
    {
        buildItems();
        attachThemes();
        PlatformTheme *root = themeOf(m_root.get());

        int colorsSignals = 0;
        int paletteSignals = 0;
        std::vector<PlatformTheme *> themes{root};
        for (QQuickItem *item : m_items) {
            themes.push_back(themeOf(item));
        }
        for (PlatformTheme *theme : themes) {
            connect(theme, &PlatformTheme::colorsChanged, this, [&colorsSignals]() {
                ++colorsSignals;
            });
            connect(theme, &PlatformTheme::paletteChanged, this, [&paletteSignals]() {
                ++paletteSignals;
            });
        }

        // The promise: one event per watcher, one signal pair per theme and turn, however many
        // colours change in that turn.
        {
            EventCounter events(Lumorana::PlatformThemeEvents::ColorChangedEvent::type);
            root->setCustomTextColor(QColor(1, 2, 3));
            root->setCustomBackgroundColor(QColor(4, 5, 6));
            root->setCustomHighlightColor(QColor(7, 8, 9));
            QCOMPARE(events.count, 3 * int(themes.size()));
            QCoreApplication::processEvents();
        }
        QCOMPARE(colorsSignals, int(themes.size()));
        QCOMPARE(paletteSignals, int(themes.size()));

        const QColor colors[2] = {QColor(10, 20, 30), QColor(30, 20, 10)};
        int changes = 0;
        colorsSignals = 0;
        paletteSignals = 0;
        QBENCHMARK {
            root->setCustomTextColor(colors[changes++ % 2]);
            QCoreApplication::processEvents();
        }
        QCOMPARE(colorsSignals, changes * int(themes.size()));
        QCOMPARE(paletteSignals, changes * int(themes.size()));
        QCOMPARE(themeOf(m_items.back())->textColor(), colors[(changes - 1) % 2]);
    }

    void cleanup()
    {
        m_root.reset();
        m_items.clear();
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(BenchTheme)
#include "bench_theme.moc"
