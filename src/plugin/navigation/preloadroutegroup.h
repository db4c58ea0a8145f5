// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef PRELOADROUTEGROUP_H
#define PRELOADROUTEGROUP_H

#include <QJSValue>
#include <QObject>

class PageRouterAttached;

// PageRouter.preload: creates the page of a route ahead of time while `when` holds.
class PreloadRouteGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QJSValue route READ route WRITE setRoute NOTIFY changed FINAL)
    Q_PROPERTY(bool when READ when WRITE setWhen NOTIFY changed FINAL)

public:
    explicit PreloadRouteGroup(PageRouterAttached *parent);
    ~PreloadRouteGroup() override;

    QJSValue route() const;
    void setRoute(const QJSValue &route);

    bool when() const;
    void setWhen(bool when);

    void handleChange();
    // Applies what was asked for before the attached object knew its router.
    void routerFound();

Q_SIGNALS:
    void changed();

private:
    QJSValue m_route;
    bool m_when = false;
    PageRouterAttached *m_parent;
    bool m_reportPending = false;
};

#endif
