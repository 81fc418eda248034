% Runs hyx_demo from the installed toolbox as scripts/demo does, headless
% with gnuplot but with no display at all, amid a session with a pending
% library error: it must end, leave its two figures in the current folder,
% and leave the library as it found it, the last error code and no gas of
% its own.
%
%   octave-cli --no-gui --norc --no-history --quiet check_demo.m <toolbox folder>
%
% Prints one line per fault; exit status 1 on a fault.

addpath(argv(){1});
warning("off", "Octave:gnuplot-graphics");
graphics_toolkit("gnuplot");
faults = {};
hyxSETLASTERROR(42);
try
  hyx_demo();
catch err
  faults{end+1} = ["hyx_demo: " err.message];
end
figures = numel(dir("hyx_demo_*.png"));
if figures != 2
  faults{end+1} = sprintf("the demo left %d figures, not 2", figures);
end
code = hyxGETLASTERROR();
if code != 42
  faults{end+1} = sprintf("the demo left the last error code %d, not 42", code);
end
left = hyxgDELETEGASES();  % the stand-in counts the gases it deletes
if left != 0
  faults{end+1} = sprintf("the demo left %d gases", left);
end
cellfun(@(f) printf("FAULT %s\n", f), faults);
exit(double(!isempty(faults)));
