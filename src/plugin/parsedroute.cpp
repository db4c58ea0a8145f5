#include "parsedroute.h"

#include <QMap>
#include <QRandomGenerator>

quint32 routeDataId(const QVariant &data)
{
    // Grows with every distinct value ever routed; values are few and small in practice.
    static QMap<quint32, QVariant> identities;
    for (auto it = identities.cbegin(); it != identities.cend(); ++it) {
        if (it.value() == data) {
            return it.key();
        }
    }
    quint32 id;
    do {
        id = QRandomGenerator::system()->generate();
    } while (identities.contains(id));
    identities.insert(id, data);
    return id;
}

ParsedRoute::ParsedRoute(const QString &name, const QVariant &data, const QVariantMap &properties)
    : name(name)
    , data(data)
    , properties(properties)
{
}

ParsedRoute::~ParsedRoute()
{
    if (m_item) {
        m_item->deleteLater();
    }
}

QQuickItem *ParsedRoute::item() const
{
    return m_item;
}

void ParsedRoute::setItem(QQuickItem *item)
{
    if (item == m_item) {
        return;
    }
    if (m_item) {
        disconnect(m_item, &QObject::destroyed, this, &ParsedRoute::itemDestroyed);
        m_item->deleteLater();
    }
    m_item = item;
    if (m_item) {
        connect(m_item, &QObject::destroyed, this, &ParsedRoute::itemDestroyed);
    }
}

ParsedRoute::Key ParsedRoute::key() const
{
    return qMakePair(name, routeDataId(data));
}

bool ParsedRoute::sameRoute(const ParsedRoute *other) const
{
    return other && name == other->name && data == other->data;
}
