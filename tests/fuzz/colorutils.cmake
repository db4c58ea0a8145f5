# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
lumorana_add_fuzz_target(colorutils SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/colorutils/fuzz_colorutils.cpp
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/colorutils/corpus LIBS LumoranaPluginCode LumoranaFuzzSupport)
