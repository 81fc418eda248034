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
# is as stable an interface as the C library: the versions the plug-ins need
# of it, GCC_3.0, GCC_3.3 and GCC_4.2.0 (the unwinder's), every libgcc_s
# since GCC 4.2 has.
#
# With mingw-w64 the whole Windows build is linked statically (libstdc++,
# libgcc and winpthread): neither Windows nor MATLAB ships mingw's runtime
# DLLs, so nothing of ours may import them.
#
# The C library is the system's. MATLAB's oldest supported Linux has glibc
# 2.28 (RHEL 8), so what MATLAB loads needs no symbol of a later version,
# wherever it is built (the plug-in file test reads the version needs). Two
# things would need one when built on a newer glibc:
# - dlopen, dladdr and dlclose, with which every plug-in pins ZORHYX6
#   (framework/entry.cpp): glibc 2.34 moved them from libdl.so.2 into
#   libc.so.6 under the version GLIBC_2.34. hyx_bind_dl_first_versions()
#   binds them at GLIBC_2.2.5, x86-64's first version, which every glibc has
#   for them (in libdl.so.2 up to 2.33, in libc.so.6 since), and makes the
#   target need libdl.so.2: an older glibc finds them there, and a newer one
#   keeps that file, empty, for files such as these.
# - The static libstdc++: built on glibc 2.32 or later, its strings and
#   exceptions read __libc_single_threaded (GLIBC_2.32), and its
#   std::random_device, which its string object brings along, calls
#   arc4random (GLIBC_2.36). runtime_glibc.cpp defines both for each target
#   that carries libstdc++, which then takes them from there.

if(MINGW)
    add_link_options(-static)
endif()

# The link options that give a target its own libstdc++. The Octave
# package, whose plug-ins and stand-in only Octave loads, leaves them out.
set(HYX_STATIC_RUNTIME_OPTIONS "")
if(NOT WIN32 AND NOT APPLE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(HYX_STATIC_RUNTIME_OPTIONS -static-libstdc++)
    add_library(hyx_runtime_glibc OBJECT ${CMAKE_CURRENT_LIST_DIR}/runtime_glibc.cpp)
endif()

# hyx_link_runtime_statically(<target>)
function(hyx_link_runtime_statically target)
    if(HYX_STATIC_RUNTIME_OPTIONS)
        target_link_options(${target} PRIVATE ${HYX_STATIC_RUNTIME_OPTIONS})
        # An object, not an archive: the linker reads libstdc++.a after it.
        target_link_libraries(${target} PRIVATE hyx_runtime_glibc)
    endif()
endfunction()

# hyx_bind_dl_first_versions(<target>)
# The target's calls of dlopen, dladdr and dlclose bound at GLIBC_2.2.5 on
# x86-64 Linux (entry.cpp, HYX_DL_GLIBC_2_2_5), and libdl.so.2 needed by
# what links it, even where no symbol comes from there.
function(hyx_bind_dl_first_versions target)
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
        target_compile_definitions(${target} PRIVATE HYX_DL_GLIBC_2_2_5)
        target_link_options(${target} INTERFACE "LINKER:--push-state,--no-as-needed,-l:libdl.so.2,--pop-state")
    endif()
endfunction()
