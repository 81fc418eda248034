# The MEX hosts the plug-ins are built for, and hyx_add_plugin().
#
# MATLAB: found with CMake's FindMatlab (its headers, libmx, libmex and MEX
# extension), the path a MATLAB user takes. Unless Matlab_ROOT_DIR names a
# real installation, our own host (standins/matlab) is laid out in the build
# tree as one, so the same path builds the plug-ins for it. The plug-ins are
# plain modules rather than matlab_add_mex targets: that would add MATLAB's
# API version source and a second export to releases from R2016b on.
#
# GNU Octave: built whenever mkoctfile is found.

include(PluginHelp)

set(HYX_VERSION_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/mexFunction.map)

# --- MATLAB, or our host laid out as a MATLAB installation -----------------
set(HYX_MATLAB_ROOT ${CMAKE_BINARY_DIR}/mexhost)
if(WIN32)
    set(HYX_MATLAB_ARCH win64)
    set(_mex_ext mexw64)
elseif(APPLE AND CMAKE_SYSTEM_PROCESSOR MATCHES "arm64|aarch64")
    set(HYX_MATLAB_ARCH maca64)   # Apple-silicon MATLAB
    set(_mex_ext mexmaca64)
elseif(APPLE)
    set(HYX_MATLAB_ARCH maci64)
    set(_mex_ext mexmaci64)
else()
    set(HYX_MATLAB_ARCH glnxa64)
    set(_mex_ext mexa64)
endif()

option(HYX_REAL_MATLAB "Build for a MATLAB installation only, never for our own host" OFF)
if(NOT Matlab_ROOT_DIR OR Matlab_ROOT_DIR STREQUAL HYX_MATLAB_ROOT)
    if(HYX_REAL_MATLAB)
        message(FATAL_ERROR "Name the MATLAB installation: -DMatlab_ROOT_DIR=<MATLAB root>")
    endif()
    set(HYX_OWN_HOST ON)
    set(_inc ${PROJECT_SOURCE_DIR}/standins/matlab/include)
    configure_file(${_inc}/mex.h ${HYX_MATLAB_ROOT}/extern/include/mex.h COPYONLY)
    configure_file(${_inc}/matrix.h ${HYX_MATLAB_ROOT}/extern/include/matrix.h COPYONLY)
    set(_bin ${HYX_MATLAB_ROOT}/bin/${HYX_MATLAB_ARCH})
    # The libraries are built later in this same build: name them now so that
    # FindMatlab takes them as found.
    set(Matlab_ROOT_DIR ${HYX_MATLAB_ROOT} CACHE PATH "MATLAB installation root" FORCE)
    set(Matlab_MEX_EXTENSION ${_mex_ext} CACHE STRING "MEX file extension" FORCE)
    set(Matlab_INCLUDE_DIRS ${HYX_MATLAB_ROOT}/extern/include CACHE PATH "" FORCE)
    set(Matlab_MX_LIBRARY ${_bin}/${CMAKE_SHARED_LIBRARY_PREFIX}mx${CMAKE_SHARED_LIBRARY_SUFFIX} CACHE FILEPATH "" FORCE)
    set(Matlab_MEX_LIBRARY ${_bin}/${CMAKE_SHARED_LIBRARY_PREFIX}mex${CMAKE_SHARED_LIBRARY_SUFFIX} CACHE FILEPATH "" FORCE)
    add_subdirectory(${PROJECT_SOURCE_DIR}/standins/matlab ${CMAKE_BINARY_DIR}/standins/matlab)
else()
    # In a folder first configured for our own host, FindMatlab forgets the
    # old root's libraries by itself; no plug-in depends on its version.
    set(HYX_OWN_HOST OFF)
endif()

find_package(Matlab REQUIRED COMPONENTS MX_LIBRARY)

if(HYX_OWN_HOST)
    # Link the targets rather than the files, so the host is built first.
    set(Matlab_MX_LIBRARY mexhost_mx)
    set(Matlab_MEX_LIBRARY mexhost_mex)
endif()

# Each plug-in exports mexFunction alone: a version script for the GNU
# linker, an exported-symbols list for Apple's; on Windows the entry point's
# dllexport is the only one.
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

# Each host's plug-in file suffix, HYX_SUFFIX_<host>.
set(HYX_HOSTS matlab)
set(HYX_SUFFIX_matlab .${Matlab_MEX_EXTENSION})
if(HYX_HAVE_OCTAVE)
    list(APPEND HYX_HOSTS octave)
    set(HYX_SUFFIX_octave .mex)
endif()

# The hosts whose plug-ins are installed, each into a toolbox folder of its
# own, <host>/hyx. Plug-ins built for our own host need its test libmx and
# libmex: they are test artefacts, not MATLAB plug-ins.
set(HYX_INSTALL_HOSTS ${HYX_HOSTS})
if(HYX_OWN_HOST)
    list(REMOVE_ITEM HYX_INSTALL_HOSTS matlab)
endif()
set(HYX_HELP_DIR ${CMAKE_BINARY_DIR}/help)

# Every built plug-in: for Contents.m, the tests, the bench and the fuzz target.
set_property(GLOBAL PROPERTY HYX_PLUGINS "")

# hyx_loads_matlab_plugins(<target> [<path prefix>])
# A program of ours that loads the plug-ins for MATLAB in our host: it finds
# them at HYX_PLUGIN_DIR, named <plug-in>HYX_PLUGIN_SUFFIX, and they are built
# before it. The prefix goes before the folder (Z: for a Windows program run
# under Wine).
function(hyx_loads_matlab_plugins target)
    target_compile_definitions(${target} PRIVATE HYX_PLUGIN_DIR="${ARGN}${HYX_MEX_DIR}/matlab"
                                                 HYX_PLUGIN_SUFFIX="${HYX_SUFFIX_matlab}")
    get_property(plugins GLOBAL PROPERTY HYX_PLUGINS)
    foreach(name IN LISTS plugins)
        add_dependencies(${target} ${name}_matlab)
    endforeach()
endfunction()

# hyx_add_host_library(<name> <source>...)
# A static library compiled once for each host present, as <name>_<host>,
# against that host's MEX headers.
function(hyx_add_host_library name)
    foreach(host IN LISTS HYX_HOSTS)
        add_library(${name}_${host} STATIC ${ARGN})
        if(host STREQUAL "matlab")
            target_include_directories(${name}_${host} PUBLIC ${Matlab_INCLUDE_DIRS})
            # The large-array API of MATLAB's interface, also for releases
            # that choose their API by release name.
            target_compile_definitions(${name}_${host} PUBLIC MATLAB_MEX_FILE MATLAB_DEFAULT_RELEASE=R2017b)
            # After the library on the link line, for linkers that keep a
            # library only for the references before it.
            target_link_libraries(${name}_${host} PUBLIC ${Matlab_MEX_LIBRARY} ${Matlab_MX_LIBRARY})
        else()
            target_include_directories(${name}_${host} SYSTEM PUBLIC ${HYX_OCTAVE_INCLUDE_DIRS})
        endif()
    endforeach()
endfunction()

# hyx_add_plugin(<name> <source> [LINK <host library>...])
# Builds the plug-in <name> for every host present into mex/<host>/, linked
# against the framework and the given host libraries (hyx_add_host_library).
function(hyx_add_plugin name source)
    cmake_parse_arguments(arg "" "" "LINK" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY HYX_PLUGINS ${name})
    hyx_write_help(${name} ${source} ${HYX_HELP_DIR})
    foreach(host IN LISTS HYX_HOSTS)
        set(libs)
        foreach(lib IN LISTS arg_LINK ITEMS hyx_entry)
            list(APPEND libs ${lib}_${host})
        endforeach()
        add_library(${name}_${host} MODULE ${source})
        target_link_libraries(${name}_${host} PRIVATE ${libs})
        hyx_export_entry_only(${name}_${host})
        # Octave resolves the mx and mex symbols when it loads the file, so
        # its plug-in links neither Octave's libraries nor -z defs, and it
        # runs on Octave's own C++ runtime, as mkoctfile builds it.
        if(host STREQUAL "matlab")
            hyx_link_runtime_statically(${name}_${host})
        endif()
        set_target_properties(${name}_${host} PROPERTIES
            PREFIX "" SUFFIX ${HYX_SUFFIX_${host}} OUTPUT_NAME ${name}
            LIBRARY_OUTPUT_DIRECTORY ${HYX_MEX_DIR}/${host}
            RUNTIME_OUTPUT_DIRECTORY ${HYX_MEX_DIR}/${host}
            INSTALL_RPATH "${HYX_RPATH_ORIGIN}")
        # Its help text goes beside it with the rest of the toolbox folder
        # (the top-level CMakeLists.txt).
        if(host IN_LIST HYX_INSTALL_HOSTS)
            install(TARGETS ${name}_${host} LIBRARY DESTINATION ${host}/${PROJECT_NAME}
                                          RUNTIME DESTINATION ${host}/${PROJECT_NAME})
        endif()
    endforeach()
endfunction()

# hyx_add_plugins([LINK <host library>...])
# One plug-in for every hyx*.cpp description in the calling folder, named
# after its file: a new plug-in costs its description and nothing else.
function(hyx_add_plugins)
    file(GLOB descriptions CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/hyx*.cpp)
    foreach(source IN LISTS descriptions)
        get_filename_component(name ${source} NAME_WE)
        hyx_add_plugin(${name} ${source} ${ARGN})
    endforeach()
endfunction()
