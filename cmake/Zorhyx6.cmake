# The property library the plug-ins link against: the stand-in built here, or
# a user's real ZORHYX6 named by ZORHYX6_LIBRARY.
#
# The export table lives in framework/zorhyx6.h. zorhyx6_write_def() turns it
# into a Windows module definition with NONAME ordinals, so that on Windows
# an import library made from it binds every function by its number alone.

set(ZORHYX6_EXPORT_TABLE ${PROJECT_SOURCE_DIR}/framework/zorhyx6.h)

# The table read whole: its lines end in backslashes, which a CMake list
# would take for escaped separators. ZORHYX6_NAMES lists the exports' names
# in table order; for each name, ZORHYX6_NUMBER_OF_<name>,
# ZORHYX6_RESULT_OF_<name> and ZORHYX6_PARAMETERS_OF_<name> give its row.
# The table's one-line comments head its families: ZORHYX6_FAMILIES in
# order, ZORHYX6_FAMILY_OF_<name> for each export. ZORHYX6_PROPERTY_NAMES
# lists the fourteen properties of the property-set functions, in order.
file(READ ${ZORHYX6_EXPORT_TABLE} _table)
string(FIND "${_table}" "#define ZORHYX6_EXPORTS(" _at)
string(SUBSTRING "${_table}" ${_at} -1 _exports)
string(FIND "${_exports}" "\n\n" _at)  # the table ends at the first blank line
string(SUBSTRING "${_exports}" 0 ${_at} _exports)
string(REGEX MATCHALL "/\\* [^*\n]+ \\*/|ZORHYX6_EXPORT\\([0-9]+, *[^,]+, *[A-Za-z0-9_]+, *\\([^)]*\\)\\)"
       _items "${_exports}")
set(ZORHYX6_NAMES "")
set(ZORHYX6_FAMILIES "")
foreach(_item IN LISTS _items)
    if(_item MATCHES "^/\\* (.+) \\*/$")
        set(_family "${CMAKE_MATCH_1}")
        list(APPEND ZORHYX6_FAMILIES "${_family}")
    else()
        string(REGEX MATCH "\\(([0-9]+), *([^,]+), *([A-Za-z0-9_]+), *\\(([^)]*)\\)\\)" _unused "${_item}")
        list(APPEND ZORHYX6_NAMES "${CMAKE_MATCH_3}")
        set(ZORHYX6_NUMBER_OF_${CMAKE_MATCH_3} ${CMAKE_MATCH_1})
        set(ZORHYX6_RESULT_OF_${CMAKE_MATCH_3} "${CMAKE_MATCH_2}")
        set(ZORHYX6_PARAMETERS_OF_${CMAKE_MATCH_3} "${CMAKE_MATCH_4}")
        set(ZORHYX6_FAMILY_OF_${CMAKE_MATCH_3} "${_family}")
    endif()
endforeach()
string(REGEX MATCH "define ZORHYX6_PROPERTIES\\(X\\)[^\n]*\n([^\n]*)" _unused "${_table}")
string(REGEX MATCHALL "X\\([A-Za-z0-9_]+\\)" ZORHYX6_PROPERTY_NAMES "${CMAKE_MATCH_1}")
list(TRANSFORM ZORHYX6_PROPERTY_NAMES REPLACE "X\\((.*)\\)" "\\1")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZORHYX6_EXPORT_TABLE})

# Writes a .def file: one "name @number NONAME" line per export of the table.
function(zorhyx6_write_def out_file)
    set(def "LIBRARY ZORHYX6.dll\nEXPORTS\n")
    foreach(name IN LISTS ZORHYX6_NAMES)
        string(APPEND def "    ${name} @${ZORHYX6_NUMBER_OF_${name}} NONAME\n")
    endforeach()
    file(CONFIGURE OUTPUT ${out_file} CONTENT "${def}")
endfunction()

set(ZORHYX6_DEF ${CMAKE_BINARY_DIR}/ZORHYX6.def)
zorhyx6_write_def(${ZORHYX6_DEF})

# Windows binds by ordinal: the plug-ins link an import library made from
# the module definition, whatever names the DLL itself may export. MSVC's
# librarian makes it as well as mingw's dlltool.
function(zorhyx6_import_library out_var)
    if(MSVC)
        set(implib ${CMAKE_BINARY_DIR}/ZORHYX6.lib)
        execute_process(COMMAND ${CMAKE_AR} /nologo /def:${ZORHYX6_DEF} /machine:x64 /out:${implib}
                        COMMAND_ERROR_IS_FATAL ANY)
    else()
        set(implib ${CMAKE_BINARY_DIR}/libZORHYX6.dll.a)
        find_program(DLLTOOL NAMES x86_64-w64-mingw32-dlltool dlltool REQUIRED)
        execute_process(COMMAND ${DLLTOOL} -d ${ZORHYX6_DEF} -l ${implib} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(${out_var} ${implib} PARENT_SCOPE)
endfunction()

# zorhyx6_runtime_name(<library> <out var>): the file name under which the
# plug-ins look for a real library: on Windows the module definition's
# ZORHYX6.dll; elsewhere its SONAME where it has one, else its file name,
# which is what the linker then records.
function(zorhyx6_runtime_name library out_var)
    get_filename_component(name ${library} NAME)
    if(WIN32)
        set(name ZORHYX6.dll)  # the name the import library gives
    elseif(CMAKE_OBJDUMP AND NOT APPLE)
        execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE dump ERROR_QUIET)
        if(dump MATCHES "\n *SONAME +([^\n]+)")
            set(name ${CMAKE_MATCH_1})
        endif()
    endif()
    set(${out_var} ${name} PARENT_SCOPE)
endfunction()

if(ZORHYX6_LIBRARY)
    set(HYX_STANDIN_LIBRARY OFF)
    if(NOT EXISTS ${ZORHYX6_LIBRARY})
        message(FATAL_ERROR "ZORHYX6_LIBRARY: no file ${ZORHYX6_LIBRARY}")
    endif()
    zorhyx6_runtime_name(${ZORHYX6_LIBRARY} ZORHYX6_RUNTIME_NAME)
else()
    set(HYX_STANDIN_LIBRARY ON)
    add_subdirectory(${PROJECT_SOURCE_DIR}/standins/zorhyx6 ${CMAKE_BINARY_DIR}/standins/zorhyx6)
endif()

if(WIN32)
    zorhyx6_import_library(_implib)
    add_library(zorhyx6 INTERFACE)
    target_link_libraries(zorhyx6 INTERFACE ${_implib})
    target_include_directories(zorhyx6 INTERFACE ${PROJECT_SOURCE_DIR}/framework)
    if(HYX_STANDIN_LIBRARY)
        target_include_directories(zorhyx6 INTERFACE ${PROJECT_SOURCE_DIR}/standins/zorhyx6)
        add_dependencies(zorhyx6 ZORHYX6)
    endif()
elseif(HYX_STANDIN_LIBRARY)
    add_library(zorhyx6 ALIAS ZORHYX6)
else()
    add_library(zorhyx6 SHARED IMPORTED GLOBAL)
    set_target_properties(zorhyx6 PROPERTIES
        IMPORTED_LOCATION ${ZORHYX6_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/framework)
    # Without a SONAME the linker would record the path given to it, and an
    # installed plug-in would never use the copy beside it: link it by name.
    # With one, the linker records the SONAME, whatever the file is called.
    get_filename_component(_file ${ZORHYX6_LIBRARY} NAME)
    if(ZORHYX6_RUNTIME_NAME STREQUAL _file)
        set_target_properties(zorhyx6 PROPERTIES IMPORTED_NO_SONAME ON)
    endif()
endif()

# zorhyx6_install(<destination>)
# Installs the library the plug-ins link under the name they look for: the
# stand-in, or a real library under its runtime name.
function(zorhyx6_install destination)
    if(HYX_STANDIN_LIBRARY)
        install(TARGETS ZORHYX6 LIBRARY DESTINATION ${destination} RUNTIME DESTINATION ${destination})
    else()
        get_filename_component(file ${ZORHYX6_LIBRARY} REALPATH)
        install(PROGRAMS ${file} DESTINATION ${destination} RENAME ${ZORHYX6_RUNTIME_NAME})
    endif()
endfunction()
