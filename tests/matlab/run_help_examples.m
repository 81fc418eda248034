function [failures, examples] = run_help_examples(folder)
%RUN_HELP_EXAMPLES  Runs the example of every help file in a toolbox folder.
%   FAILURES = RUN_HELP_EXAMPLES(FOLDER) reads each help file hyxNAME.m of
%   FOLDER (the files of comments alone that stand beside the plug-ins, and
%   hyx_rules.m, the rules of them all, whose examples run too) and
%   runs its example as the help shows it, statement by statement, in a
%   workspace of its own. A statement whose comment starts with a shape
%   and a class ("% 2-by-3 double", "% each 3-by-1 double" for every output,
%   "% 1-by-N char" for a row of any length) claims them for what it
%   assigns, or for ans, and each claim is checked. An example whose file
%   holds no %!test block is shown only, as the help says: the Octave suite
%   does not run it either, since what it changes cannot be put back. After
%   each example the library's last error code is put back, as the %!test
%   blocks do.
%
%   FAILURES is a cell array with a text for each failure: an error, or a
%   claim that does not hold. Each is printed as it is found, and a last
%   line gives the counts.
%
%   [FAILURES, EXAMPLES] = RUN_HELP_EXAMPLES(FOLDER) also returns the
%   examples as read, a struct array with the fields name, run (true when
%   the file has a %!test block), shown (the example's lines as the help
%   shows them) and statements (the same with every line that ends in
%   " ..." joined to the next).
%
%   Written in the language common to MATLAB and Octave, which both run it.

examples = read_examples(folder);
failures = {};
if isempty(examples)
    failures{end + 1} = sprintf('%s: no help file with an example', folder);
end
ran = 0;
for i = 1:numel(examples)
    if isempty(examples(i).shown)
        failures{end + 1} = sprintf('%s: its help shows no example', examples(i).name);
    elseif ~examples(i).run
        fprintf('%s: its example is shown only, not run\n', examples(i).name);
    else
        failures = [failures, run_example(examples(i).name, examples(i).statements)];
        ran = ran + 1;
    end
end
for i = 1:numel(failures)
    fprintf('FAILED %s\n', failures{i});
end
fprintf('Help examples of %s: %d run, %d shown only, %d failures\n', folder, ran, ...
        numel(examples) - ran, numel(failures));
end

function examples = read_examples(folder)
examples = struct('name', {}, 'run', {}, 'shown', {}, 'statements', {});
files = dir(fullfile(folder, 'hyx*.m'));
for f = 1:numel(files)
    text = strrep(fileread(fullfile(folder, files(f).name)), char(13), '');
    lines = regexp(text, '\n', 'split');
    if ~all(cellfun(@(line) isempty(line) || line(1) == '%', lines))
        continue;  % code, such as hyx_selftest.m: not a help file
    end
    [~, name] = fileparts(files(f).name);
    shown = example_lines(lines);
    examples(end + 1) = struct('name', name, 'run', any(strcmp(lines, '%!test')), ...
                               'shown', {shown}, 'statements', {statements_of(shown)});
end
end

function shown = example_lines(lines)
% The lines under the heading "Example", indented under it, as code.
shown = {};
start = find(strcmp(deblank(lines), '%   Example'), 1);
if isempty(start)
    return;
end
for n = start + 1:numel(lines)
    if ~strncmp(lines{n}, '%     ', 6)
        break;
    end
    shown{end + 1} = lines{n}(7:end);
end
end

function statements = statements_of(shown)
% A line that ends in " ..." goes on in the next, as in MATLAB.
statements = {};
pending = '';
for n = 1:numel(shown)
    line = shown{n};
    if numel(line) > 4 && strcmp(line(end - 3:end), ' ...')
        pending = [pending, line(1:end - 4), ' '];
    else
        statements{end + 1} = [pending, line];
        pending = '';
    end
end
if ~isempty(pending)
    statements{end + 1} = pending;
end
end

function hyx_example_failures = run_example(hyx_example_name, hyx_example_statements)
% Runs one example in this function's workspace, where its variables live:
% every name of this function's own starts with hyx_example_, which no
% example uses.
hyx_example_failures = {};
hyx_example_last_error = hyxGETLASTERROR();
for hyx_example_k = 1:numel(hyx_example_statements)
    hyx_example_statement = hyx_example_statements{hyx_example_k};
    hyx_example_where = sprintf('%s, example: %s', hyx_example_name, hyx_example_statement);
    clear ans;
    try
        eval(hyx_example_statement);
    catch hyx_example_err
        hyx_example_failures{end + 1} = sprintf('%s: error: %s', hyx_example_where, hyx_example_err.message);
        break;
    end
    [hyx_example_outputs, hyx_example_claim] = claim_of(hyx_example_statement);
    for hyx_example_o = 1:numel(hyx_example_outputs)
        hyx_example_output = hyx_example_outputs{hyx_example_o};
        try
            hyx_example_got = {eval(['size(' hyx_example_output ')']), eval(['class(' hyx_example_output ')'])};
        catch hyx_example_err
            hyx_example_got = {[], hyx_example_err.message};
        end
        hyx_example_failure = claim_failure(hyx_example_claim, hyx_example_output, hyx_example_got{:});
        if ~isempty(hyx_example_failure)
            hyx_example_failures{end + 1} = sprintf('%s: %s', hyx_example_where, hyx_example_failure);
        end
    end
end
if hyxGETLASTERROR() ~= hyx_example_last_error
    hyxSETLASTERROR(hyx_example_last_error);
end
end

function [outputs, claim] = claim_of(statement)
% What the statement's comment claims, and of which outputs: those it
% assigns, or ans. No claim, no outputs.
outputs = {};
claim = regexp(statement, '^(.*)% (?:each )?([0-9A-Z]+)-by-([0-9A-Z]+) ([a-z0-9]+)', 'tokens', 'once');
if isempty(claim)
    return;
end
assigned = regexp(statement, '^\[([^\]]+)\] =', 'tokens', 'once');
if isempty(assigned)
    assigned = regexp(statement, '^([A-Za-z]\w*) =', 'tokens', 'once');
end
if isempty(assigned)
    outputs = {'ans'};
else
    outputs = strtrim(regexp(assigned{1}, ',', 'split'));
end
claim = claim(2:4);
end

function failure = claim_failure(claim, output, shape, class_name)
% '' when OUTPUT, of SHAPE and CLASS_NAME, is what CLAIM says: its rows,
% its columns (where the claim gives a number) and its class.
failure = '';
wanted = {str2double(claim{1}), str2double(claim{2})};
if isempty(shape)
    failure = sprintf('%s: %s', output, class_name);
    return;
end
fits = strcmp(class_name, claim{3});
for d = 1:2
    fits = fits && (isnan(wanted{d}) || shape(d) == wanted{d});
end
if ~fits
    failure = sprintf('%s is %d-by-%d %s; the help says %s-by-%s %s', output, shape(1), shape(2), ...
                      class_name, claim{:});
end
end
