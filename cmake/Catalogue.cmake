# The one reader of the catalogue (catalogue/catalogue.txt). It fills, at
# configure time, the templates of what is made from it, each beside the
# code it belongs to:
#   - zorhyx6/zorhyx6.h.in: the C declarations of the library's exports,
#     which the plug-ins call and the stand-in defines
#     (HYX_ZORHYX6_INCLUDE_DIR/zorhyx6.h);
#   - catalogue/catalogue.hpp.in: the entries as C++ constants, the plug-ins'
#     descriptions and the tests' view of them
#     (HYX_CATALOGUE_INCLUDE_DIR/catalogue.hpp);
#   - zorhyx6/ZORHYX6.def.in: the Windows module definition, every export a
#     NONAME ordinal (HYX_ZORHYX6_DEF); hyx_write_module_definition() below
#     writes it, and the tests' variants of it with names;
#   - packaging/hyx_catalogue.m.in: the plug-ins and the self-test's
#     arguments, for the Octave tests and for the toolbox's self-test, which
#     gets it in private/ (HYX_CATALOGUE_M).
# The help texts are written from the same variables (Help.cmake). Here
# only the rows are made, one line of text each.
#
# What it reads is set as variables:
#   HYX_EXPORTS                every export's name, in catalogue order
#   HYX_PLUGINS                the exports that have a plug-in
#   HYX_FAMILIES               the families, in order
#   HYX_PROPERTIES             the property-set functions' fourteen properties
#   HYX_MAX_INPUTS             the most inputs of any plug-in
#   HYX_PARAMETERS             every parameter's name, in catalogue order
# and for each export <name>:
#   HYX_<name>_NUMBER          its export number
#   HYX_<name>_DRIVER          elementwise, property-set, parameterless or -
#   HYX_<name>_CHECK           ON when the plug-in makes the error check
#   HYX_<name>_CHANGES         settings, last-error, gases or -
#   HYX_<name>_RESULT          double, long or text
#   HYX_<name>_INPUTS          its inputs' names, in order
#   HYX_<name>_TYPES           their types, in order
#   HYX_<name>_ROLES           their roles (pressure, gas-id or -), in order
#   HYX_<name>_FAMILY          its family's heading
#   HYX_<name>_ON_ERROR        whether it takes the option 'OnError', and why
#                              not: taken; no-check, changes or result (its
#                              result is no double), the first that applies
#   HYX_<name>_HELP            its help lines, newline-separated (not a list:
#                              they hold semicolons and brackets)
# and for each parameter <name>:
#   HYX_PARAMETER_<name>_ROLE  pressure, gas-id or -
#   HYX_PARAMETER_<name>_HELP  what it is, a phrase for the help
#   HYX_PARAMETER_<name>_SCALAR and _ARRAY
#                              the self-test's values, MATLAB expressions, or
#                              empty (strings, not lists: they hold semicolons)

set(HYX_CATALOGUE ${PROJECT_SOURCE_DIR}/catalogue/catalogue.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${HYX_CATALOGUE})

# hyx_next_line(<text var> <line var>): takes the first line off the text.
# Lines are read one at a time, never as a CMake list, so that the
# semicolons and brackets of the examples stay as they are.
macro(hyx_next_line text_var line_var)
    string(FIND "${${text_var}}" "\n" _at)
    if(_at EQUAL -1)
        set(${line_var} "${${text_var}}")
        set(${text_var} "")
    else()
        string(SUBSTRING "${${text_var}}" 0 ${_at} ${line_var})
        math(EXPR _at "${_at} + 1")
        string(SUBSTRING "${${text_var}}" ${_at} -1 ${text_var})
    endif()
endmacro()

function(_hyx_catalogue_error line_number message)
    message(FATAL_ERROR "${HYX_CATALOGUE}:${line_number}: ${message}")
endfunction()

# ---- Reading ---------------------------------------------------------------

file(READ ${HYX_CATALOGUE} _text)
set(HYX_EXPORTS "")
set(HYX_PLUGINS "")
set(HYX_FAMILIES "")
set(HYX_PROPERTIES "")
set(HYX_MAX_INPUTS 0)
set(HYX_PARAMETERS "")
set(_numbers "")
set(_family "")
set(_entry "")
set(_parameter "")
set(_line_number 0)
while(NOT _text STREQUAL "")
    hyx_next_line(_text _line)
    math(EXPR _line_number "${_line_number} + 1")
    string(REGEX REPLACE "[ \t\r]+$" "" _line "${_line}")
    if(_line STREQUAL "" OR _line MATCHES "^#")
        continue()
    elseif(_line MATCHES "^    (.*)$")
        if(NOT _parameter STREQUAL "")
            if(NOT HYX_PARAMETER_${_parameter}_HELP STREQUAL "")
                _hyx_catalogue_error(${_line_number} "parameter ${_parameter}: its description is one line")
            endif()
            set(HYX_PARAMETER_${_parameter}_HELP "${CMAKE_MATCH_1}")
        elseif(_entry STREQUAL "")
            _hyx_catalogue_error(${_line_number} "a help line outside an entry or a parameter")
        else()
            string(APPEND HYX_${_entry}_HELP "${CMAKE_MATCH_1}\n")
        endif()
    elseif(_line MATCHES "^\\[(.+)\\]$")
        set(_family "${CMAKE_MATCH_1}")
        list(APPEND HYX_FAMILIES "${_family}")
        set(_entry "")
        set(_parameter "")
    elseif(_line MATCHES "^parameter +([^ ]+) +([^ ]+)( +(.+))?$")
        set(_parameter ${CMAKE_MATCH_1})
        set(_role ${CMAKE_MATCH_2})
        set(_values "${CMAKE_MATCH_4}")
        if(NOT _parameter MATCHES "^[A-Za-z][A-Za-z0-9_]*$" OR _parameter IN_LIST HYX_PARAMETERS)
            _hyx_catalogue_error(${_line_number} "parameter '${_parameter}': a name, on one parameter line")
        endif()
        if(NOT _role MATCHES "^(pressure|gas-id|-)$")
            _hyx_catalogue_error(${_line_number} "role '${_role}': pressure, gas-id or -")
        endif()
        set(HYX_PARAMETER_${_parameter}_SCALAR "")
        set(HYX_PARAMETER_${_parameter}_ARRAY "")
        if(_values MATCHES "^([^|]+)\\|([^|]+)$")
            string(STRIP "${CMAKE_MATCH_1}" HYX_PARAMETER_${_parameter}_SCALAR)
            string(STRIP "${CMAKE_MATCH_2}" HYX_PARAMETER_${_parameter}_ARRAY)
        elseif(NOT _values STREQUAL "")
            _hyx_catalogue_error(${_line_number} "the values of ${_parameter}: <scalar> | <2-by-2 array>")
        endif()
        list(APPEND HYX_PARAMETERS ${_parameter})
        set(HYX_PARAMETER_${_parameter}_ROLE ${_role})
        set(HYX_PARAMETER_${_parameter}_LINE ${_line_number})
        set(HYX_PARAMETER_${_parameter}_HELP "")
        set(_entry "")
    elseif(_line MATCHES "^properties ")
        string(REGEX REPLACE " +" ";" HYX_PROPERTIES "${_line}")
        list(REMOVE_AT HYX_PROPERTIES 0)
        set(_entry "")
        set(_parameter "")
    elseif(_line MATCHES "^[0-9]")
        if(_family STREQUAL "")
            _hyx_catalogue_error(${_line_number} "an entry before the first [family]")
        endif()
        string(REGEX REPLACE " +" ";" _fields "${_line}")
        list(LENGTH _fields _count)
        if(_count LESS 6)
            _hyx_catalogue_error(${_line_number} "an entry has a number, a name, a driver, an error check, "
                                                 "what it changes and a result")
        endif()
        list(POP_FRONT _fields _number _entry _driver _check _changes _result)
        set(_parameter "")
        if(_entry IN_LIST HYX_EXPORTS)
            _hyx_catalogue_error(${_line_number} "${_entry} is in the catalogue twice")
        endif()
        if(_number IN_LIST _numbers)
            _hyx_catalogue_error(${_line_number} "export ${_number} is in the catalogue twice")
        endif()
        if(NOT _driver MATCHES "^(elementwise|property-set|parameterless|-)$")
            _hyx_catalogue_error(${_line_number} "driver '${_driver}': elementwise, property-set, parameterless or -")
        endif()
        if(_driver STREQUAL "-" AND NOT _check STREQUAL "-" OR
           NOT _driver STREQUAL "-" AND NOT _check MATCHES "^(check|no-check)$")
            _hyx_catalogue_error(${_line_number} "error check '${_check}': check or no-check, - without a plug-in")
        endif()
        if(NOT _changes MATCHES "^(settings|last-error|gases|-)$")
            _hyx_catalogue_error(${_line_number} "changes '${_changes}': settings, last-error, gases or -")
        endif()
        if(NOT _result MATCHES "^(double|long|text)$")
            _hyx_catalogue_error(${_line_number} "result '${_result}': double, long or text")
        endif()
        set(_inputs "")
        set(_types "")
        foreach(_input IN LISTS _fields)
            if(NOT _input MATCHES "^([A-Za-z][A-Za-z0-9_]*):(double|long|text)$")
                _hyx_catalogue_error(${_line_number} "input '${_input}': <name>:<double, long or text>")
            endif()
            list(APPEND _inputs ${CMAKE_MATCH_1})
            list(APPEND _types ${CMAKE_MATCH_2})
        endforeach()
        list(LENGTH _inputs _count)
        if(_driver STREQUAL "parameterless" AND _count GREATER 0 OR
           _driver MATCHES "elementwise|property-set" AND _count EQUAL 0)
            _hyx_catalogue_error(${_line_number} "a parameterless plug-in has no inputs, the others have some")
        endif()
        if(_driver MATCHES "elementwise|property-set" AND _result STREQUAL "text")
            _hyx_catalogue_error(${_line_number} "an element-wise result is numeric")
        endif()
        if(_count GREATER HYX_MAX_INPUTS)
            set(HYX_MAX_INPUTS ${_count})
        endif()

        list(APPEND HYX_EXPORTS ${_entry})
        list(APPEND _numbers ${_number})
        if(NOT _driver STREQUAL "-")
            list(APPEND HYX_PLUGINS ${_entry})
        endif()
        set(HYX_${_entry}_NUMBER ${_number})
        set(HYX_${_entry}_DRIVER ${_driver})
        if(_check STREQUAL "check")
            set(HYX_${_entry}_CHECK ON)
        else()
            set(HYX_${_entry}_CHECK OFF)
        endif()
        set(HYX_${_entry}_CHANGES ${_changes})
        set(HYX_${_entry}_RESULT ${_result})
        set(HYX_${_entry}_INPUTS ${_inputs})
        set(HYX_${_entry}_TYPES ${_types})
        set(HYX_${_entry}_FAMILY "${_family}")
        set(HYX_${_entry}_HELP "")
        set(HYX_${_entry}_LINE ${_line_number})
    else()
        _hyx_catalogue_error(${_line_number} "not an entry, a help line, a [family] or the properties: '${_line}'")
    endif()
endwhile()

list(LENGTH HYX_PROPERTIES _count)
if(NOT _count EQUAL 14)
    message(FATAL_ERROR "${HYX_CATALOGUE}: the properties line names the fourteen properties")
endif()
foreach(_name IN LISTS HYX_EXPORTS)
    if(_name IN_LIST HYX_PLUGINS AND HYX_${_name}_HELP STREQUAL "")
        message(FATAL_ERROR "${HYX_CATALOGUE}: ${_name} has no help")
    elseif(NOT _name IN_LIST HYX_PLUGINS AND NOT HYX_${_name}_HELP STREQUAL "")
        message(FATAL_ERROR "${HYX_CATALOGUE}: ${_name} has no plug-in, so no help")
    endif()
endforeach()
# Every input has its parameter line, every parameter line an input; a
# plug-in that changes nothing is called by the self-test, with the values of
# its parameters.
set(_used "")
foreach(_name IN LISTS HYX_EXPORTS)
    set(HYX_${_name}_ROLES "")
    foreach(_input IN LISTS HYX_${_name}_INPUTS)
        if(NOT _input IN_LIST HYX_PARAMETERS)
            _hyx_catalogue_error(${HYX_${_name}_LINE} "${_name}: its input ${_input} has no parameter line "
                                 "(its role and test values)")
        endif()
        if(HYX_PARAMETER_${_input}_SCALAR STREQUAL "" AND HYX_${_name}_CHANGES STREQUAL "-" AND _name IN_LIST HYX_PLUGINS)
            _hyx_catalogue_error(${HYX_PARAMETER_${_input}_LINE} "parameter ${_input} has no test values, "
                                 "which the self-test needs for ${_name}: add <scalar> | <2-by-2 array>")
        endif()
        list(APPEND HYX_${_name}_ROLES ${HYX_PARAMETER_${_input}_ROLE})
        list(APPEND _used ${_input})
    endforeach()
endforeach()
foreach(_parameter IN LISTS HYX_PARAMETERS)
    if(HYX_PARAMETER_${_parameter}_HELP STREQUAL "")
        _hyx_catalogue_error(${HYX_PARAMETER_${_parameter}_LINE} "parameter ${_parameter}: the line under it "
                             "says what it is, for the help")
    endif()
    if(NOT _parameter IN_LIST _used)
        _hyx_catalogue_error(${HYX_PARAMETER_${_parameter}_LINE} "parameter ${_parameter}: no entry takes it")
    endif()
endforeach()
# The option 'OnError', 'nan' gives NaN for an element whose library call
# failed and goes on: only a plug-in that checks the library's error, changes
# nothing in the library (a failed call must not be followed by more changes)
# and returns doubles, where a NaN can stand, takes it.
foreach(_name IN LISTS HYX_EXPORTS)
    if(NOT HYX_${_name}_CHECK)
        set(HYX_${_name}_ON_ERROR no-check)
    elseif(NOT HYX_${_name}_CHANGES STREQUAL "-")
        set(HYX_${_name}_ON_ERROR changes)
    elseif(NOT HYX_${_name}_RESULT STREQUAL "double")
        set(HYX_${_name}_ON_ERROR result)
    else()
        set(HYX_${_name}_ON_ERROR taken)
    endif()
    # Its help shows it with an example, that of any other plug-in does not.
    string(FIND "${HYX_${_name}_HELP}" "'OnError'" _at)
    if(HYX_${_name}_ON_ERROR STREQUAL "taken" AND _at EQUAL -1)
        _hyx_catalogue_error(${HYX_${_name}_LINE} "${_name} takes 'OnError': its help needs an example of it")
    elseif(NOT HYX_${_name}_ON_ERROR STREQUAL "taken" AND NOT _at EQUAL -1)
        _hyx_catalogue_error(${HYX_${_name}_LINE} "${_name} does not take 'OnError' (${HYX_${_name}_ON_ERROR}): "
                                                  "its help cannot show it")
    endif()
endforeach()
foreach(_name hyxGETLASTERROR hyxGETLASTERRORTEXT hyxSETLASTERROR)
    if(NOT _name IN_LIST HYX_EXPORTS)
        message(FATAL_ERROR "${HYX_CATALOGUE}: the error protocol needs ${_name}")
    endif()
endforeach()

# ---- What is made from it ------------------------------------------------------

set(HYX_ZORHYX6_INCLUDE_DIR ${CMAKE_BINARY_DIR}/zorhyx6/include)
set(HYX_CATALOGUE_INCLUDE_DIR ${CMAKE_BINARY_DIR}/catalogue/include)
set(HYX_ZORHYX6_DEF ${CMAKE_BINARY_DIR}/ZORHYX6.def)
set(HYX_CATALOGUE_M ${CMAKE_BINARY_DIR}/catalogue/hyx_catalogue.m)

# The words of each generated language for the catalogue's types, drivers,
# changes and roles.
set(_c_double "double")
set(_c_long "ZORLONG")
set(_c_text "const char *")
set(_cxx_double Type::Double)
set(_cxx_long Type::Long)
set(_cxx_text Type::Text)
set(_cxx_elementwise Driver::Elementwise)
set(_cxx_property-set Driver::PropertySet)
set(_cxx_parameterless Driver::Parameterless)
set(_cxx_- Driver::None)
set(_cxx_changes_- Changes::Nothing)
set(_cxx_changes_settings Changes::Settings)
set(_cxx_changes_last-error Changes::LastError)
set(_cxx_changes_gases Changes::Gases)
set(_cxx_on_error_taken OnError::Taken)
set(_cxx_on_error_no-check OnError::NoErrorCheck)
set(_cxx_on_error_changes OnError::ChangesLibrary)
set(_cxx_on_error_result OnError::ResultNotDouble)
set(_cxx_role_- Role::None)
set(_cxx_role_pressure Role::Pressure)
set(_cxx_role_gas-id Role::GasId)
set(_m_true true)
set(_m_false false)

# _hyx_quoted(<out var> <open> <close> <items>...): the items, each between
# open and close, joined by ", ".
function(_hyx_quoted out open close)
    list(TRANSFORM ARGN PREPEND "${open}")
    list(TRANSFORM ARGN APPEND "${close}")
    list(JOIN ARGN ", " joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# hyx_write_module_definition(<file> [NAMED] [SWAP <name> <name>])
# Writes a Windows module definition of every export from
# zorhyx6/ZORHYX6.def.in: each export its catalogue number as a NONAME
# ordinal, as the import library and the stand-in have them; with NAMED
# under its name as well; with SWAP the two exports named have each other's
# number, as in a DLL whose numbers are not the catalogue's.
function(hyx_write_module_definition file)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NAMED" "" "SWAP")
    set(noname " NONAME")
    if(arg_NAMED)
        set(noname "")
    endif()
    set(ordinals "")
    foreach(name IN LISTS HYX_EXPORTS)
        set(number ${HYX_${name}_NUMBER})
        list(FIND arg_SWAP "${name}" at)
        if(at GREATER -1)
            math(EXPR at "1 - ${at}")
            list(GET arg_SWAP ${at} other)
            set(number ${HYX_${other}_NUMBER})
        endif()
        string(APPEND ordinals "    ${name} @${number}${noname}\n")
    endforeach()
    configure_file(${PROJECT_SOURCE_DIR}/zorhyx6/ZORHYX6.def.in ${file} @ONLY)
endfunction()

function(_hyx_write_catalogue)
    set(generated "Generated from catalogue/catalogue.txt by cmake/Catalogue.cmake: edit the catalogue, not this file.")
    set(max_inputs ${HYX_MAX_INPUTS})
    set(declarations "")
    set(visit "")
    set(entries "")
    set(all "")
    set(rows "")
    set(values "")
    foreach(name IN LISTS HYX_EXPORTS)
        set(c_parameters "")
        set(cxx_inputs "")
        foreach(input type role IN ZIP_LISTS HYX_${name}_INPUTS HYX_${name}_TYPES HYX_${name}_ROLES)
            list(APPEND c_parameters "${_c_${type}} ${input}")
            list(APPEND cxx_inputs "{\"${input}\", ${_cxx_${type}}, ${_cxx_role_${role}}}")
        endforeach()
        if(HYX_${name}_DRIVER STREQUAL "property-set")
            foreach(property IN LISTS HYX_PROPERTIES)
                list(APPEND c_parameters "double *${property}")
            endforeach()
        endif()
        if(NOT c_parameters)
            set(c_parameters void)
        endif()
        list(JOIN c_parameters ", " c_parameters)
        list(LENGTH cxx_inputs count)
        list(JOIN cxx_inputs ", " cxx_inputs)
        if(HYX_${name}_CHECK)
            set(check true)
        else()
            set(check false)
        endif()
        set(number ${HYX_${name}_NUMBER})
        string(APPEND declarations "ZORHYX6_API ${_c_${HYX_${name}_RESULT}} ${name}(${c_parameters});\n")
        string(APPEND visit " \\\n    X(${number}, ${name})")
        string(APPEND entries "inline constexpr Entry ${name}{${number}, \"${name}\", ${_cxx_${HYX_${name}_DRIVER}}, "
                              "${check}, ${_cxx_changes_${HYX_${name}_CHANGES}}, ${_cxx_${HYX_${name}_RESULT}}, "
                              "${count}, {${cxx_inputs}}, \"${HYX_${name}_FAMILY}\", "
                              "${_cxx_on_error_${HYX_${name}_ON_ERROR}}};\n")
        string(APPEND all "    &${name},\n")
        if(name IN_LIST HYX_PLUGINS)
            _hyx_quoted(m_inputs "'" "'" ${HYX_${name}_INPUTS})
            _hyx_quoted(m_types "'" "'" ${HYX_${name}_TYPES})
            _hyx_quoted(m_roles "'" "'" ${HYX_${name}_ROLES})
            string(REPLACE "'" "''" family "${HYX_${name}_FAMILY}")
            if(HYX_${name}_ON_ERROR STREQUAL "taken")
                set(on_error true)
            else()
                set(on_error false)
            endif()
            string(APPEND rows "    '${name}', ${number}, '${HYX_${name}_DRIVER}', ${check}, '${HYX_${name}_CHANGES}', "
                               "'${HYX_${name}_RESULT}', {${m_inputs}}, {${m_types}}, {${m_roles}}, '${family}', "
                               "${on_error}\n")
        endif()
    endforeach()
    foreach(parameter IN LISTS HYX_PARAMETERS)
        if(NOT HYX_PARAMETER_${parameter}_SCALAR STREQUAL "")
            string(APPEND values "    values.${parameter} = {${HYX_PARAMETER_${parameter}_SCALAR}, "
                                 "${HYX_PARAMETER_${parameter}_ARRAY}};\n")
        endif()
    endforeach()
    string(REPLACE ";" "\", \"" property_names "\"${HYX_PROPERTIES}\"")

    configure_file(${PROJECT_SOURCE_DIR}/zorhyx6/zorhyx6.h.in ${HYX_ZORHYX6_INCLUDE_DIR}/zorhyx6.h @ONLY)
    hyx_write_module_definition(${HYX_ZORHYX6_DEF})
    configure_file(${PROJECT_SOURCE_DIR}/catalogue/catalogue.hpp.in ${HYX_CATALOGUE_INCLUDE_DIR}/catalogue.hpp @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/hyx_catalogue.m.in ${HYX_CATALOGUE_M} @ONLY)
endfunction()
_hyx_write_catalogue()
