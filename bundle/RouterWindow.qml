// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype RouterWindow
    \ingroup lumorana-application
    \inqmlmodule org.zeq.lumorana
    \inherits ApplicationWindow
    \since 2.12
    \brief An ApplicationWindow whose pages come from named routes.

    The window's PageRow is driven by a PageRouter: declare the \c routes (PageRoute objects,
    a name and a page component each) and the \c initialRoute, then navigate with
    \c {router.pushRoute()}, \c {router.navigateToRoute()} and \c {router.popRoute()}.

    \snippet RouterWindow.qml 0

    \shots RouterWindow

    \sa ApplicationWindow, ApplicationItem, AbstractApplicationWindow, AbstractApplicationItem,
        Settings, {Applications and windows}
*/
Lumo.ApplicationWindow {
    id: root

    /*!
        \qmlproperty PageRouter RouterWindow::router
        The PageRouter that fills the page stack.
    */
    readonly property alias router: pageRouter

    /*!
        \qmlproperty var RouterWindow::initialRoute
        The route the window starts with: a name, or an object with a \c route name and data.
    */
    property alias initialRoute: pageRouter.initialRoute

    /*!
        \qmlproperty list<PageRoute> RouterWindow::routes
        The routes the router knows.
    */
    property alias routes: pageRouter.routes

    Lumo.PageRouter {
        id: pageRouter
        pageStack: root.pageStack.columnView
    }
}
