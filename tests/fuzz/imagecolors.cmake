# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
lumorana_add_fuzz_target(imagecolors SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/imagecolors/fuzz_imagecolors.cpp
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/imagecolors/corpus LIBS LumoranaPluginCode LumoranaFuzzSupport)
