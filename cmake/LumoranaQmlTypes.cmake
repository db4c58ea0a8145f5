# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Writes the type information of a QML module with qmlplugindump: the plugin's native types and
# every component file that the module registers and the style bundle holds.
# Script mode: cmake -DQMLPLUGINDUMP=... -DMODULE=... -DVERSION=... -DIMPORT_DIR=... -DOUTPUT=...
#   [-DPRELOAD=<sanitizer runtime>] [-DQT_MAJOR=6] -P LumoranaQmlTypes.cmake

cmake_minimum_required(VERSION 3.16)

# Nothing from the calling environment may change which style or import path is in effect.
set(run_env ${CMAKE_COMMAND} -E env --unset=QML2_IMPORT_PATH --unset=QML_IMPORT_PATH
    --unset=LUMORANA_FORCE_STYLE --unset=QT_QUICK_CONTROLS_STYLE --unset=XDG_CURRENT_DESKTOP
    QT_QPA_PLATFORM=offscreen)
if(PRELOAD)
    # An instrumented plugin in an uninstrumented tool; leaks of a short-lived dump do not matter.
    list(APPEND run_env "LD_PRELOAD=${PRELOAD}" "ASAN_OPTIONS=detect_leaks=0")
endif()

# In a folder without an application package, so the module uses its default style.
get_filename_component(work_dir "${OUTPUT}" DIRECTORY)
execute_process(COMMAND ${run_env} "${QMLPLUGINDUMP}" -nonrelocatable ${MODULE} ${VERSION} "${IMPORT_DIR}"
    WORKING_DIRECTORY "${work_dir}"
    OUTPUT_VARIABLE dump ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT dump MATCHES "Module {")
    message(FATAL_ERROR "qmlplugindump failed for ${MODULE} (${rc}):\n${errors}")
endif()

# The build folder in the header would differ between builds of the same sources.
string(REGEX REPLACE "// 'qmlplugindump [^\n]*'" "// 'qmlplugindump -nonrelocatable ${MODULE} ${VERSION}'" dump "${dump}")

# Qt 5's tools import a module's dependencies from its type information: ours are built on the
# Qt Quick Controls templates and controls, layouts and windows, whose types they must know to
# resolve members the components inherit (a Label's text, a Page's title).
if(NOT QT_MAJOR EQUAL 6)
    string(REPLACE "dependencies: [\"QtQuick 2.0\"]"
        "dependencies: [\"QtQuick 2.15\", \"QtQuick.Window 2.15\", \"QtQuick.Layouts 1.15\", \"QtQuick.Templates 2.15\", \"QtQuick.Controls 2.15\"]"
        dump "${dump}")
endif()

# Properties typed with a component file name carry the engine's internal name for that file;
# tools know the component by its exported name, and an unexported file only as an object.
string(REGEX MATCHALL "\"[A-Za-z0-9]+_QMLTYPE_[0-9]+\"" internal_names "${dump}")
list(REMOVE_DUPLICATES internal_names)
foreach(internal IN LISTS internal_names)
    string(REGEX REPLACE "^\"([A-Za-z0-9]+)_QMLTYPE_[0-9]+\"$" "\\1" file_name "${internal}")
    if(dump MATCHES "name: \"(${MODULE}/${file_name} [0-9.]+)\"")
        set(public_name "\"${CMAKE_MATCH_1}\"")
    else()
        set(public_name "\"QObject\"")
    endif()
    string(REPLACE "${internal}" "${public_name}" dump "${dump}")
endforeach()

# Qt 6's qmlplugindump still counts a type's revisions from 0, while Qt 6's tools take a revision
# for the version it stands for and drop a type whose revisions and exports disagree: each
# export's revision is written as its version (major << 8 | minor).
if(QT_MAJOR EQUAL 6)
    set(rest "${dump}")
    set(fixed "")
    while(TRUE)
        string(FIND "${rest}" "exports: [" at)
        if(at EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${rest}" 0 ${at} head)
        string(APPEND fixed "${head}")
        string(SUBSTRING "${rest}" ${at} -1 rest)
        string(FIND "${rest}" "]" close)
        math(EXPR end "${close} + 1")
        string(SUBSTRING "${rest}" 0 ${end} exports)
        string(APPEND fixed "${exports}")
        string(SUBSTRING "${rest}" ${end} -1 rest)
        string(REGEX MATCHALL " [0-9]+\\.[0-9]+\"" versions "${exports}")
        set(revisions "")
        foreach(version IN LISTS versions)
            string(REGEX REPLACE " ([0-9]+)\\.([0-9]+)\"" "\\1" major "${version}")
            string(REGEX REPLACE " ([0-9]+)\\.([0-9]+)\"" "\\2" minor "${version}")
            math(EXPR revision "(${major} << 8) | ${minor}")
            list(APPEND revisions ${revision})
        endforeach()
        list(JOIN revisions ", " revisions)
        string(FIND "${rest}" "exportMetaObjectRevisions: [" revisions_at)
        string(FIND "${rest}" "exports: [" next_at)
        if(revisions_at GREATER -1 AND (next_at EQUAL -1 OR revisions_at LESS next_at))
            string(SUBSTRING "${rest}" 0 ${revisions_at} head)
            string(APPEND fixed "${head}exportMetaObjectRevisions: [${revisions}]")
            string(SUBSTRING "${rest}" ${revisions_at} -1 rest)
            string(FIND "${rest}" "]" close)
            math(EXPR end "${close} + 1")
            string(SUBSTRING "${rest}" ${end} -1 rest)
        endif()
    endwhile()
    string(APPEND fixed "${rest}")
    set(dump "${fixed}")

    # Qt 6's tools drop a dumped component file ("incomplete composite type"): they expect those
    # from the qmldir, where ours are not, since the plugin registers them out of the style
    # bundle. Described as an ordinary type instead (the root's C++ type as its prototype, the
    # members the dump lists), they resolve like the native ones.
    string(REGEX REPLACE "\n *isComposite: true" "" dump "${dump}")

    # Qt 6's qmlplugindump names a component file's string members by their QML name, while
    # Qt 6's tools know the type only as QString and then reject every string assigned to them.
    string(REPLACE "type: \"string\"" "type: \"QString\"" dump "${dump}")

    # A type that is its own attached type (Theme, FormData...) is dumped without saying so,
    # which Qt 6's tools need to resolve e.g. "Theme.colorSet:". The sources tell which they are.
    get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
    file(GLOB_RECURSE headers "${source_dir}/src/*.h")
    foreach(header IN LISTS headers)
        file(READ "${header}" code)
        string(REGEX MATCHALL "\nclass [^;{]*{|static [A-Za-z0-9_]+ \\*qmlAttachedProperties" marks "${code}")
        set(class "")
        foreach(mark IN LISTS marks)
            if(mark MATCHES "^\nclass ([A-Z0-9_]+_EXPORT )?([A-Za-z0-9_]+)")
                set(class "${CMAKE_MATCH_2}")
            elseif(mark MATCHES "^static ([A-Za-z0-9_]+) " AND CMAKE_MATCH_1 STREQUAL class)
                # Named with or without its namespace.
                if(dump MATCHES "\n *name: \"(([A-Za-z0-9_]+::)?${class})\"")
                    set(full "${CMAKE_MATCH_1}")
                    string(REGEX REPLACE "(\n *name: \"${full}\"\n *prototype: \"[^\"]*\")"
                        "\\1\n        attachedType: \"${full}\"" dump "${dump}")
                endif()
            endif()
        endforeach()
    endforeach()
endif()

set(temporary "${OUTPUT}.new")
file(WRITE "${temporary}" "${dump}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${temporary}" "${OUTPUT}")
file(REMOVE "${temporary}")
