# The scene-graph part of the plugin: the distance-field materials, their shaders and the painted
# fallback. Where a whole class differs between Qt majors, the file carries the major in its name
# (name_qt5.cpp, name_qt6.cpp) and only the one for the Qt being built is compiled.
file(GLOB lumorana_scenegraph_sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
file(GLOB lumorana_scenegraph_resources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.qrc)
