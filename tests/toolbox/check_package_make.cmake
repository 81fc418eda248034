# Checks how the Octave package's make takes the library the plug-ins link,
# in the package unpacked into a scratch folder, with no plug-in built: a
# real ZORHYX6 with a SONAME of its own is installed under that name too;
# a relative ZORHYX6_LIBRARY, one that names no file, and no
# ZORHYX6_LIBRARY for a package made for real libraries only, stop make
# with their message before it compiles anything.
#
#   cmake -DBUILD=<build dir> -DTARBALL=<tar.gz> -DMAKE=<make> -DCXX=<C++ compiler> -DFOLDER=<scratch folder>
#         -P check_package_make.cmake

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target octave-package COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xzf ${TARBALL} WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB src ${FOLDER}/hyx-*/src)

# A real library as far as make looks at it: a shared library whose SONAME
# is not its file name.
set(library ${FOLDER}/libZORHYX6.so.6.1)
file(WRITE ${FOLDER}/empty.cpp "")
execute_process(COMMAND ${CXX} -shared -fPIC -Wl,-soname,libZORHYX6.so.6 -o ${library} ${FOLDER}/empty.cpp
                COMMAND_ERROR_IS_FATAL ANY)

set(faults "")
# <make's argument>|<what make says as it stops>
set(refusals "ZORHYX6_LIBRARY=libZORHYX6.so|must be an absolute path"
             "ZORHYX6_LIBRARY=${FOLDER}/no such file.so|names no file that can be read: '${FOLDER}/no such file.so'"
             "STANDIN_ALLOWED=no|this package was made for a real ZORHYX6")
foreach(refusal IN LISTS refusals)
    string(REPLACE "|" ";" refusal "${refusal}")
    list(GET refusal 0 argument)
    list(GET refusal 1 message)
    execute_process(COMMAND ${MAKE} -C ${src} "${argument}" RESULT_VARIABLE failed
                    OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(FIND "${output}" "${message}" said)
    file(GLOB_RECURSE objects ${src}/*.o)
    if(NOT failed OR said EQUAL -1 OR objects)
        list(APPEND faults "make ${argument} did not stop before compiling, saying '${message}':\n${output}")
    endif()
endforeach()

execute_process(COMMAND ${MAKE} -C ${src} ZORHYX6_LIBRARY=${library} PLUGINS= PRIVATE= FILES
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(files "")
if(EXISTS ${src}/FILES)
    file(STRINGS ${src}/FILES files)
endif()
if(failed OR NOT files STREQUAL "libZORHYX6.so;libZORHYX6.so.6" OR NOT EXISTS ${src}/libZORHYX6.so.6)
    list(APPEND faults "a real ZORHYX6 with the SONAME libZORHYX6.so.6, not installed under both names: FILES lists '${files}'\n${output}")
endif()

file(REMOVE_RECURSE ${FOLDER})
if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "${faults}")
endif()
