// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "qmlcomponentspool.h"
#include "loggingcategory.h"

#include <units.h>

#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>

namespace
{
// The separators every column view of an engine draws. The leading one hides itself while its
// column's left edge is at or before the view's left edge.
const char separatorDocument[] = R"(import QtQuick 2.7
import org.zeq.lumorana 2.7 as Lumorana

QtObject {
    readonly property Component leadingSeparator: Component {
        Lumorana.Separator {
            // Handed on from column to column, it always stands in the one it belongs to.
            readonly property Item column: parent
            // The view puts the line along its column's leading edge (the right one when
            // mirrored) and shows it only while that edge is inside the view, which hides the
            // very first separator. It does so itself: it hands the line on to another column as
            // columns scroll in and out of sight, and anchors and a visibility binding would be
            // worked out again on every hand-over and every move.
            readonly property bool mirrored: LayoutMirroring.enabled
            Lumorana.Theme.colorSet: Lumorana.Theme.Window
            Lumorana.Theme.inherit: false
        }
    }

    readonly property Component trailingSeparator: Component {
        Lumorana.Separator {
            property Item column
            anchors {
                top: column ? column.top : undefined
                right: column ? column.right : undefined
                bottom: column ? column.bottom : undefined
            }
            Lumorana.Theme.colorSet: Lumorana.Theme.Window
            Lumorana.Theme.inherit: false
        }
    }
}
)";

using PoolMap = QHash<QQmlEngine *, QmlComponentsPool *>;
Q_GLOBAL_STATIC(PoolMap, s_pools)

void dropPool(QQmlEngine *engine)
{
    if (!s_pools.isDestroyed()) {
        s_pools->remove(engine);
    }
}
}

QmlComponentsPool::QmlComponentsPool(QQmlEngine *engine)
    : QObject(engine)
{
    auto component = new QQmlComponent(engine, this);
    component->setData(QByteArray(separatorDocument), QUrl(QStringLiteral("columnview")));
    m_instance = component->isReady() ? component->create(engine->rootContext()) : nullptr;
    if (m_instance) {
        m_instance->setParent(this);
        m_leadingSeparator = m_instance->property("leadingSeparator").value<QQmlComponent *>();
        m_trailingSeparator = m_instance->property("trailingSeparator").value<QQmlComponent *>();
    } else {
        qCWarning(LumoranaLog) << "Could not create the column separators:" << component->errorString();
    }

    const int unitsId = qmlTypeId("org.zeq.lumorana", 2, 0, "Units");
    if (unitsId >= 0) {
        m_units = engine->singletonInstance<Lumorana::Units *>(unitsId);
    }
    if (m_units) {
        connect(m_units, &Lumorana::Units::gridUnitChanged, this, &QmlComponentsPool::gridUnitChanged);
        connect(m_units, &Lumorana::Units::longDurationChanged, this, &QmlComponentsPool::longDurationChanged);
    }
}

QmlComponentsPool::~QmlComponentsPool() = default;

QmlComponentsPool *QmlComponentsPool::separatorPool(QQmlEngine *engine)
{
    if (!engine) {
        return nullptr;
    }
    if (QmlComponentsPool *pool = s_pools->value(engine)) {
        return pool;
    }
    auto pool = new QmlComponentsPool(engine);
    connect(engine, &QObject::destroyed, [engine]() {
        dropPool(engine);
    });
    connect(pool, &QObject::destroyed, [engine]() {
        dropPool(engine);
    });
    s_pools->insert(engine, pool);
    return pool;
}

QQmlComponent *QmlComponentsPool::leadingSeparator() const
{
    return m_leadingSeparator;
}

QQmlComponent *QmlComponentsPool::trailingSeparator() const
{
    return m_trailingSeparator;
}

Lumorana::Units *QmlComponentsPool::units() const
{
    return m_units;
}
