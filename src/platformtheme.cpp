#include "platformtheme.h"
#include "basictheme_p.h"
#include "loggingcategory_p.h"
#include "lumoranapluginfactory.h"
#include "platformthemedata.h"
#include "platformthemeevents.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Only Qt 6 has the palette object of Qt Quick items, and only as private API.
#include <QtQuick/private/qquickpalette_p.h>
#endif

#include <functional>
#include <vector>
#include <unordered_map>

namespace Lumorana
{
using namespace PlatformThemeEvents;
using ColorRole = PlatformThemeData::ColorRole;

class PlatformThemePrivate
{
public:
    enum Flag : quint16 {
        InheritFlag = 1 << 0,
        SupportsIconColoringFlag = 1 << 1,
        ColorsChangedPendingFlag = 1 << 2,
        RefreshPendingFlag = 1 << 3,
    };
    static constexpr int ColorSetShift = 4;
    static constexpr int ColorGroupShift = 8;
    static constexpr quint16 FieldMask = 0xF;

    explicit PlatformThemePrivate(PlatformTheme *theme)
        : q(theme)
    {
    }

    bool testFlag(Flag flag) const
    {
        return flags & flag;
    }
    void setFlag(Flag flag, bool on)
    {
        flags = on ? (flags | flag) : (flags & ~flag);
    }
    int field(int shift) const
    {
        return (flags >> shift) & FieldMask;
    }
    void setField(int shift, int value)
    {
        flags = quint16((flags & ~(FieldMask << shift)) | ((value & FieldMask) << shift));
    }

    bool ownsData() const
    {
        return data && data->owner == q;
    }

    QColor color(ColorRole role) const;
    void setStyleColor(ColorRole role, const QColor &color);
    void setCustomColor(ColorRole role, const QColor &color);

    void resolveData();
    void watchUnthemedAncestors(QObject *attachee);
    void refreshDescendants();
    void scheduleColorsChanged();
    void adoptData(const std::shared_ptr<PlatformThemeData> &oldData);

    PlatformTheme *const q;
    std::shared_ptr<PlatformThemeData> data;
    // Created on the first colour set from QML: most themes never get one.
    std::unique_ptr<std::unordered_map<int, QColor>> customColors;
    // Parent changes of the unthemed items between the attachee and the nearest themed ancestor:
    // moving such a container changes where this theme inherits from, and nothing else tells it.
    std::vector<QMetaObject::Connection> ancestorWatches;
    // Inherit, requested colour set Window, requested colour group Normal.
    quint16 flags = InheritFlag | (PlatformTheme::Window << ColorSetShift) | (PlatformTheme::Normal << ColorGroupShift);
};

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
    QPointer<PlatformTheme> guard(q);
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
    QMetaObject::invokeMethod(
        q,
        [this]() {
            // Cleared first, so that a colour changed by a handler below gets its own signals.
            setFlag(ColorsChangedPendingFlag, false);
            if (data) {
                Q_EMIT q->paletteChanged(q->palette());
            }
            Q_EMIT q->colorsChanged();
        },
        Qt::QueuedConnection);
}

void PlatformThemePrivate::resolveData()
{
    if (!testFlag(RefreshPendingFlag)) {
        setFlag(RefreshPendingFlag, true);
        QMetaObject::invokeMethod(
            q,
            [this]() {
                refreshDescendants();
            },
            Qt::QueuedConnection);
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
    QPointer<PlatformTheme> guard(q);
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
