function [passed, failed] = hyx_selftest()
%HYX_SELFTEST  Checks the hyx functions with the ZORHYX6 that they load.
%   HYX_SELFTEST is the first thing to run after installing, in MATLAB or
%   Octave. It prints the toolbox's version; the full path of the ZORHYX6
%   file that the functions loaded, and its version; whether the toolbox was
%   built against the stand-in ZORHYX6; then every check that fails, with
%   what it got and what was expected; and last "N passed, M failed".
%
%   What it checks holds whatever the library computes:
%     - on Windows, where the functions call ZORHYX6.dll's functions by
%       number (ordinal) alone: that each of those numbers, the error
%       functions' included, reaches the function of the name that hyx
%       expects, one check per number. This needs a DLL that also names
%       its functions; of one that gives them by number alone it says in
%       one line that it cannot check them;
%     - every function loads and answers a wrong call with its own name and
%       the error's identifier;
%     - the shapes and classes of the results;
%     - an array call against the calls of its elements one by one;
%     - integral values given as double, single and int32 alike;
%     - the identifier and text forms of one gas;
%     - the settings, set and read back;
%     - the library's last error: set, described and cleared, and after
%       every call that checks it, an error exactly when it is not 0;
%     - the option 'OnError', 'nan' on two elements, the second not a
%       finite number: each what its own call gives, NaN where that ends
%       in an error, the warning hyx:elementsFailed exactly then, and the
%       last error 0 after;
%     - the fifteen outputs of the property sets.
%   With the stand-in ZORHYX6 it also checks the values against the
%   stand-in's documented formulas.
%
%   [PASSED, FAILED] = HYX_SELFTEST also returns the two counts.
%
%   It leaves the session as it found it: the settings that it changes are
%   set back, it deletes only the gases that it made, the library's last
%   error code is set back to what it was, and lasterr too. The library
%   cannot set an error's own text back: a pending error's description is
%   then the one that hyxSETLASTERROR gives its code. hyxgDELETEGASES,
%   which would delete your gases, gets only the wrong call, which ends
%   before the library; so do hyxSETTOLERANCEMODE and hyxSETMAXITERATION
%   with a real library, as no function reads their settings back.
%
%   See also Contents, hyx_demo.

message_before = lasterr();
catalogue = hyx_catalogue();
build = hyx_build_info();
fprintf('hyx %s (%s), self-test of %s\n', build.version, build.date, fileparts(mfilename('fullpath')));
reader = attempt('hyxGETHYXVERSION', 1, {});
loaded = library_loaded();
if loaded.ok
    fprintf('ZORHYX6 loaded from %s\n', loaded.file);
elseif loaded.missing
    fprintf('ZORHYX6 loaded from a file not known (no hyx_library in this installation)\n');
else
    fprintf('ZORHYX6 loaded from a file not known (hyx_library: %s)\n', loaded.message);
end
if reader.ok
    library = sprintf('ZORHYX6 version %g', reader.out{1});
else
    library = sprintf('ZORHYX6 of unknown version (hyxGETHYXVERSION: %s)', reader.message);
end
if build.standin
    fprintf(['%s: the stand-in ZORHYX6 that comes with the sources.\n' ...
             'Its numbers are test values, not physical properties.\n'], library);
else
    fprintf('%s.\n', library);
end

tally = struct('passed', 0, 'failed', 0, 'standin', build.standin);
session = save_session(catalogue);
gases = struct('ok', false, 'n2', [], 'o2', [], 'mix', [], 'own', []);
try
    tally = check_export_numbers(tally, loaded);
    tally = check_wrong_calls(tally, catalogue);
    [tally, gases] = make_gases(tally, gases);
    tally = check_functions(tally, catalogue, gases);
    tally = check_text_forms(tally, catalogue, gases);
    tally = check_settings(tally, catalogue);
    tally = check_last_error(tally, catalogue, gases);
catch err
    tally = judge(tally, false, 'hyx_selftest', 'its own run', ['error ''' err.message ''''], 'its end');
end
tally = restore_session(tally, session, gases);
lasterr(message_before);

fprintf('%d passed, %d failed\n', tally.passed, tally.failed);
if nargout > 0
    passed = tally.passed;
    failed = tally.failed;
end
end

% ---- The checks ---------------------------------------------------------------

function tally = check_export_numbers(tally, loaded)
% On Windows the functions call ZORHYX6.dll's functions by export number
% alone, and a DLL whose numbers are not those that hyx was built for gives
% wrong values without an error. Where the DLL names its functions too,
% each number must reach the function of the name that hyx expects.
if ~loaded.ok || ~strcmp(loaded.binding, 'number')
    return;  % bound by name; or the file not known, as the first lines say
end
if isempty(loaded.exports)
    fprintf('Export numbers not checked: ZORHYX6.dll exports the functions by number alone.\n');
    return;
end
for i = 1:size(loaded.exports, 1)
    [number, name, found] = loaded.exports{i, :};
    if isempty(found)
        found = 'none with a name';
    end
    tally = judge(tally, strcmp(found, name), sprintf('ZORHYX6 export %d', number), 'the function it reaches', ...
                  found, name);
end
end

function tally = check_wrong_calls(tally, catalogue)
% One input too many ends every call before the library, with a text that
% names the function and the identifier of its kind: a plug-in file that is
% another's, or does not load, says so here.
for i = 1:numel(catalogue)
    name = catalogue(i).name;
    n = numel(catalogue(i).inputs);
    plural = '';
    if n >= 2
        plural = 's';
    end
    expected = failure(sprintf('Function %s requires %d input argument%s.', name, n, plural), 'hyx:inputCount');
    wrong = attempt(name, 0, num2cell(ones(1, n + 1)));
    tally = expect(tally, name, 'a call with one input too many', wrong, expected);
end
end

function [tally, gases] = make_gases(tally, gases)
% The self-test's own gases: N2 and O2 by name, and a mixture of 0.75 N2
% and 0.25 O2; then two more, deleted again, whose identifiers must then
% be refused.
made = attempt('hyxgNEWIDNAME', 1, {{'N2'; 'O2'}});
tally = expect_shape(tally, 'hyxgNEWIDNAME', 'a 2-by-1 cell of names', made, [2 1], 'int32');
mix = attempt('hyxgNEWID', 1, {});
tally = expect_shape(tally, 'hyxgNEWID', 'a new gas', mix, [1 1], 'int32');
if made.ok
    gases.own = made.out{1}(:)';
end
if mix.ok
    gases.own = [gases.own mix.out{1}];
end
if ~made.ok || ~mix.ok || numel(gases.own) ~= 3
    return;
end
gases.n2 = made.out{1}(1);
gases.o2 = made.out{1}(2);
gases.mix = mix.out{1};
added = attempt('hyxgADDGASV', 1, {gases.mix, [gases.n2 gases.o2], [0.75 0.25]});
tally = expect_shape(tally, 'hyxgADDGASV', 'two volumes added', added, [1 2], 'int32');
gases.ok = added.ok;
if tally.standin
    % The number of components of the mixture after each addition.
    tally = expect(tally, 'hyxgADDGASV', 'the stand-in''s result', added, success(int32([1 2])));
end

extra = attempt('hyxgNEWIDNAME', 1, {['N2'; 'O2']});
tally = expect_shape(tally, 'hyxgNEWIDNAME', 'a 2-row char matrix of names', extra, [1 2], 'int32');
if ~extra.ok
    return;
end
gone = attempt('hyxgDELETEGASID', 1, {extra.out{1}});
tally = expect_shape(tally, 'hyxgDELETEGASID', 'two gases deleted', gone, [1 2], 'int32');
if ~gone.ok
    gases.own = [gases.own extra.out{1}];
    return;
end
if tally.standin
    % The number of gases left after each deletion.
    left = gone.out{1};
    tally = judge(tally, left(2) == left(1) - 1, 'hyxgDELETEGASID', 'the stand-in''s result', ...
                  show(gone), 'two counts of gases left, the second one less');
end
deleted = extra.out{1}(1);
tally = check_refusal(tally, 'hyxgMMID', {deleted}, ...
                      sprintf('ZORHYX6 hyxgMMID: unknown gas identifier %d.', deleted), 4);
end

function tally = check_functions(tally, catalogue, gases)
% Every function that changes nothing in the library: readers without
% inputs, and the element-wise and property-set functions called with a
% scalar first input and 2-by-2 arrays after it.
values = test_values(gases);
for i = 1:numel(catalogue)
    entry = catalogue(i);
    if changes_library(entry) || ~gases.ok && takes_gas_ids(entry)
        continue;  % a failed check of the gases said why
    end
    if strcmp(entry.driver, 'parameterless')
        o = attempt(entry.name, 1, {});
        if strcmp(entry.result, 'text')
            ok = o.ok && ischar(o.out{1}) && size(o.out{1}, 1) <= 1;
            tally = judge(tally, ok, entry.name, 'its result', show(o), 'a row of char');
        else
            tally = expect_shape(tally, entry.name, 'its result', o, [1 1], class_of(entry.result));
        end
        tally = check_standin_reader(tally, entry, o);
        continue;
    end

    args = arguments_for(entry, values);
    outputs = 1;
    if strcmp(entry.driver, 'property-set')
        outputs = 15;
    end
    whole = attempt(entry.name, outputs, args);
    tally = expect_shape(tally, entry.name, 'an array call', whole, [2 2], class_of(entry.result));
    tally = expect(tally, entry.name, 'an array call against calls of its elements', ...
                   whole, element_calls(entry.name, outputs, args));
    numeric = ~strcmp(entry.types, 'text');
    if any(numeric)
        for as = {'single', 'int32'}
            recast = args;
            recast(numeric) = cellfun(@(a) cast(a, as{1}), args(numeric), 'UniformOutput', false);
            tally = expect(tally, entry.name, ['integral values as ' as{1} ' and as double'], ...
                           attempt(entry.name, outputs, recast), whole);
        end
    end
    if outputs == 15
        % Without an output variable: the function values alone.
        values_alone = attempt(entry.name, 0, args);
        if whole.ok
            tally = expect(tally, entry.name, 'the call without an output variable', ...
                           values_alone, success(whole.out{1}));
        end
    end
    if entry.check && any(strcmp(entry.types, 'double'))
        % Not a finite number in the last double parameter: refused or not,
        % what the library's last error says must match.
        k = find(strcmp(entry.types, 'double'), 1, 'last');
        scalar = cellfun(@(a) first_element(a), args, 'UniformOutput', false);
        scalar{k} = NaN;
        refusal = sprintf('ZORHYX6 %s: argument #%d (%s) is not a finite number.', entry.name, k, entry.inputs{k});
        tally = check_refusal(tally, entry.name, scalar, refusal, 1);
        if entry.on_error
            tally = check_on_error(tally, entry, outputs, args, k, refusal);
        end
    end
    if tally.standin && strncmp(entry.family, 'Water and steam', 15)
        tally = expect(tally, entry.name, 'the stand-in''s value E + 1*a1 + 2*a2 + ...', ...
                       whole, water_formula(entry, args, outputs));
    end
end
if tally.standin && gases.ok
    tally = check_standin_gases(tally, gases);
end
end

function tally = check_text_forms(tally, catalogue, gases)
% A function with gas identifiers (ID in its name) against its twin with
% gas texts (GS instead of ID): the identifiers are those of the gases
% that the names find.
if ~gases.ok
    return;
end
names = {{'N2' 'O2'; 'O2' 'N2'}, {'O2' 'O2'; 'N2' 'O2'}};
values = test_values(gases);
for i = 1:numel(catalogue)
    by_id = catalogue(i);
    twin = strcmp({catalogue.name}, strrep(by_id.name, 'ID', 'GS'));
    if changes_library(by_id) || ~any(twin) || strcmp(by_id.name, catalogue(twin).name)
        continue;
    end
    by_text = catalogue(twin);
    ids = arguments_for(by_id, values);
    texts = ids;
    g = 0;
    for k = 1:numel(by_id.inputs)
        if strcmp(by_text.types{k}, 'text')
            g = g + 1;
            texts{k} = names{g};
            found = attempt('hyxgIDNAME', 1, {names{g}});
            if ~found.ok
                tally = judge(tally, false, 'hyxgIDNAME', 'the gases of the names N2 and O2', show(found), ...
                              'their identifiers');
                return;
            end
            ids{k} = found.out{1};
        end
    end
    tally = expect(tally, by_text.name, ['the same gases as ' by_id.name ' by identifier'], ...
                   attempt(by_text.name, 1, texts), attempt(by_id.name, 1, ids));
end
end

function tally = check_settings(tally, catalogue)
% Each setter with a reader: a new value set and read back, then the old
% one. The setters without a reader are called only with the stand-in,
% whose setters return the previous value.
for i = 1:numel(catalogue)
    if ~strcmp(catalogue(i).changes, 'settings')
        continue;
    end
    setter = catalogue(i).name;
    reader = reader_of(catalogue, setter);
    if isempty(reader)
        if tally.standin
            seven = cast(7, class_of(catalogue(i).result));
            first = attempt(setter, 1, {seven});
            back = attempt(setter, 1, {first_output(first)});
            tally = expect_shape(tally, setter, 'its result', first, [1 1], class(seven));
            tally = expect(tally, setter, 'the stand-in''s previous value', back, success(seven));
        end
        continue;
    end
    old = attempt(reader, 1, {});
    if ~old.ok
        tally = judge(tally, false, reader, 'the setting before', show(old), 'its value');
        continue;
    end
    new = other_value(old.out{1});
    changed = attempt(setter, 1, {[new new]});
    tally = expect_shape(tally, setter, 'a 1-by-2 array of values', changed, [1 2], class_of(catalogue(i).result));
    tally = expect(tally, reader, ['the value set by ' setter], attempt(reader, 1, {}), success(new));
    set_back = attempt(setter, 1, {old.out{1}});
    tally = expect(tally, reader, ['the value set back by ' setter], attempt(reader, 1, {}), old);
    if tally.standin
        tally = expect(tally, setter, 'the stand-in''s previous values', changed, success([old.out{1} new]));
        tally = expect(tally, setter, 'the stand-in''s previous value', set_back, success(new));
    end
end
end

function tally = check_last_error(tally, catalogue, gases)
% The last error set, described and cleared; and a function that makes
% the error check called while an error is set: it ends in an error
% exactly when the code is not 0 after it.
code = int32(77);
tally = expect_shape(tally, 'hyxSETLASTERROR', 'its result', attempt('hyxSETLASTERROR', 1, {code}), [1 1], 'int32');
tally = expect(tally, 'hyxGETLASTERROR', 'the code set by hyxSETLASTERROR', attempt('hyxGETLASTERROR', 1, {}), ...
               success(code));
described = attempt('hyxGETLASTERRORDESCRIPTIONW', 1, {});
ok = described.ok && ischar(described.out{1}) && size(described.out{1}, 1) == 1;
tally = judge(tally, ok, 'hyxGETLASTERRORDESCRIPTIONW', 'the description of the code set', show(described), ...
              'a text');
if tally.standin
    tally = expect(tally, 'hyxGETLASTERRORDESCRIPTIONW', 'the stand-in''s description', described, ...
                   success(sprintf('ZORHYX6: error code %d set by hyxSETLASTERROR.', code)));
    tally = expect(tally, 'hyxSETLASTERROR', 'the stand-in''s previous code', attempt('hyxSETLASTERROR', 1, {code}), ...
                   success(code));
end
for i = 1:numel(catalogue)
    entry = catalogue(i);
    if entry.check && strcmp(entry.driver, 'elementwise') && ~changes_library(entry) && ~takes_gas_ids(entry)
        args = arguments_for(entry, test_values(gases));
        % The first one will do: the error check is the framework's.
        call = attempt(entry.name, 0, cellfun(@(a) first_element(a), args, 'UniformOutput', false));
        after = attempt('hyxGETLASTERROR', 1, {});
        ok = after.ok && call.ok == (after.out{1} == 0);
        tally = judge(tally, ok, entry.name, 'a call while an error is set, and the code after it', ...
                      [show(call) ', then ' show(after)], 'an error exactly when the code is not 0');
        break;
    end
end
attempt('hyxSETLASTERROR', 1, {0});
tally = expect(tally, 'hyxGETLASTERROR', 'the code cleared by hyxSETLASTERROR(0)', attempt('hyxGETLASTERROR', 1, {}), ...
               success(int32(0)));
if tally.standin
    tally = expect(tally, 'hyxGETLASTERRORDESCRIPTIONW', 'the stand-in''s description of no error', ...
                   attempt('hyxGETLASTERRORDESCRIPTIONW', 1, {}), success('No error.'));
end
end

function tally = check_refusal(tally, name, args, standin_text, standin_code)
% A call that the stand-in refuses: with any library, it ends in an error
% exactly when the library's last error code is not 0 after it; the
% stand-in must refuse it with its documented text and code.
call = attempt(name, 0, args);
after = attempt('hyxGETLASTERROR', 1, {});
ok = after.ok && call.ok == (after.out{1} == 0);
tally = judge(tally, ok, name, 'a call that the stand-in refuses, and the last error code after it', ...
              [show(call) ', then ' show(after)], 'an error exactly when the code is not 0');
if tally.standin
    tally = expect(tally, name, 'the stand-in''s refusal', call, failure(standin_text, 'hyx:library'));
    tally = expect(tally, 'hyxGETLASTERROR', ['the stand-in''s code after ' name], after, success(int32(standin_code)));
end
end

function tally = check_on_error(tally, entry, outputs, args, k, standin_text)
% The option 'OnError', 'nan' on two elements, the second with a NaN in
% input k: refused or not, each element is what its own call gives, NaN
% where that call ends in an error; one warning hyx:elementsFailed exactly
% then; the last error code 0 after the call. The stand-in refuses the
% second element. The warning is read with lastwarn, shown to nobody (evalc
% takes it where it can), and the warning's state and lastwarn are set back.
% That it comes once per call is the tests' to show: what evalc takes
% depends on what runs the self-test.
name = entry.name;
first = cellfun(@(a) first_element(a), args, 'UniformOutput', false);
second = first;
second{k} = NaN;
pair = first;
pair{k} = [first{k} NaN];
one = attempt(name, max(outputs, 1), first);
two = attempt(name, max(outputs, 1), second);
state = warning('query', 'hyx:elementsFailed');
[message, id] = lastwarn();
warning('on', 'hyx:elementsFailed');
lastwarn('', '');
evalc('both = attempt(name, max(outputs, 1), [pair {''OnError'', ''nan''}]);');
[warned, warned_id] = lastwarn();
lastwarn(message, id);
warning(state.state, 'hyx:elementsFailed');
after = attempt('hyxGETLASTERROR', 1, {});

expected = one;
if one.ok
    for j = 1:numel(one.out)
        expected.out{j}(2) = NaN;
        if two.ok
            expected.out{j}(2) = two.out{j};
        end
    end
end
tally = expect(tally, name, 'two elements with OnError nan, against the call of each', both, expected);
ok = strcmp(warned_id, 'hyx:elementsFailed') == ~two.ok;
tally = judge(tally, ok, name, 'the warning of OnError nan', sprintf('%s: %s', warned_id, warned), ...
              'hyx:elementsFailed exactly when the second element fails alone');
tally = expect(tally, 'hyxGETLASTERROR', ['the code after OnError nan of ' name], after, success(int32(0)));
if tally.standin
    if strncmp(warned, [name ': '], numel(name) + 2)
        warned = warned(numel(name) + 3:end);
    end
    text = sprintf('Function %s: 1 of 2 elements failed and are NaN; the first, element 2: %s', name, standin_text);
    tally = judge(tally, ~two.ok && strcmp(warned, text), name, 'the stand-in''s refusal with OnError nan', ...
                  ['''' warned ''''], ['''' text '''']);
end
end

% ---- The stand-in's documented values ---------------------------------------------

function expected = water_formula(entry, args, outputs)
% E + 1*a1 + 2*a2 + ... + n*an, left to right in double, per element; a
% long result truncated toward zero; property j of a property set is the
% value + 1000*j.
value = zeros(2, 2);
for k = 1:4
    v = entry.number;
    for i = 1:numel(args)
        v = v + i * element(args{i}, min(k, count_of(args{i})));
    end
    value(k) = v;
end
if strcmp(entry.result, 'long')
    value = int32(fix(value));
end
out = {value};
for j = 1:outputs - 1
    out{end + 1} = value + 1000 * j;
end
expected = success(out{:});
end

function tally = check_standin_reader(tally, entry, o)
documented = struct('hyxGETHYXVERSION', 6.1, 'hyxgGETCALCDISSMODE', int32(0), ...
                    'hyxGETABSOLUTEGASCONSTANT', 8.314462618);
if tally.standin && isfield(documented, entry.name)
    tally = expect(tally, entry.name, 'the stand-in''s value', o, success(documented.(entry.name)));
end
end

function tally = check_standin_gases(tally, gases)
% Molar masses of the components; a mixture's is the mean by volume. A
% name finds the first gas of that name, which may be one of yours: the
% values by name are checked against that gas's molar mass.
R = 8.314462618;
masses = [28.0134 31.9988];
mix = 0.75 * masses(1) + 0.25 * masses(2);
tally = expect_close(tally, 'hyxgMMID', 'the stand-in''s molar masses of N2, O2 and 0.75 N2 + 0.25 O2', ...
                     attempt('hyxgMMID', 1, {[gases.n2 gases.o2 gases.mix]}), [masses mix]);
tally = expect_close(tally, 'hyxgVFIDID', 'the stand-in''s volume fractions of N2 and O2 in the mixture', ...
                     attempt('hyxgVFIDID', 1, {gases.mix, [gases.n2 gases.o2]}), [0.75 0.25]);
t = [300 400];
tally = expect_close(tally, 'hyxgCVIDT', 'the stand-in''s cv of the mixture, R / M * (2.5 + t / 1000)', ...
                     attempt('hyxgCVIDT', 1, {gases.mix, t}), R / mix * (2.5 + t / 1000));
named = attempt('hyxgIDNAME', 1, {'N2'});
found = attempt('hyxgMMID', 1, {first_output(named)});
if found.ok
    M = found.out{1};
    tally = expect_close(tally, 'hyxgGCGS', 'the stand-in''s gas constant R / M of the gas named N2', ...
                         attempt('hyxgGCGS', 1, {'N2'}), R / M);
    tally = expect_close(tally, 'hyxgCVGST', 'the stand-in''s cv of the gas named N2, R / M * (2.5 + t / 1000)', ...
                         attempt('hyxgCVGST', 1, {'N2', t}), R / M * (2.5 + t / 1000));
end
end

% ---- The test values ---------------------------------------------------------------

function values = test_values(gases)
% For each parameter that the self-test calls with arguments, as the
% catalogue gives them: {scalar, 2-by-2 array}, the gas identifiers those of
% the self-test's gases.
[~, values] = hyx_catalogue(gases.n2, gases.o2, gases.mix);
end

function args = arguments_for(entry, values)
% The first input a scalar, the others 2-by-2 arrays; a single input a
% 2-by-2 array.
args = cell(1, numel(entry.inputs));
for k = 1:numel(entry.inputs)
    pair = values.(entry.inputs{k});
    if k == 1 && numel(entry.inputs) > 1
        args{k} = pair{1};
    else
        args{k} = pair{2};
    end
end
end

function yes = changes_library(entry)
% The functions that change settings, set the last error, or make, fill or
% delete gases: the self-test calls them only in its own checks, on its own
% gases and with the settings set back.
yes = ~strcmp(entry.changes, '-');
end

function yes = takes_gas_ids(entry)
yes = any(strcmp(entry.roles, 'gas-id'));
end

function reader = reader_of(catalogue, setter)
% The function that reads back what SETTER sets, hyxGETX for hyxSETX; ''
% where the library has none.
reader = strrep(setter, 'hyxSET', 'hyxGET');
if ~any(strcmp({catalogue.name}, reader))
    reader = '';
end
end

function name = class_of(result)
% The class of a catalogue result type.
classes = struct('double', 'double', 'long', 'int32', 'text', 'char');
name = classes.(result);
end

function value = other_value(old)
% A value for a setting other than OLD, of its class.
if isinteger(old)
    value = cast(old == 0, class(old));
elseif isfinite(old) && old ~= 0
    value = 2 * old;
else
    value = 1e-3;
end
end

% ---- Calls and their outcomes ---------------------------------------------------------

function loaded = library_loaded()
% What hyx_library, the toolbox's private MEX function, says of the ZORHYX6
% in the process: its file; how the functions find its functions, by
% 'name' or by export 'number'; and by number, the name of the function at
% each number that they use, a row {number, expected name, name found}.
loaded = struct('ok', false, 'file', '', 'binding', '', 'exports', {cell(0, 3)}, 'message', '', 'missing', false);
try
    [loaded.file, loaded.binding, loaded.exports] = hyx_library();
    loaded.ok = true;
catch err
    loaded.missing = any(strcmp(err.identifier, {'MATLAB:UndefinedFunction', 'Octave:undefined-function'}));
    loaded.message = err.message;
    if strncmp(loaded.message, 'hyx_library: ', 13)
        loaded.message = loaded.message(14:end);
    end
end
end

function o = attempt(name, outputs, args)
% Calls the function NAME with ARGS and OUTPUTS output variables (0: none,
% its result taken from ans). O.ok is false when the call ended in an
% error, O.message its text without the "NAME: " that Octave puts before
% a MEX function's text, O.identifier its identifier.
o = struct('ok', false, 'out', {{}}, 'message', '', 'identifier', '');
try
    if outputs == 0
        feval(name, args{:});
        o.out = {ans};
    else
        out = cell(1, outputs);
        [out{:}] = feval(name, args{:});
        o.out = out;
    end
    o.ok = true;
catch err
    o.identifier = err.identifier;
    o.message = err.message;
    if strncmp(o.message, [name ': '], numel(name) + 2)
        o.message = o.message(numel(name) + 3:end);
    end
end
end

function o = element_calls(name, outputs, args)
% What the array call should give: the call of each element position with
% scalars, a shorter input keeping its last element, the shape that of the
% first input with the most elements; or the first element's error.
counts = cellfun(@count_of, args);
[count, first] = max(counts);
shape = size(args{first});
if ischar(args{first})
    shape = [1 count];
end
o = success();
for k = 1:count
    scalar = cell(size(args));
    for i = 1:numel(args)
        scalar{i} = element(args{i}, min(k, counts(i)));
    end
    one = attempt(name, outputs, scalar);
    if ~one.ok
        o = one;
        return;
    end
    for j = 1:numel(one.out)
        if k == 1
            o.out{j} = repmat(one.out{j}, shape);
        end
        o.out{j}(k) = one.out{j};
    end
end
end

function n = count_of(a)
if ischar(a)
    n = size(a, 1);
else
    n = numel(a);
end
end

function value = element(a, k)
if iscell(a)
    value = a{k};
elseif ischar(a)
    value = deblank(a(k, :));
else
    value = a(k);
end
end

function value = first_element(a)
value = element(a, 1);
end

function value = first_output(o)
value = [];
if o.ok
    value = o.out{1};
end
end

function o = success(varargin)
o = struct('ok', true, 'out', {varargin}, 'message', '', 'identifier', '');
end

function o = failure(message, identifier)
o = struct('ok', false, 'out', {{}}, 'message', message, 'identifier', identifier);
end

% ---- Verdicts -------------------------------------------------------------------------

function tally = judge(tally, ok, subject, what, got, expected)
if ok
    tally.passed = tally.passed + 1;
else
    tally.failed = tally.failed + 1;
    fprintf('FAILED %s, %s: got %s; expected %s\n', subject, what, got, expected);
end
end

function tally = expect(tally, subject, what, got, expected)
% The same outcome: the same error, text and identifier, or outputs of the
% same classes, shapes and values (NaN equal to NaN).
ok = got.ok == expected.ok && strcmp(got.message, expected.message) && ...
     strcmp(got.identifier, expected.identifier) && numel(got.out) == numel(expected.out);
j = 1;
while ok && j <= numel(got.out)
    a = got.out{j};
    b = expected.out{j};
    ok = strcmp(class(a), class(b)) && isequal(size(a), size(b)) && isequaln(a, b);
    j = j + 1;
end
if ok || ~got.ok || ~expected.ok || numel(got.out) ~= numel(expected.out)
    tally = judge(tally, ok, subject, what, show(got), show(expected));
else
    j = j - 1;
    tally = judge(tally, ok, subject, sprintf('%s, output %d', what, j), show_value(got.out{j}), ...
                  show_value(expected.out{j}));
end
end

function tally = expect_shape(tally, subject, what, o, shape, class_name)
ok = o.ok;
for j = 1:numel(o.out)
    ok = ok && isequal(size(o.out{j}), shape) && isa(o.out{j}, class_name);
end
expected = sprintf('%s %s', size_text(shape), class_name);
if numel(o.out) > 1
    expected = sprintf('%d outputs, each %s', numel(o.out), expected);
end
tally = judge(tally, ok, subject, what, show(o), expected);
end

function tally = expect_close(tally, subject, what, o, expected)
% Within a few units of the last place: the stand-in sums in its own order.
ok = o.ok && isa(o.out{1}, 'double') && isequal(size(o.out{1}), size(expected)) ...
     && all(abs(o.out{1}(:) - expected(:)) <= 1e-12 * abs(expected(:)));
tally = judge(tally, ok, subject, what, show(o), show_value(expected));
end

function text = show(o)
if ~o.ok
    text = ['error ' o.identifier ' ''' o.message ''''];
    return;
end
parts = cellfun(@show_value, o.out, 'UniformOutput', false);
text = sprintf('%s, ', parts{:});
text = text(1:end - 2);
end

function text = show_value(x)
if ischar(x)
    text = ['''' x ''''];
else
    text = sprintf('%s %s %s', size_text(size(x)), class(x), mat2str(double(x), 17));
end
end

function text = size_text(shape)
text = sprintf('%d-by-', shape);
text = text(1:end - 4);
end

% ---- The session ----------------------------------------------------------------------

function session = save_session(catalogue)
% The settings that a reader gives, and the last error code.
session = struct('setters', {{}}, 'readers', {{}}, 'values', {{}}, 'code', []);
for i = 1:numel(catalogue)
    reader = reader_of(catalogue, catalogue(i).name);
    if strcmp(catalogue(i).changes, 'settings') && ~isempty(reader)
        o = attempt(reader, 1, {});
        if o.ok
            session.setters{end + 1} = catalogue(i).name;
            session.readers{end + 1} = reader;
            session.values{end + 1} = o.out{1};
        end
    end
end
o = attempt('hyxGETLASTERROR', 1, {});
if o.ok
    session.code = o.out{1};
end
end

function tally = restore_session(tally, session, gases)
% Sets every setting back, deletes the self-test's gases, then sets the
% last error code back, as a deletion may clear it; and checks that each
% reads back as it was.
for i = 1:numel(session.setters)
    attempt(session.setters{i}, 1, session.values(i));
end
for id = gases.own
    deleted = attempt('hyxgDELETEGASID', 1, {id});
    tally = judge(tally, deleted.ok, 'hyxgDELETEGASID', sprintf('the self-test''s own gas %d deleted', id), ...
                  show(deleted), 'no error');
end
if ~isempty(session.code)
    attempt('hyxSETLASTERROR', 1, {session.code});
end
for i = 1:numel(session.setters)
    reader = session.readers{i};
    tally = expect(tally, reader, 'the setting as it was before the self-test', attempt(reader, 1, {}), ...
                   success(session.values{i}));
end
if ~isempty(session.code)
    tally = expect(tally, 'hyxGETLASTERROR', 'the last error code as it was before the self-test', ...
                   attempt('hyxGETLASTERROR', 1, {}), success(session.code));
end
end

%!test
%! evalc('[passed, failed] = hyx_selftest();');
%! assert(failed, 0);
%! assert(passed > 0);
