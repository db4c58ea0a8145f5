#include "delegaterecycler.h"
#include "loggingcategory.h"

#include <QGlobalStatic>
#include <QHash>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVector>

namespace
{
// An instance waiting for reuse, with how it sizes itself, which does not change with its recycler.
struct PooledItem {
    QPointer<QQuickItem> item;
    bool widthFromItem = false;
    bool heightFromItem = false;
};

const int maximumWaitingPerComponent = 40;

// Instances waiting for reuse, per component, first in first out.
class DelegatePool
{
public:
    ~DelegatePool()
    {
        const auto components = m_waiting.keys();
        for (QQmlComponent *component : components) {
            drop(component);
        }
    }

    void reference(QQmlComponent *component)
    {
        auto it = m_references.find(component);
        if (it == m_references.end()) {
            it = m_references.insert(component, 0);
            // A dead component's instances can never be reused, and its address may be taken again.
            m_watches.insert(component, QObject::connect(component, &QObject::destroyed, component, [this, component]() {
                                 drop(component);
                             }));
        }
        ++it.value();
    }

    void release(QQmlComponent *component)
    {
        auto it = m_references.find(component);
        if (it == m_references.end()) {
            return;
        }
        if (it.value() > 1) {
            --it.value();
            return;
        }
        drop(component);
    }

    void giveBack(QQmlComponent *component, const PooledItem &pooled)
    {
        QQuickItem *item = pooled.item;
        if (!item) {
            return;
        }
        if (waitingCount(component) >= maximumWaitingPerComponent) {
            item->setParentItem(nullptr);
            item->deleteLater();
            return;
        }
        if (auto attached = qobject_cast<DelegateRecyclerAttached *>(qmlAttachedPropertiesObject<DelegateRecycler>(item, false))) {
            Q_EMIT attached->pooled();
            if (!pooled.item) {
                return;
            }
        }
        item->setParentItem(nullptr);
        m_waiting[component].append(pooled);
    }

    PooledItem take(QQmlComponent *component)
    {
        auto it = m_waiting.find(component);
        while (it != m_waiting.end() && !it->isEmpty()) {
            PooledItem pooled = it->takeFirst();
            if (hasLiveContext(pooled.item)) {
                return pooled;
            }
            // Its context went with the item that owned it: the instance can no longer be updated.
            delete pooled.item.data();
        }
        return PooledItem();
    }

private:
    static bool hasLiveContext(QQuickItem *item)
    {
        QQmlContext *own = item ? qmlContext(item) : nullptr;
        return own && own->isValid() && own->parentContext() && own->parentContext()->isValid();
    }

    int waitingCount(QQmlComponent *component)
    {
        auto it = m_waiting.find(component);
        if (it == m_waiting.end()) {
            return 0;
        }
        it->erase(std::remove_if(it->begin(), it->end(), [](const PooledItem &pooled) {
                      return !pooled.item;
                  }),
                  it->end());
        return it->size();
    }

    void drop(QQmlComponent *component)
    {
        m_references.remove(component);
        QObject::disconnect(m_watches.take(component));
        const QList<PooledItem> waiting = m_waiting.take(component);
        for (const PooledItem &pooled : waiting) {
            delete pooled.item.data();
        }
    }

    QHash<QQmlComponent *, int> m_references;
    QHash<QQmlComponent *, QMetaObject::Connection> m_watches;
    QHash<QQmlComponent *, QList<PooledItem>> m_waiting;
};
Q_GLOBAL_STATIC(DelegatePool, delegatePool)

using TrackerComponents = QHash<QQmlEngine *, QQmlComponent *>;
Q_GLOBAL_STATIC(TrackerComponents, trackerComponents)

// Follows the row values the view puts into the recycler's own context.
const char trackerDocument[] =
    "import QtQuick 2.3\n"
    "QtObject {\n"
    "    property int trackedIndex: typeof index !== 'undefined' ? index : -1\n"
    "    property var trackedModel: typeof model !== 'undefined' ? model : null\n"
    "    property var trackedModelData: typeof modelData !== 'undefined' ? modelData : null\n"
    "}\n";

QQmlComponent *trackerComponent(QQmlEngine *engine)
{
    auto it = trackerComponents->find(engine);
    if (it != trackerComponents->end()) {
        return it.value();
    }
    auto component = new QQmlComponent(engine, engine);
    component->setData(QByteArray(trackerDocument), QUrl(QStringLiteral("delegaterecycler")));
    QObject::connect(engine, &QObject::destroyed, [engine]() {
        if (!trackerComponents.isDestroyed()) {
            trackerComponents->remove(engine);
        }
    });
    trackerComponents->insert(engine, component);
    return component;
}

// Whether two lengths differ, with the tolerance of Qt's fuzzy comparison.
bool lengthsDiffer(qreal a, qreal b)
{
    return qAbs(a - b) * 1000000000000.0 > qMin(qAbs(a), qAbs(b));
}
}

DelegateRecyclerAttached::DelegateRecyclerAttached(QObject *parent)
    : QObject(parent)
{
}

DelegateRecycler::DelegateRecycler(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlags(QQuickItem::ItemIsFocusScope);
}

DelegateRecycler::~DelegateRecycler()
{
    if (m_sourceComponent) {
        QQmlComponent *component = m_sourceComponent;
        giveBackItem();
        delegatePool->release(component);
    } else if (m_item) {
        // An instance kept after a reset belongs to no pool; nothing else would ever delete it.
        m_item->setParentItem(nullptr);
        m_item->deleteLater();
    }
}

QQmlComponent *DelegateRecycler::sourceComponent() const
{
    return m_sourceComponent;
}

void DelegateRecycler::setSourceComponent(QQmlComponent *component)
{
    if (component && component->parent() == this) {
        qCWarning(LumoranaLog) << "Error: source components cannot be declared inside DelegateRecycler";
        return;
    }
    if (component == m_sourceComponent) {
        return;
    }

    if (!m_tracker && component) {
        createTracker();
    }

    // Giving back, reusing and creating an instance run its QML, which may destroy the recycler.
    QPointer<DelegateRecycler> guard(this);
    if (m_sourceComponent) {
        QQmlComponent *old = m_sourceComponent;
        giveBackItem();
        if (!guard) {
            return;
        }
        delegatePool->release(old);
    } else if (m_item) {
        m_item->setParentItem(nullptr);
        m_item->deleteLater();
        m_item = nullptr;
    }

    m_sourceComponent = component;
    if (component) {
        delegatePool->reference(component);
        const PooledItem pooled = delegatePool->take(component);
        if (pooled.item) {
            m_item = pooled.item;
            m_widthFromItem = pooled.widthFromItem;
            m_heightFromItem = pooled.heightFromItem;
            syncModel();
            if (QQmlContext *context = itemContext()) {
                context->setContextProperties({
                    {QStringLiteral("modelData"), m_tracker ? m_tracker->property("trackedModelData") : QVariant()},
                    {QStringLiteral("index"), m_tracker ? m_tracker->property("trackedIndex") : QVariant(-1)},
                    {QStringLiteral("delegateRecycler"), QVariant::fromValue<QObject *>(this)},
                });
            }
            if (auto attached = qobject_cast<DelegateRecyclerAttached *>(qmlAttachedPropertiesObject<DelegateRecycler>(m_item, false))) {
                Q_EMIT attached->reused();
                // The handler may destroy the recycler, or give it another component, which then
                // took this instance back and set up its own.
                if (!guard || m_sourceComponent != component) {
                    return;
                }
            }
        } else {
            QPointer<QQuickItem> item = createItem(component);
            // Creating the instance runs its QML, which may destroy the recycler or give it
            // another component; either way the new instance is nobody's and goes.
            if (!guard || m_sourceComponent != component) {
                if (item) {
                    item->setParentItem(nullptr);
                    item->deleteLater();
                }
                return;
            }
            m_item = item;
        }
    }

    if (m_item) {
        m_item->setParentItem(this);
        connect(m_item, &QQuickItem::implicitWidthChanged, this, [this]() {
            updateSize(false);
        });
        connect(m_item, &QQuickItem::implicitHeightChanged, this, [this]() {
            updateSize(false);
        });
        if (m_widthFromItem && m_heightFromItem) {
            connect(m_item, &QQuickItem::heightChanged, this, [this]() {
                updateSize(false);
            });
        }
        updateSize(true);
    }

    Q_EMIT sourceComponentChanged();
}

void DelegateRecycler::resetSourceComponent()
{
    if (!m_sourceComponent) {
        return;
    }
    delegatePool->release(m_sourceComponent);
    m_sourceComponent = nullptr;
}

DelegateRecyclerAttached *DelegateRecycler::qmlAttachedProperties(QObject *object)
{
    return new DelegateRecyclerAttached(object);
}

void DelegateRecycler::LUMORANA_GEOMETRY_CHANGE(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (m_item
        && (lengthsDiffer(newGeometry.width(), oldGeometry.width()) || lengthsDiffer(newGeometry.height(), oldGeometry.height()))) {
        updateSize(true);
    }
    QQuickItem::LUMORANA_GEOMETRY_CHANGE(newGeometry, oldGeometry);
}

void DelegateRecycler::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    // Whatever the reason, keys typed next belong to the instance, the only thing shown here; this
    // handler runs only when no item inside already had the focus, so nothing is taken away.
    if (m_item) {
        m_item->setFocus(true);
    }
}

void DelegateRecycler::syncIndex()
{
    QQmlContext *context = itemContext();
    const QVariant index = m_tracker ? m_tracker->property("trackedIndex") : QVariant();
    if (context && index.isValid()) {
        context->setContextProperty(QStringLiteral("index"), index);
    }
}

void DelegateRecycler::syncModel()
{
    const QVariant model = m_tracker ? m_tracker->property("trackedModel") : QVariant();
    if (!model.isValid()) {
        return;
    }
    QObject *modelObject = model.value<QObject *>();
    watchModel(modelObject);
    if (QQmlContext *context = itemContext()) {
        context->setContextProperty(QStringLiteral("model"), model);
        if (modelObject) {
            setModelProperties(context, modelObject);
        }
    }
}

void DelegateRecycler::syncModelProperties()
{
    QQmlContext *context = itemContext();
    QObject *model = trackedModelObject();
    if (context && model) {
        setModelProperties(context, model);
    }
}

void DelegateRecycler::syncModelData()
{
    QQmlContext *context = itemContext();
    const QVariant modelData = m_tracker ? m_tracker->property("trackedModelData") : QVariant();
    if (context && modelData.isValid()) {
        context->setContextProperty(QStringLiteral("modelData"), modelData);
    }
}

void DelegateRecycler::createTracker()
{
    QQmlContext *context = qmlContext(this);
    QQmlEngine *engine = qmlEngine(this);
    if (!context || !engine) {
        return;
    }
    QQmlComponent *component = trackerComponent(engine);
    m_tracker = component->create(context);
    if (!m_tracker) {
        qCWarning(LumoranaLog) << "DelegateRecycler cannot follow its row:" << component->errorString();
        return;
    }
    m_tracker->setParent(this);
    connect(m_tracker, SIGNAL(trackedIndexChanged()), this, SLOT(syncIndex()));
    connect(m_tracker, SIGNAL(trackedModelChanged()), this, SLOT(syncModel()));
    connect(m_tracker, SIGNAL(trackedModelDataChanged()), this, SLOT(syncModelData()));
}

void DelegateRecycler::giveBackItem()
{
    if (!m_item) {
        return;
    }
    PooledItem pooled{m_item, m_widthFromItem, m_heightFromItem};
    disconnect(m_item, nullptr, this, nullptr);
    m_item = nullptr;
    delegatePool->giveBack(m_sourceComponent, pooled);
}

QQuickItem *DelegateRecycler::createItem(QQmlComponent *component)
{
    QQmlContext *parentContext = component->creationContext();
    QObject *contextOwner = nullptr;
    for (QQuickItem *ancestor = parentItem(); !parentContext && ancestor; ancestor = ancestor->parentItem()) {
        if ((parentContext = qmlContext(ancestor))) {
            contextOwner = ancestor;
        }
    }
    if (!parentContext) {
        // Nothing to resolve the instance's names against; showing nothing beats a broken delegate.
        qCWarning(LumoranaLog) << "DelegateRecycler has no QML context to create its delegate in";
        return nullptr;
    }

    // Travels with the instance through the pool; goes when the instance goes.
    auto context = new QQmlContext(parentContext, contextOwner);
    for (QQmlContext *c = context; c; c = c->parentContext()) {
        QObject *object = c->contextObject();
        if (object && object->property("translationDomain").isValid()) {
            context->setContextObject(object);
            break;
        }
    }

    const QVariant model = m_tracker ? m_tracker->property("trackedModel") : QVariant();
    if (QObject *modelObject = model.value<QObject *>()) {
        setModelProperties(context, modelObject);
        watchModel(modelObject);
    }
    context->setContextProperties({
        {QStringLiteral("model"), model},
        {QStringLiteral("modelData"), m_tracker ? m_tracker->property("trackedModelData") : QVariant()},
        {QStringLiteral("index"), m_tracker ? m_tracker->property("trackedIndex") : QVariant(-1)},
        {QStringLiteral("delegateRecycler"), QVariant::fromValue<QObject *>(this)},
    });

    QObject *object = component->create(context);
    auto item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        if (object) {
            qCWarning(LumoranaLog) << "DelegateRecycler needs a component whose root is an item, not" << object;
            object->deleteLater();
        } else {
            qCWarning(LumoranaLog) << "DelegateRecycler could not create its delegate:" << component->errorString();
        }
        context->deleteLater();
        return nullptr;
    }
    connect(item, &QObject::destroyed, context, &QObject::deleteLater);
    m_widthFromItem = item->width() > 0 && item->width() != item->implicitWidth();
    m_heightFromItem = item->height() > 0 && item->height() != item->implicitHeight();
    return item;
}

QQmlContext *DelegateRecycler::itemContext() const
{
    if (!m_item) {
        return nullptr;
    }
    QQmlContext *own = qmlContext(m_item);
    QQmlContext *context = own ? own->parentContext() : nullptr;
    return context && context->isValid() ? context : nullptr;
}

QObject *DelegateRecycler::trackedModelObject() const
{
    return m_tracker ? m_tracker->property("trackedModel").value<QObject *>() : nullptr;
}

void DelegateRecycler::setModelProperties(QQmlContext *context, QObject *model)
{
    // One by one: a batch re-evaluates every binding of the instance, a single write only its dependants.
    const QMetaObject *metaObject = model->metaObject();
    for (int i = metaObject->propertyOffset(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        context->setContextProperty(QString::fromUtf8(property.name()), property.read(model));
    }
}

void DelegateRecycler::watchModel(QObject *model)
{
    // Follows the model object of this recycler's row, whichever instance it shows, so a reused
    // instance sees edits of its new row.
    if (model == m_watchedModel && (model || m_modelConnections.isEmpty())) {
        return;
    }
    for (const auto &connection : qAsConst(m_modelConnections)) {
        disconnect(connection);
    }
    m_modelConnections.clear();
    m_watchedModel = model;
    if (!model) {
        return;
    }
    const QMetaObject *metaObject = model->metaObject();
    const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("syncModelProperties()"));
    for (int i = metaObject->propertyOffset(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        if (property.hasNotifySignal()) {
            m_modelConnections.append(connect(model, property.notifySignal(), this, slot));
        }
    }
}

void DelegateRecycler::updateSize(bool parentResized)
{
    if (!m_item) {
        return;
    }
    const bool followWidth = parentResized && !m_widthFromItem && widthValid();
    const bool followHeight = parentResized && !m_heightFromItem && heightValid();
    if (parentResized) {
        m_item->setPosition(QPointF(0, 0));
    }
    if (followWidth && followHeight) {
        m_item->setSize(size());
    } else if (followWidth) {
        m_item->setWidth(width());
    } else if (followHeight) {
        m_item->setHeight(height());
    }

    if (m_updatingSize) {
        return;
    }
    m_updatingSize = true;
    if (m_heightFromItem) {
        setHeight(m_item->height());
    }
    if (m_widthFromItem) {
        setWidth(m_item->width());
    }
    setImplicitSize(m_item->implicitWidth() >= 0 ? m_item->implicitWidth() : m_item->width(),
                    m_item->implicitHeight() >= 0 ? m_item->implicitHeight() : m_item->height());
    m_updatingSize = false;
}
