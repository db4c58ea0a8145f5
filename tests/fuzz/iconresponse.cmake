# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
lumorana_add_fuzz_target(iconresponse SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/iconresponse/fuzz_iconresponse.cpp
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/iconresponse/corpus LIBS LumoranaPluginCode LumoranaFuzzSupport Qt::Quick Qt::Qml)
