// hyx_library, the self-test's private function, in mexhost: which ZORHYX6
// file it names, and what it finds at the export numbers that the plug-ins
// bind. A process keeps the first ZORHYX6 that it loads (the plug-ins pin
// it), so this program does not link the stand-in, and each case runs in a
// process of its own (ctest runs each test alone), with its ZORHYX6 loaded
// from its own folder before hyx_library.
//
// On Windows the cases are three builds of the stand-in DLL, from module
// definitions made from the catalogue: the usual one, which exports its
// functions by number alone; one that names them too; and one that names
// them with the numbers of two entries exchanged (HYX_SWAPPED_*). Elsewhere
// the plug-ins bind by name, and the stand-in is the one case.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <gtest/gtest.h>

#include "catalogue.hpp"
#include "mexhost.hpp"

namespace {

using mexhost::Outcome;

struct Case {
    const char* name;
    const char* library;  // the ZORHYX6 file to load
    const char* binding;  // what hyx_library answers
    bool checked;         // with a row for each export
    bool swapped;         // the two entries' numbers exchanged
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
#if defined(_WIN32)
    {"NumbersAlone", HYX_STANDIN_FILE, "number", false, false},
    {"Named", HYX_NAMED_FILE, "number", true, false},
    {"NamedSwapped", HYX_SWAPPED_FILE, "number", true, true},
#else
    {"ByName", HYX_STANDIN_FILE, "name", false, false},
#endif
};

std::string Text(const mxArray* a) {
    if (!a || !mxIsChar(a)) return "(not a char array)";
    std::vector<char> text(mxGetNumberOfElements(a) + 1);
    mxGetString(a, text.data(), text.size());
    return text.data();
}

std::string Row(double number, const std::string& name, const std::string& found) {
    std::ostringstream row;
    row << number << " " << name << " " << found;
    return row.str();
}

// The rows of the exports' cell array, each "number name found".
std::vector<std::string> Rows(const mxArray* exports) {
    std::vector<std::string> rows;
    const std::size_t n = mxGetM(exports);
    for (std::size_t i = 0; i < n; ++i) {
        const mxArray* number = mxGetCell(exports, i);
        const bool scalar = number && mxGetClassID(number) == mxDOUBLE_CLASS && mxGetNumberOfElements(number) == 1;
        rows.push_back(Row(scalar ? mexhost::element(number, 0) : NAN, Text(mxGetCell(exports, n + i)),
                           Text(mxGetCell(exports, 2 * n + i))));
    }
    return rows;
}

// What the case's library holds at each number: the function of the
// catalogue's name, but for the two exchanged.
std::vector<std::string> ExpectedRows(const Case& c) {
    std::vector<std::string> rows;
    for (const catalogue::Entry* e : catalogue::kEntries) {
        if (!c.checked) break;
        const char* found = e->name;
#if defined(_WIN32)
        if (c.swapped && e == &catalogue::HYX_SWAPPED_FIRST) found = catalogue::HYX_SWAPPED_SECOND.name;
        if (c.swapped && e == &catalogue::HYX_SWAPPED_SECOND) found = catalogue::HYX_SWAPPED_FIRST.name;
#endif
        rows.push_back(Row(e->number, e->name, found));
    }
    return rows;
}

mexhost::Plugin& Report() {
    static mexhost::Plugin report(HYX_LIBRARY_REPORT);
    return report;
}

#if defined(_WIN32)
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
}
#endif

class LibraryReport : public ::testing::TestWithParam<Case> {};

TEST_P(LibraryReport, NamesTheFileAndWhatEachNumberReaches) {
    const Case& c = GetParam();
    std::string file = c.library;
#if defined(_WIN32)
    std::replace(file.begin(), file.end(), '/', '\\');
    if (GetModuleHandleW(L"ZORHYX6.dll"))
        GTEST_SKIP() << "this process has a ZORHYX6.dll already: run each case alone (ctest does)";
    ASSERT_TRUE(LoadLibraryA(file.c_str())) << file << ": Windows error " << GetLastError();
#else
    ASSERT_TRUE(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) << dlerror();
    char* resolved = realpath(file.c_str(), nullptr);
    ASSERT_TRUE(resolved);
    file = resolved;
    std::free(resolved);
#endif

    Outcome out = Report().call(3, {});
    ASSERT_FALSE(out.failed) << out.message;
    ASSERT_EQ(out.outputs.size(), 3u);
#if defined(_WIN32)
    EXPECT_EQ(Lower(Text(out.outputs[0].get())), Lower(file));
#else
    EXPECT_EQ(Text(out.outputs[0].get()), file);
#endif
    EXPECT_EQ(Text(out.outputs[1].get()), c.binding);
    const mxArray* exports = out.outputs[2].get();
    ASSERT_TRUE(exports && mxIsCell(exports));
    EXPECT_EQ(mexhost::dims_of(exports), (mexhost::Dims{c.checked ? std::size(catalogue::kEntries) : 0, 3}));
    EXPECT_EQ(Rows(exports), ExpectedRows(c));
    EXPECT_EQ(out.misuse, "");
}

INSTANTIATE_TEST_SUITE_P(Libraries, LibraryReport, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Through the framework's error boundary, as every plug-in: a wrong call
// ends before the library is looked at, and an array that the host cannot
// create ends the call with its message and leaves no array behind; on
// Windows with the DLL that names its exports, whose rows make the most.
TEST(LibraryReportCalls, RefusesAWrongCallAndReportsWhatItCouldNotCreate) {
#if defined(_WIN32)
    if (GetModuleHandleW(L"ZORHYX6.dll"))
        GTEST_SKIP() << "this process has a ZORHYX6.dll already: run each case alone (ctest does)";
    ASSERT_TRUE(LoadLibraryA(HYX_NAMED_FILE)) << "Windows error " << GetLastError();
#endif
    const mexhost::Array one = mexhost::scalar(1);
    EXPECT_EQ(Report().call(1, {one.get()}).message, "Function hyx_library requires 0 input argument.");
    EXPECT_EQ(Report().call(4, {}).message, "Function hyx_library requires 0 to 3 output arguments.");

    const std::size_t before = mexhost::live_arrays();
    for (mexhost::Api api : {mexhost::Api::CreateString, mexhost::Api::CreateNumericArray}) {
        const std::string type = api == mexhost::Api::CreateString ? "string" : "mxDOUBLE_CLASS";
        for (int k = 1;; ++k) {
            SCOPED_TRACE("call " + std::to_string(k) + " of the arrays of type " + type);
            mexhost::fail_nth(api, k);
            const Outcome out = Report().call(3, {});
            if (!out.failed) break;
            EXPECT_EQ(out.message, "Function hyx_library: can't create output matrix with type " + type + ".");
            EXPECT_EQ(mexhost::live_arrays(), before);
            EXPECT_EQ(out.misuse, "");
        }
    }
}

}  // namespace
