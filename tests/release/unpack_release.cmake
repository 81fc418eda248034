# Makes the release archive for MATLAB and unpacks it into an empty folder,
# as a user would, then checks what it holds: one folder hyx/ with every
# plug-in (<name>SUFFIX), its help, Contents.m, hyx_rules.m, the pages for
# MATLAB's Help browser (info.xml at the top, doc/ with helptoc.xml and the
# start page), the demo, the self-test with what it reads and calls in
# private/, functionSignatures.json (also in resources/), LICENSE and
# INSTALL.txt; no library (DLL or shared object)
# and no file of ZORHYX6 anywhere; and, as the user brings the ZORHYX6,
# nothing that says the stand-in is in use.
# Its binaries carry no debug section and no static symbol table; those are
# in SYMBOLS, beside the archive.
#   cmake -DBUILD=<build dir> -DARCHIVE=<zip> -DSYMBOLS=<zip> -DFOLDER=<empty folder to make>
#         -DNAMES=<plug-ins> -DSUFFIX=<plug-in file suffix> -DOBJDUMP=<objdump> -P unpack_release.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target release COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
file(ARCHIVE_EXTRACT INPUT ${ARCHIVE} DESTINATION ${FOLDER})

set(problems "")
file(GLOB top RELATIVE ${FOLDER} ${FOLDER}/*)
if(NOT top STREQUAL "hyx")
    string(APPEND problems "the archive holds ${top}, not the one folder hyx\n")
endif()
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*)
foreach(file IN LISTS files)
    string(TOLOWER "${file}" lower)
    if(lower MATCHES "zorhyx6|\\.(dll|so)(\\.[0-9]+)*$")
        string(APPEND problems "the archive holds ${file}\n")
    endif()
endforeach()
file(GLOB plugins RELATIVE ${FOLDER}/hyx ${FOLDER}/hyx/*${SUFFIX})
list(LENGTH plugins count)
list(LENGTH NAMES expected)
if(NOT count EQUAL expected)
    string(APPEND problems "${count} plug-ins, not ${expected}\n")
endif()
foreach(name IN LISTS NAMES)
    foreach(file ${name}${SUFFIX} ${name}.m)
        if(NOT EXISTS ${FOLDER}/hyx/${file})
            string(APPEND problems "no ${file}\n")
        endif()
    endforeach()
endforeach()
foreach(file Contents.m hyx_rules.m info.xml doc/helptoc.xml doc/index.html hyx_demo.m hyx_selftest.m
             private/hyx_build_info.m private/hyx_catalogue.m private/hyx_library${SUFFIX} functionSignatures.json
             resources/functionSignatures.json LICENSE INSTALL.txt)
    if(NOT EXISTS ${FOLDER}/hyx/${file})
        string(APPEND problems "no ${file}\n")
    endif()
endforeach()
if(EXISTS ${FOLDER}/hyx/private/hyx_build_info.m)
    file(READ ${FOLDER}/hyx/private/hyx_build_info.m build_info)
    if(NOT build_info MATCHES "'standin', false")
        string(APPEND problems "hyx_build_info.m says that the stand-in is in use\n")
    endif()
endif()
file(GLOB texts ${FOLDER}/hyx/Contents.m ${FOLDER}/hyx/hyx_rules.m ${FOLDER}/hyx/doc/*.html)
foreach(text IN LISTS texts)
    file(READ ${text} content)
    if(content MATCHES "stand-in")
        file(RELATIVE_PATH name ${FOLDER} ${text})
        string(APPEND problems "${name} speaks of the stand-in\n")
    endif()
endforeach()
# What a user loads carries no debug sections and no static symbol table:
# they went into the symbols' archive beside it.
file(GLOB binaries ${FOLDER}/hyx/*${SUFFIX} ${FOLDER}/hyx/private/*${SUFFIX})
foreach(binary IN LISTS binaries)
    file(RELATIVE_PATH name ${FOLDER} ${binary})
    execute_process(COMMAND ${OBJDUMP} -h ${binary} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[ \t]\\.z?debug[A-Za-z_.]*" sections "${headers}")
    if(sections)
        list(JOIN sections "" sections)
        string(APPEND problems "${name} carries the sections${sections}\n")
    endif()
    execute_process(COMMAND ${OBJDUMP} -t ${binary} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
    if(NOT symbols MATCHES "SYMBOL TABLE:[ \t\r\n]*no symbols")
        string(APPEND problems "${name} carries a symbol table\n")
    endif()
endforeach()
if(NOT EXISTS ${SYMBOLS})
    string(APPEND problems "no ${SYMBOLS} beside the archive\n")
endif()
if(problems)
    message(FATAL_ERROR "${ARCHIVE}:\n${problems}")
endif()
message(STATUS "${ARCHIVE}: hyx/ with ${count} plug-ins, their help, Contents.m, the rules and the pages, the demo, "
               "the self-test, LICENSE and INSTALL.txt; "
               "no library, nothing of ZORHYX6")
