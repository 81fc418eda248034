# Installs the build into a fresh prefix outside the source tree and checks
# the Octave toolbox folder there as a user meets it: Octave started in
# another folder, without LD_LIBRARY_PATH, so the plug-ins must find the
# ZORHYX6 installed beside them.
#
#   cmake -DBUILD=<build dir> -DOCTAVE=<octave-cli> -DNAMES=<plug-ins> -DOWN_HOST=<ON|OFF> -P installed_toolbox.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../octave_command.cmake)
hyx_scratch_install(root toolbox)
set(prefix ${root}/prefix)
if(OWN_HOST AND EXISTS ${prefix}/matlab)
    message(FATAL_ERROR "plug-ins for our own test host were installed as MATLAB plug-ins: ${prefix}/matlab")
endif()
file(GLOB library ${prefix}/octave/hyx/libZORHYX6.so*)
if(NOT library OR NOT EXISTS ${prefix}/octave/hyx/Contents.m)
    message(FATAL_ERROR "the toolbox folder ${prefix}/octave/hyx lacks ZORHYX6 or Contents.m")
endif()

execute_process(COMMAND ${HYX_OCTAVE_RUN} ${CMAKE_CURRENT_LIST_DIR}/check_toolbox.m ${prefix}/octave/hyx ${NAMES}
                WORKING_DIRECTORY ${root}/work
                RESULT_VARIABLE failed)
if(failed)
    file(REMOVE_RECURSE ${root})
    message(FATAL_ERROR "the installed toolbox failed its check")
endif()

# The demo, headless, as scripts/demo runs it: it must end and leave its figures.
execute_process(COMMAND ${HYX_NO_LOADER_PATH} --unset=DISPLAY ${OCTAVE} ${HYX_OCTAVE_FLAGS} --eval
                        "warning('off', 'Octave:gnuplot-graphics'); graphics_toolkit('gnuplot'); addpath('${prefix}/octave/hyx'); hyx_demo()"
                WORKING_DIRECTORY ${root}/work
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB figures ${root}/work/hyx_demo_*.png)
list(LENGTH figures count)
file(REMOVE_RECURSE ${root})
if(failed OR NOT count EQUAL 2)
    message(FATAL_ERROR "the demo failed or left ${count} figures, not 2:\n${output}")
endif()
