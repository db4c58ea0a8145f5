# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Script mode (cmake -DSOURCE=<file.qml> -DOUTPUT=<file.qml> -P LumoranaBundle.cmake): writes the
# file for Qt 6 with the versions of Qt's own imports dropped. Qt 5 needs them; Qt 6 hides from a
# versioned import whatever its modules gained since, the items' palette among it.
if(CMAKE_SCRIPT_MODE_FILE AND SOURCE AND OUTPUT)
    file(READ "${SOURCE}" content)
    string(REGEX REPLACE "(^|\n)(import[ \t]+Qt[A-Za-z0-9.]*)[ \t]+[0-9]+\\.[0-9]+" "\\1\\2" content "${content}")
    file(WRITE "${OUTPUT}.new" "${content}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUTPUT}.new" "${OUTPUT}")
    file(REMOVE "${OUTPUT}.new")
    return()
endif()

# The Qt major the style bundles are packed for: the tree's, or the one Lumorana was built with.
if(NOT LUMORANA_QT_MAJOR)
    if(TARGET Qt6::Core)
        set(LUMORANA_QT_MAJOR 6)
    else()
        set(LUMORANA_QT_MAJOR 5)
    endif()
endif()
set(_lumorana_bundle_script "${CMAKE_CURRENT_LIST_FILE}")

# Writes <qrc> listing every file below <source_dir> under the module's resource root and sets
# <deps_var> to the files to pack. For Qt 6 the QML files are packed from copies written for it.
function(_lumorana_bundle_qrc source_dir qrc deps_var)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS FOLLOW_SYMLINKS RELATIVE "${source_dir}" "${source_dir}/*")
    set(content "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/android_rcc_bundle/qml/org/zeq/lumorana.2\">\n")
    set(deps "")
    get_filename_component(qrc_name "${qrc}" NAME_WE)
    set(qt6_dir "${CMAKE_CURRENT_BINARY_DIR}/${qrc_name}_qt6")
    foreach(f IN LISTS files)
        set(packed "${source_dir}/${f}")
        if(LUMORANA_QT_MAJOR EQUAL 6 AND f MATCHES "\\.qml$")
            set(packed "${qt6_dir}/${f}")
            add_custom_command(OUTPUT "${packed}"
                COMMAND ${CMAKE_COMMAND} "-DSOURCE=${source_dir}/${f}" "-DOUTPUT=${packed}" -P "${_lumorana_bundle_script}"
                DEPENDS "${source_dir}/${f}" "${_lumorana_bundle_script}")
        endif()
        string(APPEND content "  <file alias=\"${f}\">${packed}</file>\n")
        list(APPEND deps "${packed}")
    endforeach()
    string(APPEND content "</qresource>\n</RCC>\n")
    file(GENERATE OUTPUT "${qrc}" CONTENT "${content}")
    set(${deps_var} ${deps} PARENT_SCOPE)
endfunction()

# lumorana_add_style_bundle(<target> SOURCE_DIR <dir> OUTPUT <file.rcc>)
#
# Packs every file below SOURCE_DIR into a binary resource bundle whose tree is the one the module
# looks up (":/android_rcc_bundle/qml/org/zeq/lumorana.2/..."), as an application package ships it.
function(lumorana_add_style_bundle target)
    cmake_parse_arguments(ARG "" "SOURCE_DIR;OUTPUT" "" ${ARGN})
    set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc")
    _lumorana_bundle_qrc("${ARG_SOURCE_DIR}" "${qrc}" deps)
    add_custom_command(OUTPUT "${ARG_OUTPUT}"
        COMMAND Qt::rcc -binary -o "${ARG_OUTPUT}" "${qrc}"
        DEPENDS ${deps} "${qrc}"
        COMMENT "Packing style bundle ${target}")
    add_custom_target(${target} ALL DEPENDS "${ARG_OUTPUT}")
endfunction()

# lumorana_add_package_dir(<target> BUNDLE <file.rcc> DIR <dir> [DEPENDS ...])
#
# Lays out a folder like an application package: <dir>/assets:/android_rcc_bundle.rcc.
function(lumorana_add_package_dir target)
    cmake_parse_arguments(ARG "" "BUNDLE;DIR" "DEPENDS" ${ARGN})
    # Make cannot name a file with a colon as a rule target, so a stamp stands for the copy.
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${ARG_DIR}/assets:"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${ARG_BUNDLE}" "${ARG_DIR}/assets:/android_rcc_bundle.rcc"
        COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
        DEPENDS "${ARG_BUNDLE}" ${ARG_DEPENDS})
    add_custom_target(${target} ALL DEPENDS "${stamp}")
endfunction()

# lumorana_embed_style_bundle(<target> SOURCE_DIR <dir>)
#
# Compiles every file below SOURCE_DIR into <target> as the resource tree the module looks up
# (":/android_rcc_bundle/qml/org/zeq/lumorana.2/..."), so a desktop application gets the style's
# components without a package. A packaged application ships the same folder as
# "assets:/android_rcc_bundle.rcc" instead (lumorana_add_style_bundle).
function(lumorana_embed_style_bundle target)
    cmake_parse_arguments(ARG "" "SOURCE_DIR" "" ${ARGN})
    set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${target}_style_bundle.qrc")
    _lumorana_bundle_qrc("${ARG_SOURCE_DIR}" "${qrc}" deps)
    set(cpp "${CMAKE_CURRENT_BINARY_DIR}/${target}_style_bundle.cpp")
    # rcc copies the files' contents into the source, so an edited file must run it again.
    add_custom_command(OUTPUT "${cpp}"
        COMMAND Qt::rcc --name ${target}_style_bundle -o "${cpp}" "${qrc}"
        DEPENDS "${qrc}" ${deps}
        COMMENT "Embedding style bundle into ${target}")
    target_sources(${target} PRIVATE "${cpp}")
endfunction()
