# Builds the Octave package, installs it with pkg into a package prefix of
# its own outside the source tree (-local: also as root, not in the list of
# the whole system), and checks it from a fresh Octave
# (check_package.m). Without LD_LIBRARY_PATH: the plug-ins must find the
# ZORHYX6 installed beside them.
#
#   cmake -DBUILD=<build dir> -DTARBALL=<tar.gz> -DOCTAVE=<octave-cli> -DNAMES=<plug-ins> -P octave_package.cmake

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target octave-package RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot build the target octave-package")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../octave_command.cmake)
hyx_scratch_folder(root package)

execute_process(COMMAND ${HYX_OCTAVE_RUN} --eval
                        "pkg prefix ${root}/share ${root}/arch; pkg local_list ${root}/packages; pkg install -local ${TARBALL}"
                WORKING_DIRECTORY ${root}/work RESULT_VARIABLE failed)
if(NOT failed)
    execute_process(COMMAND ${HYX_OCTAVE_RUN} ${CMAKE_CURRENT_LIST_DIR}/check_package.m ${root} ${NAMES}
                    WORKING_DIRECTORY ${root}/work RESULT_VARIABLE failed)
endif()
set(problem "")
if(failed)
    set(problem "the Octave package failed to install or its check")
endif()
hyx_scratch_done(${root} "${problem}")
