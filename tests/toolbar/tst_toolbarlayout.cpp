// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <messagecatcher.h>
#include <testpackage.h>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace
{
// Flags for an action's displayHint, handed to QML as a plain int. They can be joined with |: one
// row of displayHints_data() passes AlwaysHide | KeepVisible, which is 6, and there KeepVisible
// wins.
enum Hint { NoPreference = 0, IconOnly = 1, KeepVisible = 2, AlwaysHide = 4 };

using Geometry = QVector<QRectF>;

// A layout off screen and without an incubation controller, so that every item is made at once;
// body adds to a row of 30 px high icons and a 30 px wide more button.
struct ImmediateLayout
{
    // Members are destroyed in reverse order, so the engine has to stay first and the layout last:
    // the layout goes while the window, the component and the engine it came from still exist.
    QQmlEngine engine;
    QQuickRenderControl control;
    QQuickWindow window{&control};
    QQmlComponent component{&engine};
    std::unique_ptr<QQuickItem> layout;

    // The body lands inside the ToolBarLayout element after the shared settings, so it can add
    // properties, a fullDelegate and actions. Nothing is laid out here: the caller still has to
    // put the layout into the window and call polishItems().
    explicit ImmediateLayout(const QByteArray &body)
    {
        // The import path has to be known before setData(), which compiles the text and resolves
        // its import of the module.
        engine.addImportPath(LumoranaTest::importPath());
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.14 as Lumo\n"
                          "Lumo.ToolBarLayout { spacing: 2; height: 30\n"
                          "  iconDelegate: Rectangle { implicitWidth: 20; implicitHeight: 30 }\n"
                          "  moreButton: Rectangle { implicitWidth: 30; implicitHeight: 30 }\n"
                          + body + "\n}",
                          QUrl(QStringLiteral("immediate.qml")));
        // When compiling or creating fails this stays null and the reason is kept in the
        // component, so callers test layout first and print component.errorString().
        layout.reset(qobject_cast<QQuickItem *>(component.create()));
    }
};

// Drives incubation by hand: every step creates as little as the engine can, so that a test can
// act between any two steps of making the delegates.
class SteppedIncubation : public QQmlIncubationController
{
public:
    // A budget of zero milliseconds still has to move incubation on a little at each call;
    // SteppedLayout::finish() and the loops that count steps rely on that to come to an end.
    void step()
    {
        incubateFor(0);
    }
};

// A layout of the given width whose items are made step by step; five actions a to e, a, b and
// c listed, every full item 40 px, every icon 20 px and the more button 30 px wide. The layout is
// the document itself, or made by a Loader or a Repeater, which take its context away at once
// when they let it go and delete it only later.
struct SteppedLayout
{
    // Document makes the layout the root object itself. With Loader or Repeater the root is an
    // Item whose layout property follows what the holder made, and release() can be used.
    enum Holder { Document, Loader, Repeater };

    QQmlEngine engine;
    // The engine keeps just a pointer to its controller, so this object has to live beside it.
    // Being declared after the engine, it is destroyed first and takes itself off the engine.
    SteppedIncubation incubation;
    QQuickRenderControl control;
    QQuickWindow window{&control};
    QQmlComponent component{&engine};
    // The root owns the tree. The layout is watched through a QPointer because a Loader or
    // Repeater can delete it long before the root goes; releasedDuringIncubation() checks that it
    // turns null.
    std::unique_ptr<QQuickItem> root;
    QPointer<QQuickItem> layout;

    // Creates the document but runs no step, so on return the delegates are still to be made by
    // step(). If creation fails, root and layout are null and the test prints the component's
    // error.
    explicit SteppedLayout(int width, Holder holder = Document)
    {
        engine.addImportPath(LumoranaTest::importPath());
        // The controller has to be in place before create(). Without one, asynchronous incubation
        // finishes at once and there would be no steps to act between.
        engine.setIncubationController(&incubation);
        const QByteArray body = "Lumo.ToolBarLayout { id: layout; width: " + QByteArray::number(width) + "; height: 30; spacing: 2\n"
            "  property list<QtObject> pool: [QtObject { property string text: 'a' }, QtObject { property string text: 'b' },\n"
            "    QtObject { property string text: 'c' }, QtObject { property string text: 'd' }, QtObject { property string text: 'e' }]\n"
            "  fullDelegate: Rectangle { objectName: 'full-' + Lumo.ToolBarLayout.action.text\n"
            "    implicitWidth: 40; implicitHeight: 30\n"
            "    Rectangle { width: 10; height: 10 } Rectangle { width: 10; height: 10 } Text { text: parent.objectName } }\n"
            "  iconDelegate: Rectangle { objectName: 'icon-' + Lumo.ToolBarLayout.action.text\n"
            "    implicitWidth: 20; implicitHeight: 30\n"
            "    Rectangle { width: 10; height: 10 } Text { text: parent.objectName } }\n"
            "  moreButton: Rectangle { objectName: 'more'; implicitWidth: 30; implicitHeight: 30 }\n"
            "  actions: [pool[0], pool[1], pool[2]]\n}";
        // The Loader and the Repeater carry the object name that release() looks for. The
        // Repeater's count is tested first, so that the layout property falls back to null when
        // the model becomes 0.
        const QByteArray document = holder == Loader ? "Item { property Item layout: loader.item\n"
                                                       "  Loader { id: loader; objectName: 'holder'; sourceComponent: Component {\n" + body + " } } }"
            : holder == Repeater ? "Item { property Item layout: repeater.count > 0 ? repeater.itemAt(0) : null\n"
                                   "  Repeater { id: repeater; objectName: 'holder'; model: 1; delegate:\n" + body + " } }"
                                 : body;
        component.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.14 as Lumo\n" + document, QUrl(QStringLiteral("stepped.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (root) {
            // The layout needs a window for its passes to be queued; control.polishItems() in
            // step() then runs them, since no frame is rendered here.
            root->setParentItem(window.contentItem());
            layout = holder == Document ? root.get() : root->property("layout").value<QQuickItem *>();
        }
    }

    // The Loader or the Repeater lets the layout go.
    void release()
    {
        // This needs a layout made with Loader or Repeater, as the plain document has no object of
        // this name and the pointer would be null.
        QObject *holder = root->findChild<QObject *>(QStringLiteral("holder"));
        // A Loader has an active property and a Repeater has none, so an invalid QVariant means
        // that the model has to be emptied instead.
        if (holder->property("active").isValid()) {
            holder->setProperty("active", false);
        } else {
            holder->setProperty("model", 0);
        }
    }

    QObject *action(char name) const
    {
        // The letter is the index into pool: 'a' gives 0 and 'e' gives 4. The pool holds actions
        // whether or not they are listed, so a test can list d and e later. The layout must still
        // exist.
        return QQmlListReference(layout, "pool").at(name - 'a');
    }
    void setActions(const QByteArray &names)
    {
        // Clears and appends one by one with no step between, so the layout sees several changes
        // of the list before its next pass. An empty argument leaves the list empty.
        QQmlListReference list(layout, "actions");
        list.clear();
        for (char name : names) {
            list.append(action(name));
        }
    }
    // One step of incubation and what it set off: a layout pass, queued calls, deletions.
    void step()
    {
        // The layout pass comes first because it may ask for new items, which the incubation step
        // then starts on. Deferred deletions are sent by name, since processEvents() alone does
        // not run those posted outside an event loop; the queued calls come last.
        control.polishItems();
        incubation.step();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    bool settled() const
    {
        // This tells only that nothing is being made at the moment. It is also true before the
        // first pass has asked for any item, so loops that wait for it have to take at least one
        // step first.
        return incubation.incubatingObjectCount() == 0;
    }
    // Steps until nothing is left to make, then once more for the pass the last item asked for.
    bool finish()
    {
        // One step comes before the first look at settled(), because a change made by the test may
        // start new items only in the next pass.
        step();
        for (int steps = 0; !settled(); ++steps) {
            // The limit turns incubation that does not end into a failed test instead of a hang.
            if (steps > 1000) {
                return false;
            }
            step();
        }
        step();
        return true;
    }
    QString hiddenNames() const
    {
        QString names;
        for (QObject *action : layout->property("hiddenActions").value<QList<QObject *>>()) {
            names += action->property("text").toString();
        }
        return names;
    }
    // The names of the shown items, left to right, "*" for the overflow button.
    QString shown() const
    {
        // Visibility is the only filter, so a delegate left over from a removed action would show
        // up in the result if the layout forgot to hide it.
        QList<QQuickItem *> items;
        for (QQuickItem *item : layout->childItems()) {
            if (item->isVisible()) {
                items << item;
            }
        }
        // Children come in stacking order, which says nothing about the row; sorting by x gives
        // the order a user sees from left to right.
        std::sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->x() < b->x();
        });
        QString names;
        for (QQuickItem *item : qAsConst(items)) {
            const QString name = item->objectName();
            // Both prefixes are five characters long, so mid(5) leaves the action's name. Items
            // named full-a, icon-b and more, in that order, read as "a(b)*".
            names += name == QLatin1String("more") ? QStringLiteral("*") : name.startsWith(QLatin1String("full-")) ? name.mid(5) : QLatin1Char('(') + name.mid(5) + QLatin1Char(')');
        }
        return names;
    }
};
}

// Tests the tool bar layout through its QML properties and the items it makes. For each test and
// data row init() loads toolbar.qml into a new view, shows it and waits for the first pass. A test
// then calls startPass(), changes something, calls waitForPass() and reads forms, positions and
// hidden actions. The expected numbers follow from full items 100 px wide, icons of 20 px, a
// button of 30 px, spacing of 5 px and a layout 400 px wide. Tests needing control over creation
// use ImmediateLayout or SteppedLayout instead of the view.
class TestToolBarLayout : public QObject
{
    Q_OBJECT

    LumoranaTest::PackageDir m_package;
    std::unique_ptr<QQuickView> m_view;
    // This and m_layout point into the view's object tree and are not owned here, so they must not
    // be used once m_view has been reset, until load() has set them again.
    QQuickItem *m_root = nullptr;
    QQuickItem *m_layout = nullptr;
    // Counts hiddenActionsChanged, which stands for a finished pass. It is made anew by load(), as
    // it is bound to one layout.
    std::unique_ptr<QSignalSpy> m_passes;

    QObject *action(char name) const
    {
        // Turns the letter into a property name of the root: 'b' becomes "actionB". The result is
        // null when the property holds no object.
        return m_root->property(QByteArray("action") + char(name - 'a' + 'A')).value<QObject *>();
    }
    QQuickItem *child(const QString &name) const
    {
        // Looks at direct children by object name and returns the first match, or null if the item
        // was not made yet or is gone. Many tests use that null to check that a delegate was
        // destroyed.
        const auto children = m_layout->childItems();
        for (QQuickItem *item : children) {
            if (item->objectName() == name) {
                return item;
            }
        }
        return nullptr;
    }
    QQuickItem *full(char name) const
    {
        return child(QStringLiteral("full-") + QLatin1Char(name));
    }
    QQuickItem *icon(char name) const
    {
        return child(QStringLiteral("icon-") + QLatin1Char(name));
    }
    QQuickItem *more() const
    {
        return child(QStringLiteral("more"));
    }
    // Which of its items each action shows: "full", "icon" or "-".
    QStringList forms(const QByteArray &names) const
    {
        QStringList result;
        for (char name : names) {
            // Either item may be missing, so both pointers are tested. The full item is asked
            // first: if both were visible the action would read as "full". Neither visible gives
            // "-".
            QQuickItem *f = full(name);
            QQuickItem *i = icon(name);
            result << ((f && f->isVisible()) ? QStringLiteral("full") : (i && i->isVisible()) ? QStringLiteral("icon") : QStringLiteral("-"));
        }
        return result;
    }
    QList<QObject *> hidden() const
    {
        return m_layout->property("hiddenActions").value<QList<QObject *>>();
    }
    QString hiddenNames() const
    {
        QString names;
        for (QObject *object : hidden()) {
            names += object->property("text").toString();
        }
        return names;
    }
    // The layout coalesces work into one pass per frame; every complete pass announces the
    // hidden actions, so that signal marks the pass.
    bool waitForPass()
    {
        // The count is looked at before waiting, so a pass that came after startPass() but before
        // this call is not missed. After five seconds without a pass the result is false.
        return QTest::qWaitFor([this]() { return m_passes->count() > 0; }, 5000);
    }
    void startPass()
    {
        // Call this before the change under test, or right after it while no events have run. A
        // pass counted earlier would otherwise let waitForPass() return at once with the old row.
        m_passes->clear();
    }
    void load()
    {
        // The view is built but not shown, which leaves a test room to set properties before the
        // first pass, as heightModes() does.
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(LumoranaTest::importPath());
        m_view->setSource(QUrl::fromLocalFile(LumoranaTest::testSourceDir() + QStringLiteral("/toolbar/data/toolbar.qml")));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_root = m_view->rootObject();
        m_layout = m_root->findChild<QQuickItem *>(QStringLiteral("layout"));
        QVERIFY(m_layout);
        // The signal is given by name because the test knows the layout just as a QQuickItem; its
        // own signals and properties are reached through the meta-object.
        m_passes = std::make_unique<QSignalSpy>(m_layout, SIGNAL(hiddenActionsChanged()));
    }

    bool showAndWait()
    {
        m_view->show();
        // Items and the overflow button are made asynchronously; the row appears once all exist.
        return QTest::qWaitForWindowExposed(m_view.get()) && waitForPass() && more();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_package.isValid());
    }

    void init()
    {
        load();
        // A failed check inside load() returns from load() alone, so the pointer is tested again
        // here to stop before showAndWait() uses it.
        QVERIFY(m_layout);
        QVERIFY(showAndWait());
    }

    void cleanup()
    {
        // The spy goes first, while the layout it listens to still exists; the view then takes the
        // whole item tree with it.
        m_passes.reset();
        m_view.reset();
    }

    void firstPassShowsEveryAction()
    {
        QCOMPARE(forms("abc"), QStringList({"full", "full", "full"}));
        QCOMPARE(full('a')->x(), 0.0);
        // Full items are 100 wide with 5 between them: b starts at 105, c at 210, and the row ends
        // at 310, which is also the implicit width.
        QCOMPARE(full('b')->x(), 105.0);
        QCOMPARE(full('c')->x(), 210.0);
        QCOMPARE(m_layout->implicitWidth(), 310.0);
        QCOMPARE(m_layout->implicitHeight(), 30.0);
        QCOMPARE(m_layout->property("visibleWidth").toReal(), 310.0);
        // The least the layout can shrink to is the overflow button alone, 30 px, although that
        // button is hidden at this point.
        QCOMPARE(m_layout->property("minimumWidth").toReal(), 30.0);
        QVERIFY(!more()->isVisible());
        // Both items of an action share position and height; only visibility differs.
        QCOMPARE(icon('b')->position(), full('b')->position());
        QCOMPARE(icon('b')->height(), full('b')->height());
        // Every item knows the action it stands for.
        QQmlComponent reader(m_view->engine());
        reader.setData("import QtQuick 2.15\nimport org.zeq.lumorana 2.14 as Lumo\nQtObject { property QtObject item; "
                       "property QtObject action: item.Lumo.ToolBarLayout.action }",
                       QUrl());
        // The attached property is read from QML, with the item passed in as an initial property
        // so that the binding has it when it is first evaluated.
        std::unique_ptr<QObject> probe(reader.createWithInitialProperties({{"item", QVariant::fromValue<QObject *>(icon('c'))}}));
        QVERIFY2(probe, qPrintable(reader.errorString()));
        QCOMPARE(probe->property("action").value<QObject *>(), action('c'));
    }

    // A shown tool bar draws its first frame with its items: made over later frames, the bar
    // would show empty, and a header would shift when they arrive.
    void firstFrameHasTheItems()
    {
        // A view of its own is needed, because init() has already shown m_view and its first frame
        // is past.
        QQuickView view;
        view.engine()->addImportPath(LumoranaTest::importPath());
        view.setSource(QUrl::fromLocalFile(LumoranaTest::testSourceDir() + QStringLiteral("/toolbar/data/toolbar.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        auto layout = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("layout"));
        QVERIFY(layout);
        // What the first frame drew, read as it is swapped.
        qreal width = -1;
        QStringList shown;
        // The direct connection reads the row at the moment of the swap. A queued one would run
        // later, when items made after the first frame could already be there and hide the delay
        // this test looks for.
        connect(
            &view, &QQuickWindow::frameSwapped, this,
            [&]() {
                // A negative width means that no frame was seen yet; later frames are ignored, so
                // the values stay those of the first.
                if (width >= 0) {
                    return;
                }
                width = layout->implicitWidth();
                for (QQuickItem *child : layout->childItems()) {
                    if (child->isVisible()) {
                        shown << child->objectName();
                    }
                }
            },
            Qt::DirectConnection);
        view.show();
        QTRY_VERIFY(width >= 0);
        QCOMPARE(width, 310.0);
        shown.sort();
        QCOMPARE(shown, QStringList({"full-a", "full-b", "full-c"}));
    }

    void overflowByWidth_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<QString>("hiddenNames");
        QTest::addColumn<qreal>("visibleWidth");

        const QStringList all = {"full", "full", "full"};
        QTest::newRow("roomy") << 400.0 << all << QString() << 310.0;
        // Without hidden actions no room is reserved for the button: an exact fit fits.
        QTest::newRow("exact row") << 310.0 << all << QString() << 310.0;
        // The row needs 310, so the button comes in and takes 30 + 5, leaving 274. b ends at 205
        // and stays, c would end at 310 and goes. The visible width is 205 + 5 + 30 = 240.
        QTest::newRow("one pixel short") << 309.0 << QStringList({"full", "full", "-"}) << "c" << 240.0;
        // 241 - 35 leaves 206 and b ends at 205, below the limit. One pixel less leaves 205, and
        // an item has to end before the limit, not on it.
        QTest::newRow("second just fits") << 241.0 << QStringList({"full", "full", "-"}) << "c" << 240.0;
        // b would end exactly at the room's limit (241 - 35 = 206 vs 105 + 100): not fitting.
        QTest::newRow("second ends at limit") << 240.0 << QStringList({"full", "-", "-"}) << "bc" << 135.0;
        // 135 - 35 leaves 100, which is exactly where a would end, so a goes too and the button's
        // 30 px are the visible width.
        QTest::newRow("first at limit") << 135.0 << QStringList({"-", "-", "-"}) << "abc" << 30.0;
        QTest::newRow("nothing fits") << 20.0 << QStringList({"-", "-", "-"}) << "abc" << 30.0;
    }

    void overflowByWidth()
    {
        QFETCH(qreal, width);
        QFETCH(QStringList, forms);
        QFETCH(QString, hiddenNames);
        QFETCH(qreal, visibleWidth);

        // The local variables forms and hiddenNames take the names of the helper methods, which is
        // why the helpers are called through this-> below.
        startPass();
        m_layout->setWidth(width);
        // The public slot asks for a pass even when nothing changed.
        QVERIFY(QMetaObject::invokeMethod(m_layout, "relayout"));
        QVERIFY(waitForPass());
        QCOMPARE(this->forms("abc"), forms);
        QCOMPARE(this->hiddenNames(), hiddenNames);
        QCOMPARE(m_layout->property("visibleWidth").toReal(), visibleWidth);
        QCOMPARE(more()->isVisible(), !hiddenNames.isEmpty());
        if (!hiddenNames.isEmpty()) {
            // The button is set against the right edge even where there is too little room: at
            // width 20 its x is -10.
            QCOMPARE(more()->x(), width - 30);
        }
        // The layout asks for the whole row whatever it shows.
        QCOMPARE(m_layout->implicitWidth(), 310.0);
    }

    // One layout taken through widths in turn, wider and narrower again: each pass decides from
    // the current widths and hints alone, whatever the previous pass showed or placed.
    void overflowByWidthInTurn()
    {
        // bX is the expected x of b, or -1 where b is hidden and its place is not checked.
        struct Step {
            qreal width;
            QStringList forms;
            QString hiddenNames;
            qreal bX;
        };
        const QStringList all = {"full", "full", "full"};
        const Step steps[] = {
            {240.0, {"full", "-", "-"}, "bc", -1},
            {400.0, all, QString(), 105.0},
            {135.0, {"-", "-", "-"}, "abc", -1},
            {309.0, {"full", "full", "-"}, "c", 105.0},
            {310.0, all, QString(), 105.0},
            {20.0, {"-", "-", "-"}, "abc", -1},
            {400.0, all, QString(), 105.0},
        };
        for (const Step &step : steps) {
            startPass();
            // Each width differs from the one before, and the first from the 400 set up by init(),
            // so the change itself asks for the pass and relayout need not be called.
            m_layout->setWidth(step.width);
            QVERIFY(waitForPass());
            const QByteArray where = "at width " + QByteArray::number(step.width);
            QVERIFY2(forms("abc") == step.forms, where);
            QVERIFY2(hiddenNames() == step.hiddenNames, where);
            QVERIFY2(more()->isVisible() == !step.hiddenNames.isEmpty(), where);
            if (step.bX >= 0) {
                QVERIFY2(full('b')->x() == step.bX && icon('b')->x() == step.bX, where);
            }
        }
    }

    // Whatever changes the items from outside, the next pass puts them back where the layout
    // wants them, reading what changed.
    void itemsChangedFromOutside_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("moved") << "moved";
        QTest::newRow("resized") << "resized";
        QTest::newRow("implicit height") << "implicit height";
        QTest::newRow("shown while the layout is hidden") << "shown while hidden";
    }
    void itemsChangedFromOutside()
    {
        QFETCH(QString, change);
        qreal aHeight = 30.0;
        if (change == "moved") {
            full('b')->setPosition(QPointF(7, 9));
            icon('c')->setX(1);
        } else if (change == "resized") {
            full('b')->setHeight(12);
        } else if (change == "implicit height") {
            // The item's height is set by the layout, so only its implicit height changes; the
            // next pass reads it.
            action('a')->setProperty("fullHeight", 20);
            QCOMPARE(full('a')->height(), 30.0);
            aHeight = 20.0;
        } else {
            // Children of a hidden item are not visible whatever their own flag says, so these two
            // calls take effect on screen only when the layout is shown again. That differs from
            // layoutDecidesVisibility(), where the layout is visible and the change is undone at
            // once.
            m_layout->setVisible(false);
            full('a')->setVisible(false);
            icon('a')->setVisible(true);
            m_layout->setVisible(true);
        }
        startPass();
        // Asking for the pass explicitly keeps the four cases alike, whether or not the outside
        // change would have caused one by itself.
        QVERIFY(QMetaObject::invokeMethod(m_layout, "relayout"));
        QVERIFY(waitForPass());
        QCOMPARE(forms("abc"), QStringList({"full", "full", "full"}));
        QCOMPARE(full('b')->position(), QPointF(105, 0));
        QCOMPARE(icon('b')->position(), QPointF(105, 0));
        QCOMPARE(icon('c')->position(), QPointF(210, 0));
        QCOMPARE(full('b')->height(), 30.0);
        QCOMPARE(full('a')->height(), aHeight);
        QCOMPARE(icon('a')->height(), aHeight);
        // With a at 20 in a row of 30 the rest is split and rounded: (30 - 20) * 0.5 gives y = 5.
        // In the other cases a is 30 high and y is 0.
        QCOMPARE(full('a')->y(), qRound((30.0 - aHeight) * 0.5) * 1.0);
    }

    void displayHints_data()
    {
        QTest::addColumn<QList<int>>("hints");
        QTest::addColumn<QList<qreal>>("fullWidths");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<QList<qreal>>("xs");
        QTest::addColumn<QString>("hiddenNames");
        QTest::addColumn<qreal>("visibleWidth");
        QTest::addColumn<qreal>("implicitWidth");

        const QList<qreal> equal = {100, 100, 100};
        // An action that is hidden by its hint does not count towards the implicit width, 100 + 5
        // + 100 = 205, but it still brings in the button, so the visible width is 240.
        QTest::newRow("always hide, everything fits")
            << QList<int>{NoPreference, NoPreference, AlwaysHide} << equal << 400.0 << QStringList({"full", "full", "-"})
            << QList<qreal>{0, 105} << "c" << 240.0 << 205.0;
        QTest::newRow("keep visible outweighs always hide")
            << QList<int>{NoPreference, NoPreference, AlwaysHide | KeepVisible} << equal << 400.0 << QStringList({"full", "full", "full"})
            << QList<qreal>{0, 105, 210} << QString() << 310.0 << 310.0;
        QTest::newRow("every action always hidden")
            << QList<int>{AlwaysHide, AlwaysHide, AlwaysHide} << equal << 400.0 << QStringList({"-", "-", "-"}) << QList<qreal>{}
            << "abc" << 30.0 << 0.0;
        // The implicit width counts the icon, not the full item: 20 + 5 + 100 + 5 + 100 = 230.
        // Compare the rows below, where items become icons for lack of room and the implicit width
        // stays 310.
        QTest::newRow("icon only") << QList<int>{IconOnly, NoPreference, NoPreference} << equal << 400.0
                                   << QStringList({"icon", "full", "full"}) << QList<qreal>{0, 25, 130} << QString() << 230.0 << 230.0;
        // c must stay: b goes to the overflow instead and c keeps its full item.
        QTest::newRow("keep visible hides an earlier action")
            << QList<int>{NoPreference, NoPreference, KeepVisible} << equal << 241.0 << QStringList({"full", "-", "full"})
            << QList<qreal>{0, 105} << "b" << 240.0 << 310.0;
        // Once b has gone, c shows its icon although its full item would fit.
        QTest::newRow("keep visible after an overflow shows its icon")
            << QList<int>{NoPreference, NoPreference, KeepVisible} << QList<qreal>{100, 150, 50} << 250.0
            << QStringList({"full", "-", "icon"}) << QList<qreal>{0, 105} << "b" << 160.0 << 310.0;
        // A full b would end at 205, beyond 200, so b becomes an icon from 105 to 125. c cannot be
        // full either and takes 130 to 150. Nothing is hidden, so the button stays away.
        QTest::newRow("keep visible collapses to icons")
            << QList<int>{KeepVisible, KeepVisible, KeepVisible} << equal << 200.0 << QStringList({"full", "icon", "icon"})
            << QList<qreal>{0, 105, 130} << QString() << 150.0 << 310.0;
        // No room even for b's icon: a is collapsed to its icon to make some.
        QTest::newRow("keep visible collapses earlier actions")
            << QList<int>{KeepVisible, KeepVisible, KeepVisible} << equal << 150.0 << QStringList({"icon", "icon", "icon"})
            << QList<qreal>{0, 25, 50} << QString() << 70.0 << 310.0;
        // 60 - 35 leaves 25: a's icon ends at 20 and fits, while c finds no place even as an icon
        // and is hidden despite its hint. Visible are 20 + 5 + 30 = 55.
        QTest::newRow("keep visible beyond any room")
            << QList<int>{KeepVisible, NoPreference, KeepVisible} << equal << 60.0 << QStringList({"icon", "-", "-"})
            << QList<qreal>{0} << "bc" << 55.0 << 310.0;
        // Ten pixels less leave 15, too little for an icon of 20, so nothing but the button
        // remains.
        QTest::newRow("keep visible hidden when not even its icon fits")
            << QList<int>{KeepVisible, NoPreference, KeepVisible} << equal << 50.0 << QStringList({"-", "-", "-"})
            << QList<qreal>{} << "abc" << 30.0 << 310.0;
    }

    void displayHints()
    {
        QFETCH(QList<int>, hints);
        QFETCH(QList<qreal>, fullWidths);
        QFETCH(qreal, width);
        QFETCH(QStringList, forms);
        QFETCH(QList<qreal>, xs);
        QFETCH(QString, hiddenNames);
        QFETCH(qreal, visibleWidth);
        QFETCH(qreal, implicitWidth);

        startPass();
        // Every row sets at least one hint other than NoPreference, so the property changes ask
        // for the pass and relayout is not called, not even where the width stays 400.
        for (int i = 0; i < 3; ++i) {
            action('a' + i)->setProperty("displayHint", hints.at(i));
            action('a' + i)->setProperty("fullWidth", fullWidths.at(i));
        }
        m_layout->setWidth(width);
        QVERIFY(waitForPass());
        QCOMPARE(this->forms("abc"), forms);
        QList<qreal> shownXs;
        for (int i = 0; i < 3; ++i) {
            // Positions are collected for shown items alone, from the form that is expected to be
            // visible, so xs has one entry per shown action.
            if (forms.at(i) != QLatin1String("-")) {
                shownXs << (forms.at(i) == QLatin1String("full") ? full('a' + i) : icon('a' + i))->x();
            }
        }
        QCOMPARE(shownXs, xs);
        QCOMPARE(this->hiddenNames(), hiddenNames);
        QCOMPARE(m_layout->property("visibleWidth").toReal(), visibleWidth);
        QCOMPARE(m_layout->implicitWidth(), implicitWidth);
        QCOMPARE(more()->isVisible(), !hiddenNames.isEmpty());
    }

    // An invisible action differs from one with AlwaysHide: it gives no entry in hiddenActions and
    // so does not bring in the button. Both leave the implicit width at 205.
    void invisibleActionIsNeitherShownNorListed()
    {
        startPass();
        action('c')->setProperty("visible", false);
        QVERIFY(waitForPass());
        QCOMPARE(forms("abc"), QStringList({"full", "full", "-"}));
        QCOMPARE(hiddenNames(), QString());
        QVERIFY(!more()->isVisible());
        QCOMPARE(m_layout->implicitWidth(), 205.0);

        startPass();
        action('c')->setProperty("visible", true);
        QVERIFY(waitForPass());
        QCOMPARE(forms("abc"), QStringList({"full", "full", "full"}));
    }

    void hintChangeSelectsIcon()
    {
        startPass();
        action('b')->setProperty("displayHint", IconOnly);
        QVERIFY(waitForPass());
        QCOMPARE(forms("abc"), QStringList({"full", "icon", "full"}));
        // b's icon takes 105 to 125, so c starts at 130 instead of 210.
        QCOMPARE(full('c')->x(), 130.0);
        // A delegate that grows moves its neighbours on the next pass.
        startPass();
        action('a')->setProperty("fullWidth", 60);
        QVERIFY(waitForPass());
        // With a at 60, b's icon starts at 60 + 5 = 65 and c at 65 + 20 + 5 = 90.
        QCOMPARE(icon('b')->x(), 65.0);
        QCOMPARE(full('c')->x(), 90.0);
    }

    void alignmentAndDirection_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("direction");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QList<qreal>>("xs");
        // A value of -1 stands for a hidden button, whose position is not checked.
        QTest::addColumn<qreal>("moreX");

        const int ltr = Qt::LeftToRight;
        const int rtl = Qt::RightToLeft;
        QTest::newRow("left ltr") << int(Qt::AlignLeft) << ltr << 400.0 << QList<qreal>{0, 105, 210} << -1.0;
        // Right to left mirrors the whole row, alignment included: a starts at 400 - 100 = 300 and
        // the later actions follow to its left.
        QTest::newRow("left rtl") << int(Qt::AlignLeft) << rtl << 400.0 << QList<qreal>{300, 195, 90} << -1.0;
        // The row keeps its order and is moved by the free space, 400 - 310 = 90.
        QTest::newRow("right ltr") << int(Qt::AlignRight) << ltr << 400.0 << QList<qreal>{90, 195, 300} << -1.0;
        QTest::newRow("right rtl") << int(Qt::AlignRight) << rtl << 400.0 << QList<qreal>{210, 105, 0} << -1.0;
        // Half of the free 90 px lies on each side, so the row starts at 45.
        QTest::newRow("centre ltr") << int(Qt::AlignHCenter) << ltr << 400.0 << QList<qreal>{45, 150, 255} << -1.0;
        QTest::newRow("centre rtl") << int(Qt::AlignHCenter) << rtl << 400.0 << QList<qreal>{255, 150, 45} << -1.0;
        QTest::newRow("overflow left ltr") << int(Qt::AlignLeft) << ltr << 309.0 << QList<qreal>{0, 105} << 279.0;
        // The button sits at the left edge and the row grows leftwards from the right edge.
        QTest::newRow("overflow left rtl") << int(Qt::AlignLeft) << rtl << 309.0 << QList<qreal>{209, 104} << 0.0;
        // The row of a and b is 205 wide and ends where the button's spacing begins: 309 - 35 -
        // 205 = 69.
        QTest::newRow("overflow right ltr") << int(Qt::AlignRight) << ltr << 309.0 << QList<qreal>{69, 174} << 279.0;
        // The mirror image of the row above: the button is at 0, b starts after its 30 + 5 and a
        // follows at 140.
        QTest::newRow("overflow right rtl") << int(Qt::AlignRight) << rtl << 309.0 << QList<qreal>{140, 35} << 0.0;
        // The row is centred in the full width, not in what the button leaves: (309 - 205) / 2 =
        // 52.
        QTest::newRow("overflow centre") << int(Qt::AlignHCenter) << ltr << 309.0 << QList<qreal>{52, 157} << 279.0;
        // A centred row keeps clear of the button on both sides: b would fit when left-aligned.
        QTest::newRow("overflow centre tight") << int(Qt::AlignHCenter) << ltr << 260.0 << QList<qreal>{80} << 230.0;
        // Here room is kept on one side only: 260 - 35 leaves 225 and b ends at 205. Centred, the
        // row above has 260 - 70 = 190, so b goes and a sits at (260 - 100) / 2 = 80.
        QTest::newRow("overflow left tight") << int(Qt::AlignLeft) << ltr << 260.0 << QList<qreal>{0, 105} << 230.0;
        // An alignment with no horizontal part gives the same places as AlignLeft.
        QTest::newRow("no horizontal alignment") << int(Qt::AlignTop) << ltr << 400.0 << QList<qreal>{0, 105, 210} << -1.0;
    }

    void alignmentAndDirection()
    {
        QFETCH(int, alignment);
        QFETCH(int, direction);
        QFETCH(qreal, width);
        QFETCH(QList<qreal>, xs);
        QFETCH(qreal, moreX);

        startPass();
        m_layout->setProperty("alignment", alignment);
        m_layout->setProperty("layoutDirection", direction);
        m_layout->setWidth(width);
        QVERIFY(QMetaObject::invokeMethod(m_layout, "relayout"));
        QVERIFY(waitForPass());
        QList<qreal> shownXs;
        for (char name : QByteArray("abc")) {
            if (full(name)->isVisible()) {
                shownXs << full(name)->x();
            }
        }
        QCOMPARE(shownXs, xs);
        QCOMPARE(more()->isVisible(), moreX >= 0);
        if (moreX >= 0) {
            QCOMPARE(more()->x(), moreX);
        }
    }

    void heightModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qreal>("layoutHeight");
        QTest::addColumn<QRectF>("a");
        QTest::addColumn<QRectF>("b");
        QTest::addColumn<QRectF>("moreButton");
        QTest::addColumn<qreal>("implicitHeight");

        // a is 50 tall, b 30, the button 30; c always goes to the overflow.
        enum { AlwaysCenter, AlwaysFill, ConstrainIfLarger };
        // -1 leaves the height unset, so the row grows to its tallest item, 50. The others keep
        // their 30 and are centred at (50 - 30) / 2 = 10.
        QTest::newRow("constrain, free height") << int(ConstrainIfLarger) << -1.0 << QRectF(0, 0, 100, 50)
                                                 << QRectF(105, 10, 100, 30) << QRectF(370, 10, 30, 30) << 50.0;
        // An explicit height of 40 cuts a from 50 to 40, while b stays at 30 and moves to y = 5.
        QTest::newRow("constrain, row of 40") << int(ConstrainIfLarger) << 40.0 << QRectF(0, 0, 100, 40)
                                               << QRectF(105, 5, 100, 30) << QRectF(370, 5, 30, 30) << 40.0;
        // Filling works both ways: a shrinks to 40, and b and the button grow to it.
        QTest::newRow("fill, row of 40") << int(AlwaysFill) << 40.0 << QRectF(0, 0, 100, 40) << QRectF(105, 0, 100, 40)
                                          << QRectF(370, 0, 30, 40) << 40.0;
        // Heights are left alone, so a sticks out by 5 px above and below: (40 - 50) / 2 = -5.
        QTest::newRow("centre, row of 40") << int(AlwaysCenter) << 40.0 << QRectF(0, -5, 100, 50)
                                            << QRectF(105, 5, 100, 30) << QRectF(370, 5, 30, 30) << 40.0;
    }

    void heightModes()
    {
        QFETCH(int, mode);
        QFETCH(qreal, layoutHeight);
        QFETCH(QRectF, a);
        QFETCH(QRectF, b);
        QFETCH(QRectF, moreButton);
        QFETCH(qreal, implicitHeight);

        // Item heights set by one pass are kept by the next, so every mode starts from a fresh row.
        cleanup();
        load();
        QVERIFY(m_layout);
        m_layout->setProperty("heightMode", mode);
        if (layoutHeight >= 0) {
            m_layout->setHeight(layoutHeight);
        }
        action('a')->setProperty("fullHeight", 50);
        action('c')->setProperty("displayHint", AlwaysHide);
        // Mode, heights and hint are set before the view is shown, so the first pass already works
        // with them. The new spy from load() starts at zero and needs no startPass().
        QVERIFY(showAndWait());
        auto rect = [](QQuickItem *item) { return QRectF(item->position(), item->size()); };
        QCOMPARE(rect(full('a')), a);
        QCOMPARE(rect(full('b')), b);
        // Outside mode 0 the height given to an action's row place goes to its icon as well; in
        // mode 0 items keep their own heights, so the two are not compared.
        if (mode != 0) {
            QCOMPARE(icon('a')->height(), a.height());
        }
        QVERIFY(more()->isVisible());
        QCOMPARE(rect(more()), moreButton);
        QCOMPARE(m_layout->implicitHeight(), implicitHeight);
    }

    void layoutDecidesVisibility()
    {
        QQuickItem *hiddenIcon = icon('a');
        hiddenIcon->setVisible(true);
        // No events run between the call and the check: the layout has to put the visibility back
        // while setVisible() is still running, not in the next pass.
        QVERIFY(!hiddenIcon->isVisible());
        full('a')->setVisible(false);
        QVERIFY(full('a')->isVisible());
        more()->setVisible(true);
        QVERIFY(!more()->isVisible());
    }

    void minimumWidthFollowsButton()
    {
        QSignalSpy spy(m_layout, SIGNAL(minimumWidthChanged()));
        more()->setWidth(44);
        // The signal and the new minimum are expected at once, without waiting for a pass.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_layout->property("minimumWidth").toReal(), 44.0);
    }

    void clearAndReappendKeepsItems()
    {
        QPointer<QQuickItem> itemA = full('a');
        QPointer<QQuickItem> itemC = full('c');
        QSignalSpy actionsSpy(m_layout, SIGNAL(actionsChanged()));
        QQmlListReference list(m_layout, "actions");
        QVERIFY(list.isValid());
        QObject *a = action('a');
        QObject *b = action('b');

        list.clear();
        QCOMPARE(list.count(), 0);
        // Items of actions taken off the list are hidden right away but not destroyed, so that
        // listing the action again can use them.
        QVERIFY(!itemA->isVisible());
        // The change signal comes later than the change, hence the wait. Several changes in one go
        // are announced once: after the two appends below the count is 2, not 3.
        QTRY_COMPARE(actionsSpy.count(), 1);
        QCOMPARE(m_layout->implicitWidth(), 0.0);
        // Appending null is ignored and leaves the list as it was.
        list.append(nullptr);
        QCOMPARE(list.count(), 0);
        list.append(b);
        list.append(a);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.at(0), b);
        // Clearing the spy after the appends is safe to order this way because no events have run
        // since, so their pass is still to come.
        startPass();
        QVERIFY(waitForPass());
        QCOMPARE(actionsSpy.count(), 2);
        QCOMPARE(full('b')->x(), 0.0);
        QCOMPARE(full('a')->x(), 105.0);
        QVERIFY(!itemC->isVisible());

        // After the removal delay only the delegates of actions still listed survive.
        QTest::qWait(1300);
        QVERIFY(itemA);
        QCOMPARE(full('a'), itemA.data());
        QVERIFY(!itemC);
        QVERIFY(!icon('c'));
    }

    void replacingTheListFromQml()
    {
        QPointer<QQuickItem> itemB = full('b');
        startPass();
        QQmlComponent script(m_view->engine());
        script.setData("import QtQuick 2.15\nQtObject { property Item root; Component.onCompleted: "
                       "root.layout.actions = [root.actionC, root.actionB] }",
                       QUrl());
        // The handler runs while the object is being created, so the new list is already set when
        // this returns, and startPass() had to come before.
        std::unique_ptr<QObject> runner(script.createWithInitialProperties({{"root", QVariant::fromValue<QObject *>(m_root)}}));
        QVERIFY2(runner, qPrintable(script.errorString()));
        QVERIFY(waitForPass());
        QCOMPARE(QQmlListReference(m_layout, "actions").count(), 2);
        QCOMPARE(full('c')->x(), 0.0);
        QCOMPARE(full('b')->x(), 105.0);
        QCOMPARE(full('b'), itemB.data());
        // The delegate of the dropped action lives on until the removal delay is over, so this
        // wait must be longer than that delay.
        QTRY_VERIFY_WITH_TIMEOUT(!full('a'), 3000);
        QVERIFY(itemB);
    }

    void destroyedActions()
    {
        startPass();
        m_layout->setWidth(240);
        QVERIFY(waitForPass());
        QCOMPARE(hiddenNames(), QString("bc"));

        // A hidden action destroyed: QML can read the list at once and never sees it.
        QPointer<QQuickItem> itemB = full('b');
        delete action('b');
        // The hidden list and the count bound to it in QML are corrected during the delete itself,
        // before any pass, so QML cannot reach a dangling action.
        QCOMPARE(hiddenNames(), QString("c"));
        QCOMPARE(m_root->property("hiddenCount").toInt(), 1);
        QVERIFY(!itemB);
        QCOMPARE(QQmlListReference(m_layout, "actions").count(), 2);
        startPass();
        QVERIFY(waitForPass());
        // With b gone, a and c need 205 of the 240 px, so both fit and the button is not needed.
        QCOMPARE(hiddenNames(), QString());
        QCOMPARE(forms("ac"), QStringList({"full", "full"}));

        // Until the next pass an emptied list keeps the old hidden list, but never with a destroyed
        // action in it.
        startPass();
        m_layout->setWidth(100);
        QVERIFY(waitForPass());
        QCOMPARE(hiddenNames(), QString("ac"));
        // The pointer is fetched before the list is emptied, and the delete then hits an action
        // that is no longer listed but still stands in the hidden list.
        QObject *c = action('c');
        QQmlListReference(m_layout, "actions").clear();
        delete c;
        QCOMPARE(hiddenNames(), QString("a"));
        QCOMPARE(m_root->property("hiddenCount").toInt(), 1);
        QVERIFY(!icon('c'));
        delete action('a');
        QCOMPARE(hidden().size(), 0);
    }

    void destroyedActionListedTwice()
    {
        QQmlListReference list(m_layout, "actions");
        QObject *b = action('b');
        // The list is now a, b, c, b, with one action in two places.
        list.append(b);
        QCOMPARE(list.count(), 4);
        startPass();
        m_layout->setWidth(500);
        QVERIFY(waitForPass());
        // One delegate serves both places; the later placement wins, measured once.
        QCOMPARE(full('b')->x(), 210.0);
        QCOMPARE(full('c')->x(), 105.0);
        QCOMPARE(m_layout->implicitWidth(), 310.0);
        delete b;
        // Destroying the action takes out both of its entries, so the count drops from 4 to 2 and
        // the order of the others is kept.
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.at(0), action('a'));
        QCOMPARE(list.at(1), action('c'));
        startPass();
        QVERIFY(waitForPass());
        QCOMPARE(forms("ac"), QStringList({"full", "full"}));
        QCOMPARE(full('c')->x(), 105.0);
    }

    void actionListedManyTimes_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<QString>("hiddenNames");
        QTest::newRow("roomy") << 500.0 << QStringList({"full", "full", "full"}) << QString();
        // 250 - 35 leaves 215: a and c end at 205, b would end at 310. b is listed 101 times but
        // appears once in the hidden names.
        QTest::newRow("overflowing") << 250.0 << QStringList({"full", "full", "-"}) << "b";
    }
    void actionListedManyTimes()
    {
        QFETCH(qreal, width);
        QFETCH(QStringList, forms);
        QFETCH(QString, hiddenNames);
        QQmlListReference list(m_layout, "actions");
        for (int i = 0; i < 100; ++i) {
            list.append(action('b'));
        }
        startPass();
        m_layout->setWidth(width);
        QVERIFY(waitForPass());
        // The order is a, c, b because the last entry of b decides its place, behind c.
        QCOMPARE(this->forms("acb"), forms);
        QCOMPARE(full('c')->x(), 105.0);
        QCOMPARE(m_layout->implicitWidth(), 310.0);
        QCOMPARE(this->hiddenNames(), hiddenNames);
    }

    // A long row of actions that must stay, as a generated menu gives: each layout pass looked at
    // every earlier action again for each one that did not fit, minutes for these passes.
    void manyActionsThatMustStay()
    {
        const int count = 40000;
        ImmediateLayout made("  property Component action: QtObject { property int displayHint: Lumo.DisplayHint.KeepVisible }\n"
                             "  fullDelegate: Rectangle { implicitWidth: 40; implicitHeight: 30 }");
        auto &layout = made.layout;
        auto &control = made.control;
        auto &window = made.window;
        QVERIFY2(layout, qPrintable(made.component.errorString()));
        auto actionComponent = layout->property("action").value<QQmlComponent *>();
        QQmlListReference list(layout.get(), "actions");
        for (int i = 0; i < count; ++i) {
            QObject *action = actionComponent->create();
            // Objects from create() belong to the caller; with the layout as parent they are
            // deleted along with it.
            action->setParent(layout.get());
            list.append(action);
        }
        layout->setParentItem(window.contentItem());
        for (int pass = 0; pass < 20; ++pass) {
            // Room for the button and a number of icons that changes every pass.
            const int icons = 10 + pass;
            // In the first pass ten icons make 30 + 2 + 220 = 252. Less the button and its spacing
            // that leaves 220: the tenth icon ends at 218 and an eleventh would end at 240, so
            // 39990 actions are hidden.
            layout->setWidth(30 + 2 + icons * 22);
            control.polishItems();
            QCOMPARE(layout->property("hiddenActions").value<QList<QObject *>>().size(), count - icons);
        }
    }

    // Made at once (no incubation controller), the first item replaces the list while the
    // others are still to be made: the row ends as the new list says.
    void listReplacedWhileItemsAreMade()
    {
        ImmediateLayout made("  id: layout; width: 400\n"
                             "  property QtObject a: QtObject { property string text: 'a' }\n"
                             "  property QtObject b: QtObject { property string text: 'b' }\n"
                             "  property QtObject c: QtObject { property string text: 'c' }\n"
                             "  fullDelegate: Rectangle { objectName: 'full-' + Lumo.ToolBarLayout.action.text\n"
                             "    implicitWidth: 40; implicitHeight: 30\n"
                             "    Component.onCompleted: if (Lumo.ToolBarLayout.action === layout.a) layout.actions = [layout.c, layout.b] }\n"
                             "  actions: [a, b, c]");
        auto &layout = made.layout;
        auto &control = made.control;
        auto &window = made.window;
        QVERIFY2(layout, qPrintable(made.component.errorString()));
        layout->setParentItem(window.contentItem());
        control.polishItems();
        // The second call carries out a pass that the first one may have asked for while items
        // were being made.
        control.polishItems();
        auto item = [&layout](const char *name) -> QQuickItem * {
            const auto children = layout->childItems();
            for (QQuickItem *child : children) {
                if (child->objectName() == QLatin1String(name)) {
                    return child;
                }
            }
            return nullptr;
        };
        // The item of the dropped action a still exists, since no events have run that could end
        // the removal delay; it just must not be visible.
        QVERIFY(item("full-a") && item("full-b") && item("full-c"));
        QVERIFY(!item("full-a")->isVisible());
        QVERIFY(item("full-c")->isVisible());
        QVERIFY(item("full-b")->isVisible());
        QCOMPARE(item("full-c")->x(), 0.0);
        // With spacing 2 and items of 40 px, b starts at 42 and the row ends at 82.
        QCOMPARE(item("full-b")->x(), 42.0);
        QCOMPARE(layout->implicitWidth(), 82.0);
        QCOMPARE(layout->property("visibleWidth").toReal(), 82.0);
    }

    void actionDestroyedDuringIncubation()
    {
        QQmlComponent maker(m_view->engine());
        maker.setData("import QtQuick 2.15\nQtObject { property string text: 'late'; property real fullWidth: 40; "
                      "property real fullHeight: 30 }",
                      QUrl());
        QPointer<QObject> late = maker.create();
        QVERIFY(late);
        // The first item of the new action enters the layout before its creation completes;
        // the action goes away on the next turn of the event loop, while creation may still run.
        const int childrenBefore = m_layout->childItems().size();
        // With the action as context the connection ends when the action dies. It is queued so
        // that nothing is deleted while the layout is still adding the child.
        connect(
            m_layout, &QQuickItem::childrenChanged, late,
            [late]() {
                if (late) {
                    late->deleteLater();
                }
            },
            Qt::QueuedConnection);
        QQmlListReference list(m_layout, "actions");
        list.append(late);
        QCOMPARE(list.count(), 4);
        QTRY_VERIFY(!late);
        QVERIFY(m_layout->childItems().size() >= childrenBefore);
        QCOMPARE(list.count(), 3);
        startPass();
        // One pixel more than the initial 400 changes nothing in the row but makes sure that a new
        // pass runs.
        m_layout->setWidth(401);
        QVERIFY(waitForPass());
        QVERIFY(!child(QStringLiteral("full-late")));
        QVERIFY(!child(QStringLiteral("icon-late")));
        // Items that were made, or half made, for the destroyed action must be gone, so the number
        // of children is back to what it was.
        QCOMPARE(m_layout->childItems().size(), childrenBefore);
        QCOMPARE(forms("abc"), QStringList({"full", "full", "full"}));
    }

    void layoutDestroyedWhileCreating()
    {
        QVector<QPointer<QQuickItem>> items;
        for (QQuickItem *item : m_layout->childItems()) {
            items << item;
        }
        // Three full items, three icons and the overflow button.
        QCOMPARE(items.size(), 7);
        QQmlComponent maker(m_view->engine());
        maker.setData("import QtQuick 2.15\nQtObject { property string text: 'late'; property real fullWidth: 40; "
                      "property real fullHeight: 30 }",
                      QUrl());
        std::unique_ptr<QObject> late(maker.create());
        QQmlComponent button(m_view->engine());
        button.setData("import QtQuick 2.15\nRectangle { implicitWidth: 30; implicitHeight: 30 }", QUrl());
        // New items and a new button start being made; the layout goes as soon as the first arrives.
        QPointer<QQuickItem> layout = m_layout;
        connect(
            m_layout, &QQuickItem::childrenChanged, this,
            [layout]() {
                if (layout) {
                    layout->deleteLater();
                }
            },
            Qt::QueuedConnection);
        QQmlListReference(m_layout, "actions").append(late.get());
        m_layout->setProperty("moreButton", QVariant::fromValue<QObject *>(&button));
        QTRY_VERIFY(!layout);
        // The layout was deleted behind the member's back, so the pointer is cleared to keep
        // anything later from using it.
        m_layout = nullptr;
        // Everything the layout made went with it.
        for (const QPointer<QQuickItem> &item : qAsConst(items)) {
            QVERIFY(!item);
        }
        // Gives incubation that was under way time to run on after the layout has gone. The action
        // belongs to the test, not to the layout, and must still be usable.
        QTest::qWait(100);
        QCOMPARE(late->property("text").toString(), QStringLiteral("late"));
    }

    // The action list changes at every step of making the delegates asynchronously, the
    // first change before anything exists and the last after the row is complete: each time
    // the row ends showing exactly the actions then listed, in their order, the overflow
    // button listing exactly those that did not fit, and nothing warns.
    void changesDuringIncubation_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");

        // Room for all five, and room for two full items or one beside the more button.
        for (int width : {400, 90}) {
            // Five full items need 5 * 40 + 4 * 2 = 208 and fit in 400. In 90, two items need 82
            // and fit, but three need 124; the button and its spacing then leave 58, enough for
            // one.
            const bool wide = width == 400;
            // Puts the width in as the first column, so that a row below streams just the other
            // three.
            auto row = [width](const char *name) -> QTestData & {
                return QTest::addRow("%s, %d px", name, width) << width;
            };
            row("add") << QByteArray("abcd") << QString(wide ? "abcd" : "a*") << QString(wide ? "" : "bcd");
            row("insert in the middle") << QByteArray("adbc") << QString(wide ? "adbc" : "a*") << QString(wide ? "" : "dbc");
            row("remove") << QByteArray("ac") << QString("ac") << QString();
            row("reorder") << QByteArray("cba") << QString(wide ? "cba" : "c*") << QString(wide ? "" : "ba");
            row("replace the list") << QByteArray("edb") << QString(wide ? "edb" : "e*") << QString(wide ? "" : "db");
            row("clear") << QByteArray("") << QString() << QString();
            // The first character chooses the kind of change in changesDuringIncubation(): '-'
            // clears the list, takes a step and then sets the rest, '~' destroys the named action,
            // and anything else is the new list.
            row("clear, then others") << QByteArray("-ca") << QString("ca") << QString();
            row("destroy an action") << QByteArray("~b") << QString("ac") << QString();
        }
    }

    void changesDuringIncubation()
    {
        QFETCH(int, width);
        QFETCH(QByteArray, change);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);

        // How many steps the unchanged row takes, to change it at each of them.
        int steps = 0;
        {
            SteppedLayout plain(width);
            QVERIFY2(plain.root, qPrintable(plain.component.errorString()));
            // Before the first step nothing is being made and settled() is already true, so the
            // test for zero steps forces the loop to begin.
            while (!plain.settled() || steps == 0) {
                plain.step();
                QVERIFY(++steps < 1000);
            }
            QVERIFY(plain.finish());
            QCOMPARE(plain.shown(), QString(width == 400 ? "abc" : "a*"));
        }
        // With fewer steps the changes below would hardly fall between the making of two items,
        // and the test would prove little.
        QVERIFY(steps > 3);

        // Step 0 changes the list before any item is made; the steps beyond the count reach a row
        // that is already complete. Each round builds a new layout, so no round inherits anything
        // from another.
        for (int at = 0; at <= steps + 2; ++at) {
            const QByteArray where = "change at step " + QByteArray::number(at) + " of " + QByteArray::number(steps);
            LumoranaTest::MessageCatcher catcher("");
            SteppedLayout stepped(width);
            QVERIFY2(stepped.root, qPrintable(stepped.component.errorString()));
            for (int step = 0; step < at; ++step) {
                stepped.step();
            }
            if (change.startsWith('~')) {
                delete stepped.action(change.at(1));
            } else if (change.startsWith('-')) {
                stepped.setActions(QByteArray());
                // The step between lets the layout act on the empty list before the new names
                // arrive; without it both changes would reach the same pass.
                stepped.step();
                stepped.setActions(change.mid(1));
            } else {
                stepped.setActions(change);
            }
            QVERIFY2(stepped.finish(), where.constData());
            QVERIFY2(stepped.shown() == shown, qPrintable(where + ": shows " + stepped.shown()));
            QVERIFY2(stepped.hiddenNames() == hidden, qPrintable(where + ": hides " + stepped.hiddenNames()));
            QVERIFY2(catcher.warnings().isEmpty(), qPrintable(where + ": " + catcher.warnings().join('\n')));
        }
    }

    // A Loader or a Repeater lets the layout go at every step of making its delegates: the
    // delegates' context goes at once, the layout only later, and what was still being made
    // stops without a word; everything the layout made goes with it.
    void releasedDuringIncubation_data()
    {
        QTest::addColumn<int>("holder");
        QTest::addColumn<bool>("withChange");
        QTest::newRow("Loader") << int(SteppedLayout::Loader) << false;
        QTest::newRow("Repeater") << int(SteppedLayout::Repeater) << false;
        QTest::newRow("Loader, the list replaced as it goes") << int(SteppedLayout::Loader) << true;
        QTest::newRow("Repeater, the list replaced as it goes") << int(SteppedLayout::Repeater) << true;
    }

    void releasedDuringIncubation()
    {
        QFETCH(int, holder);
        QFETCH(bool, withChange);

        int steps = 0;
        {
            SteppedLayout plain(400, SteppedLayout::Holder(holder));
            QVERIFY2(plain.layout, qPrintable(plain.component.errorString()));
            while (!plain.settled() || steps == 0) {
                plain.step();
                QVERIFY(++steps < 1000);
            }
            QVERIFY(plain.finish());
            QCOMPARE(plain.shown(), QString("abc"));
        }

        for (int at = 0; at <= steps + 2; ++at) {
            const QByteArray where = "released at step " + QByteArray::number(at) + " of " + QByteArray::number(steps);
            LumoranaTest::MessageCatcher catcher("");
            SteppedLayout stepped(400, SteppedLayout::Holder(holder));
            QVERIFY2(stepped.layout, qPrintable(stepped.component.errorString()));
            for (int step = 0; step < at; ++step) {
                stepped.step();
            }
            // The children made so far are noted before the release, to check afterwards that they
            // were destroyed and not just hidden.
            QVector<QPointer<QQuickItem>> made;
            for (QQuickItem *item : stepped.layout->childItems()) {
                made << item;
            }
            stepped.release();
            // After the release the layout can still be there, waiting for its deferred deletion;
            // in that state the list is replaced. The pointer is tested because setActions() needs
            // a living layout.
            if (withChange && stepped.layout) {
                stepped.setActions("edb");
            }
            // The steps also send the deferred deletions, which is what finally removes the
            // layout.
            QVERIFY2(stepped.finish(), where.constData());
            QVERIFY2(!stepped.layout, where.constData());
            for (const QPointer<QQuickItem> &item : qAsConst(made)) {
                QVERIFY2(!item, where.constData());
            }
            QVERIFY2(catcher.warnings().isEmpty(), qPrintable(where + ": " + catcher.warnings().join('\n')));
        }
    }

    void missingComponent()
    {
        LumoranaTest::MessageCatcher catcher;
        startPass();
        m_layout->setProperty("iconDelegate", QVariant::fromValue<QQmlComponent *>(nullptr));
        QTRY_VERIFY(catcher.warnings().contains(QStringLiteral("ToolBarLayout: Unable to layout, required properties are not set")));
        // The warning is given instead of a pass, so the spy has to be empty.
        QCOMPARE(m_passes->count(), 0);
        // Changing a delegate component destroys every item; nothing is laid out meanwhile.
        QVERIFY(!full('a'));
    }

    void brokenComponents_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("error");

        QTest::newRow("does not compile") << QByteArray("import QtQuick 2.15\nRectangle { width: }") << QString("broken.qml:2:20: Expected token");
        // This source compiles, so the failure comes only when an item is created without its
        // required property.
        QTest::newRow("fails on creation")
            << QByteArray("import QtQuick 2.15\nRectangle { required property int size }") << QString("Required property size");
    }

    void brokenComponents()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, error);

        QQmlComponent broken(m_view->engine());
        broken.setData(source, QUrl(QStringLiteral("file:///broken.qml")));
        LumoranaTest::MessageCatcher catcher;
        startPass();
        m_layout->setProperty("fullDelegate", QVariant::fromValue<QObject *>(&broken));
        // One warning for each of the three actions. On the list, count() looks for entries equal
        // to the whole text, while the loop below searches for part of a message within each
        // entry.
        QTRY_COMPARE(catcher.warnings().count("Could not create delegate for ToolBarLayout"), 3);
        bool errorLogged = false;
        for (const QString &warning : catcher.warnings()) {
            errorLogged |= warning.contains(error);
        }
        QVERIFY2(errorLogged, qPrintable(catcher.warnings().join('\n')));
        // No delegate became ready, so no pass completes and nothing is retried.
        QTest::qWait(100);
        QCOMPARE(m_passes->count(), 0);
        QCOMPARE(catcher.warnings().count("Could not create delegate for ToolBarLayout"), 3);
        QVERIFY(icon('a'));
        QVERIFY(!icon('a')->isVisible());
        // What failed leaves nothing behind in the layout: three icon items and the button.
        QTRY_COMPARE(m_layout->childItems().size(), 4);
        // The component is a local variable and dies at the end of this method, while the layout
        // lives on until cleanup(), so it is taken out of the layout first.
        m_layout->setProperty("fullDelegate", QVariant::fromValue<QQmlComponent *>(nullptr));
    }

    void changingTheOverflowButton()
    {
        QPointer<QQuickItem> oldMore = more();
        QQmlComponent bigger(m_view->engine());
        bigger.setData("import QtQuick 2.15\nRectangle { objectName: 'more'; implicitWidth: 50; implicitHeight: 30 }", QUrl());
        QSignalSpy minimumSpy(m_layout, SIGNAL(minimumWidthChanged()));
        startPass();
        // Hiding c makes the button necessary, so that the new one is really shown and placed.
        action('c')->setProperty("displayHint", AlwaysHide);
        m_layout->setProperty("moreButton", QVariant::fromValue<QObject *>(&bigger));
        QTRY_VERIFY(!oldMore);
        QVERIFY(waitForPass());
        QTRY_VERIFY(more() && more()->isVisible());
        // The new button is 50 wide: it starts at 400 - 50 = 350, and the visible width below is
        // 205 + 5 + 50 = 260.
        QCOMPARE(more()->x(), 350.0);
        QCOMPARE(m_layout->property("minimumWidth").toReal(), 50.0);
        QVERIFY(minimumSpy.count() >= 1);
        QCOMPARE(m_layout->property("visibleWidth").toReal(), 260.0);
        // As with the broken delegate, the layout must let go of the local component before it is
        // destroyed.
        m_layout->setProperty("moreButton", QVariant::fromValue<QQmlComponent *>(nullptr));
    }
};

// Supplies main() with an application object and runs the private slots, with init() and cleanup()
// around each data row. The moc file is included below because the Q_OBJECT class is defined in a
// source file, not a header.
QTEST_MAIN(TestToolBarLayout)
#include "tst_toolbarlayout.moc"
