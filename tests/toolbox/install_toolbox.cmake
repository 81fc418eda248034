# The fixture of the tests of the installed toolbox: installs the build into
# <root>/prefix of a scratch folder outside the source tree, beside an empty
# folder for each test to run in, and checks what the toolbox folder holds.
# Readable by every user: the cluster's server may run as nobody.
#
#   cmake -DBUILD=<build dir> -DROOT=<scratch folder> -DMEXHOST=<ON|OFF> -DFOLDERS=<name>;... -P install_toolbox.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../octave_command.cmake)
hyx_scratch_folder(${ROOT} ${FOLDERS})
set(prefix ${ROOT}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND chmod -R a+rX ${ROOT} COMMAND_ERROR_IS_FATAL ANY)

# Plug-ins for mexhost need its libmx and libmex: they are no MATLAB
# plug-ins. The Octave plug-ins find ZORHYX6 beside them; info.xml names the
# pages' folder doc/ by its relative path.
file(GLOB library ${prefix}/octave/hyx/libZORHYX6.so*)
if(MEXHOST AND EXISTS ${prefix}/matlab)
    message(FATAL_ERROR "plug-ins for mexhost were installed as MATLAB plug-ins: ${prefix}/matlab")
elseif(NOT library)
    message(FATAL_ERROR "the toolbox folder ${prefix}/octave/hyx lacks ZORHYX6")
endif()
foreach(file Contents.m hyx_rules.m resources/functionSignatures.json info.xml doc/helptoc.xml doc/index.html)
    if(NOT EXISTS ${prefix}/octave/hyx/${file})
        message(FATAL_ERROR "the toolbox folder ${prefix}/octave/hyx lacks ${file}")
    endif()
endforeach()
