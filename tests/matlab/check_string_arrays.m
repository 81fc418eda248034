function failures = check_string_arrays()
%CHECK_STRING_ARRAYS  String arrays as texts against their cell forms, in MATLAB.
%   FAILURES = CHECK_STRING_ARRAYS() calls the text functions of the hyx
%   toolbox on the path with string arrays and with the cell arrays that
%   cellstr makes of them: each call must give what its cell form gives,
%   the same class, shape and values, or the same error. Where cellstr
%   refuses a string array, a missing element (<missing>) in it, the call
%   must end with the message that cellstr gives. The library's last error
%   code is put back at the end.
%
%   FAILURES is a cell array with a text for each failure, also printed.
%
%   MATLAB only: Octave has no string class. Written in the language
%   common to MATLAB and Octave all the same.

six = {'N2', 'O2', 'CO2', 'Ar', 'H2O', 'N2'};
with_missing = string({'N2', 'O2', 'CO2'});
with_missing(2) = string(NaN);
% Each row: what, the function, its inputs with string arrays where the
% cell form has cells.
cases = {
    'a string scalar', 'hyxgGCGS', {string('N2')}
    'a 2-by-3 string array', 'hyxgGCGS', {string(reshape(six, 2, 3))}
    'an N-D string array', 'hyxgGCGS', {string(reshape(six, 1, 2, 3))}
    'a text with a trailing blank, which the library refuses', 'hyxgGCGS', {string({'O2', 'Ar '})}
    'an empty text', 'hyxgGCGS', {string({'N2', ''})}
    'no strings at all (0-by-3)', 'hyxgCVGST', {strings(0, 3), 300}
    'texts beside numbers: the texts'' shape', 'hyxgCVGST', {string({'N2'; 'O2'}), [300 400]}
    'texts beside numbers: the numbers'' shape', 'hyxgCVGST', {string('N2'), [300 350 400]}
    'a string array beside a char array', 'hyxgVFGSGS', {string({'N2', 'O2'}), 'N2'}
    'two string arrays', 'hyxgVFGSGS', {string('O2'), string({'N2'; 'O2'; 'CO2'})}
    '<missing> in one text input', 'hyxgGCGS', {with_missing}
    '<missing> in the second of two', 'hyxgVFGSGS', {'N2', with_missing'}
    '<missing> before a later input''s wrong class', 'hyxgCVGST', {with_missing, true}
};

% What cellstr makes of <missing>, which decides what those calls give.
try
    cellstr(with_missing);
    fprintf('cellstr takes <missing>: those calls must give what their cell forms give\n');
catch err
    fprintf('cellstr refuses <missing> with ''%s'': so must those calls\n', err.message);
end

failures = {};
last_error = hyxGETLASTERROR();
for i = 1:size(cases, 1)
    [what, name, inputs] = cases{i, :};
    want = cell_form_outcome(name, inputs);
    got = outcome(name, inputs);
    if ~isequaln(got, want)
        failures{end + 1} = sprintf('%s, %s: gave %s; expected %s', name, what, show(got), show(want));
    end
end
if hyxGETLASTERROR() ~= last_error
    hyxSETLASTERROR(last_error);
end
for i = 1:numel(failures)
    fprintf('FAILED %s\n', failures{i});
end
fprintf('String arrays: %d calls against their cell forms, %d failures\n', size(cases, 1), numel(failures));
end

function o = cell_form_outcome(name, inputs)
% The call with each string array as cellstr makes it, in input order:
% where cellstr refuses one, the call must end with cellstr's message.
for k = 1:numel(inputs)
    if isa(inputs{k}, 'string')
        try
            inputs{k} = cellstr(inputs{k});
        catch err
            o = struct('failed', true, 'message', err.message);
            return;
        end
    end
end
o = outcome(name, inputs);
end

function o = outcome(name, inputs)
try
    result = feval(name, inputs{:});
    o = struct('failed', false, 'class', class(result), 'size', size(result), 'values', result);
catch err
    o = struct('failed', true, 'message', err.message);
end
end

function text = show(o)
if o.failed
    text = sprintf('the error ''%s''', o.message);
else
    text = sprintf('a %s %s of %s', mat2str(o.size), o.class, mat2str(double(o.values(:)')));
end
end
