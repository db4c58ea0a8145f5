// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Sequences of ColumnView operations, read from the input: insert, move, remove, replace, pop,
// clear, assign contentChildren, set currentIndex and columnWidth, destroy or reparent a page,
// put a page into the row or the view directly, run the event loop, with positions that may be negative or out of range. After every step the
// view's promises must hold: count equals the list, currentIndex is -1 or in range and
// currentItem is its column, every column stands in the row and the row holds nothing else.
#include "columnview.h"
#include "columnview_p.h"
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QSet>
#include <memory>

namespace
{
enum Operation {
    Add,
    Insert,
    Move,
    RemoveAt,
    RemoveItem,
    Replace,
    Assign,
    SetCurrent,
    Pop,
    Clear,
    Destroy,
    Reparent,
    RunEvents,
    Layout,
    SetColumnWidth,
    // A page put into the row or the view directly, as an application or a repeater may.
    AdoptByRow,
    AdoptByView,
    OperationCount
};

const int poolSize = 8;

class Run
{
public:
    Run(FuzzSupport::Input &input, QQmlEngine *engine)
        : in(input)
    {
        QQmlEngine::setContextForObject(&holder, engine->rootContext());
        view = new ColumnView(&holder);
        QQmlEngine::setContextForObject(view, engine->rootContext());
        view->setSize(QSizeF(400, 300));
        view->setColumnWidth(100);
        view->setScrollDuration(0);
    }

    ~Run()
    {
        delete view;
        for (const QPointer<QQuickItem> &page : pages) {
            delete page.data();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A position that is often in range and sometimes far outside, negative too.
    int position()
    {
        const int value = int(int8_t(in.byte()));
        return qAbs(value) > 8 ? value % 12 : value;
    }

    // A page of the pool, made anew when the last one at that place has gone. Half of them are
    // made as JavaScript makes a page (no parent, owned by the engine), the others have a parent.
    QQuickItem *page()
    {
        const uint8_t choice = in.byte();
        QPointer<QQuickItem> &slot = pages[choice % poolSize];
        if (!slot) {
            auto item = new QQuickItem;
            item->setImplicitWidth(choice % 3 == 0 ? 0 : 50 + choice);
            if (choice & 0x80) {
                QQmlEngine::setObjectOwnership(item, QQmlEngine::JavaScriptOwnership);
            } else {
                item->setParentItem(&holder);
            }
            slot = item;
        }
        return slot;
    }

    QList<QQuickItem *> listed()
    {
        QQmlListReference children(view, "contentChildren");
        QList<QQuickItem *> list;
        for (int i = 0; i < children.count(); ++i) {
            list << qobject_cast<QQuickItem *>(children.at(i));
        }
        return list;
    }

    void step()
    {
        const int op = in.byte() % OperationCount;
        switch (op) {
        case Add: {
            const int before = view->count();
            view->addItem(page());
            checkAsWholePass(before);
            break;
        }
        case Insert: {
            const int before = view->count();
            const int pos = position();
            view->insertItem(pos, page());
            checkAsWholePass(before);
            break;
        }
        case Move: {
            const int from = position();
            view->moveItem(from, position());
            break;
        }
        case RemoveAt:
            view->removeItem(QVariant(position()));
            break;
        case RemoveItem:
            view->removeItem(QVariant::fromValue(page()));
            break;
        case Replace: {
            const int pos = position();
            view->replaceItem(pos, in.byte() & 1 ? page() : nullptr);
            break;
        }
        case Assign: {
            // As QML assigns a list: clear, then append each element.
            QQmlListReference children(view, "contentChildren");
            const int count = in.byte() % 4;
            QList<QQuickItem *> items;
            for (int i = 0; i < count; ++i) {
                items << page();
            }
            children.clear();
            for (QQuickItem *item : qAsConst(items)) {
                children.append(item);
            }
            break;
        }
        case SetCurrent:
            view->setCurrentIndex(position());
            break;
        case Pop:
            view->pop(in.byte() & 1 ? page() : nullptr);
            break;
        case Clear:
            view->clear();
            break;
        case Destroy:
            delete page();
            break;
        case Reparent:
            page()->setParentItem(in.byte() & 1 ? &holder : nullptr);
            break;
        case RunEvents:
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        case Layout:
            ColumnViewPrivate::get(view)->layoutColumns();
            checkLayout();
            break;
        case SetColumnWidth:
            view->setColumnWidth(position() * 25);
            break;
        case AdoptByRow:
            page()->setParentItem(view->contentItem());
            break;
        case AdoptByView:
            page()->setParentItem(view);
            break;
        }
        check();
    }

    void check()
    {
        const QList<QQuickItem *> columns = listed();
        FUZZ_CHECK(view->count() == columns.size());
        FUZZ_CHECK(QSet<QQuickItem *>(columns.begin(), columns.end()).size() == columns.size());
        const int current = view->currentIndex();
        FUZZ_CHECK(current >= -1 && current < columns.size());
        FUZZ_CHECK(view->currentItem() == (current >= 0 ? columns.at(current) : nullptr));
        for (QQuickItem *column : columns) {
            FUZZ_CHECK(column);
            FUZZ_CHECK(column->parentItem() == view->contentItem());
            FUZZ_CHECK(view->containsItem(column));
            ColumnViewAttached *attached = ColumnView::attachedOf(column, false);
            FUZZ_CHECK(attached && attached->view() == view);
        }
        // Nothing stands in the row that the view does not count.
        for (QQuickItem *child : view->contentItem()->childItems()) {
            FUZZ_CHECK(columns.contains(child));
        }
        for (QObject *visible : view->visibleItems()) {
            FUZZ_CHECK(columns.contains(qobject_cast<QQuickItem *>(visible)));
        }
        FUZZ_CHECK(view->columnWidth() >= 0);
        // Pages outside the view know it.
        for (const QPointer<QQuickItem> &page : pages) {
            if (page && !columns.contains(page)) {
                ColumnViewAttached *attached = ColumnView::attachedOf(page, false);
                FUZZ_CHECK(!attached || attached->view() != view);
                FUZZ_CHECK(!attached || attached->index() == -1);
            }
        }
    }

    // What a reader sees of the row: every column's geometry, index and attached state, and the
    // view's own figures.
    QVector<qreal> layoutState()
    {
        QVector<qreal> state;
        for (QQuickItem *column : listed()) {
            ColumnViewAttached *attached = ColumnView::attachedOf(column, false);
            state << column->x() << column->y() << column->width() << column->height() << column->z()
                  << attached->index() << attached->fillWidth() << attached->inViewport();
        }
        for (QObject *visible : view->visibleItems()) {
            state << listed().indexOf(qobject_cast<QQuickItem *>(visible));
        }
        state << view->contentX() << view->contentWidth() << view->implicitWidth() << view->implicitHeight();
        return state;
    }

    // An insertion lays out only from the new column on: what it leaves must be what a pass
    // over every column leaves (an item that was a column already inserts nothing).
    void checkAsWholePass(int countBefore)
    {
        if (view->count() == countBefore) {
            return;
        }
        const QVector<qreal> inserted = layoutState();
        ColumnViewPrivate::get(view)->layoutColumns();
        FUZZ_CHECK(layoutState() == inserted);
    }

    // After a layout pass every column knows its place and has a width that is a width.
    void checkLayout()
    {
        const QList<QQuickItem *> columns = listed();
        for (int i = 0; i < columns.size(); ++i) {
            FUZZ_CHECK(ColumnView::attachedOf(columns.at(i), false)->index() == i);
            FUZZ_CHECK(columns.at(i)->width() >= 0);
        }
        FUZZ_CHECK(view->contentWidth() >= 0);
    }

    FuzzSupport::Input &in;
    QQuickItem holder;
    ColumnView *view = nullptr;
    QPointer<QQuickItem> pages[poolSize];
};
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::ensureApplication();
    // The attached properties need the type registered, as the plugin does.
    qmlRegisterType<ColumnView>("FuzzColumnView", 1, 0, "ColumnView");
    return 0;
}


extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input input(data, size);
    // An engine of its own for every input: whatever it still holds goes with it.
    QQmlEngine engine;
    Run run(input, &engine);
    // Bounded, so that one input stays quick.
    for (int steps = 0; steps < 200 && !input.atEnd(); ++steps) {
        run.step();
    }
    return 0;
}
