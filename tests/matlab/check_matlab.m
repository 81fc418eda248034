function check_matlab(folder)
%CHECK_MATLAB  Checks an installed hyx toolbox folder in MATLAB or Octave.
%   CHECK_MATLAB(FOLDER) puts FOLDER, an absolute path, first on the path
%   and runs in turn:
%     - hyx_selftest, which must pass checks and fail none;
%     - the example of every help file, its claims of shape and class
%       checked (run_help_examples);
%     - validateFunctionSignaturesJSON on the folder's two copies of
%       functionSignatures.json, which must find no problem;
%     - string arrays as texts, against their cell forms
%       (check_string_arrays).
%   Each part prints what it finds; then one line for each part, and last
%   "N passed, M failed" over the parts. Any failure ends in an error, so
%   that the command that ran it fails.
%
%   Octave has neither validateFunctionSignaturesJSON nor string arrays:
%   there those two parts are skipped, and the output says so.
%
%   The workflow of .github/workflows runs it in MATLAB on the installed
%   build and on the unpacked release archives (check_release); the test
%   matlab_checks runs it in Octave on the installed Octave toolbox.

addpath(folder);
in_octave = exist('OCTAVE_VERSION', 'builtin') > 0;
parts = {};
results = [];

found = fileparts(which('hyx_selftest'));
if ~same_folder(found, folder)
    error('check_matlab: hyx_selftest is taken from ''%s'', not from %s', found, folder);
end

[passed, failed] = hyx_selftest();
parts{end + 1} = sprintf('hyx_selftest: %d passed, %d failed', passed, failed);
results(end + 1) = passed > 0 && failed == 0;

failures = run_help_examples(folder);
parts{end + 1} = sprintf('help examples: %d failures', numel(failures));
results(end + 1) = isempty(failures);

signatures = {fullfile(folder, 'functionSignatures.json'), fullfile(folder, 'resources', 'functionSignatures.json')};
if in_octave
    parts{end + 1} = 'functionSignatures.json: skipped, Octave has no validateFunctionSignaturesJSON';
else
    problems = signature_problems(signatures);
    parts{end + 1} = sprintf('validateFunctionSignaturesJSON: %d problems', problems);
    results(end + 1) = problems == 0;
end

if in_octave
    parts{end + 1} = 'string arrays: skipped, Octave has no string class';
else
    failures = check_string_arrays();
    parts{end + 1} = sprintf('string arrays: %d failures', numel(failures));
    results(end + 1) = isempty(failures);
end

for i = 1:numel(parts)
    fprintf('%s\n', parts{i});
end
fprintf('%d passed, %d failed\n', sum(results), sum(~results));
if ~all(results)
    error('check_matlab: %d of the checks of %s failed', sum(~results), folder);
end
end

function problems = signature_problems(files)
% The problems that validateFunctionSignaturesJSON finds in FILES, each
% printed: the rows of the table it returns, or, in a release whose
% function returns none, the lines it prints.
for i = 1:numel(files)
    if exist(files{i}, 'file') ~= 2
        error('check_matlab: no file %s', files{i});
    end
end
try
    found = validateFunctionSignaturesJSON(files);
    problems = size(found, 1);
    if problems > 0
        disp(found);
    end
catch
    text = strtrim(evalc('validateFunctionSignaturesJSON(files)'));
    problems = numel(regexp(text, '[^\n]+', 'match'));
    if problems > 0
        fprintf('%s\n', text);
    end
end
fprintf('validateFunctionSignaturesJSON: %s\n', strjoin(files, ', '));
end

function same = same_folder(a, b)
% Windows' paths take either slash, and any case.
a = strrep(a, '\', '/');
b = strrep(b, '\', '/');
if ispc
    same = strcmpi(a, b);
else
    same = strcmp(a, b);
end
end
