#!/usr/bin/env bash
# Adding an export costs one catalogue entry with its help and one definition
# in the stand-in. In a copy of this source tree with those two additions and
# nothing else, the new plug-in builds for Octave; there it computes the
# stand-in's value, `help` shows the text made from its entry, its example
# passes, and its class message names its parameter.
#   check_added_export.sh <source folder> <generator> <octave-cli>
set -euo pipefail
src=$1
generator=$2
octave=$3

# shellcheck source=tests/scratch.sh
source "$(dirname "$0")/scratch.sh"
scratch added-export

# The work tree as it stands, uncommitted changes included.
mkdir "$work/src"
tar -C "$src" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/src" -xf -

cat >>"$work/src/catalogue/catalogue.txt" <<'EOF'

990  hyxADDEDEXPORTPT                  elementwise    check     double  p:double t:double
    An added export at p and t.
    Example: R = hyxADDEDEXPORTPT([1 2], 300);  % 1-by-2 double
    See also: hyxTHERMCONDPTX
EOF
cat >>"$work/src/zorhyx6/standin/water.cpp" <<'EOF'

double hyxADDEDEXPORTPT(double p, double t) {
    return water_double<catalogue::hyxADDEDEXPORTPT>(p, t);
}
EOF

build=$work/build
run configure.log cmake -S "$work/src" -B "$build" -G "$generator" -DHYX_TESTS=OFF -DHYX_WERROR=ON
# Its help's test also puts back the library's last error code.
run build.log cmake --build "$build" --target hyxADDEDEXPORTPT_octave hyxGETLASTERROR_octave hyxSETLASTERROR_octave

# The stand-in's value is 990 + 1*p + 2*t.
run octave.log env -u LD_LIBRARY_PATH "$octave" --no-gui --norc --no-history --quiet --eval "
  addpath('$build/mex/octave');
  R = hyxADDEDEXPORTPT([1 2], 300);
  if !isequal(R, [1591 1592]), error('hyxADDEDEXPORTPT([1 2], 300) gave %s', mat2str(R)), end
  text = evalc('help hyxADDEDEXPORTPT');
  for part = {'An added export at p and t.', 'R = hyxADDEDEXPORTPT(p, t)', '(export 990)', ...
              'R = hyxADDEDEXPORTPT([1 2], 300);  % 1-by-2 double', 'See also hyxTHERMCONDPTX.'}
    if isempty(strfind(text, part{1})), error('the help lacks \"%s\":\n%s', part{1}, text), end
  end
  [passed, tests] = test('hyxADDEDEXPORTPT', 'quiet');
  if tests == 0 || passed < tests, error('%d of %d tests of its help passed', passed, tests), end
  message = '';
  try, hyxADDEDEXPORTPT(1, {300}); catch err, message = err.message; end
  % Octave puts the function's name before a MEX file's error text.
  expected = ['hyxADDEDEXPORTPT: Function hyxADDEDEXPORTPT requires 2 input argument (t) be type of numeric. ' ...
              'Try to use MATLAB function ''double(x), int32(x), int64() etc''.'];
  if !strcmp(message, expected), error('the class message is \"%s\"', message), end
"
echo "hyxADDEDEXPORTPT, added by one catalogue entry and one stand-in definition, works in Octave"
