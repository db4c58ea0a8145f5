# Installs the build into a fresh prefix, builds the consumer against it with find_package and runs
# it with a clean environment: only the display (and a sanitizer runtime, if the build has one).
# Variables: BUILD_DIR, SOURCE_DIR, WORK_DIR, LAUNCHER (compiler launcher), PRELOAD (sanitizer runtime)
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("${out}")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGN}")
    endif()
    set(last_output "${out}" PARENT_SCOPE)
endfunction()

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}")
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}")
run(${CMAKE_COMMAND} --build "${WORK_DIR}/build" -j4)

set(clean_env env -i "DISPLAY=$ENV{DISPLAY}" "XAUTHORITY=$ENV{XAUTHORITY}" "HOME=${WORK_DIR}")
if(PRELOAD)
    # The sanitizer build's runtime and its options (suppressions) belong to the build, not the app.
    list(APPEND clean_env "LD_PRELOAD=${PRELOAD}")
    foreach(var ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS)
        if(DEFINED ENV{${var}})
            list(APPEND clean_env "${var}=$ENV{${var}}")
        endif()
    endforeach()
endif()
# From an empty folder: no package, so the installed default style serves the components.
file(MAKE_DIRECTORY "${WORK_DIR}/run")
foreach(app consumer consumer_embedded)
    execute_process(COMMAND ${clean_env} "${WORK_DIR}/build/${app}" WORKING_DIRECTORY "${WORK_DIR}/run"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message("${app}: ${out}")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${app} did not show the style's heading (${rc})")
    endif()
endforeach()
if(NOT EXISTS "${WORK_DIR}/build/android_rcc_bundle.rcc")
    message(FATAL_ERROR "lumorana_add_style_bundle packed nothing")
endif()

# Non-CMake builds: the pkg-config file gives what a compiler needs.
set(ENV{PKG_CONFIG_PATH} "")
file(GLOB_RECURSE pc "${prefix}/*/lumorana.pc")
get_filename_component(pcdir "${pc}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${pcdir}")
run(pkg-config --cflags --libs lumorana)
string(STRIP "${last_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
file(WRITE "${WORK_DIR}/pc.cpp" "#include <Lumorana/units.h>\nint main() { Lumorana::Units units; return units.gridUnit() > 0 ? 0 : 1; }\n")
run(${LAUNCHER} c++ -std=c++17 -fPIC "${WORK_DIR}/pc.cpp" -o "${WORK_DIR}/pc" ${flags})
