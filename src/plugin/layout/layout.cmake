# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Layout helpers: the toolbar layout and its delegates, form layout data, size groups and the
# delegate recycler.
set(lumorana_layout_sources
    ${CMAKE_CURRENT_LIST_DIR}/delegaterecycler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/delegaterecycler.h
    ${CMAKE_CURRENT_LIST_DIR}/formlayoutattached.cpp
    ${CMAKE_CURRENT_LIST_DIR}/formlayoutattached.h
    ${CMAKE_CURRENT_LIST_DIR}/sizegroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sizegroup.h
    ${CMAKE_CURRENT_LIST_DIR}/toolbarlayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toolbarlayout.h
    ${CMAKE_CURRENT_LIST_DIR}/toolbarlayoutdelegate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/toolbarlayoutdelegate.h
)
