# The C++ runtime of what MATLAB loads.
#
# MATLAB loads its own C++ runtime, often of another version than the
# system's, and a plug-in that needs the system's libstdc++ can clash with
# it. So the MATLAB plug-ins and the stand-in library carry their own copy
# of libstdc++; their version scripts keep it private.
#
# Not of libgcc on ELF platforms: its unwinder stays the process's one,
# libgcc_s. The host's own exceptions (MATLAB's, Octave's) pass through the
# plug-ins' frames, and a personality routine of a private static unwinder,
# handed the context of the unwinder that threw, aborts the process. libgcc_s
# is as stable an interface as the C library.
#
# With mingw-w64 the whole Windows build is linked statically (libstdc++,
# libgcc and winpthread): neither Windows nor MATLAB ships mingw's runtime
# DLLs, so nothing of ours may import them.

if(MINGW)
    add_link_options(-static)
endif()

# The link options that give a target its own libstdc++. The Octave
# package, whose plug-ins and stand-in only Octave loads, leaves them out.
set(HYX_STATIC_RUNTIME_OPTIONS "")
if(NOT WIN32 AND NOT APPLE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(HYX_STATIC_RUNTIME_OPTIONS -static-libstdc++)
endif()

# hyx_link_runtime_statically(<target>)
function(hyx_link_runtime_statically target)
    if(HYX_STATIC_RUNTIME_OPTIONS)
        target_link_options(${target} PRIVATE ${HYX_STATIC_RUNTIME_OPTIONS})
    endif()
endfunction()
