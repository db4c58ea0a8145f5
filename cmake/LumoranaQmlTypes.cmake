# Writes the type information of a QML module with qmlplugindump: the plugin's native types and
# every component file that the module registers and the style bundle holds.
# Script mode: cmake -DQMLPLUGINDUMP=... -DMODULE=... -DVERSION=... -DIMPORT_DIR=... -DOUTPUT=...
#   [-DPRELOAD=<sanitizer runtime>] -P LumoranaQmlTypes.cmake

# Nothing from the calling environment may change which style or import path is in effect.
set(run_env ${CMAKE_COMMAND} -E env --unset=QML2_IMPORT_PATH --unset=QML_IMPORT_PATH
    --unset=LUMORANA_FORCE_STYLE --unset=QT_QUICK_CONTROLS_STYLE --unset=XDG_CURRENT_DESKTOP
    QT_QPA_PLATFORM=offscreen)
if(PRELOAD)
    # An instrumented plugin in an uninstrumented tool; leaks of a short-lived dump do not matter.
    list(APPEND run_env "LD_PRELOAD=${PRELOAD}" "ASAN_OPTIONS=detect_leaks=0")
endif()

# In a folder without an application package, so the module uses its default style.
get_filename_component(work_dir "${OUTPUT}" DIRECTORY)
execute_process(COMMAND ${run_env} "${QMLPLUGINDUMP}" -nonrelocatable ${MODULE} ${VERSION} "${IMPORT_DIR}"
    WORKING_DIRECTORY "${work_dir}"
    OUTPUT_VARIABLE dump ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT dump MATCHES "Module {")
    message(FATAL_ERROR "qmlplugindump failed for ${MODULE} (${rc}):\n${errors}")
endif()

# The build folder in the header would differ between builds of the same sources.
string(REGEX REPLACE "// 'qmlplugindump [^\n]*'" "// 'qmlplugindump -nonrelocatable ${MODULE} ${VERSION}'" dump "${dump}")

# Properties typed with a component file name carry the engine's internal name for that file;
# tools know the component by its exported name, and an unexported file only as an object.
string(REGEX MATCHALL "\"[A-Za-z0-9]+_QMLTYPE_[0-9]+\"" internal_names "${dump}")
list(REMOVE_DUPLICATES internal_names)
foreach(internal IN LISTS internal_names)
    string(REGEX REPLACE "^\"([A-Za-z0-9]+)_QMLTYPE_[0-9]+\"$" "\\1" file_name "${internal}")
    if(dump MATCHES "name: \"(${MODULE}/${file_name} [0-9.]+)\"")
        set(public_name "\"${CMAKE_MATCH_1}\"")
    else()
        set(public_name "\"QObject\"")
    endif()
    string(REPLACE "${internal}" "${public_name}" dump "${dump}")
endforeach()

set(temporary "${OUTPUT}.new")
file(WRITE "${temporary}" "${dump}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${temporary}" "${OUTPUT}")
file(REMOVE "${temporary}")
