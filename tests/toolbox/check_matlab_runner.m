% Checks in Octave what the workflow of .github/workflows runs in MATLAB
% (tests/matlab/), on an installed toolbox folder:
%   - run_help_examples reads each help file's example as its %!test block
%     runs it, line for line, and shows only the examples that have none;
%   - it finds a claim that does not hold and an example that fails, each
%     under its plug-in's name, and nothing in an example that holds;
%   - check_matlab passes on the folder, and check_release, in an Octave of
%     its own, on an archive of the folder without its library, given the
%     library apart;
%   - Octave's parser reads the files that only MATLAB runs: the string
%     arrays' check, the .mltbx's packaging and its check.
%
%   octave-cli --no-gui --norc --no-history --quiet check_matlab_runner.m <toolbox folder> <scratch folder>
%
% Prints one line per fault and "N checks, N faults"; exit status 1 on a fault.

args = argv();
folder = make_absolute_filename(args{1});
scratch = make_absolute_filename(args{2});
here = fileparts(mfilename("fullpath"));
addpath(fullfile(fileparts(here), "matlab"));
addpath(folder);
confirm_recursive_rmdir(false);
faults = {};

% The examples that the runner reads are those that the %!test blocks run:
% the plug-ins' and the rules'.
evalc("[~, examples] = run_help_examples(folder);");
names = cellfun(@(f) regexprep(f, '\.mex$', ""), {dir(fullfile(folder, "hyx*.mex")).name}, "UniformOutput", false);
names{end+1} = "hyx_rules";
if !isequal(sort({examples.name}), sort(names))
  faults{end+1} = sprintf("the runner read the help files of %s, not those of the plug-ins and hyx_rules %s",
                          strjoin({examples.name}, ", "), strjoin(names, ", "));
end
for e = examples
  text = fileread(fullfile(folder, [e.name ".m"]));
  block = regexp(text, '%! unwind_protect\n(.*?)%! unwind_protect_cleanup', "tokens", "once");
  steps = {};
  if !isempty(block)
    steps = regexp(block{1}, '%!   ([^\n]*)', "tokens");
    steps = [steps{:}];
    steps = steps(cellfun(@isempty, regexp(steps, '^assert \(', "once")));
  end
  if e.run != !isempty(block) || (e.run && !isequal(e.shown, steps))
    faults{end+1} = sprintf("%s: the runner reads the example as\n  %s\n(run: %d), its %%!test block runs\n  %s",
                            e.name, strjoin(e.shown, "\n  "), e.run, strjoin(steps, "\n  "));
  end
end

% Help files changed as a fault would change them: a claim that does not
% hold, an example that fails; and one left as it is.
changed = {"hyxTHERMCONDPTX", "% 2-by-3 double", "% 2-by-4 double", "R is 2-by-3 double; the help says 2-by-4 double";
           "hyxgMMID", "% 1-by-2 double", "% 1-by-2 int32", "M is 1-by-2 double; the help says 1-by-2 int32";
           "hyxgGCGS", "'N2 '; 'O2 '; 'CO2'", "'N2 '; 'XX '; 'CO2'", "error: ";
           "hyxRIRTL", "", "", ""};
copies = fullfile(scratch, "changed");
mkdir(copies);
for i = 1:rows(changed)
  [name, from, to] = changed{i, 1:3};
  text = fileread(fullfile(folder, [name ".m"]));
  if !isempty(from) && isempty(strfind(text, from))
    faults{end+1} = sprintf("%s.m has no '%s' to change", name, from);
  end
  fid = fopen(fullfile(copies, [name ".m"]), "w");
  fputs(fid, strrep(text, from, to));
  fclose(fid);
end
evalc("failures = run_help_examples(copies);");
for i = 1:rows(changed)
  [name, ~, ~, expected] = changed{i, :};
  found = failures(strncmp(failures, [name ", example: "], numel(name) + 11));
  if isempty(expected) != isempty(found) || (!isempty(found) && isempty(strfind(found{1}, expected)))
    faults{end+1} = sprintf("%s changed: the runner found '%s', expected '%s'", name, strjoin(found, "; "), expected);
  end
end
if numel(failures) != sum(!cellfun(@isempty, changed(:, 4)))
  faults{end+1} = sprintf("the changed help files gave %d failures: %s", numel(failures), strjoin(failures, "; "));
end

% The whole run, on the folder and on an archive of it without its library.
try
  check_matlab(folder);
catch err
  faults{end+1} = err.message;
end
library = fullfile(folder, "libZORHYX6.so");
files = {dir(folder).name};
files = strcat("hyx/", files(!ismember(files, {".", "..", "libZORHYX6.so"})));
archive = fullfile(scratch, "hyx-test-glnxa64.zip");
zip(archive, files, fileparts(folder));
copy = fullfile(scratch, "library");
mkdir(copy);
copyfile(library, copy);
octave = fullfile(OCTAVE_HOME, "bin", "octave-cli");
release = sprintf("addpath('%s'); check_release('%s', '%s', '%s')", fullfile(fileparts(here), "matlab"), archive,
                  fullfile(copy, "libZORHYX6.so"), fullfile(scratch, "unpacked"));
if system(sprintf('"%s" --no-gui --norc --no-history --quiet --eval "%s"', octave, release)) != 0
  faults{end+1} = sprintf("check_release on %s failed", archive);
end

% What only MATLAB runs, read at least.
source = fileparts(fileparts(here));
for file = [glob(fullfile(source, "tests", "matlab", "*.m")); glob(fullfile(source, "packaging", "matlab", "*.m"))]'
  try
    __parse_file__(file{1});
  catch err
    faults{end+1} = sprintf("%s: %s", file{1}, err.message);
  end
end

cellfun(@(f) printf("FAULT %s\n", f), faults);
printf("%d checks, %d faults\n", 4, numel(faults));
exit(double(!isempty(faults)));
