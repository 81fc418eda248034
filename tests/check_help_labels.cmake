# Checks that the help says which ZORHYX6 the build is made against: built
# against the stand-in, every help file says so in its first lines, right
# under the summary, and Contents.m at its top; built against a real
# library, no help text speaks of the stand-in.
#
#   cmake -DHELP=<folder of the help texts> -DSTANDIN=<ON|OFF> -P check_help_labels.cmake

cmake_minimum_required(VERSION 3.25)

# The rules' help (hyx_rules.m) holds for any ZORHYX6 and says nothing of it.
file(GLOB texts ${HELP}/hyx*.m ${HELP}/Contents.m)
list(FILTER texts EXCLUDE REGEX "/hyx_rules\\.m$")
list(LENGTH texts count)
if(count LESS 2)
    message(FATAL_ERROR "${HELP}: no help texts")
endif()
set(faults "")
foreach(text IN LISTS texts)
    file(STRINGS ${text} lines LIMIT_COUNT 6)
    list(JOIN lines "\n" top)
    file(READ ${text} all)
    get_filename_component(name ${text} NAME)
    if(STANDIN AND NOT top MATCHES "\n%  *Built against the stand-in ZORHYX6")
        list(APPEND faults "${name} does not say at its top that it is built against the stand-in")
    elseif(NOT STANDIN AND all MATCHES "stand-in")
        list(APPEND faults "${name} speaks of the stand-in in a build against a real ZORHYX6")
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "${HELP}:\n  ${faults}")
endif()
message(STATUS "${HELP}: the ${count} help texts say what they are built against")
