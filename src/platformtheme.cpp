#include "platformtheme.h"
#include "basictheme_p.h"
#include "loggingcategory_p.h"
#include "lumoranapluginfactory.h"
#include "platformtheme_p.h"
#include "platformthemedata.h"
#include "platformthemeevents.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Only Qt 6 has the palette object of Qt Quick items, and only as private API.
#include <QtQuick/private/qquickpalette_p.h>
#endif

#include <algorithm>
#include <functional>
#include <vector>

namespace Lumorana
{
using namespace PlatformThemeEvents;
using ColorRole = PlatformThemeData::ColorRole;

namespace
{
// Items inherit along the visual tree only; other objects along the object tree.
QObject *themeParent(QObject *object)
{
    if (auto item = qobject_cast<QQuickItem *>(object)) {
        return item->parentItem();
    }
    return object->parent();
}

/**
 * The deferred work of every theme of the GUI thread, in the order it was asked for, run from a
 * single queued call. A queued call per theme costs two allocations each, and a theme deleted
 * with a call still posted makes Qt search the whole posted-event queue: deleting a large tree
 * right after a change became quadratic.
 */
class DeferredThemeWork : public QObject
{
public:
    using Deferred = PlatformThemePrivate::Deferred;

    // The queue of the calling thread, or null where the themes must post their own calls: no
    // application yet, or a thread other than the application's.
    static DeferredThemeWork *forThread(bool create = true)
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app || QThread::currentThread() != app->thread()) {
            return nullptr;
        }
        // Owned by the application, so that a later application in the same process gets a new one.
        static QPointer<DeferredThemeWork> queue;
        if (!queue && create) {
            queue = new DeferredThemeWork(app);
        }
        return queue;
    }

    void add(PlatformTheme *theme, Deferred work)
    {
        m_pending.entries.push_back({theme, work});
        if (!m_posted) {
            m_posted = true;
            QMetaObject::invokeMethod(this, [this]() { run(); }, Qt::QueuedConnection);
        }
    }

    // Drops the work of a theme being destroyed; a new theme at the same address keeps its own.
    void forget(const PlatformTheme *theme)
    {
        m_pending.forget(theme);
        for (Batch *batch : m_running) {
            batch->forget(theme);
        }
    }

private:
    struct Entry {
        PlatformTheme *theme;
        Deferred work;
    };
    struct Batch {
        std::vector<Entry> entries;
        // Destroyed themes, each with the number of entries queued before its destruction.
        QHash<const PlatformTheme *, size_t> destroyed;

        void forget(const PlatformTheme *theme)
        {
            destroyed.insert(theme, entries.size());
        }
        bool isLive(size_t index) const
        {
            if (destroyed.isEmpty()) {
                return true;
            }
            const auto it = destroyed.constFind(entries[index].theme);
            return it == destroyed.constEnd() || index >= it.value();
        }
    };

    explicit DeferredThemeWork(QObject *parent)
        : QObject(parent)
    {
    }

    void run()
    {
        // Work asked for while this runs waits for the next turn, as its own queued call would.
        m_posted = false;
        Batch batch;
        std::swap(batch, m_pending);
        // Handlers may spin the event loop, which runs the next batch before this one is done.
        m_running.push_back(&batch);
        constexpr size_t ahead = 8;
        for (size_t i = 0; i < batch.entries.size(); ++i) {
            if (i + ahead < batch.entries.size() && batch.isLive(i + ahead)) {
                PlatformThemePrivate::prefetch(batch.entries[i + ahead].theme);
            }
            if (batch.isLive(i)) {
                PlatformThemePrivate::get(batch.entries[i].theme)->runDeferred(batch.entries[i].work);
            }
        }
        m_running.erase(std::find(m_running.begin(), m_running.end(), &batch));
    }

    Batch m_pending;
    std::vector<Batch *> m_running;
    bool m_posted = false;
};
}

QColor PlatformThemePrivate::color(ColorRole role) const
{
    if (!data) {
        return QColor();
    }
    if (customColors && data->owner != q) {
        auto it = customColors->find(role);
        if (it != customColors->end()) {
            return it->second;
        }
    }
    return data->colors[role];
}

void PlatformThemePrivate::setStyleColor(ColorRole role, const QColor &color)
{
    // What QML set wins over what the style says.
    if (customColors && customColors->count(role)) {
        return;
    }
    if (data) {
        data->setColor(q, role, color);
    }
}

void PlatformThemePrivate::setCustomColor(ColorRole role, const QColor &color)
{
    if (!customColors) {
        customColors = std::make_unique<std::unordered_map<int, QColor>>();
    }
    // The record notifies its watchers, whose QML may destroy this theme before the signal is scheduled.
    ThemeGuard guard(q);
    if (color.isValid()) {
        auto it = customColors->find(role);
        if (it != customColors->end() && it->second == color && data && data->owner != q) {
            return;
        }
        (*customColors)[role] = color;
        if (data) {
            data->setColor(q, role, color);
        }
    } else {
        auto it = customColors->find(role);
        if (it == customColors->end()) {
            return;
        }
        customColors->erase(it);
        // A style that wants its own colour back sets it again when it sees this change.
        if (data) {
            data->setColor(q, role, QColor(Qt::transparent));
        }
    }
    if (guard) {
        scheduleColorsChanged();
    }
}

void PlatformThemePrivate::scheduleColorsChanged()
{
    if (testFlag(ColorsChangedPendingFlag)) {
        return;
    }
    setFlag(ColorsChangedPendingFlag, true);
    defer(Deferred::ColorSignals);
}

void PlatformThemePrivate::emitColorSignals()
{
    // Cleared first, so that a colour changed by a handler below gets its own signals.
    setFlag(ColorsChangedPendingFlag, false);
    if (data) {
        Q_EMIT q->paletteChanged(q->palette());
    }
    Q_EMIT q->colorsChanged();
}

void PlatformThemePrivate::defer(Deferred work)
{
    if (DeferredThemeWork *queue = DeferredThemeWork::forThread(); queue && q->thread() == queue->thread()) {
        queue->add(q, work);
        return;
    }
    QMetaObject::invokeMethod(
        q,
        [this, work]() {
            runDeferred(work);
        },
        Qt::QueuedConnection);
}

void PlatformThemePrivate::runDeferred(Deferred work)
{
    switch (work) {
    case Deferred::RefreshDescendants:
        refreshDescendants();
        break;
    case Deferred::ColorSignals:
        emitColorSignals();
        break;
    }
}

void PlatformThemePrivate::resolveData()
{
    if (!testFlag(RefreshPendingFlag)) {
        setFlag(RefreshPendingFlag, true);
        defer(Deferred::RefreshDescendants);
    }

    const std::shared_ptr<PlatformThemeData> oldData = data;
    QObject *attachee = q->parent();
    watchUnthemedAncestors(testFlag(InheritFlag) ? attachee : nullptr);

    if (testFlag(InheritFlag) && attachee) {
        for (QObject *candidate = themeParent(attachee); candidate; candidate = themeParent(candidate)) {
            PlatformTheme *parentTheme = PlatformTheme::findAttached(candidate);
            if (!parentTheme || !parentTheme->d->ownsData()) {
                continue;
            }
            if (data == parentTheme->d->data) {
                return;
            }
            data = parentTheme->d->data;
            adoptData(oldData);
            return;
        }
    }

    // No owning ancestor (any more), or not inheriting: a record borrowed before is let go, so
    // the theme stops following a tree it no longer belongs to.
    if (data && data->owner != q) {
        data.reset();
    }

    if (!data) {
        data = std::make_shared<PlatformThemeData>();
        data->owner = q;
        data->setColorSet(q, PlatformTheme::ColorSet(field(ColorSetShift)));
        const auto group = PlatformTheme::ColorGroup(field(ColorGroupShift));
        data->setColorGroup(q, group);
    }

    // Each colour notifies the watchers, whose QML may destroy this theme between two colours.
    ThemeGuard guard(q);
    if (customColors) {
        // Copied: a handler reached through the events may change the custom colours.
        const auto custom = *customColors;
        for (const auto &entry : custom) {
            data->setColor(q, ColorRole(entry.first), entry.second);
            if (!guard) {
                return;
            }
        }
    }
    adoptData(oldData);
}

void PlatformThemePrivate::watchUnthemedAncestors(QObject *attachee)
{
    for (const QMetaObject::Connection &connection : ancestorWatches) {
        QObject::disconnect(connection);
    }
    ancestorWatches.clear();
    if (!attachee) {
        return;
    }
    // A themed ancestor watches its own parent and refreshes its descendants when it moves.
    for (QObject *candidate = themeParent(attachee); candidate && !PlatformTheme::findAttached(candidate);
         candidate = themeParent(candidate)) {
        if (auto item = qobject_cast<QQuickItem *>(candidate)) {
            ancestorWatches.push_back(QObject::connect(item, &QQuickItem::parentChanged, q, [this]() {
                resolveData();
            }));
        }
    }
}

void PlatformThemePrivate::adoptData(const std::shared_ptr<PlatformThemeData> &oldData)
{
    DataChangedEvent event(q, oldData, data);
    QCoreApplication::sendEvent(q, &event);
}

void PlatformThemePrivate::refreshDescendants()
{
    setFlag(RefreshPendingFlag, false);
    QObject *attachee = q->parent();
    if (!attachee) {
        return;
    }
    // Guarded copies: resolving a theme runs handlers that may delete objects of this tree.
    std::function<void(QObject *)> visit = [&visit](QObject *object) {
        QVector<QPointer<QObject>> children;
        children.reserve(object->children().size());
        for (QObject *child : object->children()) {
            if (!qobject_cast<PlatformTheme *>(child)) {
                children.append(child);
            }
        }
        for (const QPointer<QObject> &child : qAsConst(children)) {
            if (!child) {
                continue;
            }
            if (PlatformTheme *theme = PlatformTheme::findAttached(child)) {
                theme->d->resolveData();
            } else {
                visit(child);
            }
        }
    };
    visit(attachee);
}

PlatformTheme::PlatformTheme(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PlatformThemePrivate>(this))
{
    noteThemeCreated(this);
    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::windowChanged, this, [this]() {
            d->resolveData();
        });
        connect(item, &QQuickItem::parentChanged, this, [this]() {
            d->resolveData();
        });
    }
    d->resolveData();
}

PlatformTheme::~PlatformTheme()
{
    noteThemeDestroyed(this);
    if (d->testFlag(PlatformThemePrivate::ColorsChangedPendingFlag) || d->testFlag(PlatformThemePrivate::RefreshPendingFlag)) {
        if (DeferredThemeWork *queue = DeferredThemeWork::forThread(false)) {
            queue->forget(this);
        }
    }
    if (d->data) {
        d->data->removeWatcher(this);
    }
}

#define LUMORANA_THEME_DEFINE_ROLE(Role, name)                                                                         \
    QColor PlatformTheme::name() const                                                                                 \
    {                                                                                                                  \
        return d->color(PlatformThemeData::Role);                                                                      \
    }                                                                                                                  \
    void PlatformTheme::set##Role(const QColor &color)                                                                 \
    {                                                                                                                  \
        d->setStyleColor(PlatformThemeData::Role, color);                                                              \
    }                                                                                                                  \
    void PlatformTheme::setCustom##Role(const QColor &color)                                                           \
    {                                                                                                                  \
        d->setCustomColor(PlatformThemeData::Role, color);                                                             \
    }
LUMORANA_THEME_COLOR_ROLES(LUMORANA_THEME_DEFINE_ROLE)
#undef LUMORANA_THEME_DEFINE_ROLE

PlatformTheme::ColorSet PlatformTheme::colorSet() const
{
    return d->data ? ColorSet(d->data->colorSet) : Window;
}

void PlatformTheme::setColorSet(ColorSet colorSet)
{
    if (colorSet < View || colorSet >= ColorSetCount) {
        qCWarning(LumoranaLog) << "Ignoring invalid colour set" << int(colorSet);
        return;
    }
    d->setField(PlatformThemePrivate::ColorSetShift, colorSet);
    if (d->ownsData()) {
        d->data->setColorSet(this, colorSet);
    }
}

PlatformTheme::ColorGroup PlatformTheme::colorGroup() const
{
    return d->data ? ColorGroup(d->data->colorGroup) : Normal;
}

void PlatformTheme::setColorGroup(ColorGroup colorGroup)
{
    if (colorGroup < 0 || int(colorGroup) >= int(QPalette::NColorGroups)) {
        qCWarning(LumoranaLog) << "Ignoring invalid colour group" << int(colorGroup);
        return;
    }
    d->setField(PlatformThemePrivate::ColorGroupShift, colorGroup);
    if (d->ownsData()) {
        d->data->setColorGroup(this, colorGroup);
    }
}

bool PlatformTheme::inherit() const
{
    return d->testFlag(PlatformThemePrivate::InheritFlag);
}

void PlatformTheme::setInherit(bool inherit)
{
    if (inherit == this->inherit()) {
        return;
    }
    d->setFlag(PlatformThemePrivate::InheritFlag, inherit);
    d->resolveData();
    Q_EMIT inheritChanged(inherit);
}

QFont PlatformTheme::defaultFont() const
{
    return d->data ? d->data->defaultFont : QFont();
}

void PlatformTheme::setDefaultFont(const QFont &font)
{
    if (d->data) {
        d->data->setDefaultFont(this, font);
    }
}

QFont PlatformTheme::smallFont() const
{
    return d->data ? d->data->smallFont : QFont();
}

void PlatformTheme::setSmallFont(const QFont &font)
{
    if (d->data) {
        d->data->setSmallFont(this, font);
    }
}

QPalette PlatformTheme::palette() const
{
    if (!d->data) {
        return QPalette();
    }
    QPalette palette = d->data->palette;
    if (d->customColors) {
        for (const auto &entry : *d->customColors) {
            PlatformThemeData::applyToPalette(palette, ColorRole(entry.first), entry.second);
        }
    }
    return palette;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
QQuickPalette *PlatformTheme::quickPalette() const
{
    auto palette = findChild<QQuickPalette *>(QString(), Qt::FindDirectChildrenOnly);
    if (!palette) {
        palette = new QQuickPalette(const_cast<PlatformTheme *>(this));
    }
    palette->fromQPalette(this->palette());
    return palette;
}
#endif

void PlatformTheme::setPalette(const QPalette &palette)
{
    Q_UNUSED(palette);
}

QIcon PlatformTheme::iconFromTheme(const QString &name, const QColor &customColor)
{
    Q_UNUSED(customColor);
    return QIcon::fromTheme(name);
}

bool PlatformTheme::supportsIconColoring() const
{
    return d->testFlag(PlatformThemePrivate::SupportsIconColoringFlag);
}

void PlatformTheme::setSupportsIconColoring(bool supports)
{
    d->setFlag(PlatformThemePrivate::SupportsIconColoringFlag, supports);
}

std::shared_ptr<PlatformThemeData> PlatformTheme::data() const
{
    return d->data;
}

PlatformTheme *PlatformTheme::findAttached(const QObject *object)
{
    if (!object) {
        return nullptr;
    }
    // Known only once the QML module has registered the type; looked up until then.
    static QQmlAttachedPropertiesFunc attachedFunction = nullptr;
    if (!attachedFunction) {
        attachedFunction = qmlAttachedPropertiesFunction(nullptr, &PlatformTheme::staticMetaObject);
        if (!attachedFunction) {
            return nullptr;
        }
    }
    return qobject_cast<PlatformTheme *>(qmlAttachedPropertiesObject(const_cast<QObject *>(object), attachedFunction, false));
}

PlatformTheme *PlatformTheme::qmlAttachedProperties(QObject *object)
{
    if (LumoranaPluginFactory *factory = LumoranaPluginFactory::findPlugin()) {
        if (PlatformTheme *theme = factory->createThemeObject(object)) {
            return theme;
        }
    }
    return new BasicTheme(object);
}

bool PlatformTheme::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == DataChangedEvent::type) {
        auto changed = static_cast<DataChangedEvent *>(event);
        if (changed->sender != this) {
            return false;
        }
        if (changed->oldValue) {
            changed->oldValue->removeWatcher(this);
        }
        if (const std::shared_ptr<PlatformThemeData> data = changed->newValue) {
            data->addWatcher(this);
            // Scheduled first, so that only signals follow the state.
            d->scheduleColorsChanged();
            Q_EMIT colorSetChanged(ColorSet(data->colorSet));
            Q_EMIT colorGroupChanged(ColorGroup(data->colorGroup));
            Q_EMIT defaultFontChanged(data->defaultFont);
            Q_EMIT smallFontChanged(data->smallFont);
        }
        return true;
    }
    if (type == ColorSetChangedEvent::type) {
        if (d->data) {
            Q_EMIT colorSetChanged(ColorSet(d->data->colorSet));
        }
        return true;
    }
    if (type == ColorGroupChangedEvent::type) {
        if (d->data) {
            Q_EMIT colorGroupChanged(ColorGroup(d->data->colorGroup));
        }
        return true;
    }
    if (type == ColorChangedEvent::type) {
        d->scheduleColorsChanged();
        return true;
    }
    if (type == FontChangedEvent::type) {
        if (const std::shared_ptr<PlatformThemeData> data = d->data) {
            Q_EMIT defaultFontChanged(data->defaultFont);
            Q_EMIT smallFontChanged(data->smallFont);
        }
        return true;
    }
    return QObject::event(event);
}
}
