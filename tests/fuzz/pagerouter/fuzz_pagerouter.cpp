// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Route values for the page router from outside JSON (parsed by the script engine's JSON.parse,
// never evaluated): a string, an object with "route" and "data", or a list of these. The router
// parses them, compares them and runs the navigation calls that need no page stack.
#include "fuzzsupport.h"
#include "pagerouter.h"

#include <QQmlEngine>

namespace
{
void checkParsed(const QJSValue &value, const QList<ParsedRoute *> &routes)
{
    if (!value.isArray()) {
        FUZZ_CHECK(routes.size() == 1);
    } else {
        FUZZ_CHECK(routes.size() <= value.property(QStringLiteral("length")).toInt());
    }
    for (const ParsedRoute *route : routes) {
        // The name and the data are never extra properties as well.
        FUZZ_CHECK(!route->properties.contains(QStringLiteral("route")));
        FUZZ_CHECK(!route->properties.contains(QStringLiteral("data")));
        FUZZ_CHECK(route->sameRoute(route));
        FUZZ_CHECK(!route->sameRoute(nullptr));
        FUZZ_CHECK(!route->item());
    }
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // An engine of its own for every input: the script heap is gone with it, so what is left
    // after an input is what the router kept.
    QQmlEngine engine;
    QQmlEngine *e = &engine;
    const QString json = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    QJSValue parse = e->globalObject().property(QStringLiteral("JSON")).property(QStringLiteral("parse"));
    QJSValue value = parse.call({json});
    if (value.isError()) {
        value = QJSValue(json);
    }

    PageRouter router;
    QQmlEngine::setContextForObject(&router, e->rootContext());

    const QList<ParsedRoute *> routes = router.parseRoutes(value);
    checkParsed(value, routes);
    // Parsing is a function of the value: a second pass gives the same routes.
    const QList<ParsedRoute *> again = router.parseRoutes(value);
    FUZZ_CHECK(again.size() == routes.size());
    for (int i = 0; i < routes.size(); ++i) {
        FUZZ_CHECK(routes.at(i)->sameRoute(again.at(i)));
        FUZZ_CHECK(routes.at(i)->properties == again.at(i)->properties);
    }
    const bool parsedNothing = routes.isEmpty();
    qDeleteAll(routes);
    qDeleteAll(again);

    ParsedRoute *single = router.parseRoute(value);
    FUZZ_CHECK(single);
    delete single;

    // No route is defined and there is no stack: nothing becomes current, whatever was asked.
    FUZZ_CHECK(router.routeActive(value) == parsedNothing);
    router.pushRoute(value);
    router.navigateToRoute(value);
    router.bringToView(value);
    router.popRoute();
    const QJSValue current = router.currentRoutes();
    FUZZ_CHECK(current.isArray());
    FUZZ_CHECK(current.property(QStringLiteral("length")).toInt() == 0);
    FUZZ_CHECK(!router.routeActive(QJSValue(QStringLiteral("anything"))));
    return 0;
}
