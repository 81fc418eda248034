# The help and the documentation, all from the catalogue (Catalogue.cmake):
#
#   hyx_write_help()      <name>.m, the text of `help <name>` with its Octave
#                         test block, and doc/<name>.html, its page in
#                         MATLAB's Help browser, for each plug-in;
#   hyx_write_contents()  Contents.m, the text of `help <folder>`, INDEX, the
#                         same list for Octave's pkg, and
#                         functionSignatures.json, the inputs and outputs of
#                         every function for MATLAB's code suggestions;
#   hyx_write_doc()       hyx_rules.m, the rules that hold for every function,
#                         and the rest of the documentation: the start page,
#                         a page per family, the getting-started page, the
#                         rules' page, info.xml and doc/helptoc.xml.
#
# What the catalogue gives each plug-in: the export's facts (driver, error
# check, inputs with their types, result, family), each input's description
# from its parameter line, and the entry's help lines:
#
#   The one-line summary.
#   Any further sentence, shown under the description.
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
# ---- Pages -------------------------------------------------------------------
#
# Every text that a user reads as help or as a documentation page is first a
# page: a small subset of Markdown, which GitHub shows as it is
# (toolbox/help/hyx_rules.md), and which this file renders twice, as the
# comment lines of an M-file and as HTML. A page is blocks separated by blank
# lines:
#
#   # title         the first line: the function's or the page's name
#   summary         the line after it, alone: what the first help line says
#   > note          a note, such as the stand-in's label
#   ## Heading      a section
#   text            a paragraph; its lines are joined
#   - item          a list item; lines indented by two go on with it
#       code        a line of code, indented by four, shown as it is
#
# and in text `code` (words kept on one line in the help; in HTML a link
# when it names a page: `hyxgCVGST`, `help hyx_rules`) and [text](page.html)
# (the text alone in the help).
#
# As help, the first line is MATLAB's: the title in capitals, then the
# summary, which lookfor shows; the note follows right under it. A
# plug-in's help has at most HYX_HELP_LINES lines. The
# sections Syntax and Description have no heading there, as in MATLAB's own
# help; "See also" is MATLAB's one line, and what follows it stays under it.
# Under any other heading the blocks are indented by two more. Text is
# wrapped at 80 columns, a list item under its own start; no other line may
# be longer, but the first, which MATLAB keeps on one line.
#
# ---- Templates ---------------------------------------------------------------
#
# The words and the code are in templates in toolbox/help/, one for each kind
# of file written:
#
#   function.md.in              the page of every plug-in
#   plugin.m.in                 <name>.m: its help and its test block
#   index.md.in                 the start page and the families' pages
#   page.html.in                the HTML around every page
#   helptoc.xml.in, info.xml.in MATLAB's documentation files
#   Contents.m.in               Contents.m
#   INDEX.in                    INDEX
#   functionSignatures.json.in  functionSignatures.json
#
# and pages of their own, read as they are: hyx_rules.md (the rules of every
# function, with examples that its help's test block runs) and
# getting_started.md; hyx.css, copied.
#
# A template is a list of named sections: "[name]" on a line of its own
# starts one, and it runs to the next; lines that start with # are comments,
# in pages (*.md.in) lines "<!-- ... -->", and blank lines at a section's end
# are dropped. [file] is the file itself;
# the other sections are its pieces, chosen and repeated here as the entry
# asks. A piece that differs by driver, type or kind of result is a section
# of its own whose name ends in it ("calls property-set", "kind long").
# Each section is filled by string(CONFIGURE) from the writer's variables
# (@name@, @arguments@, ...; the head of each template says which) and from
# global ones (@PROJECT_VERSION@, ...). A placeholder alone on its line
# stands for whole lines: as many as its piece holds, none when it is empty.
# A section without a line break is a phrase, for another to take in.
#
# Contents.m keeps a form of its own: its notes are prose whose lines start
# with %, each wrapped at 80 columns under its own start, and the lines that
# do not start with % go on with the one before.

set(HYX_HELP_WIDTH 80)
set(HYX_HELP_LINES 30)   # the most lines of a plug-in's help, its test block aside
set(HYX_HELP_TEMPLATES ${PROJECT_SOURCE_DIR}/toolbox/help)

# ---- The templates -------------------------------------------------------------

# Every section of every template, read once, as the variable
# _hyx_template_<template and section as a C identifier>: its lines, each
# ending in a newline, but a placeholder alone on its line, which brings its
# own; and as _hyx_template_<...>_lines, the names of those placeholders.
file(GLOB _templates CONFIGURE_DEPENDS ${HYX_HELP_TEMPLATES}/*.in)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${_templates} ${HYX_HELP_TEMPLATES}/hyx_rules.md ${HYX_HELP_TEMPLATES}/getting_started.md
             ${HYX_HELP_TEMPLATES}/hyx.css)
foreach(_template IN LISTS _templates)
    cmake_path(GET _template FILENAME _file)
    file(READ ${_template} _text)
    set(_section "")
    set(_blanks "")
    set(_line_number 0)
    while(NOT _text STREQUAL "")
        hyx_next_line(_text _line)
        math(EXPR _line_number "${_line_number} + 1")
        if(_file MATCHES "\\.md\\.in$" AND _line MATCHES "^<!--.*-->$" OR
           NOT _file MATCHES "\\.md\\.in$" AND _line MATCHES "^#")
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

# _hyx_code(<out var> <template> <section>): a section filled from the
# caller's variables, line for line.
function(_hyx_code _out _template _section)
    _hyx_template(${_template} "${_section}")
    string(CONFIGURE "${_section_text}" _code @ONLY)
    set(${_out} "${_code}" PARENT_SCOPE)
endfunction()

# _hyx_phrases(<out var> <template> <section>...): the sections, phrases
# (their lines joined), filled from the caller's variables, joined by blanks.
function(_hyx_phrases _out _template)
    set(_joined "")
    foreach(_section IN LISTS ARGN)
        _hyx_template(${_template} "${_section}")
        string(REGEX REPLACE "\n+$" "" _phrase "${_section_text}")
        string(REPLACE "\n" " " _phrase "${_phrase}")
        string(CONFIGURE "${_phrase}" _phrase @ONLY)
        if(_joined STREQUAL "")
            set(_joined "${_phrase}")
        elseif(NOT _phrase STREQUAL "")
            string(APPEND _joined " ${_phrase}")
        endif()
    endforeach()
    set(${_out} "${_joined}" PARENT_SCOPE)
endfunction()

# _hyx_text(<out var> <template> <section>): Contents.m's prose: each line
# that starts with % and the lines after it that do not, joined, filled from
# the caller's variables, and wrapped under its own start.
function(_hyx_text _out _template _section)
    _hyx_template(${_template} "${_section}")
    string(REGEX REPLACE "\n *([^%\n])" " \\1" _prose "${_section_text}")
    string(CONFIGURE "${_prose}" _prose @ONLY)
    set(_wrapped "")
    while(NOT _prose STREQUAL "")
        hyx_next_line(_prose _line)
        string(LENGTH "${_line}" _length)
        if(_length GREATER HYX_HELP_WIDTH AND _line MATCHES "^(%[ ]*)(.*)$")
            _hyx_wrap(_line "${CMAKE_MATCH_1}" "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
            string(APPEND _wrapped "${_line}")
        else()
            string(APPEND _wrapped "${_line}\n")
        endif()
    endwhile()
    set(${_out} "${_wrapped}" PARENT_SCOPE)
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

# The blank inside a `code` span, which no line break splits.
string(ASCII 31 HYX_GLUE)

# _hyx_wrap(<out var> <first> <rest> <text>): the text in lines of at most
# HYX_HELP_WIDTH characters, the first starting with <first>, the others
# with <rest>, broken at blanks. Written without CMake lists: the texts hold
# semicolons and brackets.
function(_hyx_wrap out first rest text)
    set(prefix "${first}")
    set(lines "")
    while(NOT text STREQUAL "")
        string(LENGTH "${prefix}" indent)
        math(EXPR room "${HYX_HELP_WIDTH} - ${indent}")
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
            string(REPLACE "${HYX_GLUE}" " " text "${text}")
            message(FATAL_ERROR "Help: no blank to break '${text}' within ${HYX_HELP_WIDTH} characters")
        endif()
        string(SUBSTRING "${text}" 0 ${at} line)
        string(APPEND lines "${prefix}${line}\n")
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${text}" ${at} -1 text)
        set(prefix "${rest}")
    endwhile()
    string(REPLACE "${HYX_GLUE}" " " lines "${lines}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# _hyx_check_width(<file> <text> [<first line>]): no line of help wider than
# HYX_HELP_WIDTH from the given line on (1 if not given). The lines of the
# test block (%!) are code, not help.
function(_hyx_check_width file text)
    set(from 1)
    if(ARGC GREATER 2)
        set(from ${ARGV2})
    endif()
    set(number 0)
    while(NOT text STREQUAL "")
        hyx_next_line(text line)
        math(EXPR number "${number} + 1")
        string(LENGTH "${line}" length)
        if(number GREATER_EQUAL from AND length GREATER HYX_HELP_WIDTH AND NOT line MATCHES "^%!")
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

# ---- Pages: read, and rendered as help and as HTML ---------------------------

# _hyx_blocks(<out var> <page>): the page's blocks, one a line, each its kind
# and its text: "title <t>", "summary <t>", "note <t>", "head <t>",
# "para <t>", "item <t>" or "code <line>", the lines of a text joined.
function(_hyx_blocks out page)
    set(blocks "")
    set(open "")      # the block that the next line may go on with
    set(text "")
    set(count 0)
    string(APPEND page "\n")
    while(NOT page STREQUAL "")
        hyx_next_line(page line)
        set(kind "")
        set(content "${line}")
        if(line MATCHES "^ *$")
            set(kind end)
        elseif(open STREQUAL "item" AND line MATCHES "^  ([^ ].*)$")
            string(APPEND text " ${CMAKE_MATCH_1}")
            continue()
        elseif(NOT open MATCHES "^(para|note|summary)$" AND line MATCHES "^    (.*)$")
            set(kind code)
            set(content "${CMAKE_MATCH_1}")
        elseif(count EQUAL 0 AND line MATCHES "^# (.+)$")
            set(kind title)
            set(content "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^## (.+)$")
            set(kind head)
            set(content "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^> ?(.*)$")
            set(content "${CMAKE_MATCH_1}")
            if(open STREQUAL "note")
                string(APPEND text " ${content}")
                continue()
            endif()
            set(kind note)
        elseif(line MATCHES "^- (.+)$")
            set(kind item)
            set(content "${CMAKE_MATCH_1}")
        elseif(NOT open STREQUAL "")
            string(STRIP "${line}" line)
            string(APPEND text " ${line}")
            continue()
        elseif(count EQUAL 1 AND blocks MATCHES "^title ")
            set(kind summary)
        else()
            set(kind para)
        endif()
        # A new block closes the open one.
        if(NOT open STREQUAL "")
            string(APPEND blocks "${open} ${text}\n")
            set(open "")
        endif()
        if(kind STREQUAL "title" OR kind STREQUAL "head" OR kind STREQUAL "code")
            string(APPEND blocks "${kind} ${content}\n")
            math(EXPR count "${count} + 1")
        elseif(NOT kind STREQUAL "end")
            set(open ${kind})
            set(text "${content}")
            math(EXPR count "${count} + 1")
        endif()
    endwhile()
    set(${out} "${blocks}" PARENT_SCOPE)
endfunction()

# _hyx_block(<block> ): the kind and the text of a block line, as block_kind
# and block_text in the caller's scope.
macro(_hyx_block _block)
    string(REGEX MATCH "^[a-z]+" block_kind "${_block}")
    string(LENGTH "${block_kind}" _length)
    math(EXPR _length "${_length} + 1")
    string(SUBSTRING "${_block}" ${_length} -1 block_text)
endmacro()

# _hyx_plain(<out var> <text>): a page's text as help: each link its text
# alone, each `code` span without its marks and its blanks glued.
function(_hyx_plain out text)
    string(REGEX REPLACE "\\[([^]]*)\\]\\([^)]*\\)" "\\1" text "${text}")
    set(plain "")
    set(in_code OFF)
    while(TRUE)
        string(FIND "${text}" "`" at)
        if(at EQUAL -1)
            break()
        endif()
        string(SUBSTRING "${text}" 0 ${at} piece)
        if(in_code)
            string(REPLACE " " "${HYX_GLUE}" piece "${piece}")
            set(in_code OFF)
        else()
            set(in_code ON)
        endif()
        string(APPEND plain "${piece}")
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${text}" ${at} -1 text)
    endwhile()
    set(${out} "${plain}${text}" PARENT_SCOPE)
endfunction()

# _hyx_page_help(<out var> <page>): the page as the comment lines of help.
function(_hyx_page_help out page)
    _hyx_blocks(blocks "${page}")
    set(help "")
    set(indent "%   ")
    set(previous "")
    set(title "")
    set(see_also OFF)
    while(NOT blocks STREQUAL "")
        hyx_next_line(blocks block)
        _hyx_block("${block}")
        # An item that starts with a `term` and " - " says what the term is.
        set(term OFF)
        if(block_kind STREQUAL "item" AND block_text MATCHES "^`[^`]+` - ")
            set(term ON)
        endif()
        if(NOT block_kind STREQUAL "code")
            _hyx_plain(block_text "${block_text}")
        endif()
        if(block_kind STREQUAL "title")
            string(TOUPPER "${block_text}" title)
            continue()
        elseif(block_kind STREQUAL "summary")
            string(REPLACE "${HYX_GLUE}" " " block_text "${block_text}")
            string(APPEND help "%${title}  ${block_text}\n")
            set(previous summary)
            continue()
        elseif(block_kind STREQUAL "head")
            if(block_text MATCHES "^(Syntax|Description)$")
                set(indent "%   ")
                set(previous "")
            elseif(block_text STREQUAL "See also")
                set(indent "%   ")
                set(see_also ON)
                set(previous "")
            else()
                string(APPEND help "%\n%   ${block_text}\n")
                set(indent "%     ")
                set(previous head)
            endif()
            continue()
        endif()
        # A blank line between blocks, but under a heading, in a list, in
        # code, under "See also" and between the summary and its note.
        if(NOT (previous MATCHES "^(head|see)$" OR (previous STREQUAL block_kind AND block_kind MATCHES "^(item|code)$")
                OR (previous STREQUAL "summary" AND block_kind STREQUAL "note")))
            string(APPEND help "%\n")
        endif()
        if(block_kind STREQUAL "code")
            string(APPEND help "${indent}${block_text}\n")
        elseif(term)
            # As MATLAB's help lists inputs.
            _hyx_wrap(lines "${indent}" "${indent}  " "${block_text}")
            string(APPEND help "${lines}")
        elseif(block_kind STREQUAL "item")
            _hyx_wrap(lines "${indent}- " "${indent}  " "${block_text}")
            string(APPEND help "${lines}")
        elseif(see_also AND previous STREQUAL "")
            _hyx_wrap(lines "${indent}See also " "${indent}    " "${block_text}")
            string(APPEND help "${lines}")
        else()
            _hyx_wrap(lines "${indent}" "${indent}" "${block_text}")
            string(APPEND help "${lines}")
        endif()
        if(see_also)
            set(previous see)
        else()
            set(previous ${block_kind})
        endif()
    endwhile()
    set(${out} "${help}" PARENT_SCOPE)
endfunction()

# _hyx_html_escape(<out var> <text>)
function(_hyx_html_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The pages that a `code` span links to by its name: every plug-in's, and
# the rules'.
set(HYX_PAGES ${HYX_PLUGINS} hyx_rules)

# _hyx_html_text(<out var> <text>): a page's text as HTML: escaped, links,
# `code` spans, which link to the page that they name.
function(_hyx_html_text out text)
    _hyx_html_escape(text "${text}")
    string(REGEX REPLACE "\\[([^]]*)\\]\\(([^)]*)\\)" "<a href=\"\\2\">\\1</a>" text "${text}")
    if(text MATCHES "`")
        foreach(page IN LISTS HYX_PAGES)
            foreach(span "${page}" "help ${page}")
                string(REPLACE "`${span}`" "<a href=\"${page}.html\"><code>${span}</code></a>" text "${text}")
            endforeach()
        endforeach()
        string(REGEX REPLACE "`([^`]*)`" "<code>\\1</code>" text "${text}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# _hyx_page_html(<out var> <page>): the page's body as HTML; and its title,
# as page_title in the caller's scope.
function(_hyx_page_html out page)
    _hyx_blocks(blocks "${page}")
    string(APPEND blocks "end \n")   # closes what is open
    set(html "")
    set(open "")
    set(title "")
    while(NOT blocks STREQUAL "")
        hyx_next_line(blocks block)
        _hyx_block("${block}")
        # A list or code closes when another kind of block comes.
        if(open STREQUAL "item" AND NOT block_kind STREQUAL "item")
            string(APPEND html "</ul>\n")
        elseif(open STREQUAL "code" AND NOT block_kind STREQUAL "code")
            string(APPEND html "</code></pre>\n")
        endif()
        if(block_kind STREQUAL "end")
            break()
        elseif(block_kind STREQUAL "code")
            _hyx_html_escape(block_text "${block_text}")
            if(open STREQUAL "code")
                string(APPEND html "\n${block_text}")
            else()
                string(APPEND html "<pre><code>${block_text}")
            endif()
        else()
            _hyx_html_text(block_text "${block_text}")
            if(block_kind STREQUAL "title")
                set(title "${block_text}")
                string(APPEND html "<h1>${block_text}</h1>\n")
            elseif(block_kind STREQUAL "summary")
                string(APPEND html "<p class=\"summary\">${block_text}</p>\n")
            elseif(block_kind STREQUAL "note")
                string(APPEND html "<p class=\"note\">${block_text}</p>\n")
            elseif(block_kind STREQUAL "head")
                string(TOLOWER "${block_text}" id)
                string(MAKE_C_IDENTIFIER "${id}" id)
                string(APPEND html "<h2 id=\"${id}\">${block_text}</h2>\n")
            elseif(block_kind STREQUAL "item")
                if(NOT open STREQUAL "item")
                    string(APPEND html "<ul>\n")
                endif()
                string(APPEND html "<li>${block_text}</li>\n")
            else()
                string(APPEND html "<p>${block_text}</p>\n")
            endif()
        endif()
        set(open ${block_kind})
    endwhile()
    set(page_title "${title}" PARENT_SCOPE)
    set(${out} "${html}" PARENT_SCOPE)
endfunction()

# _hyx_write_html(<folder> <file> <page> <trail>): the page as
# <folder>/doc/<file>, in page.html.in; <trail> is the links above it, to
# the start page and on, as page text.
function(_hyx_write_html folder file page trail)
    _hyx_page_html(body "${page}")
    string(REGEX REPLACE "<[^>]*>" "" title "${page_title}")
    _hyx_html_text(trail "${trail}")
    _hyx_code(html page.html.in "file")
    _hyx_write(${folder}/doc/${file} "${html}")
endfunction()

# _hyx_page_examples(<out var> <page>): the code under the page's heading
# Example, line by line.
function(_hyx_page_examples out page)
    _hyx_blocks(blocks "${page}")
    set(examples "")
    set(in_example OFF)
    while(NOT blocks STREQUAL "")
        hyx_next_line(blocks block)
        _hyx_block("${block}")
        if(block_kind STREQUAL "head")
            string(COMPARE EQUAL "${block_text}" "Example" in_example)
        elseif(in_example AND block_kind STREQUAL "code")
            string(APPEND examples "${block_text}\n")
        endif()
    endwhile()
    set(${out} "${examples}" PARENT_SCOPE)
endfunction()

# _hyx_test_steps(<out var> <example lines>): the Octave test's steps: each
# line, and after each statement the checks of its claim ("% 2-by-3
# double"), for each output it assigns, or ans.
function(_hyx_test_steps out run)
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
    set(${out} "${steps}" PARENT_SCOPE)
endfunction()

# The stand-in's label, under the first line of every help text, on every
# page and at the top of Contents.m.
_hyx_phrases(HYX_STANDIN_LABEL function.md.in "standin label")

# ---- The help of a plug-in -----------------------------------------------------

# MATLAB's class of each type of result in the catalogue.
set(HYX_CLASS_double double)
set(HYX_CLASS_long int32)
set(HYX_CLASS_text char)

# _hyx_summary(<out var> <name>): the plug-in's summary, its first help line.
function(_hyx_summary out name)
    set(help "${HYX_${name}_HELP}")
    hyx_next_line(help summary)
    set(${out} "${summary}" PARENT_SCOPE)
endfunction()

# _hyx_family_members(<out var> <family>): its plug-ins, in catalogue order.
function(_hyx_family_members out family)
    set(members "")
    foreach(name IN LISTS HYX_PLUGINS)
        if(HYX_${name}_FAMILY STREQUAL family)
            list(APPEND members ${name})
        endif()
    endforeach()
    set(${out} ${members} PARENT_SCOPE)
endfunction()

# hyx_write_help(<name> <folder> [STANDIN ON|OFF]): <folder>/<name>.m and
# <folder>/doc/<name>.html.
function(hyx_write_help name folder)
    _hyx_standin(standin ${ARGN})
    set(lines "${HYX_${name}_HELP}")
    hyx_next_line(lines summary)
    set(further "")
    set(examples "")
    set(run "")
    set(examples_not_run OFF)
    set(see_also "")
    while(NOT lines STREQUAL "")
        hyx_next_line(lines line)
        if(line MATCHES "^Example: (.+)$")
            string(APPEND examples "    ${CMAKE_MATCH_1}\n")
            string(APPEND run "${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^Example, not run: (.+)$")
            string(APPEND examples "    ${CMAKE_MATCH_1}\n")
            set(examples_not_run ON)
        elseif(line MATCHES "^See also: (.+)$")
            string(REGEX REPLACE "([A-Za-z_][A-Za-z0-9_]*)" "`\\1`" see_also "${CMAKE_MATCH_1}")
        else()
            string(APPEND further "\n${line}\n")
        endif()
    endwhile()
    if(examples STREQUAL "" OR see_also STREQUAL "")
        message(FATAL_ERROR "${HYX_CATALOGUE}: the help of ${name} needs an Example: and a See also: line")
    endif()
    if(examples_not_run AND NOT run STREQUAL "")
        message(FATAL_ERROR "${HYX_CATALOGUE}: the examples of ${name} are all run or all not run")
    endif()
    set(driver ${HYX_${name}_DRIVER})
    set(names ${HYX_${name}_INPUTS})
    set(types ${HYX_${name}_TYPES})
    string(REGEX MATCH "^(settings|last-error)$" setter "${HYX_${name}_CHANGES}")
    list(GET HYX_PROPERTIES 0 first_property)
    list(GET HYX_PROPERTIES -1 last_property)
    set(properties "${first_property} to ${last_property}")
    set(class ${HYX_CLASS_${HYX_${name}_RESULT}})
    list(LENGTH names count)
    string(JOIN ", " arguments ${names})

    set(label "")
    if(standin)
        _hyx_code(label function.md.in "label")
    endif()

    # The call forms.
    if(driver STREQUAL "property-set")
        # F and the properties, broken before column 77 of the help, whose
        # call form starts "%   [", and continued under the F.
        set(outputs F)
        set(line "%   [F")
        foreach(property IN LISTS HYX_PROPERTIES)
            string(LENGTH "${line}, ${property}," length)
            if(length GREATER 76)
                set(line "%    ${property}")
                string(APPEND outputs ",\n     ${property}")
            else()
                string(APPEND line ", ${property}")
                string(APPEND outputs ", ${property}")
            endif()
        endforeach()
    endif()
    _hyx_code(calls function.md.in "calls ${driver}")
    if(HYX_${name}_ON_ERROR STREQUAL "taken")
        _hyx_code(calls_on_error function.md.in "calls on error ${driver}")
        string(APPEND calls "${calls_on_error}")
    endif()

    # What it does, gives and what can fail.
    if(count EQUAL 1)
        _hyx_phrases(shape function.md.in "shape of one input")
    else()
        _hyx_phrases(shape function.md.in "shape of inputs")
    endif()
    set(sentences "does ${driver}")
    if(driver STREQUAL "parameterless" AND class STREQUAL "char")
        list(APPEND sentences "result parameterless text")
    elseif(driver STREQUAL "elementwise")
        list(APPEND sentences "result ${HYX_${name}_RESULT}")
    else()
        list(APPEND sentences "result ${driver}")
    endif()
    if("text" IN_LIST types)
        list(APPEND sentences "result texts")
    endif()
    if(setter)
        list(APPEND sentences "result setter")
    endif()
    if(NOT HYX_${name}_CHECK)
        list(APPEND sentences "no check")
    elseif(HYX_${name}_CHANGES STREQUAL "-" OR driver STREQUAL "parameterless")
        list(APPEND sentences "check")
    else()
        list(APPEND sentences "check changes")
    endif()
    if(HYX_${name}_ON_ERROR STREQUAL "taken")
        _hyx_phrases(failed_outputs function.md.in "nan ${driver}")
        list(APPEND sentences "on error")
    endif()
    _hyx_phrases(description function.md.in ${sentences})

    # The inputs, each with what it is and its kind.
    set(inputs "")
    if(count GREATER 0)
        set(items "")
        foreach(input type IN ZIP_LISTS names types)
            set(what "${HYX_PARAMETER_${input}_HELP}")
            _hyx_phrases(kind function.md.in "kind ${type}")
            _hyx_code(item function.md.in "input")
            string(APPEND items "${item}")
        endforeach()
        _hyx_code(inputs function.md.in "inputs")
    endif()

    _hyx_code(page function.md.in "file")
    _hyx_page_help(help "${page}")
    string(REGEX MATCHALL "\n" help_lines "${help}")
    list(LENGTH help_lines help_lines)
    if(help_lines GREATER HYX_HELP_LINES)
        message(FATAL_ERROR "${HYX_CATALOGUE}:${HYX_${name}_LINE}: the help of ${name} has ${help_lines} lines, "
                            "more than ${HYX_HELP_LINES}; shorten its entry")
    endif()
    _hyx_family_file(family_file "${HYX_${name}_FAMILY}")
    set(family "${HYX_${name}_FAMILY}")
    _hyx_code(trail page.html.in "trail function")
    _hyx_write_html(${folder} ${name}.html "${page}" "${trail}")

    # Its test: the example's lines with their claims, with the library's
    # last error code put back whatever happens; or, for an example not run,
    # a wrong call.
    if(NOT run STREQUAL "")
        _hyx_test_steps(steps "${run}")
        _hyx_code(test plugin.m.in "test")
    else()
        set(plural "")
        if(count GREATER_EQUAL 2)
            set(plural s)
        endif()
        _hyx_phrases(wrong_count plugin.m.in "message inputs")
        if(driver STREQUAL "parameterless")
            _hyx_code(test plugin.m.in "test not run parameterless")
        else()
            _hyx_code(test plugin.m.in "test not run")
        endif()
    endif()
    set(test_outputs "")
    if(driver STREQUAL "property-set")
        string(REPEAT ", 1" ${count} ones)
        string(SUBSTRING "${ones}" 2 -1 ones)
        _hyx_code(test_outputs plugin.m.in "test property-set")
    endif()
    _hyx_code(text plugin.m.in "file")
    _hyx_check_width(${folder}/${name}.m "${text}" 2)
    _hyx_write(${folder}/${name}.m "${text}")
endfunction()

# _hyx_family_file(<out var> <family>): the file of a family's page, its
# heading in lower case with words joined by _: "gases.html".
function(_hyx_family_file out family)
    string(TOLOWER "${family}" file)
    string(MAKE_C_IDENTIFIER "${file}" file)
    string(REGEX REPLACE "__+" "_" file "${file}")
    set(${out} "${file}.html" PARENT_SCOPE)
endfunction()

# ---- The rules, the start page, the families and MATLAB's files -------------------

# hyx_write_doc(<folder> [STANDIN ON|OFF]): <folder>/hyx_rules.m, info.xml
# and doc/, but for the plug-ins' pages (hyx_write_help); and
# HYX_DOC_FILES, in the caller's scope: the documentation's files, relative
# to <folder>, the plug-ins' pages among them.
function(hyx_write_doc folder)
    _hyx_standin(standin ${ARGN})
    set(label "")
    if(standin)
        _hyx_code(label function.md.in "label")
    endif()
    set(files info.xml doc/helptoc.xml doc/hyx.css doc/index.html doc/getting_started.html doc/hyx_rules.html)

    # The rules: help, with the test of their examples, and page.
    file(READ ${HYX_HELP_TEMPLATES}/hyx_rules.md page)
    _hyx_page_help(help "${page}")
    _hyx_page_examples(run "${page}")
    _hyx_test_steps(steps "${run}")
    _hyx_code(test plugin.m.in "test")
    set(test_outputs "")
    _hyx_code(text plugin.m.in "file")
    _hyx_check_width(${folder}/hyx_rules.m "${text}")
    _hyx_write(${folder}/hyx_rules.m "${text}")
    _hyx_code(trail page.html.in "trail")
    _hyx_write_html(${folder} hyx_rules.html "${page}" "${trail}")
    file(READ ${HYX_HELP_TEMPLATES}/getting_started.md page)
    _hyx_write_html(${folder} getting_started.html "${page}" "${trail}")
    configure_file(${HYX_HELP_TEMPLATES}/hyx.css ${folder}/doc/hyx.css COPYONLY)

    # The families: a page each, a section of the start page, and an entry
    # of the contents.
    set(families "")
    set(toc_families "")
    foreach(family IN LISTS HYX_FAMILIES)
        _hyx_family_members(members "${family}")
        if(NOT members)
            continue()
        endif()
        set(rows "")
        set(toc_functions "")
        foreach(name IN LISTS members)
            _hyx_summary(summary ${name})
            _hyx_code(row index.md.in "row")
            string(APPEND rows "${row}")
            _hyx_code(entry helptoc.xml.in "function")
            string(APPEND toc_functions "${entry}")
            list(APPEND files doc/${name}.html)
        endforeach()
        _hyx_family_file(family_file "${family}")
        list(APPEND files doc/${family_file})
        _hyx_code(section index.md.in "family")
        string(APPEND families "${section}")
        _hyx_code(page index.md.in "family page")
        _hyx_write_html(${folder} ${family_file} "${page}" "${trail}")
        _hyx_code(entry helptoc.xml.in "family")
        string(APPEND toc_families "${entry}")
    endforeach()
    _hyx_code(page index.md.in "file")
    _hyx_write_html(${folder} index.html "${page}" "${trail}")
    _hyx_code(toc helptoc.xml.in "file")
    _hyx_write(${folder}/doc/helptoc.xml "${toc}")
    _hyx_code(info info.xml.in "file")
    _hyx_write(${folder}/info.xml "${info}")
    set(HYX_DOC_FILES ${files} PARENT_SCOPE)
endfunction()

# ---- Contents.m, INDEX and functionSignatures.json --------------------------------

# One row of Contents.m: the name, padded to the column of its family, and
# its summary, on one line as MATLAB lists them.
function(_hyx_contents_row out name summary width)
    string(LENGTH "${name}" length)
    math(EXPR pad "${width} - ${length}")
    string(REPEAT " " ${pad} gap)
    set(${out} "%   ${name}${gap} - ${summary}\n" PARENT_SCOPE)
endfunction()

# _hyx_longest(<out var> <name>...): the length of the longest name.
function(_hyx_longest out)
    set(longest 0)
    foreach(name IN LISTS ARGN)
        string(LENGTH "${name}" length)
        if(length GREATER longest)
            set(longest ${length})
        endif()
    endforeach()
    set(${out} ${longest} PARENT_SCOPE)
endfunction()

# hyx_write_contents(<folder> [STANDIN ON|OFF])
# Contents.m: every plug-in with its summary, by family, in catalogue order,
# then the toolbox's own M-files (toolbox/) and the rules; INDEX, the same
# list for Octave's pkg; functionSignatures.json.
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
        _hyx_family_members(members "${family}")
        _hyx_longest(width ${members})
        set(rows "")
        set(functions "")
        foreach(name IN LISTS members)
            _hyx_summary(summary ${name})
            _hyx_contents_row(row ${name} "${summary}" ${width})
            string(APPEND rows "${row}")
            _hyx_code(entry INDEX.in "function")
            string(APPEND functions "${entry}")
        endforeach()
        if(rows)
            _hyx_code(block Contents.m.in "family")
            string(APPEND contents_families "${block}")
            _hyx_code(block INDEX.in "family")
            string(APPEND index_families "${block}")
        endif()
    endforeach()
    # The toolbox's own M-files and the rules, each with the summary of its
    # first comment line.
    file(GLOB m_files ${PROJECT_SOURCE_DIR}/toolbox/*.m)
    set(summaries "")
    set(names "")
    foreach(m_file IN LISTS m_files)
        get_filename_component(name ${m_file} NAME_WE)
        file(STRINGS ${m_file} h1 REGEX "^%" LIMIT_COUNT 1)
        if(NOT h1 MATCHES "^%[A-Za-z0-9_]* +(.+)$")
            message(FATAL_ERROR "${m_file}: the first comment line is not '%NAME  summary'")
        endif()
        list(APPEND names ${name})
        list(APPEND summaries "${CMAKE_MATCH_1}")
    endforeach()
    file(STRINGS ${HYX_HELP_TEMPLATES}/hyx_rules.md rules LIMIT_COUNT 2)
    list(GET rules 1 summary)
    list(APPEND names hyx_rules)
    list(APPEND summaries "${summary}")
    _hyx_longest(width ${names})
    set(rows "")
    set(functions "")
    foreach(name summary IN ZIP_LISTS names summaries)
        _hyx_contents_row(row ${name} "${summary}" ${width})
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
    _hyx_write(${folder}/Contents.m "${text}")
    _hyx_write_signatures(${folder}/functionSignatures.json)
endfunction()

# functionSignatures.json: for each function its inputs, with the classes
# they take by their type, and its outputs with their class.
function(_hyx_write_signatures file)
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
            set(class ${HYX_CLASS_${HYX_${name}_RESULT}})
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
