# The help texts: hyx_write_help() writes <name>.m, the text of `help <name>`,
# and hyx_write_contents() writes Contents.m, the text of `help <folder>`,
# INDEX, the same list for Octave's pkg, and functionSignatures.json, the
# inputs and outputs of every function for MATLAB's code suggestions.
#
# Everything in them comes from the catalogue (Catalogue.cmake): the export
# number, the driver, the error check, the inputs with their types, the
# result, the family and the property names, and the entry's help lines:
#
#   The one-line summary.
#   Any further sentence, shown under the call forms.
#   Example: code;  % 2-by-3 double
#   Example, not run: code;
#   See also: hyxOTHER, hyxTHIRD
#
# Example lines run as written, in order; one that ends with " ..." goes on
# in the next, as in MATLAB. A statement whose comment starts with a
# shape and a class ("% 2-by-3 double", "% each 3-by-1 double" for every
# output of the line, "% 1-by-N char" for a row of any length) states the
# shape and class of what it assigns, or of ans; each help file ends with an
# Octave test block (%!test) that runs the example and checks those claims,
# for `test` and `pkg test`. An example must leave the library as it found
# it: settings put back, only its own gases deleted. One that cannot (it
# deletes every gas, or changes a setting that no function reads back) is
# "not run": shown, and its test only makes a wrong call. The test block
# puts back the library's last error code, which any successful call of the
# library may clear. MATLAB and Octave show only the first comment block as
# help.
#
# The first line, which `lookfor` reads, is the summary alone: Octave's
# lookfor shows the name beside it. A build against the stand-in ZORHYX6
# (HYX_STANDIN_LIBRARY) says so right under it and at the top of Contents.m.
# No help line is longer than 80 characters.
#
# This file holds the data and the logic: which pieces a plug-in gets, the
# catalogue's help lines taken apart, the wrapping and the width check. The
# words and the code that the files hold are in templates beside the
# toolbox, one for each file written, in toolbox/help/:
#
#   plugin.m.in                 <name>.m, for every plug-in
#   Contents.m.in               Contents.m
#   INDEX.in                    INDEX
#   functionSignatures.json.in  functionSignatures.json
#
# A template is a list of named sections: "[name]" on a line of its own
# starts one, and it runs to the next; lines that start with # are comments,
# and blank lines at a section's end are dropped. [file] is the file itself;
# the other sections are its pieces, chosen and repeated here as the entry
# asks. A piece that differs by driver, type or kind of result is a section
# of its own whose name ends in it ("calls property-set", "input long"), and
# so is each paragraph that a file has or not. Each section is filled by
# string(CONFIGURE) from the writer's variables (@name@, @number@, ...; the
# head of each template says which) and from global ones
# (@PROJECT_VERSION@, @HYX_hyxGETLASTERROR_NUMBER@, ...). A placeholder alone
# on its line stands for whole lines: as many as its piece holds, none when
# it is empty.
#
# Sections of code (the file itself, the call forms, the example and its
# test, the JSON) are used line for line. Sections of help text are prose: a
# line that starts with % begins a line of help, and the lines after it that
# do not go on with it, so that a paragraph reads in the template much as in
# the help; once filled, each such line is wrapped at 80 columns under its
# own start (the % and the blanks after it). A section without a % is a
# phrase, for another section to take in: the sentences of a paragraph that
# depends on the entry, one section each, and the plug-ins' messages that
# the help quotes.

set(HYX_HELP_WIDTH 80)
set(HYX_HELP_TEMPLATES ${PROJECT_SOURCE_DIR}/toolbox/help)

# ---- The templates -------------------------------------------------------------

# Every section of every template, read once, as the variable
# _hyx_template_<template and section as a C identifier>: its lines, each
# ending in a newline, but a placeholder alone on its line, which brings its
# own; and as _hyx_template_<...>_lines, the names of those placeholders.
file(GLOB _templates CONFIGURE_DEPENDS ${HYX_HELP_TEMPLATES}/*.in)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_templates})
foreach(_template IN LISTS _templates)
    cmake_path(GET _template FILENAME _file)
    file(READ ${_template} _text)
    set(_section "")
    set(_blanks "")
    set(_line_number 0)
    while(NOT _text STREQUAL "")
        hyx_next_line(_text _line)
        math(EXPR _line_number "${_line_number} + 1")
        if(_line MATCHES "^#")
            continue()
        elseif(_line MATCHES "^\\[([a-z][a-z -]*)\\]$")
            string(MAKE_C_IDENTIFIER "${_file} ${CMAKE_MATCH_1}" _section)
            if(DEFINED _hyx_template_${_section})
                message(FATAL_ERROR "${_template}:${_line_number}: [${CMAKE_MATCH_1}] is there twice")
            endif()
            set(_hyx_template_${_section} "")
            set(_hyx_template_${_section}_lines "")
            set(_blanks "")
        elseif(_line STREQUAL "")
            string(APPEND _blanks "\n")
        elseif(_section STREQUAL "")
            message(FATAL_ERROR "${_template}:${_line_number}: a line before the first [section]")
        elseif(_line MATCHES "^@([A-Za-z_]+)@$")
            string(APPEND _hyx_template_${_section} "${_blanks}${_line}")
            list(APPEND _hyx_template_${_section}_lines ${CMAKE_MATCH_1})
            set(_blanks "")
        else()
            string(APPEND _hyx_template_${_section} "${_blanks}${_line}\n")
            set(_blanks "")
        endif()
    endwhile()
endforeach()

# _hyx_template(<template> <section>): the section as it is written, as
# _section_text, in the caller's scope; and the caller's variables that it
# has alone on a line, given a newline at their end where they lack one.
macro(_hyx_template _template _section)
    string(MAKE_C_IDENTIFIER "${_template} ${_section}" _id)
    if(NOT DEFINED _hyx_template_${_id})
        message(FATAL_ERROR "${HYX_HELP_TEMPLATES}/${_template} has no section [${_section}]")
    endif()
    set(_section_text "${_hyx_template_${_id}}")
    foreach(_lines IN LISTS _hyx_template_${_id}_lines)
        if(NOT "${${_lines}}" MATCHES "(^|\n)$")
            string(APPEND ${_lines} "\n")
        endif()
    endforeach()
endmacro()

# _hyx_code(<out var> <template> <section>): a section of code, filled from
# the caller's variables, line for line.
function(_hyx_code _out _template _section)
    _hyx_template(${_template} "${_section}")
    string(CONFIGURE "${_section_text}" _code @ONLY)
    set(${_out} "${_code}" PARENT_SCOPE)
endfunction()

# _hyx_text(<out var> <template> <section>): a section of help text, each
# line that goes on joined to the one before it, filled from the caller's
# variables, and each line that starts with % wrapped under its own start.
function(_hyx_text _out _template _section)
    _hyx_template(${_template} "${_section}")
    string(REGEX REPLACE "\n *([^%\n])" " \\1" _prose "${_section_text}")
    string(CONFIGURE "${_prose}" _prose @ONLY)
    set(_wrapped "")
    while(NOT _prose STREQUAL "")
        hyx_next_line(_prose _line)
        string(LENGTH "${_line}" _length)
        if(_length GREATER HYX_HELP_WIDTH AND _line MATCHES "^(%[ ]*)(.*)$")
            _hyx_wrap(_line "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
            string(APPEND _wrapped "${_line}")
        else()
            string(APPEND _wrapped "${_line}\n")
        endif()
    endwhile()
    set(${_out} "${_wrapped}" PARENT_SCOPE)
endfunction()

# _hyx_phrases(<out var> <template> <section>...): the sections, phrases,
# filled from the caller's variables, joined by blanks.
function(_hyx_phrases _out _template)
    set(_joined "")
    foreach(_section IN LISTS ARGN)
        _hyx_text(_phrase ${_template} "${_section}")
        string(REGEX REPLACE "\n$" "" _phrase "${_phrase}")
        if(_joined STREQUAL "")
            set(_joined "${_phrase}")
        else()
            string(APPEND _joined " ${_phrase}")
        endif()
    endforeach()
    set(${_out} "${_joined}" PARENT_SCOPE)
endfunction()

# _hyx_append_item(<list var> <item>): a JSON item, lines ending in a
# newline, after the items of the list, with a comma after the last of them.
function(_hyx_append_item _list _item)
    string(REGEX REPLACE "\n$" ",\n" _items "${${_list}}")
    set(${_list} "${_items}${_item}" PARENT_SCOPE)
endfunction()

# _hyx_write(<file> <text>): the text into the file, unless it holds that
# text already; the text is not filled again.
function(_hyx_write file text)
    file(CONFIGURE OUTPUT ${file} CONTENT "@text@" @ONLY)
endfunction()

# ---- Wrapping and width ----------------------------------------------------------

# _hyx_wrap(<out var> <prefix> <text>...): the texts, joined, in lines of at
# most HYX_HELP_WIDTH characters, each starting with prefix, broken at
# blanks. Written without CMake lists: the texts hold semicolons and brackets.
function(_hyx_wrap out prefix)
    set(text "")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 2 ${last})
        string(APPEND text "${ARGV${i}}")
    endforeach()
    string(LENGTH "${prefix}" indent)
    math(EXPR room "${HYX_HELP_WIDTH} - ${indent}")
    set(lines "")
    while(NOT text STREQUAL "")
        string(LENGTH "${text}" length)
        if(length LESS_EQUAL room)
            string(APPEND lines "${prefix}${text}\n")
            break()
        endif()
        string(SUBSTRING "${text}" 0 ${room} head)
        string(SUBSTRING "${text}" ${room} 1 next)
        if(next STREQUAL " ")
            set(at ${room})
        else()
            string(FIND "${head}" " " at REVERSE)
        endif()
        if(at LESS 1)
            message(FATAL_ERROR "Help: no blank to break '${text}' within ${HYX_HELP_WIDTH} characters")
        endif()
        string(SUBSTRING "${text}" 0 ${at} line)
        string(APPEND lines "${prefix}${line}\n")
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${text}" ${at} -1 text)
    endwhile()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# _hyx_check_width(<file> <text>): no line of help wider than HYX_HELP_WIDTH.
# The lines of the test block (%!) are code, not help.
function(_hyx_check_width file text)
    set(number 0)
    while(NOT text STREQUAL "")
        hyx_next_line(text line)
        math(EXPR number "${number} + 1")
        string(LENGTH "${line}" length)
        if(length GREATER HYX_HELP_WIDTH AND NOT line MATCHES "^%!")
            message(FATAL_ERROR "${file}:${number}: a help line of ${length} characters, "
                                "more than ${HYX_HELP_WIDTH}; shorten its entry in ${HYX_CATALOGUE}")
        endif()
    endwhile()
endfunction()

# _hyx_standin(<out var> <ARGN of the caller>): whether the help is that of a
# build against the stand-in: STANDIN ON|OFF if given, else HYX_STANDIN_LIBRARY.
function(_hyx_standin out)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "STANDIN" "")
    if(DEFINED arg_STANDIN)
        set(standin ${arg_STANDIN})
    elseif(DEFINED HYX_STANDIN_LIBRARY)
        set(standin ${HYX_STANDIN_LIBRARY})
    else()
        message(FATAL_ERROR "Help: HYX_STANDIN_LIBRARY is not set yet: write the help after zorhyx6/")
    endif()
    if(standin)
        set(${out} ON PARENT_SCOPE)
    else()
        set(${out} OFF PARENT_SCOPE)
    endif()
endfunction()

# ---- The help of a plug-in -----------------------------------------------------

# The label of a build against the stand-in, under the first line of every
# help file and at the top of Contents.m.
_hyx_phrases(HYX_STANDIN_LABEL plugin.m.in "standin label")

# hyx_write_help(<name> <folder> [STANDIN ON|OFF])
function(hyx_write_help name folder)
    _hyx_standin(standin ${ARGN})
    set(lines "${HYX_${name}_HELP}")
    hyx_next_line(lines summary)
    set(prose "")
    set(shown "")
    set(run "")
    set(examples_not_run OFF)
    set(see_also "")
    while(NOT lines STREQUAL "")
        hyx_next_line(lines line)
        if(line MATCHES "^Example: (.+)$")
            string(APPEND shown "${CMAKE_MATCH_1}\n")
            string(APPEND run "${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^Example, not run: (.+)$")
            string(APPEND shown "${CMAKE_MATCH_1}\n")
            set(examples_not_run ON)
        elseif(line MATCHES "^See also: (.+)$")
            set(see_also "${CMAKE_MATCH_1}")
        else()
            string(APPEND prose "${line}\n")
        endif()
    endwhile()
    if(shown STREQUAL "" OR see_also STREQUAL "")
        message(FATAL_ERROR "${HYX_CATALOGUE}: the help of ${name} needs an Example: and a See also: line")
    endif()
    if(examples_not_run AND NOT run STREQUAL "")
        message(FATAL_ERROR "${HYX_CATALOGUE}: the examples of ${name} are all run or all not run")
    endif()
    set(driver ${HYX_${name}_DRIVER})
    set(names ${HYX_${name}_INPUTS})
    set(types ${HYX_${name}_TYPES})
    set(check ${HYX_${name}_CHECK})
    string(REGEX MATCH "^(settings|last-error)$" setter "${HYX_${name}_CHANGES}")

    set(number ${HYX_${name}_NUMBER})
    list(GET HYX_PROPERTIES 0 first_property)
    list(GET HYX_PROPERTIES -1 last_property)
    set(properties "${first_property} to ${last_property}")
    set(class_double double)
    set(class_long int32)
    set(class_text char)
    set(class ${class_${HYX_${name}_RESULT}})

    list(LENGTH names count)
    string(JOIN ", " arguments ${names})
    if(count GREATER_EQUAL 2)
        set(plural s)
    else()
        set(plural "")
    endif()
    _hyx_phrases(wrong_count plugin.m.in "message inputs")

    # The summary alone, for lookfor; then the label, and a blank line, which
    # ends the first sentence that Octave's lookfor shows.
    set(label "")
    if(standin)
        _hyx_text(label plugin.m.in "label")
    endif()

    # Call forms, and what the function gives.
    if(driver STREQUAL "property-set")
        # F and the properties, broken before column 77 of the call form,
        # whose first line starts "%   [", and continued under the F.
        set(outputs F)
        set(line "%   [F")
        foreach(property IN LISTS HYX_PROPERTIES)
            string(LENGTH "${line}, ${property}," length)
            if(length GREATER 76)
                set(line "%    ${property}")
                string(APPEND outputs ",\n${line}")
            else()
                string(APPEND line ", ${property}")
                string(APPEND outputs ", ${property}")
            endif()
        endforeach()
    endif()
    _hyx_code(calls plugin.m.in "calls ${driver}")
    # The option 'OnError', for the plug-ins that take it.
    set(on_error "")
    if(HYX_${name}_ON_ERROR STREQUAL "taken")
        _hyx_code(calls_on_error plugin.m.in "calls on error ${driver}")
        string(APPEND calls "${calls_on_error}")
        _hyx_phrases(failed_outputs plugin.m.in "nan ${driver}")
        _hyx_phrases(option_value plugin.m.in "message option value")
        _hyx_text(on_error plugin.m.in "on error")
    endif()
    _hyx_text(description plugin.m.in "description ${driver}")
    set(further "")
    while(NOT prose STREQUAL "")
        hyx_next_line(prose line)
        _hyx_text(paragraph plugin.m.in "further")
        string(APPEND further "${paragraph}")
    endwhile()

    # Inputs; neighbours read alike share one text.
    set(inputs "")
    set(text_positions "")
    if(count GREATER 0)
        set(groups "")
        list(APPEND types "end")
        set(group "")
        set(i 0)
        foreach(input IN LISTS names)
            list(GET types ${i} kind)
            math(EXPR i "${i} + 1")
            list(GET types ${i} next)
            list(APPEND group ${input})
            if(kind STREQUAL "text")
                list(APPEND text_positions ${i})
            endif()
            if(next STREQUAL kind)
                continue()
            endif()
            string(JOIN ", " group ${group})
            _hyx_text(paragraph plugin.m.in "input ${kind}")
            string(APPEND groups "${paragraph}")
            set(group "")
        endforeach()
        list(REMOVE_AT types -1)
        list(LENGTH text_positions text_count)
        set(sentences "")
        if(text_count LESS count)
            list(APPEND sentences "numeric inputs")
        endif()
        if(count GREATER 1)
            list(APPEND sentences "inputs paired")
        endif()
        # Empty inputs: the messages as the plug-in gives them, the first text
        # input's, and the positions of the others.
        _hyx_phrases(zero_size plugin.m.in "message zero size")
        if(text_count GREATER 0)
            list(GET text_positions 0 position)
            _hyx_phrases(no_text plugin.m.in "message no text")
            set(others "")
            set(later ${text_positions})
            list(REMOVE_AT later 0)
            foreach(position IN LISTS later)
                math(EXPR index "${position} - 1")
                list(GET names ${index} input)
                list(APPEND others "#${position} for ${input}")
            endforeach()
            if(others)
                list(JOIN others ", " others)
                set(others " (${others})")
            endif()
        endif()
        if(text_count EQUAL 0)
            list(APPEND sentences "empty numeric")
        elseif(text_count EQUAL count)
            list(APPEND sentences "empty text")
        else()
            list(APPEND sentences "empty mixed")
        endif()
        _hyx_phrases(notes plugin.m.in ${sentences})
        _hyx_text(notes plugin.m.in "input notes")
        _hyx_code(inputs plugin.m.in "inputs")
    endif()

    # The result: class and shape.
    if(driver STREQUAL "parameterless")
        if(class STREQUAL "char")
            set(sentences "result parameterless text")
        else()
            set(sentences "result parameterless")
        endif()
    else()
        if(count EQUAL 1)
            _hyx_phrases(shape plugin.m.in "shape of one input")
        else()
            _hyx_phrases(shape plugin.m.in "shape of inputs")
        endif()
        if(driver STREQUAL "property-set")
            set(sentences "result property-set")
        else()
            set(sentences "result ${HYX_${name}_RESULT}")
        endif()
        if(text_count GREATER 0)
            list(APPEND sentences "result texts")
        endif()
        if(setter)
            list(APPEND sentences "result setter")
        endif()
    endif()
    _hyx_phrases(result plugin.m.in ${sentences})
    _hyx_text(result plugin.m.in "result")

    # Errors: how they come, and the error check.
    _hyx_text(errors plugin.m.in "errors")
    if(check AND driver STREQUAL "parameterless")
        _hyx_text(check plugin.m.in "check parameterless")
    elseif(check)
        _hyx_text(check plugin.m.in "check")
    else()
        _hyx_text(check plugin.m.in "no check")
    endif()
    if(class STREQUAL "char")
        _hyx_text(units plugin.m.in "units text")
    else()
        _hyx_text(units plugin.m.in "units")
    endif()

    # The example, and its test: the example's lines as shown, then its
    # claims, with the library's last error code put back whatever happens.
    set(examples "")
    while(NOT shown STREQUAL "")
        hyx_next_line(shown line)
        _hyx_code(example plugin.m.in "example")
        string(APPEND examples "${example}")
    endwhile()
    set(steps "")
    set(statement "")
    while(NOT run STREQUAL "")
        hyx_next_line(run line)
        _hyx_code(step plugin.m.in "step")
        string(APPEND steps "${step}")
        # A line continued with "..." is one statement with the next.
        if(line MATCHES "^(.*) \\.\\.\\.$")
            string(APPEND statement "${CMAKE_MATCH_1} ")
            continue()
        endif()
        string(APPEND statement "${line}")
        set(line "${statement}")
        set(statement "")
        if(line MATCHES "^(.*)% (each )?([0-9A-Z]+)-by-([0-9A-Z]+) ([a-z0-9]+)")
            set(claim_rows ${CMAKE_MATCH_3})
            set(claim_cols ${CMAKE_MATCH_4})
            set(claim_class ${CMAKE_MATCH_5})
            set(claimed ans)
            if(line MATCHES "^\\[([^]]+)\\] =")
                string(REPLACE "," ";" claimed "${CMAKE_MATCH_1}")
            elseif(line MATCHES "^([A-Za-z][A-Za-z0-9_]*) =")
                set(claimed ${CMAKE_MATCH_1})
            endif()
            foreach(output IN LISTS claimed)
                string(STRIP "${output}" output)
                set(claims "")
                if(claim_rows MATCHES "^[0-9]+$")
                    list(APPEND claims "claim rows")
                endif()
                if(claim_cols MATCHES "^[0-9]+$")
                    list(APPEND claims "claim columns")
                endif()
                list(APPEND claims "claim class")
                foreach(claim IN LISTS claims)
                    _hyx_code(step plugin.m.in "${claim}")
                    string(APPEND steps "${step}")
                endforeach()
            endforeach()
        endif()
    endwhile()
    set(not_run "")
    if(examples_not_run)
        _hyx_text(not_run plugin.m.in "not run")
    endif()
    _hyx_text(see_also plugin.m.in "see also")

    if(NOT steps STREQUAL "")
        _hyx_code(test plugin.m.in "test")
    elseif(driver STREQUAL "parameterless")
        _hyx_code(test plugin.m.in "test not run parameterless")
    else()
        _hyx_code(test plugin.m.in "test not run")
    endif()
    set(test_outputs "")
    if(driver STREQUAL "property-set")
        string(REPEAT ", 1" ${count} ones)
        string(SUBSTRING "${ones}" 2 -1 ones)
        _hyx_code(test_outputs plugin.m.in "test property-set")
    endif()

    _hyx_code(text plugin.m.in "file")
    _hyx_check_width(${folder}/${name}.m "${text}")
    _hyx_write(${folder}/${name}.m "${text}")
endfunction()

# ---- Contents.m, INDEX and functionSignatures.json --------------------------------

# One row of Contents.m: the name, padded to a column, and its summary,
# wrapped under itself.
function(_hyx_contents_row out name summary)
    string(REPEAT " " 35 indent)
    _hyx_wrap(row "%${indent}   " "${summary}")
    string(LENGTH "${name}" length)
    math(EXPR pad "33 - ${length}")
    string(REPEAT " " ${pad} gap)
    string(SUBSTRING "${row}" 39 -1 row)
    set(${out} "%   ${name}${gap}- ${row}" PARENT_SCOPE)
endfunction()

# hyx_write_contents(<folder> [STANDIN ON|OFF])
# Contents.m: every plug-in with its summary, by family, in catalogue order,
# then the toolbox's own M-files (toolbox/); INDEX, the same list for
# Octave's pkg; functionSignatures.json.
function(hyx_write_contents folder)
    _hyx_standin(standin ${ARGN})
    if(NOT HYX_RELEASE_DATE MATCHES "^[0-3][0-9]-[A-Z][a-z][a-z]-[0-9][0-9][0-9][0-9]$")
        message(FATAL_ERROR "HYX_RELEASE_DATE '${HYX_RELEASE_DATE}': the release's date as dd-mmm-yyyy, "
                            "the form of Contents.m that ver reads")
    endif()
    set(label "")
    if(standin)
        _hyx_text(label Contents.m.in "label")
    endif()
    set(contents_families "")
    set(index_families "")
    foreach(family IN LISTS HYX_FAMILIES)
        set(rows "")
        set(functions "")
        foreach(name IN LISTS HYX_PLUGINS)
            if(HYX_${name}_FAMILY STREQUAL family)
                set(help "${HYX_${name}_HELP}")
                hyx_next_line(help summary)
                _hyx_contents_row(row ${name} "${summary}")
                string(APPEND rows "${row}")
                _hyx_code(entry INDEX.in "function")
                string(APPEND functions "${entry}")
            endif()
        endforeach()
        if(rows)
            _hyx_code(block Contents.m.in "family")
            string(APPEND contents_families "${block}")
            _hyx_code(block INDEX.in "family")
            string(APPEND index_families "${block}")
        endif()
    endforeach()
    # The toolbox's own M-files, each with the summary of its first comment line.
    file(GLOB m_files ${PROJECT_SOURCE_DIR}/toolbox/*.m)
    set(rows "")
    set(functions "")
    foreach(m_file IN LISTS m_files)
        get_filename_component(name ${m_file} NAME_WE)
        file(STRINGS ${m_file} h1 REGEX "^%" LIMIT_COUNT 1)
        if(NOT h1 MATCHES "^%[A-Za-z0-9_]* +(.+)$")
            message(FATAL_ERROR "${m_file}: the first comment line is not '%NAME  summary'")
        endif()
        _hyx_contents_row(row ${name} "${CMAKE_MATCH_1}")
        string(APPEND rows "${row}")
        _hyx_code(entry INDEX.in "function")
        string(APPEND functions "${entry}")
    endforeach()
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${m_files})

    set(families "${index_families}")
    set(toolbox "${functions}")
    _hyx_code(index INDEX.in "file")
    _hyx_write(${folder}/INDEX "${index}")

    set(families "${contents_families}")
    set(toolbox "${rows}")
    _hyx_text(notes Contents.m.in "notes")
    _hyx_code(text Contents.m.in "file")
    _hyx_check_width(${folder}/Contents.m "${text}")
    _hyx_write(${folder}/Contents.m "${text}")
    _hyx_write_signatures(${folder}/functionSignatures.json)
endfunction()

# functionSignatures.json: for each function its inputs, with the classes
# they take by their type, and its outputs with their class.
function(_hyx_write_signatures file)
    set(class_double double)
    set(class_long int32)
    set(class_text char)
    set(functions "")
    foreach(name IN LISTS HYX_PLUGINS)
        set(inputs "")
        foreach(input type IN ZIP_LISTS HYX_${name}_INPUTS HYX_${name}_TYPES)
            _hyx_code(item functionSignatures.json.in "input ${type}")
            _hyx_append_item(inputs "${item}")
        endforeach()
        if(HYX_${name}_ON_ERROR STREQUAL "taken")
            _hyx_code(item functionSignatures.json.in "input on error")
            _hyx_append_item(inputs "${item}")
        endif()
        if(HYX_${name}_DRIVER STREQUAL "property-set")
            set(names F ${HYX_PROPERTIES})
            set(class double)
        else()
            set(names R)
            set(class ${class_${HYX_${name}_RESULT}})
        endif()
        set(outputs "")
        foreach(output IN LISTS names)
            _hyx_code(item functionSignatures.json.in "output")
            _hyx_append_item(outputs "${item}")
        endforeach()
        if(inputs STREQUAL "")
            _hyx_code(item functionSignatures.json.in "function without inputs")
        else()
            _hyx_code(item functionSignatures.json.in "function")
        endif()
        _hyx_append_item(functions "${item}")
    endforeach()
    _hyx_code(json functionSignatures.json.in "file")
    _hyx_write(${file} "${json}")
endfunction()

# ---- STUB hyx_write_doc: replaced by the real writer ----
# hyx_write_doc(<folder> [STANDIN ON|OFF]): the pages for MATLAB's Help
# browser, in a few pages only, so that shipping and checking them can be
# built before the writer that makes them from the catalogue: info.xml, and
# in doc/ helptoc.xml, a start page, a family's page, a plug-in's page, the
# rules and the style sheet; hyx_rules.m, the rules for `help hyx_rules`.
# HYX_DOC_FILES, in the caller's scope: the files beside hyx_rules.m,
# relative to <folder>.
function(hyx_write_doc folder)
    _hyx_standin(standin ${ARGN})
    set(label "")
    if(standin)
        _hyx_text(label plugin.m.in "label")
    endif()
    _hyx_write(${folder}/hyx_rules.m "%HYX_RULES  The rules that every hyx function follows.\n${label}")
    set(page_head "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n")
    string(APPEND page_head "<link rel=\"stylesheet\" href=\"hyx.css\">\n")
    set(pages
        "index|hyx ${PROJECT_VERSION}|<p><a href=\"getting_started.html\">Getting started</a>, <a href=\"hyx_rules.html\">the rules</a>, <a href=\"gases.html\">Gases</a>.</p>"
        "getting_started|Getting started|<p>Put the folder on the path, and read <a href=\"hyx_rules.html#inputs\">inputs</a>.</p>"
        "hyx_rules|The rules|<h2 id=\"inputs\">Inputs</h2>\n<p>Any numeric class, and back to <a href=\"index.html\">the start</a>.</p>"
        "gases|Gases|<ul>\n<li><a href=\"hyxgCVGST.html#syntax\">hyxgCVGST</a></li>\n</ul>"
        "hyxgCVGST|hyxgCVGST|<h2 id=\"syntax\">Syntax</h2>\n<pre><code>R = hyxgCVGST(gas, t)</code></pre>\n<p><a href=\"gases.html\">Gases</a></p>")
    set(files info.xml doc/helptoc.xml doc/hyx.css)
    foreach(page IN LISTS pages)
        string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" _ "${page}")
        set(body "${CMAKE_MATCH_3}")
        _hyx_write(${folder}/doc/${CMAKE_MATCH_1}.html
                   "${page_head}<title>${CMAKE_MATCH_2}</title>\n</head>\n<body>\n<h1>${CMAKE_MATCH_2}</h1>\n${body}\n</body>\n</html>\n")
        list(APPEND files doc/${CMAKE_MATCH_1}.html)
    endforeach()
    _hyx_write(${folder}/doc/hyx.css "body { font-family: sans-serif; margin: 2em; }\ncode { font-family: monospace; }\n")
    _hyx_write(${folder}/info.xml [=[<?xml version="1.0" encoding="utf-8"?>
<productinfo>
<matlabrelease>R2017b</matlabrelease>
<name>hyx</name>
<type>toolbox</type>
<icon></icon>
<help_location>doc</help_location>
</productinfo>
]=])
    _hyx_write(${folder}/doc/helptoc.xml [=[<?xml version="1.0" encoding="utf-8"?>
<toc version="2.0">
<tocitem target="index.html">hyx
<tocitem target="getting_started.html">Getting started</tocitem>
<tocitem target="hyx_rules.html">The rules</tocitem>
<tocitem target="gases.html">Gases
<tocitem target="hyxgCVGST.html">hyxgCVGST</tocitem>
</tocitem>
</tocitem>
</toc>
]=])
    set(HYX_DOC_FILES ${files} PARENT_SCOPE)
endfunction()
