% Checks the Octave package installed in a package prefix of its own as a
% user meets it, in an Octave other than the one that installed it: pkg
% load and its warning that the stand-in is in use, the description, NEWS,
% `help hyx` and `help hyx_rules`, the pages installed in the package's
% doc/, the functions and their help (check_functions.m),
% hyx_selftest (selftest_faults.m), pkg test, and pkg uninstall.
%
%   octave-cli --no-gui --norc --no-history --quiet check_package.m <prefix> <names...>
%
% Run it from a scratch folder: pkg test writes its log there. Prints one
% line per fault and "N functions, N faults"; exit status 1 on a fault.

args = argv();
[prefix, names] = deal(args{1}, args(2:end));
addpath(fileparts(mfilename("fullpath")));
pkg("local_list", fullfile(prefix, "packages"));
faults = {};
try
  lastwarn("");
  pkg("load", "hyx");
  [~, warned] = lastwarn();
  if !strcmp(warned, "hyx:standin")
    faults{end+1} = "pkg load gave no warning that the stand-in is in use";
  end
  folder = fileparts(which("hyxTHERMCONDPTX"));
  faults = [faults, check_functions(folder, names)];
  if isempty(which("hyx_demo"))
    faults{end+1} = "hyx_demo is not on the path after pkg load";
  end
  description = pkg("describe", "hyx"){1};
  packinfo = fileread(fullfile(fileparts(which("hyx_selftest")), "packinfo", "DESCRIPTION"));
  if isempty(strfind(description.description, "stand-in")) || isempty(strfind(packinfo, "BuildRequires: make, g++"))
    faults{end+1} = sprintf("the package's DESCRIPTION names no stand-in or no build requirements:\n%s", packinfo);
  end
  verbose = evalc("pkg describe -verbose hyx");
  if isempty(strfind(verbose, "Self-test and demo, with the stand-in ZORHYX6"))
    faults{end+1} = sprintf("pkg describe -verbose hyx does not name the stand-in:\n%s", verbose);
  end
  if isempty(strfind(evalc("news hyx"), ["hyx " description.version]))
    faults{end+1} = sprintf("news hyx has no section for %s", description.version);
  end
  try
    contents = evalc("help hyx");
  catch err
    contents = err.message;
  end
  if isempty(strfind(contents, "hyxTHERMCONDPTX"))
    faults{end+1} = sprintf("help hyx after pkg load: %s", contents);
  end
  % The rules have no plug-in: their help file must stay in the package's
  % folder, on the path, beside the pages that pkg installs in doc/.
  installed = fileparts(which("hyx_selftest"));
  if !strcmp(fileparts(which("hyx_rules")), installed) || isempty(strtrim(get_help_text("hyx_rules")))
    faults{end+1} = sprintf("help hyx_rules: no help text in %s ('%s')", installed, which("hyx_rules"));
  end
  for page = {"helptoc.xml", "index.html"}
    if !exist(fullfile(installed, "doc", page{1}), "file")
      faults{end+1} = sprintf("the package installed no doc/%s", page{1});
    end
  end
  [selftest, report] = selftest_faults();
  faults = [faults, selftest];
  if isempty(regexp(report, "ZORHYX6 loaded from /[^\n]*/libZORHYX6\.so\n", "once"))
    faults{end+1} = "hyx_selftest does not name the libZORHYX6.so it loaded";
  end
  report = evalc("pkg test hyx");
  pass = str2double(regexp(report, "PASS +([0-9]+)", "tokens", "once"));
  fail = str2double(regexp(report, "FAIL +([0-9]+)", "tokens", "once"));
  printf("pkg test hyx: %d passed, %d failed\n", pass, fail);
  if isempty(pass) || isnan(pass) || pass == 0 || fail != 0
    faults{end+1} = sprintf("pkg test hyx:\n%s", report);
  end
  faults = [faults, check_examples_keep_state("pkg test hyx")];
  % Uninstalled as the README says for pkg install -local, also as root:
  % gone from the list and from the disk.
  pkg("unload", "hyx");
  pkg("uninstall", "-local", "hyx");
  if any(strcmp(cellfun(@(p) p.name, pkg("list"), "UniformOutput", false), "hyx")) || exist(installed, "dir")
    faults{end+1} = sprintf("pkg uninstall -local hyx left hyx in the list or %s on the disk", installed);
  end
catch err
  faults{end+1} = err.message;
end
cellfun(@(f) printf("FAULT %s\n", f), faults);
printf("%d functions, %d faults\n", numel(names), numel(faults));
exit(double(!isempty(faults)));
