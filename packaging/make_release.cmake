# Lays out a release archive for MATLAB in STAGE and zips it: one folder hyx/
# with the plug-ins and FILES, PRIVATE in hyx/private/, RESOURCES in
# hyx/resources/, and DOCS, paths relative to DOC_ROOT, at the same paths in
# hyx/ (info.xml at the top, the pages in doc/). An ELF file gets for its run path, instead of the build's,
# RUNPATH as seen from hyx/ (RUNPATH/.. from private/): the user's ZORHYX6
# may be put beside the plug-ins. With STRIP and OBJCOPY, every binary (ELF
# or PE) loses its debug sections and static symbol table, which a user
# does not load; they go into SYMBOLS, a zip of <file>.debug files beside
# the archive, which each stripped file names (.gnu_debuglink) for a
# debugger. Every other file is copied as it is.
#   cmake -DSTAGE=<empty folder to make> -DARCHIVE=<zip> -DPLUGINS=<files> -DFILES=<files>
#         -DPRIVATE=<files> -DRESOURCES=<files> -DDOC_ROOT=<folder> -DDOCS=<relative paths> -DRUNPATH=<run path>
#         [-DSTRIP=<strip> -DOBJCOPY=<objcopy> -DSYMBOLS=<zip>] -P make_release.cmake
set(folder ${STAGE}/hyx)
set(symbols ${STAGE}/symbols)
file(REMOVE_RECURSE ${STAGE} ${ARCHIVE} ${SYMBOLS})
file(MAKE_DIRECTORY ${folder}/private ${folder}/resources)
file(COPY ${PLUGINS} ${FILES} DESTINATION ${folder})
file(COPY ${PRIVATE} DESTINATION ${folder}/private)
file(COPY ${RESOURCES} DESTINATION ${folder}/resources)
foreach(file IN LISTS DOCS)
    cmake_path(GET file PARENT_PATH subfolder)
    file(COPY ${DOC_ROOT}/${file} DESTINATION ${folder}/${subfolder})
endforeach()

# strip_binaries(<folder>): every ELF or PE file in it stripped, its debug
# information kept in the symbols' folder.
function(strip_binaries subfolder)
    file(GLOB files LIST_DIRECTORIES false ${subfolder}/*)
    foreach(file IN LISTS files)
        file(READ ${file} magic LIMIT 4 HEX)
        if(NOT magic STREQUAL "7f454c46" AND NOT magic MATCHES "^4d5a")  # \x7fELF, MZ
            continue()
        endif()
        file(RELATIVE_PATH name ${folder} ${file})
        set(debug ${symbols}/hyx/${name}.debug)
        get_filename_component(debug_folder ${debug} DIRECTORY)
        file(MAKE_DIRECTORY ${debug_folder})
        execute_process(COMMAND ${OBJCOPY} --only-keep-debug ${file} ${debug} COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND ${STRIP} --strip-all ${file} COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND ${OBJCOPY} --add-gnu-debuglink=${debug} ${file} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endfunction()
if(STRIP AND OBJCOPY)
    strip_binaries(${folder})
    strip_binaries(${folder}/private)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${SYMBOLS} --format=zip hyx
                    WORKING_DIRECTORY ${symbols} COMMAND_ERROR_IS_FATAL ANY)
endif()

# set_run_path(<folder> <run path>): the run path of every ELF file in it.
function(set_run_path subfolder run_path)
    file(GLOB files LIST_DIRECTORIES false ${subfolder}/*)
    foreach(file IN LISTS files)
        file(READ ${file} magic LIMIT 4 HEX)
        if(magic STREQUAL "7f454c46")  # \x7fELF
            file(RPATH_SET FILE ${file} NEW_RPATH ${run_path})
        endif()
    endforeach()
endfunction()
set_run_path(${folder} ${RUNPATH})
set_run_path(${folder}/private ${RUNPATH}/..)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ARCHIVE} --format=zip hyx
                WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
