# What the test scripts share: how they start Octave, and a scratch install.
# Included after -DOCTAVE=<octave-cli> (and -DBUILD=<build dir> for the
# install).

# As a user starts it, without startup files. Under HYX_OCTAVE_RUN with no
# loader path, so that a plug-in must find ZORHYX6 by its run path.
set(HYX_OCTAVE_FLAGS --no-gui --norc --no-history --quiet)
set(HYX_NO_LOADER_PATH ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH)
set(HYX_OCTAVE_RUN ${HYX_NO_LOADER_PATH} ${OCTAVE} ${HYX_OCTAVE_FLAGS})

# hyx_scratch_folder(<root var> <name>)
# A fresh folder /tmp/hyx-<name>-* outside the source tree, with an empty
# <root>/work to run Octave in.
function(hyx_scratch_folder root_var name)
    string(RANDOM LENGTH 10 tag)
    set(root /tmp/hyx-${name}-${tag})
    file(MAKE_DIRECTORY ${root}/work)
    set(${root_var} ${root} PARENT_SCOPE)
endfunction()

# hyx_scratch_done(<root> <problem>)
# Removes the scratch folder; then a problem, when there is one, fails the
# script with it.
function(hyx_scratch_done root problem)
    file(REMOVE_RECURSE ${root})
    if(problem)
        message(FATAL_ERROR "${problem}")
    endif()
endfunction()

# hyx_scratch_install(<root var> <name>)
# Installs BUILD into <root>/prefix of a scratch folder.
function(hyx_scratch_install root_var name)
    hyx_scratch_folder(root ${name})
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${root}/prefix
                    OUTPUT_QUIET RESULT_VARIABLE failed)
    if(failed)
        hyx_scratch_done(${root} "cmake --install failed")
    endif()
    set(${root_var} ${root} PARENT_SCOPE)
endfunction()
