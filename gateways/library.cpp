// hyx_library, the self-test's private function (framework/library.hpp). The
// build defines HYX_PLUGIN as its name.
#include "library.hpp"

#define HYX_NAME(name) HYX_QUOTED(name)
#define HYX_QUOTED(name) #name

const hyx::Gateway hyx::gateway = hyx::LibraryReport(HYX_NAME(HYX_PLUGIN));
