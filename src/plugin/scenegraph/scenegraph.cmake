# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# The scene-graph part of the plugin: the distance-field materials, their shaders and the painted
# fallback. Where a whole class differs between Qt majors, the file carries the major in its name
# (name_qt5.cpp, name_qt6.cpp) and only the one for the Qt being built is compiled.
set(lumorana_scenegraph_sources
    ${CMAKE_CURRENT_LIST_DIR}/imagetexturescache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/imagetexturescache.h
    ${CMAKE_CURRENT_LIST_DIR}/managedtexturenode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/managedtexturenode.h
    ${CMAKE_CURRENT_LIST_DIR}/paintedrectangleitem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/paintedrectangleitem.h
    ${CMAKE_CURRENT_LIST_DIR}/shadowedborderrectanglematerial.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shadowedborderrectanglematerial.h
    ${CMAKE_CURRENT_LIST_DIR}/shadowedbordertexturematerial.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shadowedbordertexturematerial.h
    ${CMAKE_CURRENT_LIST_DIR}/shadowedrectanglematerial.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shadowedrectanglematerial.h
    ${CMAKE_CURRENT_LIST_DIR}/shadowedrectanglenode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shadowedrectanglenode.h
    ${CMAKE_CURRENT_LIST_DIR}/shadowedrectanglepainter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shadowedrectanglepainter.h
    ${CMAKE_CURRENT_LIST_DIR}/shadowedrectanglesoftwarenode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shadowedrectanglesoftwarenode.h
    ${CMAKE_CURRENT_LIST_DIR}/shadowedtexturematerial.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shadowedtexturematerial.h
    ${CMAKE_CURRENT_LIST_DIR}/shadowedtexturenode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shadowedtexturenode.h
)
foreach(class
        shadowedborderrectangleshader
        shadowedbordertextureshader
        shadowedrectangleshader
        shadowedtexturebinder
        shadowedtextureshader
    )
    list(APPEND lumorana_scenegraph_sources
        ${CMAKE_CURRENT_LIST_DIR}/${class}_qt${LUMORANA_QT_MAJOR}.cpp ${CMAKE_CURRENT_LIST_DIR}/${class}_qt${LUMORANA_QT_MAJOR}.h)
endforeach()

if(NOT LUMORANA_QT_MAJOR EQUAL 6)
    # Qt 5 assembles the OpenGL programs at run time from the sources in shaders/.
    set(lumorana_scenegraph_resources ${CMAKE_CURRENT_LIST_DIR}/shadowedshaders_qt5.qrc)
    return()
endif()

# Qt 6 takes baked programs, made from the same sources as the OpenGL ones: the Qt 6 header (its
# uniform block), then for fragment programs the distance-field library, then the program, joined
# here and baked with qsb for every shading language the scene graph may run.
set(lumorana_shader_dir ${CMAKE_CURRENT_LIST_DIR}/shaders)
set(lumorana_baked_dir ${CMAKE_CURRENT_BINARY_DIR}/scenegraph-shaders)
set(lumorana_qsb_targets --glsl "100 es,120,150" --hlsl 50 --msl 12)
set(lumorana_baked_files "")

function(_lumorana_bake_shader name)
    cmake_parse_arguments(ARG "BATCHABLE" "" "PARTS" ${ARGN})
    set(source "")
    foreach(part IN LISTS ARG_PARTS)
        file(READ ${lumorana_shader_dir}/${part} text)
        string(APPEND source "${text}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lumorana_shader_dir}/${part})
    endforeach()
    # Rewritten only when it changes, so that an unrelated configure bakes nothing again.
    file(CONFIGURE OUTPUT ${lumorana_baked_dir}/${name} CONTENT "${source}" @ONLY)
    set(extra "")
    if(ARG_BATCHABLE)
        # The scene graph merges batches of these quads, which needs the rewritten vertex program.
        set(extra -b)
    endif()
    add_custom_command(OUTPUT ${lumorana_baked_dir}/${name}.qsb
        COMMAND Qt6::qsb ${extra} ${lumorana_qsb_targets} -o ${lumorana_baked_dir}/${name}.qsb ${lumorana_baked_dir}/${name}
        DEPENDS ${lumorana_baked_dir}/${name} Qt6::qsb
        COMMENT "Baking the shader ${name}"
        VERBATIM)
    set(lumorana_baked_files ${lumorana_baked_files} ${name}.qsb PARENT_SCOPE)
endfunction()

_lumorana_bake_shader(shadowedrectangle.vert BATCHABLE PARTS qt6/header.glsl shadowedrectangle.vert)
foreach(program shadowedrectangle shadowedborderrectangle shadowedtexture shadowedbordertexture)
    _lumorana_bake_shader(${program}.frag PARTS qt6/header.glsl sdf.glsl ${program}.frag)
    _lumorana_bake_shader(${program}_lowpower.frag PARTS qt6/header.glsl sdf_lowpower.glsl sdf.glsl ${program}_lowpower.frag)
endforeach()

set(lumorana_baked_qrc "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/org/zeq/lumorana/shaders\">\n")
foreach(file IN LISTS lumorana_baked_files)
    string(APPEND lumorana_baked_qrc "    <file>${file}</file>\n")
endforeach()
string(APPEND lumorana_baked_qrc "</qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${lumorana_baked_dir}/shadowedshaders_qt6.qrc CONTENT "${lumorana_baked_qrc}" @ONLY)
# Packed explicitly rather than by AUTORCC, so that packing waits for the baked files.
qt6_add_resources(lumorana_scenegraph_resources ${lumorana_baked_dir}/shadowedshaders_qt6.qrc)
