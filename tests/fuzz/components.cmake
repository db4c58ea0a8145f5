# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Every component of the module, given hostile property values while shown, opened and destroyed.
# It loads the module from the build's QML folder, so it waits for the plugin and its style.
lumorana_add_fuzz_target(components SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/components/fuzz_components.cpp
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/components/corpus LIBS Qt::Qml Qt::Quick LumoranaFuzzSupport)
target_compile_definitions(fuzz_components PRIVATE LUMORANA_QML_IMPORT_DIR="${LUMORANA_QML_BUILD_DIR}")
add_dependencies(fuzz_components LumoranaPlugin LumoranaQmlTypes)
# The seeds, one per type (named after it): open it, set its properties one after the other to each
# kind of value in turn with the event loop run between, make it again with its parent going first,
# set more, open, close, and make it again with the parent going last.
# Seeds named after a type and a fault (checkablelistitem-huge-icon-size) are inputs that once
# failed, kept so that the fault stays mended.
