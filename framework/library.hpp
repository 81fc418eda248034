// hyx_library, the self-test's private function: which ZORHYX6 file the
// plug-ins loaded, and where they bind its functions by export number
// (Windows), which function each of those numbers reaches.
//
//   [file, binding, exports] = hyx_library()
//
// file     the full path of the ZORHYX6 that the process loaded: on Windows
//          the module file name of ZORHYX6.dll, elsewhere the file that holds
//          its function hyxGETLASTERROR (dladdr), its links resolved
// binding  'number' where the plug-ins bind the library's functions by
//          export number alone (Windows), 'name' where by name
// exports  where they bind by number and the DLL exports the catalogue's
//          names: a row for each export of the catalogue, in its order, the
//          number, the catalogue's name and the name of the DLL's function at
//          that number: the catalogue's name exactly when the number and the
//          name reach the same function, '' when the function has no name or
//          the number none. Otherwise 0-by-3: bound by name there is nothing
//          to check, and a DLL that exports none of the catalogue's names
//          gives nothing to check by.
//
// It calls no function of the library.
#pragma once

#include "gateway.hpp"

namespace hyx {

void RunLibraryReport(const Gateway& g, const MexCall& call, FailedElements& failed);

// The gateway of the MEX function of that name: no export, no inputs, no
// error check.
constexpr Gateway LibraryReport(const char* name) {
    return Gateway{catalogue::Entry{0, name, catalogue::Driver::None, false, catalogue::Changes::Nothing, Type::Text,
                                    0, {}, "", catalogue::OnError::NoErrorCheck},
                   &RunLibraryReport, nullptr};
}

}  // namespace hyx
