# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
lumorana_add_fuzz_target(mnemonic SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/mnemonic/fuzz_mnemonic.cpp
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/mnemonic/corpus LIBS LumoranaPluginCode LumoranaFuzzSupport)
