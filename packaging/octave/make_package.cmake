# Makes the Octave package hyx-<version>.tar.gz: the plug-ins' sources, the
# stand-in library's sources and the generated help, laid out for `pkg
# install`, which builds the plug-ins with mkoctfile (Makefile).
#
#   cmake -DSOURCE=<source tree> -DHELP=<generated help> -DVERSION=<x.y.z> -DOUT=<tar.gz> -P make_package.cmake

set(here ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(work ${OUT} DIRECTORY)
set(stage ${work}/octave-package)
set(top ${stage}/hyx-${VERSION})
file(REMOVE_RECURSE ${stage})

file(COPY ${SOURCE}/framework DESTINATION ${top}/src FILES_MATCHING PATTERN "*.cpp" PATTERN "*.hpp" PATTERN "*.h")
file(COPY ${SOURCE}/gateways DESTINATION ${top}/src FILES_MATCHING PATTERN "*.cpp" PATTERN "*.hpp")
file(GLOB standin ${SOURCE}/standins/zorhyx6/*.cpp ${SOURCE}/standins/zorhyx6/*.hpp
                  ${SOURCE}/standins/zorhyx6/*.h ${SOURCE}/standins/zorhyx6/*.map ${SOURCE}/standins/zorhyx6/README.md)
file(COPY ${standin} DESTINATION ${top}/src/zorhyx6)
file(COPY ${here}/Makefile ${SOURCE}/cmake/mexFunction.map DESTINATION ${top}/src)

# The help files go to inst/; post_install.m moves them beside the plug-ins.
file(GLOB help ${HELP}/hyx*.m)
list(LENGTH help count)
file(COPY ${help} ${HELP}/Contents.m ${SOURCE}/demo/hyx_demo.m DESTINATION ${top}/inst)
file(COPY ${here}/post_install.m ${here}/COPYING ${HELP}/INDEX DESTINATION ${top})

string(TIMESTAMP today "%Y-%m-%d" UTC)
file(WRITE ${top}/DESCRIPTION
"Name: hyx
Version: ${VERSION}
Date: ${today}
Author: the hyx developers
Maintainer: the hyx developers
Title: ZORHYX6 property library on whole arrays
Description: The functions of the water, steam and gas property library
 ZORHYX6 as ${count} Octave functions that take whole arrays of any numeric class.
 Built at install time against a stand-in ZORHYX6 with test values, or
 against a real library named by the environment variable ZORHYX6_LIBRARY.
Depends: octave (>= 7.0.0)
License: not chosen yet, see COPYING
")

execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${OUT} hyx-${VERSION}
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot write ${OUT}")
endif()
