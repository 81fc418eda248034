# Lays out a release archive for MATLAB in STAGE and zips it: one folder hyx/
# with the plug-ins and FILES, PRIVATE in hyx/private/, RESOURCES in
# hyx/resources/. An ELF file gets for its run path, instead of the build's,
# RUNPATH as seen from hyx/ (RUNPATH/.. from private/): the user's ZORHYX6
# may be put beside the plug-ins. Every other file is copied as it is.
#   cmake -DSTAGE=<empty folder to make> -DARCHIVE=<zip> -DPLUGINS=<files> -DFILES=<files>
#         -DPRIVATE=<files> -DRESOURCES=<files> -DRUNPATH=<run path> -P make_release.cmake
set(folder ${STAGE}/hyx)
file(REMOVE_RECURSE ${STAGE} ${ARCHIVE})
file(MAKE_DIRECTORY ${folder}/private ${folder}/resources)
file(COPY ${PLUGINS} ${FILES} DESTINATION ${folder})
file(COPY ${PRIVATE} DESTINATION ${folder}/private)
file(COPY ${RESOURCES} DESTINATION ${folder}/resources)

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
