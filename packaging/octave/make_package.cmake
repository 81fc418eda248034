# Makes the Octave package hyx-<version>.tar.gz: the framework's and the
# stand-in library's sources, the generated headers and help, laid out for
# `pkg install`, which builds the plug-ins with mkoctfile (the Makefile's
# rules, with the sources and flags of build.mk); the M-files of toolbox/,
# and in inst/private the catalogue and the warning of PKG_ADD; the pages of
# doc/, which pkg installs into the package's folder.
#
#   cmake -DSOURCE=<source tree> -DBUILD=<build tree> -DLINKER_WRAPPER=<how the compiler passes on linker options: -Wl,>
#         -DHELP=<generated help>
#         -DREAL_HELP=<the same without the stand-in's label> -DDOCS=<the pages, relative to HELP>
#         -DCATALOGUE_M=<hyx_catalogue.m>
#         -DVERSION=<x.y.z> -DRELEASE_DATE=<dd-Mmm-yyyy> -DSTANDIN=<ON|OFF> -DINCLUDES=<header>,<header>
#         -DBUILD_MK=<build.mk> -DOUT=<tar.gz> -P make_package.cmake

set(here ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(work ${OUT} DIRECTORY)
set(stage ${work}/octave-package)
set(top ${stage}/hyx-${VERSION})
file(REMOVE_RECURSE ${stage})

# src/ holds each source the Makefile builds at its place in the source
# tree, and each generated header at its place in the build tree, so that
# the paths of build.mk, which CMake wrote for its own build, are relative
# to src/ once the two trees' own paths are taken off.
set(src ${top}/src)
file(COPY ${SOURCE}/framework DESTINATION ${src} FILES_MATCHING PATTERN "*.cpp" PATTERN "*.hpp")
file(COPY ${SOURCE}/gateways DESTINATION ${src} FILES_MATCHING PATTERN "*.cpp")
file(COPY ${SOURCE}/zorhyx6/standin DESTINATION ${src}/zorhyx6
     FILES_MATCHING PATTERN "*.cpp" PATTERN "*.hpp" PATTERN "*.h" PATTERN "*.map" PATTERN "README.md")
file(COPY ${SOURCE}/cmake/mexFunction.map DESTINATION ${src}/cmake)
string(REPLACE "," ";" INCLUDES "${INCLUDES}")
foreach(header IN LISTS INCLUDES)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${BUILD} OUTPUT_VARIABLE path)
    cmake_path(GET path PARENT_PATH folder)
    file(COPY ${header} DESTINATION ${src}/${folder})
endforeach()
file(READ ${BUILD_MK} build_mk)
set(roots ${SOURCE}/ ${BUILD}/)
list(SORT roots ORDER DESCENDING)  # the longer first, when one holds the other
foreach(root IN LISTS roots)
    string(REPLACE "${root}" "" build_mk "${build_mk}")
endforeach()
# A link option written LINKER:<option> is CMake's notation, which CMake
# turns into the compiler's only on its own link lines.
string(REPLACE "LINKER:" "${LINKER_WRAPPER}" build_mk "${build_mk}")
# The blanks that the flags a target lacks leave behind.
string(REGEX REPLACE "  +" " " build_mk "${build_mk}")
string(REGEX REPLACE " \n" "\n" build_mk "${build_mk}")
if(build_mk MATCHES "(^|[ =,]|-I|-L)(/[^ \n]*)")
    message(FATAL_ERROR "build.mk names ${CMAKE_MATCH_2}, outside the source and build trees: "
                        "the package cannot hold it")
endif()
file(WRITE ${src}/build.mk "${build_mk}")
file(COPY ${here}/Makefile DESTINATION ${src})

# What the self-test reports of the build: the release here, and whether
# the plug-ins link the stand-in, which only the Makefile knows
# (@HYX_STANDIN@ stays for it to fill in).
set(PROJECT_VERSION ${VERSION})
set(HYX_RELEASE_DATE ${RELEASE_DATE})
set(HYX_STANDIN @HYX_STANDIN@)
configure_file(${SOURCE}/packaging/hyx_build_info.m.in ${top}/src/hyx_build_info.m.in @ONLY)

# The help files go to inst/; post_install.m moves them beside the plug-ins.
# Contents.m goes to inst/hyx/, which PKG_ADD puts on the path: `help hyx`
# looks for a folder hyx on the path, and the package's own folder is
# hyx-<version>. hyx_rules.m, which has no plug-in, stays in the package's
# folder, where `help hyx_rules` finds it. The pages of doc/ go to doc/,
# which pkg installs as the package's doc/; MATLAB's info.xml stays out. The
# same texts and pages without the stand-in's label go to src/help-real/, for
# the Makefile to put in their place when the package is built against a
# real library.
file(GLOB help ${HELP}/hyx*.m)
list(LENGTH help count)
file(GLOB toolbox ${SOURCE}/toolbox/*.m)
file(COPY ${help} ${toolbox} ${here}/PKG_ADD ${here}/PKG_DEL DESTINATION ${top}/inst)
file(COPY ${HELP}/Contents.m DESTINATION ${top}/inst/hyx)
file(GLOB real_help ${REAL_HELP}/hyx*.m)
file(COPY ${real_help} ${REAL_HELP}/Contents.m DESTINATION ${top}/src/help-real)
foreach(file IN LISTS DOCS)
    if(file MATCHES "^doc/")
        cmake_path(GET file PARENT_PATH subfolder)
        file(COPY ${HELP}/${file} DESTINATION ${top}/${subfolder})
        file(COPY ${REAL_HELP}/${file} DESTINATION ${top}/src/help-real/${subfolder})
    endif()
endforeach()
file(COPY ${CATALOGUE_M} ${here}/private/ DESTINATION ${top}/inst/private)
file(COPY ${here}/post_install.m ${HELP}/INDEX ${SOURCE}/NEWS DESTINATION ${top})
configure_file(${SOURCE}/LICENSE ${top}/COPYING COPYONLY)  # pkg wants it so named

# pkg reads DESCRIPTION before it builds and keeps its description as it
# was then: it gives the rule that chooses the library; the Makefile writes
# this installation's library into INDEX, which pkg describe -verbose shows.
if(STANDIN)
    set(library "Unless the environment variable ZORHYX6_LIBRARY names a real
 ZORHYX6 by its absolute path, they are built against the stand-in ZORHYX6
 that comes with the sources, whose numbers are test values, not physical
 properties.")
else()
    set(library "They are built against the ZORHYX6 named by its absolute path
 in the environment variable ZORHYX6_LIBRARY.")
endif()
if(NOT RELEASE_DATE MATCHES "^([0-9][0-9])-([A-Z][a-z][a-z])-([0-9][0-9][0-9][0-9])$")
    message(FATAL_ERROR "the release date '${RELEASE_DATE}' is not dd-Mmm-yyyy")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
if(month EQUAL -1)
    message(FATAL_ERROR "the release date '${RELEASE_DATE}' has no month")
endif()
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${month}" digits)
if(digits EQUAL 1)
    set(month 0${month})
endif()
configure_file(${here}/DESCRIPTION.in ${top}/DESCRIPTION @ONLY)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${OUT} hyx-${VERSION}
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot write ${OUT}")
endif()
