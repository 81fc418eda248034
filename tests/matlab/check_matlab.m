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
% The number of problems that validateFunctionSignaturesJSON finds in
% FILES, each printed: the lines it prints for a file, its name taken out,
% beyond those that it prints for a file that declares no function at all,
% so that a release that says so of a file without problems counts none.
baseline_folder = tempname();
mkdir(baseline_folder);
baseline_file = fullfile(baseline_folder, 'functionSignatures.json');
fid = fopen(baseline_file, 'w');
fprintf(fid, '%s\n', '{"_schemaVersion": "1.0.0"}');
fclose(fid);
baseline = findings(baseline_file);
rmdir(baseline_folder, 's');
problems = 0;
for i = 1:numel(files)
    if exist(files{i}, 'file') ~= 2
        error('check_matlab: no file %s', files{i});
    end
    found = setdiff(findings(files{i}), baseline);
    for k = 1:numel(found)
        fprintf('%s: %s\n', files{i}, found{k});
    end
    problems = problems + numel(found);
end
fprintf('validateFunctionSignaturesJSON: %s\n', strjoin(files, ', '));
end

function lines = findings(file)
text = evalc('validateFunctionSignaturesJSON(file)');
text = strrep(strrep(text, file, 'FILE'), strrep(file, '\', '/'), 'FILE');
lines = strtrim(regexp(text, '[^\n]+', 'match'));
lines = lines(~cellfun(@isempty, lines));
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
