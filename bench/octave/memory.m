% What one call over a char matrix of 1e7 rows (30 MB of characters, an 80 MB
% result) does to the memory of the Octave process, from /proc/self/status:
%
%   octave-cli --no-gui --norc --no-history --quiet memory.m <plug-in folder> <folder of the minimal MEX files> <function>
%
% with <function> hyxgGCGS, bare_gcgs or result_only (which only makes the
% result: what Octave's handling of it costs), each in a process of its own.
% Given in MiB: how far the call raised VmHWM, the process's peak since it
% began (making the matrix took memory of its own for a moment); the peak
% over the resident memory just before the call, for which VmHWM is reset to
% VmRSS first (/proc/self/clear_refs); what the process holds afterwards
% beyond what it held before, with the result and once it is cleared.

args = argv();
addpath(args{2});
addpath(args{1});
f = str2func(args{3});

function kb = status_kb(field)
  kb = str2double(regexp(fileread("/proc/self/status"), [field ":\\s*(\\d+)"], "tokens", "once"){1});
end

gases = {"N2", "O2", "CO2", "Ar"};
matrix = repmat(char(gases), 1e7 / numel(gases), 1);
f(matrix(1:4, :));  % loaded, and its first call made

hwm_before = status_kb("VmHWM");
rss_before = status_kb("VmRSS");
[fid, msg] = fopen("/proc/self/clear_refs", "w");
reset = fid >= 0 && fprintf(fid, "5") == 1;
if fid >= 0
  fclose(fid);
end
reset = reset && status_kb("VmHWM") <= rss_before + 1024;

result = f(matrix);
hwm_after = status_kb("VmHWM");
rss_with_result = status_kb("VmRSS");
clear result
rss_after = status_kb("VmRSS");

printf("%s over a 1e7-row char matrix:\n", args{3});
% Without the reset VmHWM would now be the larger of its value before and
% the peak of the call.
printf("  VmHWM raised by                        %7.1f MiB\n", max(0, hwm_after - hwm_before) / 1024);
if reset
  printf("  peak over the resident memory before   %7.1f MiB\n", (hwm_after - rss_before) / 1024);
else
  printf("  peak over the resident memory before   (VmHWM could not be reset: %s)\n", msg);
end
printf("  held afterwards, with the result       %7.1f MiB\n", (rss_with_result - rss_before) / 1024);
printf("  held afterwards, the result cleared    %7.1f MiB\n", (rss_after - rss_before) / 1024);
