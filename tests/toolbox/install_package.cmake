# The fixture of the tests of the Octave package: builds the package and
# installs it with pkg into a package prefix of its own in a scratch folder
# outside the source tree (-local: also as root, not in the list of the whole
# system), beside the empty folder <root>/work to run the test in. With
# LIBRARY, against that ZORHYX6, copied into a folder whose name holds a
# blank and a non-ASCII letter, as ZORHYX6_LIBRARY names it to pkg install.
#
#   cmake -DBUILD=<build dir> -DTARBALL=<tar.gz> -DOCTAVE=<octave-cli> -DROOT=<scratch folder>
#         [-DLIBRARY=<a ZORHYX6>] -P install_package.cmake

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target octave-package COMMAND_ERROR_IS_FATAL ANY)
include(${CMAKE_CURRENT_LIST_DIR}/../octave_command.cmake)
hyx_scratch_folder(${ROOT} work)
set(library "")
if(LIBRARY)
    # From a folder whose name holds a blank and a non-ASCII letter, which
    # the package must take as it is.
    set(folder "${ROOT}/my libs é")
    file(COPY ${LIBRARY} DESTINATION "${folder}")
    cmake_path(GET LIBRARY FILENAME name)
    set(library ${CMAKE_COMMAND} -E env "ZORHYX6_LIBRARY=${folder}/${name}")
endif()
execute_process(COMMAND ${library} ${HYX_OCTAVE_RUN} --eval
                        "pkg prefix ${ROOT}/share ${ROOT}/arch; pkg local_list ${ROOT}/packages; pkg install -local ${TARBALL}"
                WORKING_DIRECTORY ${ROOT}/work COMMAND_ERROR_IS_FATAL ANY)
