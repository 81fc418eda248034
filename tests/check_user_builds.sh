#!/usr/bin/env bash
# The builds a MATLAB user makes, in a fresh folder:
# 0. a ZORHYX6_LIBRARY that names no file stops the configuration, naming it;
# 1. against a real ZORHYX6 that has no SONAME, in a folder whose name holds
#    a blank and a non-ASCII letter, for mexhost: everything builds, the
#    bench included;
# 2. the same folder then pointed at a MATLAB installation: FindMatlab takes
#    it, with its version and extension; the plug-ins link its libmx and
#    libmex, and once installed (into a prefix with a blank) they use the
#    ZORHYX6 beside them and need no system libstdc++.
# The build of this test makes the library and the installation
# (tests/CMakeLists.txt).
#   check_user_builds.sh <source folder> <generator> <ZORHYX6 without a SONAME> <MATLAB root> <MATLAB version>
set -euo pipefail
src=$1
generator=$2
real=$3
matlab=$4
version=$5

# shellcheck source=tests/scratch.sh
source "$(dirname "$0")/scratch.sh"
scratch user-builds

if readelf -d "$real" | grep -q SONAME; then fail "$real has a SONAME"; fi

build=$work/build
echo "== 0. a library that is not there"
missing="$work/no such folder/libZORHYX6.so"
if cmake -S "$src" -B "$work/missing" -G "$generator" -DHYX_OCTAVE=OFF -DHYX_TESTS=OFF \
        -DZORHYX6_LIBRARY="$missing" >"$work/missing.log" 2>&1; then
    fail "configured with ZORHYX6_LIBRARY naming no file"
fi
tr -s ' \n' '  ' <"$work/missing.log" | grep -qF "ZORHYX6_LIBRARY: no file $missing" ||
    { cat "$work/missing.log"; fail "the configuration did not say that $missing is missing"; }

echo "== 1. a real ZORHYX6 without a SONAME, in a folder named with a blank and a non-ASCII letter"
mkdir "$work/my libs é"
cp "$real" "$work/my libs é/"
real="$work/my libs é/$(basename "$real")"
run configure1.log cmake -S "$src" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DHYX_OCTAVE=OFF -DHYX_TESTS=OFF -DZORHYX6_LIBRARY="$real"
run build1.log cmake --build "$build"
test -x "$build/bench/hyx_bench" || fail "no bench"
run labels.log cmake -DHELP="$build/help" -DSTANDIN=OFF -P "$src/tests/check_help_labels.cmake"

echo "== 2. the same folder for a MATLAB installation"
run configure2.log cmake "$build" -DMatlab_ROOT_DIR="$matlab"
grep -q "Found Matlab: .*(found version \"$version\")" "$work/configure2.log" ||
    { cat "$work/configure2.log"; fail "FindMatlab did not find MATLAB $version in $matlab"; }
grep -q "^Matlab_MEX_EXTENSION:STRING=mexa64$" "$build/CMakeCache.txt" || fail "FindMatlab found no extension mexa64"
run build2.log cmake --build "$build"
run install.log cmake --install "$build" --prefix "$work/installed here"

# MATLAB has libmx and libmex loaded when it loads a plug-in; the loader
# finds them for the build's own copy, whose run path names them.
built=$(env -u LD_LIBRARY_PATH ldd "$build/mex/matlab/hyxTHERMCONDPTX.mexa64")
for library in mx mex; do
    grep -q "lib$library.so => $matlab/bin/glnxa64/lib$library.so" <<<"$built" ||
        { echo "$built"; fail "does not link MATLAB's lib$library"; }
done

plugin=$(find "$work/installed here" -name hyxTHERMCONDPTX.mexa64 | head -n 1)
[[ -n "$plugin" ]] || fail "hyxTHERMCONDPTX.mexa64 is not installed"
folder=$(dirname "$plugin")
installed=$(env -u LD_LIBRARY_PATH ldd "$plugin")
echo "$installed"
grep -q "libZORHYX6.so => $folder/libZORHYX6.so" <<<"$installed" || fail "does not use the ZORHYX6 beside it"
if readelf -d "$plugin" | grep -q "NEEDED.*libstdc++"; then fail "needs the system's libstdc++"; fi
echo "built for MATLAB $version's libmx and libmex; installed, uses the ZORHYX6 beside it in $folder"
