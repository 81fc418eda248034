% The Octave integration tests: every plug-in run in a real MEX host.
%
%   octave-cli --no-gui --norc --no-history --quiet run_tests.m <plug-in folder> <catalogue folder>
%
% The catalogue folder holds hyx_catalogue.m, which the build writes from the
% catalogue: the tests take the plug-ins and their facts from it.
%
% Runs every local function named test_* of the files test_*.m beside this
% script, and checks that every family of the catalogue is covered by the
% local function families() of one of those files. Prints one line per
% failed test and closes with "N passed, N failed". Exit status 1 when a
% test failed.

args = argv();
if numel(args) != 2
  fprintf(stderr, "usage: run_tests.m <folder of the Octave plug-ins> <folder of hyx_catalogue.m>\n");
  exit(2);
end
here = fileparts(mfilename("fullpath"));
plugins = make_absolute_filename(args{1});
catalogue = make_absolute_filename(args{2});
addpath(here);
addpath(catalogue);
% Added last so it comes first: the plug-ins under test, not others on the path.
addpath(plugins);

passed = 0;
failed = 0;

% A plug-in or a catalogue found elsewhere, or none, would make every result
% meaningless.
taken_from = @(name, folder) strcmp(canonicalize_file_name(fileparts(which(name))), canonicalize_file_name(folder));
if !taken_from("hyxTHERMCONDPTX", plugins) || !taken_from("hyx_catalogue", catalogue)
  printf("FAIL setup: hyxTHERMCONDPTX not taken from %s or hyx_catalogue not from %s (found: '%s', '%s')\n", ...
         plugins, catalogue, which("hyxTHERMCONDPTX"), which("hyx_catalogue"));
  failed = 1;
else
  covered = {};
  files = dir(fullfile(here, "test_*.m"));
  for f = 1:numel(files)
    [~, group] = fileparts(files(f).name);
    try
      tests = feval(group);
    catch err
      failed += 1;
      printf("FAIL %s: cannot list its tests: %s\n", group, err.message);
      continue;
    end
    for i = 1:numel(tests)
      name = func2str(tests{i});
      if strcmp(name, "families")
        covered = [covered, tests{i}()];
      end
      if !strncmp(name, "test_", 5)
        continue;  % a helper of that file
      end
      try
        reset_library();
        tests{i}();
        passed += 1;
      catch err
        % A check over many plug-ins fails once for each plug-in at fault.
        if strcmp(err.identifier, "hyxtest:each")
          faults = strsplit(err.message, "\n");
        else
          faults = {strrep(err.message, "\n", " | ")};
        end
        failed += numel(faults);
        for fault = faults
          printf("FAIL %s/%s: %s\n", group, name, fault{1});
        end
      end
    end
  end
  % A family that no file covers would leave its plug-ins untested.
  uncovered = setdiff(unique({hyx_catalogue().family}), covered);
  if isempty(uncovered)
    passed += 1;
  else
    failed += 1;
    printf("FAIL run_tests/every_family_covered: no test file covers %s\n", strjoin(uncovered, ", "));
  end
end

printf("%d passed, %d failed\n", passed, failed);
exit(double(failed > 0));
