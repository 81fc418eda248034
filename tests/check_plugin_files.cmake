cmake_policy(VERSION 3.25)
# Reads every plug-in file in DIR and checks what it exports and imports:
# - it exports mexFunction and nothing else;
# - it imports from no library but the host's, ZORHYX6 and the system's, so
#   a MATLAB plug-in needs no libstdc++ of the system (HOST=matlab);
# - ELF (readelf, ldd): the loader finds ZORHYX6 with no loader path set, and
#   for HOST=matlab every symbol it uses resolves through what it links
#   (Octave's plug-ins resolve against the running Octave);
# - ELF, HOST=matlab: it needs no libstdc++ (MATLAB loads its own; ours is
#   linked in) and no symbol version above GLIBC_2.28, MATLAB's oldest glibc
#   (RHEL 8), nor of libgcc_s from GCC 5 on (cmake/Runtime.cmake); so do the
#   LIBRARIES given, the build's own that MATLAB loads with the plug-ins;
# - RUNPATH=<run path>: that is each plug-in's run path, alone; LOADER_PATH=
#   <folder>: the loader looks there first, as for a ZORHYX6 that a user
#   brings to a folder that holds none (a release's);
# - PE (-DOBJDUMP=<objdump>): it imports from ZORHYX6.dll by ordinal alone,
#   exactly its own export's number, and the error protocol's exports
#   (ERROR_EXPORTS: the last error, its text, and setting it back to 0 after
#   a failed element under 'OnError', 'nan');
# - HOST=matlab: what it imports from libmx and libmex is in the list
#   MATLAB_API (matlab_api_names.txt), MATLAB's R2017b names.
# The toolbox's private MEX files (PRIVATE, in DIR/private) are checked
# alike, as files with no export of their own: from ZORHYX6.dll they may
# import the error exports alone; their run path is RUNPATH/.. .
#   cmake -DDIR=<folder> -DSUFFIX=<plug-in file suffix> -DPLUGINS=<name:number;...> -DHOST=matlab|octave
#         [-DPRIVATE=<name;...>] [-DMATLAB_API=<list>] [-DOBJDUMP=... -DERROR_EXPORTS=<number;number>]
#         [-DLIBRARIES=<files>] [-DRUNPATH=<run path>] [-DLOADER_PATH=<folder>] -P check_plugin_files.cmake
file(GLOB files ${DIR}/hyx*${SUFFIX})
list(LENGTH files found)
list(LENGTH PLUGINS expected)
if(NOT found EQUAL expected)
    message(FATAL_ERROR "${DIR}: ${found} plug-in files for ${expected} plug-ins")
endif()

# What a plug-in may import besides ZORHYX6 and the host's libraries; the
# unwinder, libgcc_s, is the process's one (cmake/Runtime.cmake).
set(system_libraries "^(libc\\.so|libm\\.so|libdl\\.so|libpthread\\.so|ld-linux|libgcc_s\\.so|libasan\\.so|libubsan\\.so)")
if(HOST STREQUAL "octave")
    # Octave's plug-ins run on Octave's own C++ runtime, as mkoctfile builds them.
    string(APPEND system_libraries "|^libstdc\\+\\+\\.so")
else()
    string(APPEND system_libraries "|^(libmx\\.so|libmex\\.so)$")
endif()
set(api_names "")
if(HOST STREQUAL "matlab")
    file(STRINGS ${MATLAB_API} api_names REGEX "^[A-Za-z]")
endif()

# Adds to the caller's problem the names a plug-in imports from MATLAB's libmx
# and libmex that are not R2017b's.
function(check_api_names names)
    foreach(name IN LISTS names)
        if(name MATCHES "_(700|800)$")
            string(APPEND problem "imports ${name}, of another API than R2017b's\n")
        elseif(NOT name IN_LIST api_names)
            string(APPEND problem "imports ${name} from the host, not one of R2017b's names (${MATLAB_API})\n")
        endif()
    endforeach()
    set(problem "${problem}" PARENT_SCOPE)
endfunction()

# Windows system DLLs (upper case), MSVC's C++ runtime, which MATLAB ships,
# and the host's.
set(system_dlls "^(KERNEL32|MSVCRT|UCRTBASE|VCRUNTIME[0-9_]+|MSVCP[0-9_]+|API-MS-WIN-[A-Z0-9-]+|LIBMX|LIBMEX)\\.DLL$")

# Reads an ELF file's dynamic section, symbols and version needs into the
# caller's dump, and its NEEDED libraries into needed.
function(read_elf file)
    find_program(READELF readelf REQUIRED)
    execute_process(COMMAND ${READELF} --dyn-syms -d -V -W ${file} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]]+\\]" needed "${dump}")
    list(TRANSFORM needed REPLACE "^.*\\[(.*)\\]$" "\\1")
    set(dump "${dump}" PARENT_SCOPE)
    set(needed "${needed}" PARENT_SCOPE)
endfunction()

# Adds to the caller's problem what an ELF file that MATLAB loads must not
# need: libstdc++, a version of glibc above 2.28 (or none of its numbered
# ones, as GLIBC_PRIVATE), a version of libgcc_s from GCC 5 on. Each
# version is named with the symbols that need it.
function(check_matlab_needs dump needed)
    foreach(library IN LISTS needed)
        if(library MATCHES "^libstdc\\+\\+")
            string(APPEND problem "needs ${library}: MATLAB loads its own C++ runtime, ours is linked in\n")
        endif()
    endforeach()
    string(REGEX MATCH "Version needs section[^\n]*\n([^\n]+\n)*" needs "${dump}")
    string(REGEX MATCHALL "Name: [^ ]+" versions "${needs}")
    list(TRANSFORM versions REPLACE "^Name: " "")
    foreach(version IN LISTS versions)
        if(version MATCHES "^GLIBC_")
            if(version MATCHES "^GLIBC_([0-9.]+)$" AND CMAKE_MATCH_1 VERSION_LESS_EQUAL 2.28)
                continue()
            endif()
            set(why "above glibc 2.28, MATLAB's oldest")
        elseif(version MATCHES "^GCC_([0-9.]+)$" AND CMAKE_MATCH_1 VERSION_GREATER_EQUAL 5)
            set(why "libgcc_s of GCC 5 or later")
        else()
            continue()
        endif()
        string(REPLACE "." "\\." pattern "${version}")
        string(REGEX MATCHALL " UND [^ \n@]+@${pattern}( |\n)" symbols "${dump}")
        list(TRANSFORM symbols REPLACE "^ UND ([^@]+)@.*$" "\\1")
        list(REMOVE_DUPLICATES symbols)
        list(JOIN symbols ", " symbols)
        string(APPEND problem "needs ${version} for ${symbols}: ${why}\n")
    endforeach()
    set(problem "${problem}" PARENT_SCOPE)
endfunction()

# check_elf(<file> <run path it must have, or empty>)
function(check_elf file run_path)
    find_program(LDD ldd REQUIRED)
    read_elf(${file})
    # Defined dynamic symbols: those with a section index.
    string(REGEX MATCHALL "[^\n]+ (GLOBAL|WEAK) +DEFAULT +[0-9]+ [^\n]+" defined "${dump}")
    list(TRANSFORM defined REPLACE "^.* " "")
    set(problem "")
    foreach(library IN LISTS needed)
        if(NOT library MATCHES "${system_libraries}" AND NOT library MATCHES "ZORHYX6"
           AND NOT (HOST STREQUAL "matlab" AND library MATCHES "^libstdc\\+\\+"))
            string(APPEND problem "imports ${library}\n")
        endif()
    endforeach()
    if(NOT run_path STREQUAL "")
        string(REGEX MATCH "\\((RUNPATH|RPATH)\\)[^\n]*\\[([^]]*)\\]" unused "${dump}")
        if(NOT CMAKE_MATCH_2 STREQUAL run_path)
            string(APPEND problem "has the run path '${CMAKE_MATCH_2}', not '${run_path}'\n")
        endif()
    endif()
    set(relocations "")
    if(HOST STREQUAL "matlab")
        set(relocations -r)
        check_matlab_needs("${dump}" "${needed}")
    endif()
    set(loader_path --unset=LD_LIBRARY_PATH)
    if(LOADER_PATH)
        set(loader_path LD_LIBRARY_PATH=${LOADER_PATH})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${loader_path} ${LDD} ${relocations} ${file}
                    OUTPUT_VARIABLE deps COMMAND_ERROR_IS_FATAL ANY)
    if(deps MATCHES "undefined symbol")
        string(APPEND problem "leaves symbols unresolved:\n${deps}\n")
    endif()
    if(HOST STREQUAL "matlab")
        string(REGEX MATCHALL "[^\n]+ UND (mex|mx)[A-Za-z0-9_]+" undefined "${dump}")
        list(TRANSFORM undefined REPLACE "^.* " "")
        list(REMOVE_DUPLICATES undefined)
        check_api_names("${undefined}")
    endif()
    if(NOT deps MATCHES "ZORHYX6[^\n]*=> /")
        string(APPEND problem "does not find ZORHYX6:\n${deps}\n")
    endif()
    set(exported "${defined}" PARENT_SCOPE)
    set(problem "${problem}" PARENT_SCOPE)
endfunction()

function(check_pe file number)
    execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)*" names "${dump}")
    string(REGEX MATCHALL "\\[ *[0-9]+\\] [A-Za-z_][A-Za-z0-9_]*" exported "${names}")
    list(TRANSFORM exported REPLACE "^.* " "")
    set(problem "")
    # One block per imported DLL: its name, a header line, then one line per
    # import; an import by ordinal alone shows <none> for its name.
    string(REGEX MATCHALL "DLL Name: [^\n]+\n[^\n]*\n([^\n]+\n)*" blocks "${dump}")
    set(ordinals "")
    foreach(block IN LISTS blocks)
        string(REGEX MATCH "^DLL Name: ([^\n]+)" unused "${block}")
        set(dll "${CMAKE_MATCH_1}")
        string(TOUPPER "${dll}" upper)
        if(upper STREQUAL "ZORHYX6.DLL")
            string(REGEX MATCHALL "\n[^\n]+" imports "${block}")
            list(REMOVE_AT imports 0)  # the header line
            foreach(import IN LISTS imports)
                if(import MATCHES "^\n\t[0-9a-f]+\t +([0-9a-f]+) +<none>$")
                    math(EXPR ordinal "0x${CMAKE_MATCH_1}")
                    list(APPEND ordinals ${ordinal})
                    if(NOT number)
                        if(NOT ordinal IN_LIST ERROR_EXPORTS)
                            string(APPEND problem "imports ordinal ${ordinal} of ZORHYX6.dll, not an error export\n")
                        endif()
                    elseif(NOT ordinal EQUAL number AND NOT ordinal IN_LIST ERROR_EXPORTS)
                        string(APPEND problem "imports ordinal ${ordinal} of ZORHYX6.dll, its own is ${number}\n")
                    endif()
                else()
                    string(STRIP "${import}" import)
                    string(APPEND problem "imports from ZORHYX6.dll by name: ${import}\n")
                endif()
            endforeach()
        elseif(upper MATCHES "^LIBME?X\\.DLL$")
            string(REGEX MATCHALL "\n\t[0-9a-f]+\t +[0-9]+ +[A-Za-z0-9_]+" imports "${block}")
            list(TRANSFORM imports REPLACE "^.* " "")
            check_api_names("${imports}")
        elseif(NOT upper MATCHES "${system_dlls}")
            string(APPEND problem "imports ${dll}\n")
        endif()
    endforeach()
    if(number AND NOT number IN_LIST ordinals)
        string(APPEND problem "does not import its own export, ordinal ${number} of ZORHYX6.dll\n")
    endif()
    set(exported "${exported}" PARENT_SCOPE)
    set(problem "${problem}" PARENT_SCOPE)
endfunction()

# Each file as <file>:<number>, the number empty for a private one.
set(files_numbers "")
foreach(plugin IN LISTS PLUGINS)
    string(REPLACE ":" ";" plugin "${plugin}")
    list(GET plugin 0 name)
    list(GET plugin 1 number)
    list(APPEND files_numbers ${DIR}/${name}${SUFFIX}:${number})
endforeach()
foreach(name IN LISTS PRIVATE)
    list(APPEND files_numbers ${DIR}/private/${name}${SUFFIX}:)
endforeach()

set(failures "")
foreach(file_number IN LISTS files_numbers)
    string(REGEX REPLACE ":[0-9]*$" "" file "${file_number}")
    string(REGEX REPLACE "^.*:" "" number "${file_number}")
    if(NOT EXISTS ${file})
        string(APPEND failures "no file ${file}\n")
        continue()
    endif()
    if(OBJDUMP)
        check_pe(${file} "${number}")
    elseif(DEFINED RUNPATH AND number STREQUAL "")
        check_elf(${file} "${RUNPATH}/..")
    else()
        check_elf(${file} "${RUNPATH}")
    endif()
    if(NOT exported STREQUAL "mexFunction")
        string(APPEND failures "${file} exports: ${exported}\n")
    endif()
    if(problem)
        string(REPLACE "\n" "\n    " problem "${problem}")
        string(APPEND failures "${file}:\n    ${problem}\n")
    endif()
endforeach()
foreach(library IN LISTS LIBRARIES)
    read_elf(${library})
    set(problem "")
    check_matlab_needs("${dump}" "${needed}")
    if(problem)
        string(REPLACE "\n" "\n    " problem "${problem}")
        string(APPEND failures "${library}:\n    ${problem}\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
list(LENGTH PRIVATE private_count)
message(STATUS "${found} plug-ins and ${private_count} private MEX files in ${DIR}: each exports mexFunction alone, "
               "imports only what it must, and finds ZORHYX6")
