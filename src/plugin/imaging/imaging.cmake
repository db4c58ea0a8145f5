# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Icons and colour: the Icon item, the image reader behind icons and palettes, palette extraction
# and colour utilities.
set(lumorana_imaging_sources
    ${CMAKE_CURRENT_LIST_DIR}/colorutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/colorutils.h
    ${CMAKE_CURRENT_LIST_DIR}/icon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/icon.h
    ${CMAKE_CURRENT_LIST_DIR}/iconimagereader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/iconimagereader.h
    ${CMAKE_CURRENT_LIST_DIR}/imagecolors.cpp
    ${CMAKE_CURRENT_LIST_DIR}/imagecolors.h
)
