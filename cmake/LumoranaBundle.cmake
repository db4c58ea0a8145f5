# Writes <qrc> listing every file below <source_dir> under the module's resource root and sets
# <deps_var> to those files, for the commands that pack them.
function(_lumorana_bundle_qrc source_dir qrc deps_var)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS FOLLOW_SYMLINKS RELATIVE "${source_dir}" "${source_dir}/*")
    set(content "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/android_rcc_bundle/qml/org/zeq/lumorana.2\">\n")
    set(deps "")
    foreach(f IN LISTS files)
        string(APPEND content "  <file alias=\"${f}\">${source_dir}/${f}</file>\n")
        list(APPEND deps "${source_dir}/${f}")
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
