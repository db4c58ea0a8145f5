#include "delegaterecycler.h"
#include "loggingcategory.h"

#include <QGlobalStatic>
#include <QHash>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVector>

namespace
{
DelegateRecyclerAttached *instanceAttached(QQuickItem *item)
{
    return qobject_cast<DelegateRecyclerAttached *>(qmlAttachedPropertiesObject<DelegateRecycler>(item, false));
}

// The row's own values, which win over model properties of the same name (a model's modelData,
// say): those are followed with the row.
bool isRowName(const char *name)
{
    for (const char *rowName : {"index", "model", "modelData", "delegateRecycler"}) {
        if (qstrcmp(name, rowName) == 0) {
            return true;
        }
    }
    return false;
}

QMetaMethod recyclerSlot(const char *signature)
{
    return DelegateRecycler::staticMetaObject.method(DelegateRecycler::staticMetaObject.indexOfSlot(signature));
}

// Looked up once: every recycler connects to them.
struct RecyclerSlots {
    QMetaMethod syncIndex = recyclerSlot("syncIndex()");
    QMetaMethod syncModel = recyclerSlot("syncModel()");
    QMetaMethod syncModelData = recyclerSlot("syncModelData()");
    QMetaMethod syncModelProperties = recyclerSlot("syncModelProperties()");
    QMetaMethod viewPooled = recyclerSlot("viewPooled()");
    QMetaMethod viewReused = recyclerSlot("viewReused()");
};
const RecyclerSlots &recyclerSlots()
{
    static const RecyclerSlots methods;
    return methods;
}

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
        if (auto attached = instanceAttached(item)) {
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

// The row values every instance reads, as properties of its context's object: QML finds those
// through the object's property cache, while it looks a context property up afresh on every
// evaluation of every binding that reads it.
class DelegateRecyclerRow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant index READ index NOTIFY indexChanged)
    Q_PROPERTY(QVariant model READ model NOTIFY modelChanged)
    Q_PROPERTY(QVariant modelData READ modelData NOTIFY modelDataChanged)
    Q_PROPERTY(QVariant delegateRecycler READ delegateRecycler NOTIFY delegateRecyclerChanged)

public:
    enum Name { Index, Model, ModelData, Recycler, NameCount };

    using QObject::QObject;

    static int nameOf(const QString &name)
    {
        static const QString names[NameCount] = {
            QStringLiteral("index"),
            QStringLiteral("model"),
            QStringLiteral("modelData"),
            QStringLiteral("delegateRecycler"),
        };
        for (int i = 0; i < NameCount; ++i) {
            if (name == names[i]) {
                return i;
            }
        }
        return -1;
    }

    QVariant value(int name) const
    {
        const Value &held = m_values[name];
        // Reads as null once its object is gone, as a context property would.
        return held.isObject ? QVariant::fromValue<QObject *>(held.object.data()) : held.value;
    }

    void set(int name, const QVariant &value)
    {
        const QVariant current = this->value(name);
        // Equal values of different types differ for the instance ("42" and 42, say).
        if (current.userType() == value.userType() && current == value) {
            return;
        }
        Value &held = m_values[name];
        held.isObject = QMetaType(value.userType()).flags() & QMetaType::PointerToQObject;
        held.object = held.isObject ? value.value<QObject *>() : nullptr;
        held.value = held.isObject ? QVariant() : value;
        switch (name) {
        case Index:
            Q_EMIT indexChanged();
            break;
        case Model:
            Q_EMIT modelChanged();
            break;
        case ModelData:
            Q_EMIT modelDataChanged();
            break;
        default:
            Q_EMIT delegateRecyclerChanged();
            break;
        }
    }

    QVariant index() const
    {
        return value(Index);
    }
    QVariant model() const
    {
        return value(Model);
    }
    QVariant modelData() const
    {
        return value(ModelData);
    }
    QVariant delegateRecycler() const
    {
        return value(Recycler);
    }

Q_SIGNALS:
    void indexChanged();
    void modelChanged();
    void modelDataChanged();
    void delegateRecyclerChanged();

private:
    struct Value {
        QVariant value;
        QPointer<QObject> object;
        bool isObject = false;
    };
    Value m_values[NameCount];
};

// The context a recycler makes for an instance. It remembers what it holds, so that a name is
// written only when its value changes: every write re-runs the instance's bindings that read it.
class DelegateRecyclerContext : public QQmlContext
{
public:
    using QQmlContext::QQmlContext;

    // Unless the context object is taken (by the translation domain), the row values live there.
    void holdRowInObject()
    {
        m_row = new DelegateRecyclerRow(this);
        setContextObject(m_row);
    }

    void update(const QString &name, const QVariant &value)
    {
        if (m_row) {
            const int row = DelegateRecyclerRow::nameOf(name);
            if (row >= 0) {
                m_row->set(row, value);
                return;
            }
        }
        auto it = m_values.find(name);
        if (it != m_values.end()) {
            // An object held here may have died, and the context cleared it, while a new one took its address.
            const bool object = QMetaType(value.userType()).flags() & QMetaType::PointerToQObject;
            const QVariant &current = object ? contextProperty(name) : *it;
            // Equal values of different types differ for the instance ("42" and 42, say).
            if (current.userType() == value.userType() && current == value) {
                return;
            }
        }
        m_values.insert(name, value);
        setContextProperty(name, value);
    }

private:
    DelegateRecyclerRow *m_row = nullptr;
    QHash<QString, QVariant> m_values;
};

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

    if (!m_followingRow && component) {
        followRow();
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
            // One name at a time and only what changed: a batch would re-run every binding of the instance.
            if (DelegateRecyclerContext *context = itemContext()) {
                const QVariant index = trackedIndex();
                context->update(QStringLiteral("modelData"), trackedModelData());
                context->update(QStringLiteral("index"), index.isValid() ? index : QVariant(-1));
                context->update(QStringLiteral("delegateRecycler"), QVariant::fromValue<QObject *>(this));
            }
            if (auto attached = instanceAttached(m_item)) {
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

void DelegateRecycler::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemParentHasChanged && value.item && !m_followingView) {
        followView();
    }
    QQuickItem::itemChange(change, value);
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
    DelegateRecyclerContext *context = itemContext();
    const QVariant index = trackedIndex();
    if (context && index.isValid()) {
        context->update(QStringLiteral("index"), index);
    }
}

void DelegateRecycler::syncModel()
{
    const QVariant model = trackedModel();
    if (!model.isValid()) {
        return;
    }
    QObject *modelObject = model.value<QObject *>();
    watchModel(modelObject);
    if (DelegateRecyclerContext *context = itemContext()) {
        context->update(QStringLiteral("model"), model);
        if (modelObject) {
            setModelProperties(context, modelObject);
        }
    }
}

void DelegateRecycler::syncModelProperties()
{
    DelegateRecyclerContext *context = itemContext();
    QObject *model = trackedModelObject();
    if (context && model) {
        setModelProperties(context, model);
    }
}

void DelegateRecycler::syncModelData()
{
    DelegateRecyclerContext *context = itemContext();
    const QVariant modelData = trackedModelData();
    if (context && modelData.isValid()) {
        context->update(QStringLiteral("modelData"), modelData);
    }
}

void DelegateRecycler::viewPooled()
{
    // The view keeps this recycler for a later row, and the instance with it: to the instance
    // that is the same as waiting in the pool.
    if (m_item) {
        if (auto attached = instanceAttached(m_item)) {
            Q_EMIT attached->pooled();
        }
    }
}

void DelegateRecycler::viewReused()
{
    if (!m_item) {
        return;
    }
    // The view announced the new row's values through their notify signals, which its own
    // delegates rely on too; a model object exchanged without one is caught here.
    if (trackedModelObject() != m_watchedModel) {
        QPointer<DelegateRecycler> guard(this);
        syncModel();
        if (!guard || !m_item) {
            return;
        }
    }
    if (auto attached = instanceAttached(m_item)) {
        Q_EMIT attached->reused();
    }
}

void DelegateRecycler::followRow()
{
    QQmlContext *context = qmlContext(this);
    if (!context || !qmlEngine(this)) {
        return;
    }
    m_followingRow = true;
    // A view gives its delegate's context an object holding the row's values as properties with
    // notify signals: following those costs no object per recycler. A name that is only a context
    // property (set from C++) has no signal, and only a binding can follow it: a tracker does.
    struct Name {
        const char *name;
        RowValue *value;
        const QMetaMethod &slot;
    };
    const Name names[] = {
        {"index", &m_index, recyclerSlots().syncIndex},
        {"model", &m_model, recyclerSlots().syncModel},
        {"modelData", &m_modelData, recyclerSlots().syncModelData},
    };
    for (const Name &name : names) {
        // The nearest context wins, as when QML looks the name up.
        for (QQmlContext *c = context; c && !name.value->object; c = c->parentContext()) {
            QObject *object = c->contextObject();
            // A recycler declaring no properties in QML has none of these names.
            if (object && object->metaObject() == &staticMetaObject) {
                continue;
            }
            const int property = object ? object->metaObject()->indexOfProperty(name.name) : -1;
            if (property >= 0) {
                name.value->object = object;
                name.value->property = property;
            }
        }
        if (!name.value->object && context->contextProperty(QString::fromLatin1(name.name)).isValid()) {
            m_index = m_model = m_modelData = RowValue();
            createTracker();
            return;
        }
    }
    for (const Name &name : names) {
        if (name.value->object) {
            const QMetaProperty property = name.value->object->metaObject()->property(name.value->property);
            if (property.hasNotifySignal()) {
                connect(name.value->object, property.notifySignal(), this, name.slot);
            }
        }
    }
}

namespace
{
// What the recycler needs of a view that may reuse its delegates, looked up once per view: the rows
// of one list ask one after the other.
struct ReusingView {
    QPointer<QQuickItem> view;
    QMetaProperty reuseItems;
    QQmlAttachedPropertiesFunc attachedFunction = nullptr;
    const QMetaObject *attachedType = nullptr;
    QMetaMethod pooled;
    QMetaMethod reused;
};

// The view among the recycler's nearest ancestors (it is the parent of the content item the
// recycler sits in), or null when none has reuseItems.
ReusingView *reusingView(QQuickItem *recycler)
{
    static ReusingView last;
    QQuickItem *parent = recycler->parentItem();
    if (last.view && (parent == last.view || parent->parentItem() == last.view)) {
        return &last;
    }
    for (QQuickItem *ancestor : {parent, parent->parentItem()}) {
        if (!ancestor || ancestor->metaObject()->indexOfProperty("reuseItems") < 0) {
            continue;
        }
        last = ReusingView();
        last.view = ancestor;
        last.reuseItems = ancestor->metaObject()->property(ancestor->metaObject()->indexOfProperty("reuseItems"));
        // A view declared in QML has a meta-object of its own above the registered type's.
        for (const QMetaObject *type = ancestor->metaObject(); type && !last.attachedFunction; type = type->superClass()) {
            last.attachedFunction = qmlAttachedPropertiesFunction(ancestor, type);
        }
        return &last;
    }
    return nullptr;
}
}

void DelegateRecycler::followView()
{
    // A view that reuses its delegates (reuseItems) keeps this recycler, and its instance, for a
    // later row instead of destroying it; its attached pooled() and reused() say when.
    ReusingView *view = reusingView(this);
    // A view that does not reuse destroys this recycler with its row: nothing to follow. (One
    // told to reuse later keeps the recyclers it makes from then on; older ones are only told of
    // new rows.)
    if (!view || !view->reuseItems.read(view->view).toBool()) {
        return;
    }
    m_followingView = true;
    // The view makes this object for every delegate anyway; made now, the view finds it.
    QObject *attached = view->attachedFunction ? qmlAttachedPropertiesObject(this, view->attachedFunction, true) : nullptr;
    if (!attached) {
        return;
    }
    if (attached->metaObject() != view->attachedType) {
        const QMetaObject *type = attached->metaObject();
        view->attachedType = type;
        view->pooled = type->method(type->indexOfSignal("pooled()"));
        view->reused = type->method(type->indexOfSignal("reused()"));
    }
    if (view->pooled.isValid() && view->reused.isValid()) {
        connect(attached, view->pooled, this, recyclerSlots().viewPooled);
        connect(attached, view->reused, this, recyclerSlots().viewReused);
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
    auto context = new DelegateRecyclerContext(parentContext, contextOwner);
    for (QQmlContext *c = context; c; c = c->parentContext()) {
        QObject *object = c->contextObject();
        if (object && object->property("translationDomain").isValid()) {
            context->setContextObject(object);
            break;
        }
    }
    if (!context->contextObject()) {
        context->holdRowInObject();
    }

    const QVariant model = trackedModel();
    if (QObject *modelObject = model.value<QObject *>()) {
        setModelProperties(context, modelObject);
        watchModel(modelObject);
    }
    const QVariant index = trackedIndex();
    context->update(QStringLiteral("model"), model);
    context->update(QStringLiteral("modelData"), trackedModelData());
    context->update(QStringLiteral("index"), index.isValid() ? index : QVariant(-1));
    context->update(QStringLiteral("delegateRecycler"), QVariant::fromValue<QObject *>(this));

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

DelegateRecyclerContext *DelegateRecycler::itemContext() const
{
    if (!m_item) {
        return nullptr;
    }
    QQmlContext *own = qmlContext(m_item);
    auto context = own ? dynamic_cast<DelegateRecyclerContext *>(own->parentContext()) : nullptr;
    return context && context->isValid() ? context : nullptr;
}

namespace
{
QVariant readRowValue(QObject *object, int property)
{
    return object->metaObject()->property(property).read(object);
}
}

// What the view has for the row, or what QML would see of a name it does not define.
QVariant DelegateRecycler::trackedIndex() const
{
    if (m_tracker) {
        return m_tracker->property("trackedIndex");
    }
    if (m_index.object) {
        return readRowValue(m_index.object, m_index.property);
    }
    return m_followingRow ? QVariant(-1) : QVariant();
}

QVariant DelegateRecycler::trackedModel() const
{
    if (m_tracker) {
        return m_tracker->property("trackedModel");
    }
    if (m_model.object) {
        return readRowValue(m_model.object, m_model.property);
    }
    return m_followingRow ? QVariant::fromValue(nullptr) : QVariant();
}

QVariant DelegateRecycler::trackedModelData() const
{
    if (m_tracker) {
        return m_tracker->property("trackedModelData");
    }
    if (m_modelData.object) {
        return readRowValue(m_modelData.object, m_modelData.property);
    }
    return m_followingRow ? QVariant::fromValue(nullptr) : QVariant();
}

QObject *DelegateRecycler::trackedModelObject() const
{
    return trackedModel().value<QObject *>();
}

void DelegateRecycler::setModelProperties(DelegateRecyclerContext *context, QObject *model)
{
    // One by one: a batch re-evaluates every binding of the instance, a single write only its dependants.
    const QMetaObject *metaObject = model->metaObject();
    for (int i = metaObject->propertyOffset(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        if (!isRowName(property.name())) {
            context->update(QString::fromUtf8(property.name()), property.read(model));
        }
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
    const QMetaMethod &slot = recyclerSlots().syncModelProperties;
    for (int i = metaObject->propertyOffset(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        if (property.hasNotifySignal() && !isRowName(property.name())) {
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

#include "delegaterecycler.moc"
