% Checks an installed toolbox folder the way a user meets it, from a folder
% outside the source tree: its functions and their help (check_functions.m)
% and hyx_selftest (selftest_faults.m), whose second line must name the
% ZORHYX6 file that Linux mapped into the process, the one in the folder:
%
%   octave-cli --no-gui --norc --no-history --quiet check_toolbox.m <folder> <names...>
%
% Prints one line per fault and "N functions, N faults"; exit status 1 on a fault.

args = argv();
folder = make_absolute_filename(args{1});
addpath(fileparts(mfilename("fullpath")));
addpath(folder);
faults = check_functions(folder, args(2:end), evalc(sprintf("help ('%s')", folder)));
[selftest, report] = selftest_faults();
faults = [faults, selftest];
mapped = regexp(fileread("/proc/self/maps"), '(/[^\n]*/libZORHYX6[^\n/]*)$', "tokens", "lineanchors");
mapped = unique(cellfun(@(m) m{1}, mapped, "UniformOutput", false));
lines = strsplit(report, "\n");
if numel(mapped) != 1 || !strcmp(fileparts(mapped{1}), canonicalize_file_name(folder))
  faults{end+1} = sprintf("the process mapped %s, not the ZORHYX6 in %s", strjoin(mapped, " and "), folder);
elseif !strcmp(lines{2}, ["ZORHYX6 loaded from " mapped{1}])
  faults{end+1} = sprintf("hyx_selftest's second line is '%s', not the file mapped, %s", lines{2}, mapped{1});
end
cellfun(@(f) printf("FAULT %s\n", f), faults);
printf("%d functions, %d faults\n", numel(args) - 1, numel(faults));
exit(double(!isempty(faults)));
