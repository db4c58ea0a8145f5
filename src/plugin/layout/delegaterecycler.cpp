// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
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
    // Found in the type registry once: asked on every trip of an instance through the pool.
    static QQmlAttachedPropertiesFunc attached = nullptr;
    if (!attached) {
        attached = qmlAttachedPropertiesFunction(item, &DelegateRecycler::staticMetaObject);
    }
    return attached ? qobject_cast<DelegateRecyclerAttached *>(qmlAttachedPropertiesObject(item, attached, false)) : nullptr;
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
};
const RecyclerSlots &recyclerSlots()
{
    static const RecyclerSlots methods;
    return methods;
}

// An instance waiting for reuse, with how it sizes itself, which does not change with its recycler.
struct PooledItem {
    QPointer<QQuickItem> item;
    // The context the instance's recycler made for it (a DelegateRecyclerContext).
    QPointer<QQmlContext> context;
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
            if (pooled.item && pooled.context && pooled.context->isValid()) {
                return pooled;
            }
            // Its context went with the item that owned it: the instance can no longer be updated.
            delete pooled.item.data();
        }
        return PooledItem();
    }

private:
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

// Whether a variant of this type holds an object pointer; asked for every row value written, so
// the built-in types, which hold none but QObject *, are answered without the meta-type.
bool holdsObject(int type)
{
    if (type == QMetaType::QObjectStar) {
        return true;
    }
    return type >= QMetaType::User && (QMetaType(type).flags() & QMetaType::PointerToQObject);
}

// A signal as the string-based connect takes it.
QByteArray signalSignature(const QMetaMethod &signal)
{
    return QByteArray::number(QSIGNAL_CODE) + signal.methodSignature();
}

// Whether two lengths differ, with the tolerance of Qt's fuzzy comparison.
bool lengthsDiffer(qreal a, qreal b)
{
    return qAbs(a - b) * 1000000000000.0 > qMin(qAbs(a), qAbs(b));
}
}

// A row value that may be any variant. An object is held weakly: it reads as null once gone, as
// a context property would.
class DelegateRecyclerValue
{
public:
    QVariant value() const
    {
        return m_isObject ? QVariant::fromValue<QObject *>(m_object.data()) : m_value;
    }

    // Whether the value changed. Equal values of different types differ for the instance ("42"
    // and 42, say).
    bool set(const QVariant &value)
    {
        const int type = value.userType();
        if (holdsObject(type)) {
            QObject *object = value.value<QObject *>();
            if (m_isObject && m_object == object && m_objectType == type) {
                return false;
            }
            m_isObject = true;
            m_objectType = type;
            m_object = object;
            m_value = QVariant();
            return true;
        }
        if (!m_isObject && m_value.userType() == type) {
            // Most rows hold ints (a count as the model, say): compared without the variant's dispatch.
            if (type == QMetaType::Int ? *static_cast<const int *>(m_value.constData()) == *static_cast<const int *>(value.constData())
                                       : m_value == value) {
                return false;
            }
        }
        m_isObject = false;
        m_object = nullptr;
        m_value = value;
        return true;
    }

private:
    QVariant m_value;
    QPointer<QObject> m_object;
    int m_objectType = 0;
    bool m_isObject = false;
};

// The context a recycler makes for an instance. It remembers what it holds, so that a name is
// written only when its value changes: every write re-runs the instance's bindings that read it.
//
// Unless the translation domain takes the context object, the context is its own context object
// and holds the row values as properties: QML finds those through the object's property cache,
// while it looks a context property up afresh on every evaluation of every binding that reads it.
// The index is an int, as the view's own is, so that reading it costs a binding no conversion from
// a variant.
class DelegateRecyclerContext : public QQmlContext
{
    Q_OBJECT
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QVariant model READ model NOTIFY modelChanged)
    Q_PROPERTY(QVariant modelData READ modelData NOTIFY modelDataChanged)
    Q_PROPERTY(QObject *delegateRecycler READ delegateRecycler NOTIFY delegateRecyclerChanged)

public:
    using QQmlContext::QQmlContext;

    void holdRowInObject()
    {
        m_holdsRow = true;
        setContextObject(this);
    }

    int index() const
    {
        return m_index;
    }
    void setIndex(int index)
    {
        if (!m_holdsRow) {
            update(QStringLiteral("index"), index);
        } else if (m_index != index) {
            m_index = index;
            Q_EMIT indexChanged();
        }
    }

    QVariant model() const
    {
        return m_model.value();
    }
    void setModel(const QVariant &model)
    {
        if (!m_holdsRow) {
            update(QStringLiteral("model"), model);
        } else if (m_model.set(model)) {
            Q_EMIT modelChanged();
        }
    }

    QVariant modelData() const
    {
        return m_modelData.value();
    }
    void setModelData(const QVariant &modelData)
    {
        if (!m_holdsRow) {
            update(QStringLiteral("modelData"), modelData);
        } else if (m_modelData.set(modelData)) {
            Q_EMIT modelDataChanged();
        }
    }

    QObject *delegateRecycler() const
    {
        return m_recycler;
    }
    void setRecycler(QObject *recycler)
    {
        if (!m_holdsRow) {
            update(QStringLiteral("delegateRecycler"), QVariant::fromValue(recycler));
        } else if (m_recycler != recycler) {
            m_recycler = recycler;
            Q_EMIT delegateRecyclerChanged();
        }
    }

    // A context property: a model property, or a row value when the context object is taken.
    void update(const QString &name, const QVariant &value)
    {
        auto it = m_values.find(name);
        if (it == m_values.end()) {
            m_values[name].set(value);
        } else if (!it->set(value)) {
            return;
        }
        setContextProperty(name, value);
    }

    // The recycler showing the instance, none while it waits in the pool.
    DelegateRecycler *shownBy() const
    {
        return m_shownBy;
    }
    void setShownBy(DelegateRecycler *recycler)
    {
        m_shownBy = recycler;
    }

Q_SIGNALS:
    void indexChanged();
    void modelChanged();
    void modelDataChanged();
    void delegateRecyclerChanged();

private:
    bool m_holdsRow = false;
    int m_index = -1;
    DelegateRecyclerValue m_model;
    DelegateRecyclerValue m_modelData;
    QPointer<QObject> m_recycler;
    QHash<QString, DelegateRecyclerValue> m_values;
    QPointer<DelegateRecycler> m_shownBy;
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
        m_itemContext = nullptr;
    }

    m_sourceComponent = component;
    if (component) {
        delegatePool->reference(component);
        const PooledItem pooled = delegatePool->take(component);
        if (pooled.item) {
            m_item = pooled.item;
            m_itemContext = static_cast<DelegateRecyclerContext *>(pooled.context.data());
            m_widthFromItem = pooled.widthFromItem;
            m_heightFromItem = pooled.heightFromItem;
            syncModel();
            // One name at a time and only what changed: a batch would re-run every binding of the instance.
            if (DelegateRecyclerContext *context = itemContext()) {
                context->setModelData(trackedModelData());
                context->setIndex(trackedIndex());
                context->setRecycler(this);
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
            DelegateRecyclerContext *context = nullptr;
            QPointer<QQuickItem> item = createItem(component, &context);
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
            m_itemContext = context;
        }
    }

    if (m_item) {
        m_item->setParentItem(this);
        if (m_itemContext) {
            m_itemContext->setShownBy(this);
        }
        followViewPooling();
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
    auto attached = new DelegateRecyclerAttached(object);
    // An instance shown now that starts to listen only now: its recycler follows the view for it.
    auto item = qobject_cast<QQuickItem *>(object);
    DelegateRecyclerContext *context = item ? contextOf(item) : nullptr;
    DelegateRecycler *recycler = context ? context->shownBy() : nullptr;
    if (recycler && recycler->m_item == item) {
        recycler->followViewPooling();
    }
    return attached;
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
    if (DelegateRecyclerContext *context = itemContext()) {
        context->setIndex(trackedIndex());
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
        context->setModel(model);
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
        context->setModelData(modelData);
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
    if (m_model.checkOnReuse && trackedModelObject() != m_watchedModel) {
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
        const char *slotSignature;
    };
    const Name names[] = {
        {"index", &m_index, recyclerSlots().syncIndex, SLOT(syncIndex())},
        {"model", &m_model, recyclerSlots().syncModel, SLOT(syncModel())},
        {"modelData", &m_modelData, recyclerSlots().syncModelData, SLOT(syncModelData())},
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
                name.value->property = object->metaObject()->property(property);
                name.value->type = name.value->property.userType();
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
            const QMetaProperty &property = name.value->property;
            if (!property.hasNotifySignal()) {
                continue;
            }
            if (m_followingView) {
                // This recycler follows row after row. Connected by name, a slot is called
                // straight from the signal; connected by meta-method, through every meta-object
                // of the recycler's class, which on a view that reuses costs more than the
                // connection's lookup.
                connect(name.value->object, signalSignature(property.notifySignal()).constData(), this, name.slotSignature);
            } else {
                connect(name.value->object, property.notifySignal(), this, name.slot);
            }
        }
    }
    // A view's model object stays with its delegate (it is constant); one that may change
    // without telling is compared whenever the view reuses this recycler.
    m_model.checkOnReuse = m_model.object && !m_model.property.hasNotifySignal() && !m_model.property.isConstant();
    followViewPooling();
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
        m_viewAttached = attached;
        followViewPooling();
    }
}

void DelegateRecycler::followViewPooling()
{
    // Every row the view pools and reuses would call here, while only an instance that listens
    // (or a model object that may change unannounced) needs to know: connected once one does.
    if (m_followingViewPooling || !m_viewAttached || !(m_model.checkOnReuse || (m_item && instanceAttached(m_item)))) {
        return;
    }
    m_followingViewPooling = true;
    // By name, as for the row's values: a slot connected so is called straight from the signal.
    connect(m_viewAttached, SIGNAL(pooled()), this, SLOT(viewPooled()));
    connect(m_viewAttached, SIGNAL(reused()), this, SLOT(viewReused()));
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
    PooledItem pooled{m_item, m_itemContext.data(), m_widthFromItem, m_heightFromItem};
    if (m_itemContext) {
        m_itemContext->setShownBy(nullptr);
    }
    m_item = nullptr;
    m_itemContext = nullptr;
    delegatePool->giveBack(m_sourceComponent, pooled);
}

QQuickItem *DelegateRecycler::createItem(QQmlComponent *component, DelegateRecyclerContext **created)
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
    context->setModel(model);
    context->setModelData(trackedModelData());
    context->setIndex(trackedIndex());
    context->setRecycler(this);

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
    // Made once for the instance's life rather than by every recycler that shows it: whichever
    // recycler shows it at the time follows its size.
    const auto resized = [context]() {
        if (DelegateRecycler *recycler = context->shownBy()) {
            recycler->updateSize(false);
        }
    };
    connect(item, &QQuickItem::implicitWidthChanged, context, resized);
    connect(item, &QQuickItem::implicitHeightChanged, context, resized);
    if (m_widthFromItem && m_heightFromItem) {
        connect(item, &QQuickItem::heightChanged, context, resized);
    }
    *created = context;
    return item;
}

DelegateRecyclerContext *DelegateRecycler::contextOf(QQuickItem *item)
{
    QQmlContext *own = item ? qmlContext(item) : nullptr;
    return own ? dynamic_cast<DelegateRecyclerContext *>(own->parentContext()) : nullptr;
}

DelegateRecyclerContext *DelegateRecycler::itemContext() const
{
    DelegateRecyclerContext *context = m_item ? m_itemContext.data() : nullptr;
    return context && context->isValid() ? context : nullptr;
}

namespace
{
// Reads a property as QMetaProperty::read does, straight into a value of the property's own
// type where that is an int or a variant (the types a view gives its row values): read for every
// row, and the general path looks the type up and makes a variant for it each time.
template<typename T>
void readDirectly(QObject *object, const QMetaProperty &property, T *value)
{
    // Set by an implementation that stored the value in the variant (argv[1]) instead.
    int status = -1;
    QVariant stored;
    void *argv[] = {value, &stored, &status};
    QMetaObject::metacall(object, QMetaObject::ReadProperty, property.propertyIndex(), argv);
    if (status != -1) {
        *value = stored.value<T>();
    }
}
}

QVariant DelegateRecycler::RowValue::read() const
{
    if (type == QMetaType::QVariant) {
        QVariant value;
        readDirectly(object.data(), property, &value);
        return value;
    }
    return property.read(object);
}

int DelegateRecycler::RowValue::readIndex() const
{
    int index = -1;
    if (type == QMetaType::Int) {
        readDirectly(object.data(), property, &index);
        return index;
    }
    const QVariant value = property.read(object);
    return value.isValid() ? value.toInt() : -1;
}

// What the view has for the row, or what QML would see of a name it does not define.
int DelegateRecycler::trackedIndex() const
{
    if (m_tracker) {
        return m_tracker->property("trackedIndex").toInt();
    }
    if (m_index.object) {
        return m_index.readIndex();
    }
    return -1;
}

QVariant DelegateRecycler::trackedModel() const
{
    if (m_tracker) {
        return m_tracker->property("trackedModel");
    }
    if (m_model.object) {
        return m_model.read();
    }
    return m_followingRow ? QVariant::fromValue(nullptr) : QVariant();
}

QVariant DelegateRecycler::trackedModelData() const
{
    if (m_tracker) {
        return m_tracker->property("trackedModelData");
    }
    if (m_modelData.object) {
        return m_modelData.read();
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
