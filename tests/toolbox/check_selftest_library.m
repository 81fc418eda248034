% Runs hyx_selftest of an installed toolbox folder on each answer that its
% private hyx_library can give, from a copy whose hyx_library is an M-file
% that gives the answer of the case: the library bound by name (Linux,
% macOS); on Windows, bound by export number, a DLL whose names agree with
% every number, one with two numbers exchanged, one with a number that
% reaches no named function, one that exports by number alone; and
% hyx_library failing, or missing as from the Octave package. Each case must give its line of the library's file,
% its lines of the export numbers (FAILED lines, or the one line that they
% cannot be checked, or none), and counts that differ from those of the
% first case by the export numbers checked:
%
%   octave-cli --no-gui --norc --no-history --quiet check_selftest_library.m <toolbox folder> <scratch folder>
%
% Prints one line per fault and "N cases, N faults"; exit status 1 on a fault.

args = argv();
copy = fullfile(make_absolute_filename(args{2}), "hyx");
if exist(copy, "dir")
  confirm_recursive_rmdir(false);
  rmdir(copy, "s");
end
if !copyfile(args{1}, copy)
  printf("FAULT cannot copy %s to %s\n", args{1}, copy);
  exit(1);
end
delete(fullfile(copy, "private", "hyx_library.mex"));
stub = fopen(fullfile(copy, "private", "hyx_library.m"), "w");
fputs(stub, ["function [file, binding, exports] = hyx_library()\n" ...
             "  global hyx_library_answer\n" ...
             "  if isstruct(hyx_library_answer)\n" ...
             "    error(hyx_library_answer);\n" ...
             "  end\n" ...
             "  [file, binding, exports] = hyx_library_answer{:};\n" ...
             "end\n"]);
fclose(stub);
addpath(copy);
global hyx_library_answer

% Rows of {number, the catalogue's name, the name found at the number}.
named = {236, "hyxGETLASTERROR", "hyxGETLASTERROR"; 237, "hyxGETLASTERRORTEXT", "hyxGETLASTERRORTEXT";
         75, "hyxCVEXPANSIONPTXPEFF", "hyxCVEXPANSIONPTXPEFF";
         77, "hyxTHERMCONDEXPANSIONPTXPEFF", "hyxTHERMCONDEXPANSIONPTXPEFF"};
swapped = named;
swapped(3:4, 3) = named([4 3], 3);
unnamed = named;
unnamed{2, 3} = "";
dll = 'C:\Program Files\ZORHYX6\ZORHYX6.dll';
so = "/opt/zorhyx6/lib/libZORHYX6.so.6";
loaded = @(file) ["ZORHYX6 loaded from " file];
fails = @(number, got, expected) sprintf("FAILED ZORHYX6 export %d, the function it reaches: got %s; expected %s", ...
                                         number, got, expected);
% name, answer, line of the file, lines of the export numbers, passed (more than
% the first case's), failed
cases = {
  "bound by name", {so, "name", cell(0, 3)}, loaded(so), {}, 0, 0
  "by number, named", {dll, "number", named}, loaded(dll), {}, 4, 0
  "by number, two exchanged", {dll, "number", swapped}, loaded(dll), ...
    {fails(75, "hyxTHERMCONDEXPANSIONPTXPEFF", "hyxCVEXPANSIONPTXPEFF"), ...
     fails(77, "hyxCVEXPANSIONPTXPEFF", "hyxTHERMCONDEXPANSIONPTXPEFF")}, 2, 2
  "by number, one without a name", {dll, "number", unnamed}, loaded(dll), ...
    {fails(237, "none with a name", "hyxGETLASTERRORTEXT")}, 3, 1
  "by number alone", {dll, "number", cell(0, 3)}, loaded(dll), ...
    {"Export numbers not checked: ZORHYX6.dll exports the functions by number alone."}, 0, 0
  "hyx_library failing", struct("message", "no library here", "identifier", ""), ...
    "ZORHYX6 loaded from a file not known (hyx_library: no library here)", {}, 0, 0
  "hyx_library missing", struct("message", "'hyx_library' undefined", "identifier", "Octave:undefined-function"), ...
    "ZORHYX6 loaded from a file not known (no hyx_library in this installation)", {}, 0, 0
};

faults = {};
for c = 1:rows(cases)
  [name, answer, file_line, export_lines, more, failed_expected] = cases{c, :};
  hyx_library_answer = answer;
  report = evalc("[passed, failed] = hyx_selftest();");
  printf("---- %s\n%s", name, report);
  lines = strsplit(strtrim(report), "\n");
  if c == 1
    first_passed = passed;
  end
  last = sprintf("%d passed, %d failed", first_passed + more, failed_expected);
  about_exports = lines(!cellfun(@isempty, regexp(lines, '^(FAILED ZORHYX6 export|Export numbers)', "once")));
  if !strcmp(lines{2}, file_line)
    faults{end+1} = sprintf("%s: the second line is '%s', not '%s'", name, lines{2}, file_line);
  end
  if !isequal(about_exports(:), export_lines(:))
    faults{end+1} = sprintf("%s: of the export numbers it said\n  %s\nnot\n  %s", name, ...
                            strjoin(about_exports, "\n  "), strjoin(export_lines, "\n  "));
  end
  if !strcmp(lines{end}, last) || passed != first_passed + more || failed != failed_expected
    faults{end+1} = sprintf("%s: it ended '%s', returned %d and %d, not '%s'", name, lines{end}, passed, failed, last);
  end
end
cellfun(@(f) printf("FAULT %s\n", f), faults);
printf("%d cases, %d faults\n", rows(cases), numel(faults));
exit(double(!isempty(faults)));
