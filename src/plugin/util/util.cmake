# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Utilities: settings, translations and language changes, the copy helper, name utilities,
# avatar groups, enums and the plugin's logging category.
set(lumorana_util_sources
    ${CMAKE_CURRENT_LIST_DIR}/avatargroup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/avatargroup.h
    ${CMAKE_CURRENT_LIST_DIR}/copyhelperprivate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/copyhelperprivate.h
    ${CMAKE_CURRENT_LIST_DIR}/enums.cpp
    ${CMAKE_CURRENT_LIST_DIR}/enums.h
    ${CMAKE_CURRENT_LIST_DIR}/languagechangeeventfilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/languagechangeeventfilter.h
    ${CMAKE_CURRENT_LIST_DIR}/loggingcategory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loggingcategory.h
    ${CMAKE_CURRENT_LIST_DIR}/nameutils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nameutils.h
    ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings.h
    ${CMAKE_CURRENT_LIST_DIR}/translationloader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/translationloader.h
    ${CMAKE_CURRENT_LIST_DIR}/urlopenerprivate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/urlopenerprivate.h
)
