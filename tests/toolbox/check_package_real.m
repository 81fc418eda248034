% Checks the Octave package installed against a real ZORHYX6, named by
% ZORHYX6_LIBRARY to pkg install: nothing says that the stand-in is in use
% (no warning at pkg load, no label in `help hyx`, in a function's help, in
% `help hyx_rules` or in the pages of doc/, none in hyx_selftest's report),
% hyx_selftest passes, and pkg describe
% -verbose names the library.
%
%   octave-cli --no-gui --norc --no-history --quiet check_package_real.m <prefix>
%
% Prints one line per fault and "N faults"; exit status 1 on a fault.

args = argv();
pkg("local_list", fullfile(args{1}, "packages"));
faults = {};
try
  lastwarn("");
  pkg("load", "hyx");
  [~, warned] = lastwarn();
  if strcmp(warned, "hyx:standin")
    faults{end+1} = "pkg load warns that the stand-in is in use";
  end
  report = evalc("[passed, failed] = hyx_selftest();");
  printf("%s", report);
  pages = dir(fullfile(fileparts(which("hyx_selftest")), "doc", "*.html"));
  if isempty(pages)
    faults{end+1} = "the package installed no pages in doc/";
  end
  texts = struct("help hyx", evalc("help hyx"), "help hyxTHERMCONDPTX", evalc("help hyxTHERMCONDPTX"), ...
                 "help hyx_rules", evalc("help hyx_rules"), "hyx_selftest", report);
  for page = pages'
    texts.(["doc/" page.name]) = fileread(fullfile(page.folder, page.name));
  end
  for [text, what] = texts
    if !isempty(strfind(text, "stand-in"))
      faults{end+1} = sprintf("%s speaks of the stand-in:\n%s", what, text);
    end
  end
  if failed != 0
    faults{end+1} = sprintf("hyx_selftest: %d failed", failed);
  end
  % The library as ZORHYX6_LIBRARY named it, in its folder "my libs é".
  verbose = evalc("pkg describe -verbose hyx");
  if isempty(regexp(verbose, "Self-test and demo, with /[^\n]*/my libs é/[^/\n]+", "once"))
    faults{end+1} = sprintf("pkg describe -verbose hyx does not name the library:\n%s", verbose);
  end
catch err
  faults{end+1} = err.message;
end
cellfun(@(f) printf("FAULT %s\n", f), faults);
printf("%d faults\n", numel(faults));
exit(double(!isempty(faults)));
