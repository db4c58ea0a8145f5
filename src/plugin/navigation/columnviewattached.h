// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef COLUMNVIEWATTACHED_H
#define COLUMNVIEWATTACHED_H

#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>

class ColumnView;

/**
 * Handed to the column's ColumnView.scrollIntention handlers while the pointer moves over it;
 * a handler that sets accepted claims the movement for its own scrolling.
 */
class ScrollIntentionEvent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QPointF delta MEMBER delta CONSTANT FINAL)
    Q_PROPERTY(bool accepted MEMBER accepted NOTIFY acceptedChanged FINAL)

public:
    ScrollIntentionEvent() = default;

    QPointF delta;
    bool accepted = false;

Q_SIGNALS:
    void acceptedChanged();
};

/**
 * The ColumnView attached properties of a column (and of any object that asks for them).
 * What the view needs to give a removed column back is kept by the view, not here.
 */
class ColumnViewAttached : public QObject
{
    Q_OBJECT

    Q_PROPERTY(int index READ index WRITE writeIndex NOTIFY indexChanged FINAL)
    Q_PROPERTY(bool fillWidth READ fillWidth WRITE setFillWidth NOTIFY fillWidthChanged FINAL)
    Q_PROPERTY(qreal reservedSpace READ reservedSpace WRITE setReservedSpace NOTIFY reservedSpaceChanged FINAL)
    Q_PROPERTY(bool preventStealing READ preventStealing WRITE setPreventStealing NOTIFY preventStealingChanged FINAL)
    Q_PROPERTY(bool pinned READ pinned WRITE setPinned NOTIFY pinnedChanged FINAL)
    Q_PROPERTY(ColumnView *view READ view NOTIFY viewChanged FINAL)
    Q_PROPERTY(bool inViewport READ inViewport NOTIFY inViewportChanged FINAL)

public:
    explicit ColumnViewAttached(QObject *parent = nullptr);
    ~ColumnViewAttached() override;

    int index() const;
    // Set by the view's layout pass.
    void setIndex(int index);
    // Written by the application: the next pass puts it right again, and lays out every column.
    void writeIndex(int index);

    bool fillWidth() const;
    void setFillWidth(bool fill);

    qreal reservedSpace() const;
    void setReservedSpace(qreal space);
    // Whether reservedSpace still follows the view's columnWidth.
    bool reservedSpaceFollowsView() const;

    bool preventStealing() const;
    void setPreventStealing(bool prevent);

    bool pinned() const;
    void setPinned(bool pinned);

    ColumnView *view() const;
    // Set by the view when the column joins (and for the view and its row), null when it leaves.
    void setView(ColumnView *view);

    bool inViewport() const;
    // Set by the view's row whenever it recomputes which columns are on screen.
    void setInViewport(bool inViewport);

Q_SIGNALS:
    void indexChanged();
    void fillWidthChanged();
    void reservedSpaceChanged();
    void preventStealingChanged();
    void pinnedChanged();
    void viewChanged();
    void inViewportChanged();
    void scrollIntention(ScrollIntentionEvent *event);

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    // Keeps the automatic fillWidth up to date on every change of the view's count.
    void followCount();
    // Keeps the automatic reservedSpace up to date on every change of the view's column width.
    void followColumnWidth();

    int m_index = -1;
    bool m_fillWidth = false;
    qreal m_reservedSpace = 0;
    QPointer<ColumnView> m_view;
    QMetaObject::Connection m_countConnection;
    QMetaObject::Connection m_columnWidthConnection;
    bool m_fillWidthExplicit = false;
    bool m_reservedSpaceExplicit = false;
    bool m_preventStealing = false;
    bool m_pinned = false;
    bool m_inViewport = false;
};

#endif
