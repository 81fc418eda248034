#!/usr/bin/env bash
# The builds a MATLAB user makes, in a scratch folder:
# 1. against a real ZORHYX6 that has no SONAME, in a fresh folder for our own
#    host: everything builds, the bench included;
# 2. the same folder then pointed at a MATLAB installation: the plug-ins link
#    its libmx and libmex, and once installed they use the ZORHYX6 beside
#    them.
# The "real" library is the stand-in linked without a SONAME; the MATLAB
# installation is our own host laid out as one (headers, libraries, mexext).
#   check_user_builds.sh <source folder> <our host's libraries> <scratch folder>
set -euo pipefail
src=$1
host_libraries=$2
work=$3

rm -rf "$work"
mkdir -p "$work/real" "$work/MATLAB/bin/glnxa64" "$work/MATLAB/extern/include"

c++ -std=c++17 -O1 -shared -fPIC -fvisibility=hidden -DZORHYX6_BUILDING \
    -I"$src/framework" -I"$src/standins/zorhyx6" "$src"/standins/zorhyx6/*.cpp -o "$work/real/libZORHYX6.so"
if readelf -d "$work/real/libZORHYX6.so" | grep -q SONAME; then
    echo "the library for this check has a SONAME"; exit 1
fi

cp "$src"/standins/matlab/include/*.h "$work/MATLAB/extern/include/"
cp "$host_libraries"/libmx.so "$host_libraries"/libmex.so "$work/MATLAB/bin/glnxa64/"
printf '#!/bin/sh\necho mexa64\n' > "$work/MATLAB/bin/mexext"
chmod +x "$work/MATLAB/bin/mexext"

build=$work/build
echo "== 1. a real ZORHYX6 without a SONAME"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHYX_OCTAVE=OFF -DHYX_TESTS=OFF \
      -DZORHYX6_LIBRARY="$work/real/libZORHYX6.so" > "$work/configure1.log"
cmake --build "$build" > "$work/build1.log"
test -x "$build/bench/hyx_bench" || { echo "no bench"; exit 1; }

echo "== 2. the same folder for a MATLAB installation"
cmake "$build" -DMatlab_ROOT_DIR="$work/MATLAB" > "$work/configure2.log"
cmake --build "$build" > "$work/build2.log"
cmake --install "$build" --prefix "$work/installed" > "$work/install.log"

# MATLAB has libmx and libmex loaded when it loads a plug-in; the loader
# finds them for the build's own copy, whose run path names them.
built=$(env -u LD_LIBRARY_PATH ldd "$build/mex/matlab/hyxTHERMCONDPTX.mexa64")
grep -q "libmx.so => $work/MATLAB/bin/glnxa64/libmx.so" <<<"$built" || { echo "$built"; echo "does not link MATLAB's libmx"; exit 1; }

plugin=$(find "$work/installed" -name hyxTHERMCONDPTX.mexa64 | head -n 1)
[[ -n "$plugin" ]] || { echo "hyxTHERMCONDPTX.mexa64 is not installed"; exit 1; }
folder=$(dirname "$plugin")
installed=$(env -u LD_LIBRARY_PATH ldd "$plugin")
echo "$installed"
grep -q "libZORHYX6.so => $folder/libZORHYX6.so" <<<"$installed" || { echo "does not use the ZORHYX6 beside it"; exit 1; }
if readelf -d "$plugin" | grep -q "NEEDED.*libstdc++"; then echo "needs the system's libstdc++"; exit 1; fi
echo "built for MATLAB's libmx; installed, uses the ZORHYX6 beside it in $folder"
