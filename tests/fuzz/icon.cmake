# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
lumorana_add_fuzz_target(icon SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/icon/fuzz_icon.cpp
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/icon/corpus LIBS LumoranaPluginCode LumoranaFuzzSupport)
