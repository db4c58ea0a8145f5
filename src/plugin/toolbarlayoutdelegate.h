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

    QPointer<QQmlComponent> m_component;
    QPointer<QQmlContext> m_context;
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
    QQuickItem *selectedItem() const;
    ToolBarDelegateIncubator *createIncubator(QQmlComponent *component, std::function<void(QQuickItem *)> callback, QQuickItem **slot);
    void itemCreated(QObject *object, QQuickItem **slot);
    void requestRelayout();
    void ensureItemVisibility();
    void cleanupIncubators();

    ToolBarLayout *m_parent = nullptr;
    QPointer<QObject> m_action;
    QQuickItem *m_full = nullptr;
    QQuickItem *m_icon = nullptr;
    ToolBarDelegateIncubator *m_fullIncubator = nullptr;
    ToolBarDelegateIncubator *m_iconIncubator = nullptr;
    int m_displayHint = 0;
    bool m_ready = false;
    bool m_actionVisible = true;
    bool m_fullVisible = false;
    bool m_iconVisible = false;
};

#endif
