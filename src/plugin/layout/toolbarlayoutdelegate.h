// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef TOOLBARLAYOUTDELEGATE_H
#define TOOLBARLAYOUTDELEGATE_H

#include <QObject>
#include <QPointer>
#include <QQmlIncubator>

#include <functional>

class QQmlComponent;
class QQmlContext;
class QQuickItem;
class ToolBarLayout;

// Creates one object asynchronously and hands it to callbacks, so a toolbar with many actions
// does not block a frame.
class ToolBarDelegateIncubator : public QQmlIncubator
{
public:
    ToolBarDelegateIncubator(QQmlComponent *component, QQmlContext *context);
    ~ToolBarDelegateIncubator() override;

    // Runs before the new item's bindings are completed.
    void setStateCallback(std::function<void(QQuickItem *)> callback);
    // Runs once the object is ready; not called when creation fails.
    void setCompletedCallback(std::function<void(ToolBarDelegateIncubator *)> callback);

    void create();
    bool isFinished();

protected:
    void statusChanged(Status status) override;
    void setInitialState(QObject *object) override;

private:
    void fail(const QList<QQmlError> &errors);
    // Whether the context to make the object in has been destroyed or invalidated since.
    bool contextGone() const;

    QPointer<QQmlComponent> m_component;
    QPointer<QQmlContext> m_context;
    const bool m_hadContext;
    QPointer<QObject> m_object;
    std::function<void(QQuickItem *)> m_stateCallback;
    std::function<void(ToolBarDelegateIncubator *)> m_completedCallback;
    bool m_finished = false;
};

// The pair of items a ToolBarLayout shows for one action: the full item and the icon-only item,
// with the layout's selection between them.
class ToolBarLayoutDelegate : public QObject
{
    Q_OBJECT

public:
    explicit ToolBarLayoutDelegate(ToolBarLayout *parent);
    ~ToolBarLayoutDelegate() override;

    QObject *action() const;
    void setAction(QObject *action);

    void createItems(QQmlComponent *fullComponent, QQmlComponent *iconComponent, std::function<void(QQuickItem *)> callback);
    // Completes the items' creation now, instead of over the next frames.
    void finishCreation();

    bool isReady() const;
    bool isActionVisible() const;
    bool isHidden() const;
    bool isIconOnly() const;
    bool isKeepVisible() const;

    bool isVisible() const;
    void showFull();
    void showIcon();
    void hide();
    void show();

    qreal width() const;
    qreal height() const;
    qreal implicitHeight() const;
    qreal fullWidth() const;
    qreal iconWidth() const;
    qreal maxHeight() const;

    void setPosition(qreal x, qreal y);
    void setHeight(qreal height);

private Q_SLOTS:
    void actionVisibleChanged();
    void displayHintChanged();

private:
    // One of the two items with what the layout last knew of it: kept up to date by the item's
    // own change signals, so a pass reads and writes only items whose geometry or visibility
    // actually changes instead of visiting every item of a long row.
    struct Face {
        QQuickItem *item = nullptr;
        qreal x = 0.0;
        qreal y = 0.0;
        qreal width = 0.0;
        qreal height = 0.0;
        qreal implicitHeight = 0.0;
        // Once the layout has set the height, the item no longer follows its implicit height, so
        // setting the same value again changes nothing.
        bool heightSet = false;
        // The visibility last given to the item; anything else undoing it emits visibleChanged,
        // which ensureItemVisibility answers.
        bool visible = false;
    };

    const Face &selected() const;
    ToolBarDelegateIncubator *createIncubator(QQmlComponent *component, std::function<void(QQuickItem *)> callback, Face *face);
    void itemCreated(QObject *object, Face *face);
    void requestRelayout();
    void ensureItemVisibility();
    void cleanupIncubators();
    static void applyVisible(Face &face, bool visible);

    ToolBarLayout *m_parent = nullptr;
    QPointer<QObject> m_action;
    Face m_full;
    Face m_icon;
    ToolBarDelegateIncubator *m_fullIncubator = nullptr;
    ToolBarDelegateIncubator *m_iconIncubator = nullptr;
    int m_displayHint = 0;
    bool m_ready = false;
    bool m_actionVisible = true;
    bool m_fullVisible = false;
    bool m_iconVisible = false;
};

#endif
