# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Navigation: the column view and its attached type, the page router, its routes, preloading and
# caches, and the page pool.
set(lumorana_navigation_sources
    ${CMAKE_CURRENT_LIST_DIR}/columnrecord_p.h
    ${CMAKE_CURRENT_LIST_DIR}/columnview.cpp
    ${CMAKE_CURRENT_LIST_DIR}/columnview.h
    ${CMAKE_CURRENT_LIST_DIR}/columnview_p.cpp
    ${CMAKE_CURRENT_LIST_DIR}/columnview_p.h
    ${CMAKE_CURRENT_LIST_DIR}/columnviewdrag_p.cpp
    ${CMAKE_CURRENT_LIST_DIR}/columnviewlayout_p.cpp
    ${CMAKE_CURRENT_LIST_DIR}/columnviewseparators_p.cpp
    ${CMAKE_CURRENT_LIST_DIR}/columnviewslide_p.cpp
    ${CMAKE_CURRENT_LIST_DIR}/columnviewattached.cpp
    ${CMAKE_CURRENT_LIST_DIR}/columnviewattached.h
    ${CMAKE_CURRENT_LIST_DIR}/contentitem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/contentitem_p.h
    ${CMAKE_CURRENT_LIST_DIR}/lrucache.h
    ${CMAKE_CURRENT_LIST_DIR}/pagepool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pagepool.h
    ${CMAKE_CURRENT_LIST_DIR}/pageroute.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pageroute.h
    ${CMAKE_CURRENT_LIST_DIR}/pagerouter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pagerouter.h
    ${CMAKE_CURRENT_LIST_DIR}/pagerouterattached.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pagerouterattached.h
    ${CMAKE_CURRENT_LIST_DIR}/parsedroute.cpp
    ${CMAKE_CURRENT_LIST_DIR}/parsedroute.h
    ${CMAKE_CURRENT_LIST_DIR}/preloadroutegroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/preloadroutegroup.h
    ${CMAKE_CURRENT_LIST_DIR}/qmlcomponentspool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/qmlcomponentspool.h
)
