# SPDX-FileCopyrightText: 2027 The Lumorana developers
# SPDX-License-Identifier: MIT
# Runs the README's qmlscene example exactly as the README shows it, from a folder holding only that
# file. Variables: README, QMLSCENE, WORK_DIR
file(READ "${README}" readme)
string(FIND "${readme}" "qmlscene my.qml" at)
if(at LESS 0)
    message(FATAL_ERROR "The README no longer shows the qmlscene recipe")
endif()
string(SUBSTRING "${readme}" ${at} -1 rest)
string(REGEX MATCH "```qml\n(.*)" block "${rest}")
string(FIND "${CMAKE_MATCH_1}" "```" end)
string(SUBSTRING "${CMAKE_MATCH_1}" 0 ${end} example)
file(REMOVE_RECURSE "${WORK_DIR}")
file(WRITE "${WORK_DIR}/my.qml" "${example}")
execute_process(COMMAND "${QMLSCENE}" --quit my.qml WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "qmlscene failed (${rc}) on:\n${example}")
endif()
