# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
lumorana_add_fuzz_target(nameutils SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/nameutils/fuzz_nameutils.cpp
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/nameutils/corpus LIBS LumoranaPluginCode LumoranaFuzzSupport)
