// What the unit tests share: the plug-ins of the catalogue, loaded from the
// build, and the stand-in library's call journal.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue.hpp"
#include "mexhost.hpp"
#include "zorhyx6.h"
#include "zorhyx6_testing.h"

namespace hyxtest {

using mexhost::Array;
using mexhost::Outcome;

// The folder of the plug-ins under test: the build's, or the one that the
// environment variable HYX_PLUGIN_DIR names (an unpacked release).
inline std::string PluginFolder() {
    const char* folder = std::getenv("HYX_PLUGIN_DIR");
    return folder && *folder ? folder : HYX_PLUGIN_DIR;
}

// The plug-in of a catalogue entry, built for mexhost; loaded once per test
// program.
inline mexhost::Plugin& LoadedPlugin(const catalogue::Entry& plugin) {
    static std::map<std::string, std::unique_ptr<mexhost::Plugin>> loaded;
    auto& file = loaded[plugin.name];
    if (!file) file = std::make_unique<mexhost::Plugin>(PluginFolder() + "/" + plugin.name + HYX_PLUGIN_SUFFIX);
    return *file;
}

// One MATLAB call of the plug-in. A plug-in never misuses the host: an
// error identifier of the wrong form, say, fails the test that made the call.
inline Outcome CallPlugin(const catalogue::Entry& plugin, int nlhs, const std::vector<const mxArray*>& inputs) {
    Outcome out = LoadedPlugin(plugin).call(nlhs, inputs);
    if (!out.misuse.empty()) ADD_FAILURE() << plugin.name << " misused the host: " << out.misuse;
    return out;
}

// The elements of a real numeric array, as doubles, in storage order.
inline std::vector<double> Values(const mxArray* a) {
    std::vector<double> values;
    for (std::size_t k = 0; k < mxGetNumberOfElements(a); ++k) values.push_back(mexhost::element(a, k));
    return values;
}

// Arrays to pass as one call's inputs.
template <class... A>
std::vector<Array> Inputs(A... a) {
    std::vector<Array> v;
    (v.push_back(std::move(a)), ...);
    return v;
}

inline std::vector<const mxArray*> Pointers(const std::vector<Array>& arrays) {
    std::vector<const mxArray*> pointers;
    for (const Array& a : arrays) pointers.push_back(a.get());
    return pointers;
}

// One library call as the journal saw it.
struct LibraryCall {
    int number;
    std::vector<double> numbers;  // NaN where the argument is a text
    std::vector<std::string> texts;  // empty where the argument is a number
};

inline std::vector<LibraryCall> Journal() {
    std::vector<LibraryCall> calls;
    for (int i = 0; i < zorhyx6_test_journal_size(); ++i) {
        LibraryCall c{zorhyx6_test_journal_export(i), {}, {}};
        for (int k = 0; k < zorhyx6_test_journal_argc(i); ++k) {
            c.numbers.push_back(zorhyx6_test_journal_number(i, k));
            const char* text = zorhyx6_test_journal_text(i, k);
            c.texts.push_back(text ? text : "");
        }
        calls.push_back(c);
    }
    return calls;
}

// The journal's calls of one export.
inline std::vector<LibraryCall> CallsOf(const catalogue::Entry& library_function) {
    std::vector<LibraryCall> calls;
    for (const LibraryCall& c : Journal())
        if (c.number == library_function.number) calls.push_back(c);
    return calls;
}

// The export numbers of the journal's calls, in order.
inline std::vector<int> ExportsCalled() {
    std::vector<int> numbers;
    for (const LibraryCall& c : Journal()) numbers.push_back(c.number);
    return numbers;
}

// The library's text of its last error, which a plug-in passes on unchanged.
// It is a library call of its own, which the journal records: read it after
// looking at the journal.
inline std::string LibraryText() { return hyxGETLASTERRORTEXT(); }

// Every test starts from a fresh library that records its calls.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        zorhyx6_test_reset();
        zorhyx6_test_journal(1);
    }
    void TearDown() override { zorhyx6_test_reset(); }
};

}  // namespace hyxtest
