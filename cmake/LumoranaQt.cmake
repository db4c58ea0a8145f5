# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Chooses the Qt major the tree is built against and finds it. Everything after this uses the
# versionless Qt:: targets and the variables set here, so that the two builds differ only here.
#   LUMORANA_QT_MAJOR        5 or 6 (cache; when unset Qt 5.15 wins if installed, the reference build)
#   LUMORANA_QT              the package name, Qt5 or Qt6, for further find_package calls
#   LUMORANA_QT_MIN_VERSION  the oldest release of that major the tree supports
#   LUMORANA_QT_BIN_DIR      where that major's tools live (qmlplugindump, lrelease, qmllint...)
#   LUMORANA_QMAKE           that major's qmake, for -query

set(LUMORANA_QT_MAJOR "" CACHE STRING "Qt major version to build against (5 or 6; empty: Qt 5 when installed)")
if(NOT LUMORANA_QT_MAJOR)
    find_package(Qt5 5.15 QUIET COMPONENTS Core)
    if(Qt5_FOUND)
        set(detected 5)
    else()
        set(detected 6)
    endif()
    # Kept, so that a later configure of the same folder cannot switch majors behind its back.
    set(LUMORANA_QT_MAJOR ${detected} CACHE STRING "Qt major version to build against (5 or 6)" FORCE)
endif()
if(NOT LUMORANA_QT_MAJOR MATCHES "^[56]$")
    message(FATAL_ERROR "LUMORANA_QT_MAJOR must be 5 or 6, not '${LUMORANA_QT_MAJOR}'")
endif()

set(LUMORANA_QT Qt${LUMORANA_QT_MAJOR})
if(LUMORANA_QT_MAJOR EQUAL 6)
    set(LUMORANA_QT_MIN_VERSION 6.4)
    # Qt 6 compiles the scene graph's shaders at build time.
    set(extra_components ShaderTools)
else()
    set(LUMORANA_QT_MIN_VERSION 5.15)
    set(extra_components "")
endif()
find_package(${LUMORANA_QT} ${LUMORANA_QT_MIN_VERSION} REQUIRED COMPONENTS
    Core Gui Network Qml QmlModels Quick QuickControls2 Concurrent ${extra_components})
message(STATUS "Building against Qt ${${LUMORANA_QT}_VERSION}")

# Imported tools carry their path under a per-configuration property on Qt 6.
function(_lumorana_tool_location out target)
    foreach(property IMPORTED_LOCATION IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_RELWITHDEBINFO
            IMPORTED_LOCATION_NONE IMPORTED_LOCATION_DEBUG)
        get_target_property(location ${target} ${property})
        if(location AND EXISTS "${location}")
            set(${out} "${location}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "No file for the Qt tool ${target}")
endfunction()

_lumorana_tool_location(LUMORANA_QMAKE ${LUMORANA_QT}::qmake)
execute_process(COMMAND "${LUMORANA_QMAKE}" -query QT_HOST_BINS
    OUTPUT_VARIABLE LUMORANA_QT_BIN_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT LUMORANA_QT_BIN_DIR)
    get_filename_component(LUMORANA_QT_BIN_DIR "${LUMORANA_QMAKE}" DIRECTORY)
endif()

# lumorana_find_qt_tool(<var> <name> [REQUIRED <hint>]): the tool of the Qt being built against,
# never the other major's of the same name on PATH.
function(lumorana_find_qt_tool var name)
    cmake_parse_arguments(ARG "" "REQUIRED" "" ${ARGN})
    find_program(${var} NAMES ${name}-qt${LUMORANA_QT_MAJOR} ${name}${LUMORANA_QT_MAJOR} ${name}
        HINTS "${LUMORANA_QT_BIN_DIR}" /usr/lib/qt${LUMORANA_QT_MAJOR}/bin NO_DEFAULT_PATH)
    if(NOT ${var} AND ARG_REQUIRED)
        message(FATAL_ERROR "${name} of Qt ${LUMORANA_QT_MAJOR} is needed: ${ARG_REQUIRED}")
    endif()
endfunction()
