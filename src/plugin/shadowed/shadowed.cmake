# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Shadowed shapes: the rectangle and texture items and their border, corner and shadow groups
# (their nodes are in scenegraph/).
set(lumorana_shadowed_sources
    ${CMAKE_CURRENT_LIST_DIR}/bordergroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bordergroup.h
    ${CMAKE_CURRENT_LIST_DIR}/cornersgroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cornersgroup.h
    ${CMAKE_CURRENT_LIST_DIR}/shadowedrectangle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shadowedrectangle.h
    ${CMAKE_CURRENT_LIST_DIR}/shadowedtexture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shadowedtexture.h
    ${CMAKE_CURRENT_LIST_DIR}/shadowgroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shadowgroup.h
)
