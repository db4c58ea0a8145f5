// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef TOOLBARLAYOUT_H
#define TOOLBARLAYOUT_H

#include <QQmlListProperty>
#include <QQuickItem>
#include <memory>

#include "lumorana_qtcompat_p.h"

// Declares a QML item that places a row of actions and reports the ones it leaves out through
// hiddenActions. Each action is represented by items made from fullDelegate and iconDelegate, and
// ToolBarLayoutAttached lets such an item find its action again. The layout's own state sits
// behind d. The delegate objects that hold the items call back into relayout() when an item's
// size, an action's visibility or its display hint changes.
class ToolBarLayoutDelegate;

// Gives every item a ToolBarLayout creates the action it represents.
class ToolBarLayoutAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *action READ action CONSTANT FINAL)

public:
    explicit ToolBarLayoutAttached(QObject *parent = nullptr);

    QObject *action() const;
    // The property is CONSTANT and has no change signal, so a binding that has already read it is
    // not told of a later call. Set the action before the item's bindings are evaluated.
    void setAction(QObject *action);

private:
    // Turns null when the action is destroyed, so an item that outlives its action reads null and
    // not a dangling pointer.
    QPointer<QObject> m_action;
};

// Lays out a row of actions and folds those that do not fit into an overflow button.
class ToolBarLayout : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> actions READ actionsProperty NOTIFY actionsChanged FINAL)
    Q_PROPERTY(QList<QObject *> hiddenActions READ hiddenActions NOTIFY hiddenActionsChanged FINAL)
    Q_PROPERTY(QQmlComponent *fullDelegate READ fullDelegate WRITE setFullDelegate NOTIFY fullDelegateChanged FINAL)
    Q_PROPERTY(QQmlComponent *iconDelegate READ iconDelegate WRITE setIconDelegate NOTIFY iconDelegateChanged FINAL)
    Q_PROPERTY(QQmlComponent *moreButton READ moreButton WRITE setMoreButton NOTIFY moreButtonChanged FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged FINAL)
    Q_PROPERTY(qreal visibleWidth READ visibleWidth NOTIFY visibleWidthChanged FINAL)
    Q_PROPERTY(qreal minimumWidth READ minimumWidth NOTIFY minimumWidthChanged FINAL)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection WRITE setLayoutDirection NOTIFY layoutDirectionChanged FINAL)
    Q_PROPERTY(HeightMode heightMode READ heightMode WRITE setHeightMode NOTIFY heightModeChanged FINAL)

public:
    // A fixed underlying type: script may assign any number, and an enumeration without one
    // cannot even hold what is then refused.
    enum HeightMode : int {
        AlwaysCenter,
        AlwaysFill,
        ConstrainIfLarger,
    };
    Q_ENUM(HeightMode)

    explicit ToolBarLayout(QQuickItem *parent = nullptr);
    ~ToolBarLayout() override;

    QQmlListProperty<QObject> actionsProperty() const;
    void appendAction(QObject *action);
    void clearActions();

    QList<QObject *> hiddenActions() const;

    QQmlComponent *fullDelegate() const;
    void setFullDelegate(QQmlComponent *component);

    QQmlComponent *iconDelegate() const;
    void setIconDelegate(QQmlComponent *component);

    QQmlComponent *moreButton() const;
    void setMoreButton(QQmlComponent *component);

    qreal spacing() const;
    void setSpacing(qreal spacing);

    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    qreal visibleWidth() const;
    qreal minimumWidth() const;

    Qt::LayoutDirection layoutDirection() const;
    void setLayoutDirection(Qt::LayoutDirection direction);

    HeightMode heightMode() const;
    void setHeightMode(HeightMode mode);

    // The QML engine finds this function by its exact name and signature, and calls it when
    // ToolBarLayout is first used as an attached type on an object.
    static ToolBarLayoutAttached *qmlAttachedProperties(QObject *object);

public Q_SLOTS:
    // Delegates call this from their items' change handlers, so a call can arrive while the layout
    // is still inside a delegate's setHeight().
    void relayout();

Q_SIGNALS:
    void actionsChanged();
    void hiddenActionsChanged();
    void fullDelegateChanged();
    void iconDelegateChanged();
    void moreButtonChanged();
    void spacingChanged();
    void alignmentChanged();
    void visibleWidthChanged();
    void minimumWidthChanged();
    void layoutDirectionChanged();
    void heightModeChanged();

protected:
    void componentComplete() override;
    void LUMORANA_GEOMETRY_CHANGE(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value) override;
    void updatePolish() override;

private:
    void onActionDestroyed(QObject *action);

    class Private;
    // Private is incomplete here, so the destructor must be defined where the full class is
    // visible.
    const std::unique_ptr<Private> d;
};

// Tells QML type registration that the class has qmlAttachedProperties(); it has to stand at
// global scope.
QML_DECLARE_TYPEINFO(ToolBarLayout, QML_HAS_ATTACHED_PROPERTIES)

#endif
