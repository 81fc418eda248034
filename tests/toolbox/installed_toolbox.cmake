# Installs the build into a fresh prefix outside the source tree and checks
# the Octave toolbox folder there as a user meets it: Octave started in
# another folder, without LD_LIBRARY_PATH, so the plug-ins must find the
# ZORHYX6 installed beside them.
#
#   cmake -DBUILD=<build dir> -DOCTAVE=<octave-cli> -DNAMES=<plug-ins> -DOWN_HOST=<ON|OFF> -P installed_toolbox.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../octave_command.cmake)
hyx_scratch_install(root toolbox)
set(prefix ${root}/prefix)
# Each check runs only while the ones before it held; the folder goes either way.
set(problem "")
file(GLOB library ${prefix}/octave/hyx/libZORHYX6.so*)
if(OWN_HOST AND EXISTS ${prefix}/matlab)
    set(problem "plug-ins for our own test host were installed as MATLAB plug-ins: ${prefix}/matlab")
elseif(NOT library OR NOT EXISTS ${prefix}/octave/hyx/Contents.m)
    set(problem "the toolbox folder ${prefix}/octave/hyx lacks ZORHYX6 or Contents.m")
else()
    execute_process(COMMAND ${HYX_OCTAVE_RUN} ${CMAKE_CURRENT_LIST_DIR}/check_toolbox.m ${prefix}/octave/hyx ${NAMES}
                    WORKING_DIRECTORY ${root}/work
                    RESULT_VARIABLE failed)
    if(failed)
        set(problem "the installed toolbox failed its check")
    endif()
endif()

# The demo, headless with gnuplot, as scripts/demo runs it but with no
# display at all: it must end and leave its figures.
if(NOT problem)
    execute_process(COMMAND ${HYX_NO_LOADER_PATH} --unset=DISPLAY ${OCTAVE} ${HYX_OCTAVE_FLAGS} --eval
                            "warning('off', 'Octave:gnuplot-graphics'); graphics_toolkit('gnuplot'); addpath('${prefix}/octave/hyx'); hyx_demo()"
                    WORKING_DIRECTORY ${root}/work
                    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(GLOB figures ${root}/work/hyx_demo_*.png)
    list(LENGTH figures count)
    if(failed OR NOT count EQUAL 2)
        set(problem "the demo failed or left ${count} figures, not 2:\n${output}")
    endif()
endif()
hyx_scratch_done(${root} "${problem}")
