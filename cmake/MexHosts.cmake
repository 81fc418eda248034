# The MEX hosts the plug-ins are built for, and the helpers that build for
# each of them.
#
# matlab: plug-ins for MATLAB's C API, linked against the targets Matlab::mx
# and Matlab::mex. With Matlab_ROOT_DIR naming a MATLAB installation, these
# are FindMatlab's own imported targets. Without, they are mexhost, our own
# MEX host (mexhost/), which the unit tests, the sanitizers and the fuzz
# target load the plug-ins into. The plug-ins are plain modules rather than
# matlab_add_mex targets: that would add MATLAB's API version source and a
# second export to releases from R2016b on.
#
# octave: built whenever mkoctfile is found, and with it the Octave package
# (packaging/octave/), which is built as the build compiles for Octave.

option(HYX_REAL_MATLAB "Build for a MATLAB installation only, never for mexhost" OFF)
if(Matlab_ROOT_DIR)
    set(HYX_MEXHOST OFF)
    find_package(Matlab REQUIRED)
    set(HYX_SUFFIX_matlab .${Matlab_MEX_EXTENSION})
else()
    if(HYX_REAL_MATLAB)
        message(FATAL_ERROR "Name the MATLAB installation: -DMatlab_ROOT_DIR=<MATLAB root>")
    endif()
    set(HYX_MEXHOST ON)
    # MATLAB's own extension on each platform.
    if(WIN32)
        set(HYX_SUFFIX_matlab .mexw64)
    elseif(APPLE AND CMAKE_SYSTEM_PROCESSOR MATCHES "arm64|aarch64")
        set(HYX_SUFFIX_matlab .mexmaca64)
    elseif(APPLE)
        set(HYX_SUFFIX_matlab .mexmaci64)
    else()
        set(HYX_SUFFIX_matlab .mexa64)
    endif()
endif()

# Each plug-in exports mexFunction alone: a version script for the GNU
# linker, an exported-symbols list for Apple's; on Windows the entry point's
# dllexport is the only one.
set(HYX_VERSION_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/mexFunction.map)
set(HYX_EXPORTS_LIST ${PROJECT_SOURCE_DIR}/cmake/mexFunction.exports)
function(hyx_export_entry_only target)
    if(APPLE)
        target_link_options(${target} PRIVATE "LINKER:-exported_symbols_list,${HYX_EXPORTS_LIST}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${HYX_EXPORTS_LIST})
    elseif(NOT WIN32)
        target_link_options(${target} PRIVATE "LINKER:--version-script=${HYX_VERSION_SCRIPT}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${HYX_VERSION_SCRIPT})
    endif()
endfunction()

if(APPLE)
    set(HYX_RPATH_ORIGIN "@loader_path")
else()
    set(HYX_RPATH_ORIGIN "$ORIGIN")
endif()

# --- GNU Octave ------------------------------------------------------------
set(HYX_HAVE_OCTAVE OFF)
if(HYX_OCTAVE AND NOT CMAKE_CROSSCOMPILING)
    find_program(MKOCTFILE mkoctfile)
    if(MKOCTFILE)
        execute_process(COMMAND ${MKOCTFILE} -p INCFLAGS OUTPUT_VARIABLE _flags
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(_flags UNIX_COMMAND "${_flags}")
        set(HYX_OCTAVE_INCLUDE_DIRS)
        foreach(_f IN LISTS _flags)
            if(_f MATCHES "^-I(.+)")
                list(APPEND HYX_OCTAVE_INCLUDE_DIRS ${CMAKE_MATCH_1})
            endif()
        endforeach()
        find_program(OCTAVE_CLI octave-cli)
        set(HYX_HAVE_OCTAVE ON)
        message(STATUS "Building the plug-ins for GNU Octave too (${MKOCTFILE})")
    else()
        message(STATUS "mkoctfile not found: no Octave plug-ins")
    endif()
endif()

# The hosts and each one's plug-in file suffix, HYX_SUFFIX_<host>.
set(HYX_HOSTS matlab)
if(HYX_HAVE_OCTAVE)
    list(APPEND HYX_HOSTS octave)
    set(HYX_SUFFIX_octave .mex)
endif()

# The hosts whose plug-ins are installed, each into a toolbox folder of its
# own, <host>/hyx. Plug-ins built for mexhost need its libmx and libmex:
# they are test artefacts, not MATLAB plug-ins.
set(HYX_INSTALL_HOSTS ${HYX_HOSTS})
if(HYX_MEXHOST)
    list(REMOVE_ITEM HYX_INSTALL_HOSTS matlab)
endif()

# hyx_loads_matlab_plugins(<target> [<path prefix>])
# A program of ours that loads the plug-ins for MATLAB in mexhost: it finds
# them at HYX_PLUGIN_DIR, named <plug-in>HYX_PLUGIN_SUFFIX, and they are built
# before it. The prefix goes before the folder (Z: for a Windows program run
# under Wine).
function(hyx_loads_matlab_plugins target)
    target_compile_definitions(${target} PRIVATE HYX_PLUGIN_DIR="${ARGN}${HYX_MEX_DIR}/matlab"
                                                 HYX_PLUGIN_SUFFIX="${HYX_SUFFIX_matlab}")
    foreach(name IN LISTS HYX_PLUGINS)
        add_dependencies(${target} ${name}_matlab)
    endforeach()
endfunction()

# hyx_add_host_library(<name> STATIC|OBJECT <source>...)
# A library compiled once for each host present, as <name>_<host>, against
# that host's MEX headers.
function(hyx_add_host_library name type)
    foreach(host IN LISTS HYX_HOSTS)
        add_library(${name}_${host} ${type} ${ARGN})
        if(host STREQUAL "matlab")
            # The large-array API of MATLAB's interface, also for releases
            # that choose their API by release name.
            target_compile_definitions(${name}_${host} PUBLIC MATLAB_MEX_FILE MATLAB_DEFAULT_RELEASE=R2017b)
            target_link_libraries(${name}_${host} PUBLIC Matlab::mex Matlab::mx)
        else()
            target_include_directories(${name}_${host} SYSTEM PUBLIC ${HYX_OCTAVE_INCLUDE_DIRS})
        endif()
    endforeach()
endfunction()
