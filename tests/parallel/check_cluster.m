% Runs calls on a cluster server of the package parallel at 127.0.0.1 with
% netcellfun and compares them with the same calls in this process. The
% server (octave-pserver, without authentication) must be running.
%
%   octave-cli --no-gui --norc --no-history --quiet check_cluster.m <toolbox folder>
%
% Prints one line per fault and "N checks, N faults"; exit status 1 on a fault.

args = argv();
folder = make_absolute_filename(args{1});
addpath(folder);
pkg load parallel
faults = {};
conns = pconnect({"127.0.0.1"}, struct("use_tls", false));
unwind_protect
  % The server is a process of its own: it finds the plug-ins on its own path.
  reval(sprintf("addpath('%s');", folder), conns(2));
  t = {300, [400 500], int16([600; 700])};
  remote = netcellfun(conns, @(t) hyxTHERMCONDPTX(1, t, 0), t, "UniformOutput", false);
  if !isequal(remote, cellfun(@(t) hyxTHERMCONDPTX(1, t, 0), t, "UniformOutput", false))
    faults{end+1} = "hyxTHERMCONDPTX on the server differs";
  end
  gases = {"N2", "O2", "CO2"};
  if !isequal(netcellfun(conns, @hyxgGCGS, gases), hyxgGCGS(gases))
    faults{end+1} = "hyxgGCGS on the server differs";
  end
unwind_protect_cleanup
  sclose(conns);
end_unwind_protect
cellfun(@(f) printf("FAULT %s\n", f), faults);
printf("2 checks, %d faults\n", numel(faults));
exit(double(!isempty(faults)));
