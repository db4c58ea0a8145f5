# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
lumorana_add_fuzz_target(columnview SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/columnview/fuzz_columnview.cpp
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/columnview/corpus LIBS LumoranaPluginCode LumoranaFuzzSupport)
