#include "library.hpp"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>

#include "failure.hpp"
#include "loader.hpp"
#include "messages.hpp"
#include "zorhyx6.h"

namespace hyx {

namespace {

// The rows-by-3 cell array of the exports.
mxArray* Table(const Gateway& g, std::size_t rows) {
    const mwSize dimensions[] = {static_cast<mwSize>(rows), 3};
    mxArray* output = mxCreateCellArray(2, dimensions);
    if (!output) throw Failure(msg::OutputMatrix(g.name, "mxCELL_CLASS"));
    return output;
}

#if defined(_WIN32)

constexpr char kBinding[] = "number";
constexpr std::size_t kExportCount = std::size(catalogue::kEntries);

mxArray* Number(const Gateway& g, double value) {
    const mwSize dimensions[] = {1, 1};
    mxArray* output = mxCreateNumericArray(2, dimensions, mxDOUBLE_CLASS, mxREAL);
    if (!output) throw Failure(msg::OutputMatrix(g.name, "mxDOUBLE_CLASS"));
    *static_cast<double*>(mxGetData(output)) = value;
    return output;
}

// The module that the plug-ins' imports from ZORHYX6.dll bound: the one of
// that name in the process.
HMODULE Library(const Gateway& g) {
    HMODULE library = GetModuleHandleW(L"ZORHYX6.dll");
    if (!library) throw Failure(msg::LibraryFileUnknown(g.name));
    return library;
}

// The module's file name, in UTF-16 as MATLAB's char holds it: no code page
// stands between a path and what the self-test prints.
mxArray* LibraryFile(const Gateway& g) {
    const HMODULE library = Library(g);
    constexpr DWORD kLongestPath = 32768;
    std::unique_ptr<wchar_t[]> path(new (std::nothrow) wchar_t[kLongestPath]);
    if (!path) throw Failure::OutOfMemory();
    const DWORD length = GetModuleFileNameW(library, path.get(), kLongestPath);
    if (length == 0 || length >= kLongestPath) throw Failure(msg::LibraryFileUnknown(g.name));
    const mwSize dimensions[] = {1, static_cast<mwSize>(length)};
    mxArray* output = mxCreateCharArray(2, dimensions);
    if (!output) throw Failure(msg::OutputMatrix(g.name, "string"));
    mxChar* chars = static_cast<mxChar*>(mxGetData(output));
    for (DWORD i = 0; i < length; ++i) chars[i] = static_cast<mxChar>(path[i]);
    return output;
}

// The export directory of a module as the loader mapped it. A function is
// known by its address relative to the module, 0 for none.
class Exports {
public:
    explicit Exports(HMODULE module) : base_(reinterpret_cast<const BYTE*>(module)) {
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base_);
        if (dos->e_magic != IMAGE_DOS_SIGNATURE) return;
        const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base_ + dos->e_lfanew);
        if (headers->Signature != IMAGE_NT_SIGNATURE) return;
        const IMAGE_DATA_DIRECTORY& entry = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
        if (entry.VirtualAddress == 0 || entry.Size == 0) return;
        directory_ = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base_ + entry.VirtualAddress);
        functions_ = reinterpret_cast<const DWORD*>(base_ + directory_->AddressOfFunctions);
        names_ = reinterpret_cast<const DWORD*>(base_ + directory_->AddressOfNames);
        name_indices_ = reinterpret_cast<const WORD*>(base_ + directory_->AddressOfNameOrdinals);
    }

    // The function exported at the number (the ordinal).
    DWORD At(int number) const {
        if (!directory_ || number < 0 || static_cast<DWORD>(number) < directory_->Base) return 0;
        const DWORD index = static_cast<DWORD>(number) - directory_->Base;
        return index < directory_->NumberOfFunctions ? functions_[index] : 0;
    }

    // The function exported under the name.
    DWORD Named(const char* name) const {
        for (DWORD i = 0; directory_ && i < directory_->NumberOfNames; ++i)
            if (std::strcmp(NameAt(i), name) == 0) return FunctionOfName(i);
        return 0;
    }

    // The first name under which the function is exported; null for none.
    const char* NameOf(DWORD function) const {
        for (DWORD i = 0; function != 0 && directory_ && i < directory_->NumberOfNames; ++i)
            if (FunctionOfName(i) == function) return NameAt(i);
        return nullptr;
    }

private:
    const char* NameAt(DWORD i) const { return reinterpret_cast<const char*>(base_ + names_[i]); }
    DWORD FunctionOfName(DWORD i) const {
        return name_indices_[i] < directory_->NumberOfFunctions ? functions_[name_indices_[i]] : 0;
    }

    const BYTE* base_;
    const IMAGE_EXPORT_DIRECTORY* directory_ = nullptr;
    const DWORD* functions_ = nullptr;
    const DWORD* names_ = nullptr;
    const WORD* name_indices_ = nullptr;  // for each name, its function's index
};

mxArray* ExportTable(const Gateway& g) {
    const Exports exports(Library(g));
    bool named = false;
    for (const catalogue::Entry* e : catalogue::kEntries) named = named || exports.Named(e->name) != 0;
    mxArray* table = Table(g, named ? kExportCount : 0);
    for (std::size_t i = 0; named && i < kExportCount; ++i) {
        const catalogue::Entry& e = *catalogue::kEntries[i];
        const DWORD function = exports.At(e.number);
        const char* found = function != 0 && function == exports.Named(e.name) ? e.name : exports.NameOf(function);
        mxSetCell(table, i, Number(g, e.number));
        mxSetCell(table, kExportCount + i, CreateText(g, e.name));
        mxSetCell(table, 2 * kExportCount + i, CreateText(g, found ? found : ""));
    }
    return table;
}

#else

constexpr char kBinding[] = "name";

// The file that holds one of the library's functions, as the loader found
// it, its links resolved.
mxArray* LibraryFile(const Gateway& g) {
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&hyxGETLASTERROR), &info) == 0 || !info.dli_fname || !*info.dli_fname)
        throw Failure(msg::LibraryFileUnknown(g.name));
    const std::unique_ptr<char, void (*)(void*)> resolved(realpath(info.dli_fname, nullptr), &std::free);
    return CreateText(g, resolved ? resolved.get() : info.dli_fname);
}

// Bound by name, a number reaches nothing.
mxArray* ExportTable(const Gateway& g) { return Table(g, 0); }

#endif

}  // namespace

void RunLibraryReport(const Gateway& g, const MexCall& call, FailedElements&) {
    CheckInputs(g, call);
    if (call.nlhs > 3) throw Failure(msg::OutputCount(g.name, "0 to 3", true));
    call.plhs[0] = LibraryFile(g);
    if (call.nlhs >= 2) call.plhs[1] = CreateText(g, kBinding);
    if (call.nlhs >= 3) call.plhs[2] = ExportTable(g);
}

}  // namespace hyx
