# The help texts: hyx_write_help() writes <name>.m, the text of `help <name>`,
# and hyx_write_contents() writes Contents.m, the text of `help <folder>`.
#
# Everything in them comes from two places. The library's export table
# (read by Zorhyx6.cmake) gives the export number, the parameters with their
# element types, the result type, the family and the property names. The comment that opens a plug-in's description gives the
# rest, one line each:
#
#   // hyxNAME: what it computes, the one-line summary.
#   // Any further sentence, shown under the call forms.
#   // Example: code;  % 2-by-3 double
#   // See also: hyxOTHER, hyxTHIRD
#
# Example lines run as written, in order. A line whose comment starts with a
# shape and a class ("% 2-by-3 double", "% each 3-by-1 double" for every
# output of the line, "% 1-by-N char" for a row of any length) states the
# shape and class of what it assigns, or of ans; each help file ends with an
# Octave test block (%!test) that runs the example and checks those claims,
# for `test` and `pkg test`. MATLAB and Octave show only the first comment
# block as help.

function(_hyx_capitalize text out)
    string(SUBSTRING "${text}" 0 1 first)
    string(SUBSTRING "${text}" 1 -1 rest)
    string(TOUPPER "${first}" first)
    set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

# hyx_write_help(<name> <description source> <folder>)
function(hyx_write_help name source folder)
    file(READ ${source} description)
    # Semicolons would split the lines below as list elements.
    string(REPLACE ";" "<semicolon>" description "${description}")
    string(REPLACE "\n" ";" lines "${description}")
    set(summary "")
    set(prose "")
    set(examples "")
    set(see_also "")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^// ?(.*)$")
            break()
        endif()
        set(line "${CMAKE_MATCH_1}")
        if(summary STREQUAL "")
            if(NOT line MATCHES "^${name}: (.+)$")
                message(FATAL_ERROR "${source}: the first line says what the plug-in gives: // ${name}: ...")
            endif()
            _hyx_capitalize("${CMAKE_MATCH_1}" summary)
        elseif(line MATCHES "^Example: (.+)$")
            list(APPEND examples "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^See also: (.+)$")
            set(see_also "${CMAKE_MATCH_1}")
        else()
            string(APPEND prose "%   ${line}\n")
        endif()
    endforeach()
    if(NOT examples OR see_also STREQUAL "")
        message(FATAL_ERROR "${source}: the description's comment needs an Example: and a See also: line")
    endif()
    if(NOT description MATCHES "(Elementwise|PropertySet|Parameterless)<${name}>\\(({[^}]*})?")
        message(FATAL_ERROR "${source}: no description of ${name}")
    endif()
    set(driver ${CMAKE_MATCH_1})
    string(REGEX MATCHALL "\"[^\"]+\"" names "${CMAKE_MATCH_2}")
    string(REPLACE "\"" "" names "${names}")
    set(check ON)
    if(description MATCHES "kNoErrorCheck")
        set(check OFF)
    endif()
    string(REGEX MATCH "^hyxSET" setter "${name}")

    if(NOT DEFINED ZORHYX6_NUMBER_OF_${name})
        message(FATAL_ERROR "${name} is not in the export table")
    endif()
    set(number ${ZORHYX6_NUMBER_OF_${name}})
    set(result "${ZORHYX6_RESULT_OF_${name}}")
    set(parameters "${ZORHYX6_PARAMETERS_OF_${name}}")
    list(GET ZORHYX6_PROPERTY_NAMES 0 first_property)
    list(GET ZORHYX6_PROPERTY_NAMES -1 last_property)
    set(properties "${first_property} to ${last_property}")
    if(result STREQUAL "double")
        set(class double)
    elseif(result STREQUAL "ZORLONG")
        set(class int32)
    else()
        set(class char)
    endif()

    # The table declares the parameters too: the names must agree.
    string(REPLACE "ZORHYX6_PROPERTY_SET_OUT" "" declared "${parameters}")
    string(REPLACE "," ";" declared "${declared}")
    set(types "")
    set(i 0)
    foreach(input IN LISTS names)
        list(GET declared ${i} declaration)
        math(EXPR i "${i} + 1")
        string(STRIP "${declaration}" declaration)
        if(NOT declaration MATCHES "^(.*[ *])([A-Za-z0-9_]+)$" OR NOT CMAKE_MATCH_2 STREQUAL input)
            message(FATAL_ERROR "${source}: input ${i} is '${input}', the export table declares '${declaration}'")
        endif()
        string(STRIP "${CMAKE_MATCH_1}" type)
        list(APPEND types "${type}")
    endforeach()
    list(LENGTH names count)
    string(JOIN ", " arguments ${names})

    # Call forms, and what the function gives.
    set(text "%${name}  ${summary}\n")
    if(driver STREQUAL "PropertySet")
        # F and the table's properties, wrapped before column 77.
        set(line "%   [F")
        foreach(property IN LISTS ZORHYX6_PROPERTY_NAMES)
            string(LENGTH "${line}, ${property}," length)
            if(length GREATER 76)
                string(APPEND text "${line},\n")
                set(line "%    ${property}")
            else()
                string(APPEND line ", ${property}")
            endif()
        endforeach()
        string(APPEND text "${line}] = ${name}(${arguments})\n")
        string(APPEND text
            "%   ${name}(${arguments})\n"
            "%\n"
            "%   Calls the function ${name} of ZORHYX6 (export ${number}) once per\n"
            "%   element. F holds the function values, ${properties} the fourteen\n"
            "%   properties the library writes for each element.\n"
            "%   Ask for all fifteen outputs, or for none: then F alone is the answer\n"
            "%   (ans). Any other number, one included, is refused with \"Function\n"
            "%   ${name} requires 0 or 15 output arguments.\", so use the\n"
            "%   no-output form as a statement of its own, not inside an expression.\n")
    elseif(driver STREQUAL "Parameterless")
        string(APPEND text "%   R = ${name}()\n%\n"
                           "%   Calls the function ${name} of ZORHYX6 (export ${number}) once.\n")
    else()
        string(APPEND text "%   R = ${name}(${arguments})\n%\n"
                           "%   Calls the function ${name} of ZORHYX6 (export ${number}) once\n"
                           "%   per element, in MATLAB's element order.\n")
    endif()
    string(APPEND text "${prose}")

    # Inputs; neighbours read alike share one text.
    if(count GREATER 0)
        string(APPEND text "%\n%   Inputs\n")
        list(APPEND types "end")
        set(group "")
        set(i 0)
        foreach(input IN LISTS names)
            list(GET types ${i} kind)
            math(EXPR i "${i} + 1")
            list(GET types ${i} next)
            list(APPEND group ${input})
            if(next STREQUAL kind)
                continue()
            endif()
            string(JOIN ", " group ${group})
            string(APPEND text "%     ${group}:\n")
            set(group "")
            if(kind STREQUAL "const char *")
                string(APPEND text
                    "%       text. A char matrix gives one text per row, trailing blanks cut;\n"
                    "%       a cell array of char arrays gives one text per cell, as it is.\n")
            elseif(kind STREQUAL "ZORLONG")
                string(APPEND text
                    "%       numeric, any class; each element is passed as a 32-bit integer:\n"
                    "%       double and single are truncated toward zero (NaN, Inf and values\n"
                    "%       beyond the int32 range give -2147483648), integer classes keep\n"
                    "%       their low 32 bits (uint32 4294967295 gives -1).\n")
            else()
                string(APPEND text
                    "%       numeric, any class (double, single, int8 ... uint64); each element\n"
                    "%       is passed as a double.\n")
            endif()
        endforeach()
        list(REMOVE_AT types -1)
        set(texts ${types})
        list(FILTER texts INCLUDE REGEX "char")
        list(LENGTH texts text_count)
        if(text_count LESS count)
            string(APPEND text "%   Logical, char, struct, cell and sparse arrays are refused for numeric\n"
                               "%   inputs. A complex input gives its real parts alone.\n")
        endif()
        if(count GREATER 1)
            string(APPEND text "%   Inputs of different sizes pair element by element: an input with\n"
                               "%   fewer elements repeats its last one, so a scalar pairs with every\n"
                               "%   element of an array.\n")
        endif()
    endif()

    # The result: class and shape.
    string(APPEND text "%\n%   Result\n")
    if(driver STREQUAL "Parameterless")
        if(class STREQUAL "char")
            string(APPEND text "%     R is a char row: the library's text.\n")
        else()
            string(APPEND text "%     R is a 1-by-1 ${class}: the library's value.\n")
        endif()
    else()
        if(driver STREQUAL "PropertySet")
            set(what "F and ${properties} are fifteen double arrays of one shape, that of")
        elseif(class STREQUAL "int32")
            set(what "R is an int32 array with the shape of")
        else()
            set(what "R is a double array with the shape of")
        endif()
        if(count EQUAL 1)
            string(APPEND text "%     ${what} the input.\n")
        elseif(driver STREQUAL "PropertySet")
            string(APPEND text "%     ${what} the\n"
                               "%     first input that has the most elements.\n")
        else()
            string(APPEND text "%     ${what} the first input that has the\n"
                               "%     most elements.\n")
        endif()
        if("const char *" IN_LIST types)
            string(APPEND text "%     A char matrix of M rows counts as M texts in a 1-by-M row, whatever\n"
                               "%     its own shape (3 rows give 1-by-3); a cell array counts its cells\n"
                               "%     and keeps its shape.\n")
        endif()
        if(setter)
            string(APPEND text
                "%     Each element holds what the library's setter returned for that\n"
                "%     element, unchanged; whether that is the previous setting, the new\n"
                "%     one or a status is the library's to say. The library is called for\n"
                "%     each element in turn, for the last element last.\n")
        endif()
    endif()

    # The error check.
    string(APPEND text "%\n%   Errors\n")
    if(check)
        set(code_export ${ZORHYX6_NUMBER_OF_hyxGETLASTERROR})
        set(text_export ${ZORHYX6_NUMBER_OF_hyxGETLASTERRORTEXT})
        string(APPEND text
            "%     After every library call the plug-in reads the library's last error\n"
            "%     code (export ${code_export}). When it is not 0, the call ends with the library's\n"
            "%     error text (export ${text_export}) and returns nothing; the calls for the\n"
            "%     elements before have been made. Catch it with try/catch.\n")
    else()
        string(APPEND text
            "%     No error check: the library's value comes back whatever its last\n"
            "%     error code; read that with hyxGETLASTERROR.\n")
    endif()
    string(APPEND text
        "%\n%   Units, ranges and meaning of the numbers are those of the ZORHYX6 in use;\n"
        "%   the plug-in passes them through unchanged.\n")

    # The example, and its test.
    string(APPEND text "%\n%   Example\n")
    set(test "%!test\n")
    foreach(example IN LISTS examples)
        string(APPEND text "%     ${example}\n")
        string(APPEND test "%! ${example}\n")
        if(example MATCHES "^(.*)% (each )?([0-9A-Z]+)-by-([0-9A-Z]+) ([a-z0-9]+)")
            set(claim_rows ${CMAKE_MATCH_3})
            set(claim_cols ${CMAKE_MATCH_4})
            set(claim_class ${CMAKE_MATCH_5})
            set(outputs ans)
            if(example MATCHES "^\\[([^]]+)\\] =")
                string(REPLACE "," ";" outputs "${CMAKE_MATCH_1}")
            elseif(example MATCHES "^([A-Za-z][A-Za-z0-9_]*) =")
                set(outputs ${CMAKE_MATCH_1})
            endif()
            foreach(output IN LISTS outputs)
                string(STRIP "${output}" output)
                if(claim_rows MATCHES "^[0-9]+$")
                    string(APPEND test "%! assert (size (${output}, 1), ${claim_rows});\n")
                endif()
                if(claim_cols MATCHES "^[0-9]+$")
                    string(APPEND test "%! assert (size (${output}, 2), ${claim_cols});\n")
                endif()
                string(APPEND test "%! assert (class (${output}), \"${claim_class}\");\n")
            endforeach()
        endif()
    endforeach()
    if(driver STREQUAL "PropertySet")
        string(REPEAT ", 1" ${count} ones)
        string(SUBSTRING "${ones}" 2 -1 ones)
        string(APPEND test "%!error <requires 0 or 15 output arguments> F = ${name} (${ones});\n")
    endif()
    string(APPEND text "%\n%   See also ${see_also}.\n\n${test}")

    string(REPLACE "<semicolon>" ";" text "${text}")
    string(REPLACE "<semicolon>" ";" summary "${summary}")
    file(CONFIGURE OUTPUT ${folder}/${name}.m CONTENT "${text}" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    set_property(GLOBAL PROPERTY HYX_SUMMARY_${name} "${summary}")
endfunction()

# One row of Contents.m: the name, padded to a column, and its summary.
function(_hyx_contents_row out name summary)
    string(LENGTH "${name}" length)
    math(EXPR pad "33 - ${length}")
    string(REPEAT " " ${pad} gap)
    set(${out} "%   ${name}${gap}- ${summary}\n" PARENT_SCOPE)
endfunction()

# hyx_write_contents(<folder> <plug-in>...)
# Contents.m: every plug-in with its summary, by family, in the table's order;
# and INDEX, the same list for Octave's pkg.
function(hyx_write_contents folder)
    string(CONCAT text "% hyx: the ZORHYX6 property library for MATLAB and Octave, on whole arrays\n"
                       "% Version ${PROJECT_VERSION}\n")
    set(index "hyx >> ZORHYX6 property library on whole arrays\n")
    foreach(family IN LISTS ZORHYX6_FAMILIES)
        set(rows "")
        set(names "")
        foreach(name IN LISTS ZORHYX6_NAMES)
            if(name IN_LIST ARGN AND ZORHYX6_FAMILY_OF_${name} STREQUAL family)
                get_property(summary GLOBAL PROPERTY HYX_SUMMARY_${name})
                _hyx_contents_row(row ${name} "${summary}")
                string(APPEND rows "${row}")
                string(APPEND names " ${name}\n")
            endif()
        endforeach()
        if(rows)
            _hyx_capitalize("${family}" heading)
            string(APPEND text "%\n% ${heading}\n${rows}")
            string(APPEND index "${heading}\n${names}")
        endif()
    endforeach()
    string(APPEND index "Demo\n hyx_demo\n")
    file(CONFIGURE OUTPUT ${folder}/INDEX CONTENT "${index}" @ONLY)
    _hyx_contents_row(row hyx_demo "A tour of the functions, with two figures saved as PNG.")
    string(APPEND text
        "%\n% Demo\n${row}"
        "%\n% Units, ranges and meaning of all numbers are those of the ZORHYX6 in use.\n"
        "% Settings and gases live in the library: one instance per MATLAB or Octave\n"
        "% process, shared by every function above.\n")
    file(CONFIGURE OUTPUT ${folder}/Contents.m CONTENT "${text}" @ONLY)
endfunction()
