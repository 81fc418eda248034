#!/usr/bin/env bash
# An export added as docs/development.md's recipe says, in a copy of this
# source tree, with a parameter that no export had before, under the family
# it belongs to; the copy is configured with its tests, as a maintainer's is.
#   1. the entry without a line for its new parameter stops the configuration
#      at the entry's line;
#   2. a stand-in definition with a parameter too many stops the stand-in's
#      own compile, with the compiler naming the function, whether it stands
#      inside the stand-in's extern "C" block or after it;
#   3. with its parameter line and a right definition, everything builds and
#      the tests fail exactly where its oracle rows are missing: its unit
#      tests (also where the release's plug-ins run them) and one failure of
#      the Octave suite, naming it; the installed toolbox's self-test passes;
#   4. with the rows added, every test passes.
#   check_added_export.sh <source folder> <generator>
set -euo pipefail
src=$1
generator=$2
name=hyxADDEDEXPORTPS

# shellcheck source=tests/scratch.sh
source "$(dirname "$0")/scratch.sh"
scratch added-export

# The work tree as it stands, uncommitted changes included.
copy=$work/src
mkdir "$copy"
tar -C "$src" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -

# insert_after <file> <line pattern> <text>: the text after the first line
# that matches.
insert_after() {
    local file=$1 pattern=$2 text=$3
    grep -q -- "$pattern" "$file" || fail "$file has no line matching '$pattern'"
    TEXT=$text awk -v pattern="$pattern" '{ print } !done && $0 ~ pattern { print ENVIRON["TEXT"]; done = 1 }' \
        "$file" >"$file.new"
    mv "$file.new" "$file"
}
# expect_failure <log> <text> <command>...: the command fails and says the
# text, whose blanks may be broken over lines.
expect_failure() {
    local log=$work/$1 text=$2; shift 2
    if "$@" >"$log" 2>&1; then fail "succeeded, but should have failed: $*"; fi
    tr -s ' \n' '  ' <"$log" | grep -qF -- "$text" || { tail -n 40 "$log"; fail "'$text' not in the output of: $*"; }
}

catalogue=$copy/catalogue/catalogue.txt
water=$copy/zorhyx6/standin/water.cpp
build=$work/build
configure=(cmake -S "$copy" -B "$build" -G "$generator" -DHYX_WERROR=ON)

echo "== 1. the entry, its parameter s without a parameter line"
insert_after "$catalogue" '^ *See also: hyxJOULETHOMPSONSST, ' "
990  $name                  elementwise    check     -           double  p:double s:double
    An added function at p and s.
    Example: R = $name([1 2], 7);  % 1-by-2 double
    Example: R = $name([1 -1], 7, 'OnError', 'nan');  % 1-by-2 double
    See also: hyxTHERMCONDPTX"
line=$(grep -n "^990 " "$catalogue" | cut -d: -f1)
expect_failure configure1.log "catalogue.txt:$line: $name: its input s has no parameter line" "${configure[@]}"
insert_after "$catalogue" '^    specific enthalpy$' "parameter  s               -         7      | [6 7; 8 9]
    specific entropy"
run configure2.log "${configure[@]}"

echo "== 2. a stand-in definition with a parameter too many"
cp "$water" "$work/water.cpp"
too_many="double $name(double p, double s, double extra) {
    return water_double<catalogue::$name>(p, s, extra);
}"
for where in inside after; do
    cp "$work/water.cpp" "$water"
    if [[ $where == inside ]]; then
        insert_after "$water" '^// Each export takes its arguments' "$too_many"
    else
        printf '\n%s\n' "$too_many" >>"$water"
    fi
    expect_failure "standin_$where.log" "FAILED: zorhyx6/standin/CMakeFiles/ZORHYX6.dir/water.cpp.o" \
        cmake --build "$build" --target ZORHYX6
    grep -qE "error: .*$name\(double, double, double\)" "$work/standin_$where.log" ||
        { tail -n 20 "$work/standin_$where.log"; fail "the compiler does not name $name ($where the block)"; }
done
cp "$work/water.cpp" "$water"
insert_after "$water" '^// Each export takes its arguments' "double $name(double a1, double a2) {
    return water_double<catalogue::$name>(a1, a2);
}
"

echo "== 3. built, without its oracle rows"
run build3.log cmake --build "$build"
# The same suite under valgrind only repeats the Octave suite's failure.
if ctest --test-dir "$build" -E octave_memcheck >"$work/test3.log" 2>&1; then
    fail "every test passed without $name's oracle rows"
fi
failed=$(cut -d: -f2- "$build/Testing/Temporary/LastTestsFailed.log" | sed 's/ *#.*//')
unexpected=$(grep -vxE "octave|release_plugins|.*/$name" <<<"$failed" || true)
[[ -z $unexpected ]] || { echo "$failed"; fail "tests failed that have nothing to do with $name: $unexpected"; }
grep -qx octave <<<"$failed" || fail "the Octave suite passed without $name's row"
grep -qx ".*/$name" <<<"$failed" || fail "no unit test failed without $name's row"
# The release's plug-ins run the same unit tests in one test: they fail
# there too, and only for it.
grep -qx release_plugins <<<"$failed" || fail "the release's unit tests passed without $name's row"
ctest --test-dir "$build" -R '^release_plugins$' -V >"$work/release3.log" 2>&1 || true
faults=$(grep -oE '\[  FAILED  \] [A-Za-z]+/[^ ,]+' "$work/release3.log" | sort -u || true)
[[ -n $faults && -z $(grep -v "/$name\$" <<<"$faults") ]] ||
    { echo "$faults"; fail "the release's unit tests fail elsewhere than at $name's rows"; }
ctest --test-dir "$build" -R '^octave$' -V >"$work/octave3.log" 2>&1 || true
faults=$(grep -o 'FAIL .*' "$work/octave3.log" || true)
[[ $faults == "FAIL test_steam/test_every_water_and_steam_plugin: $name: no oracle row" ]] ||
    { echo "$faults"; fail "the Octave suite's failures are not the one of $name's missing row"; }

echo "== 4. with its oracle rows"
insert_after "$copy/tests/unit/catalogue_test.cpp" '{&catalogue::hyxJOULETHOMPSONSST, ' \
    "    {&catalogue::$name, {2, 3}},"
insert_after "$copy/tests/octave/test_steam.m" '"hyxJOULETHOMPSONSST", ' \
    "    \"$name\",                 pressure_temperature"
run build4.log cmake --build "$build"
run test4.log ctest --test-dir "$build" --output-on-failure
echo "$name, added by the recipe, builds, is tested, and passes every test"
