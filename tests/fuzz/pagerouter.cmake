# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
lumorana_add_fuzz_target(pagerouter SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/pagerouter/fuzz_pagerouter.cpp
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/pagerouter/corpus LIBS LumoranaPluginCode LumoranaFuzzSupport)
