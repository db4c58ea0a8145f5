# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Input: the wheel handler, mnemonics, input method hints, spell checking and scene positions.
set(lumorana_input_sources
    ${CMAKE_CURRENT_LIST_DIR}/inputmethod.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inputmethod.h
    ${CMAKE_CURRENT_LIST_DIR}/mnemonicattached.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mnemonicattached.h
    ${CMAKE_CURRENT_LIST_DIR}/scenepositionattached.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scenepositionattached.h
    ${CMAKE_CURRENT_LIST_DIR}/spellcheckingattached.cpp
    ${CMAKE_CURRENT_LIST_DIR}/spellcheckingattached.h
    ${CMAKE_CURRENT_LIST_DIR}/wheelhandler.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wheelhandler.h
)
