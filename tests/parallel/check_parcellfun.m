% Splits calls across worker processes with parcellfun (package parallel)
% and compares the results with the same calls in one process.
%
%   octave-cli --no-gui --norc --no-history --quiet check_parcellfun.m <plug-in folder>
%
% Each worker loads its own ZORHYX6: a setting made in a worker stays there.
% Prints one line per fault and "N checks, N faults"; exit status 1 on a fault.

args = argv();
addpath(make_absolute_filename(args{1}));
pkg load parallel
workers = 2;
faults = {};

[P, T] = meshgrid(linspace(0.1, 10, 7), linspace(300, 600, 9));
columns = @(A) num2cell(A, 1);

% One element-wise call, split by columns over the workers.
parts = parcellfun(workers, @(p, t) hyxTHERMCONDPTX(p, t, 0), columns(P), columns(T),
                   "UniformOutput", false, "VerboseLevel", 0);
faults{end+1} = ifelse(isequal([parts{:}], hyxTHERMCONDPTX(P, T, 0)), "", "hyxTHERMCONDPTX split over workers differs");

% Fifteen outputs per call.
split = cell(1, 15);
[split{:}] = parcellfun(workers, @hyxVUSHCVWDERPTPT, columns(P), columns(T),
                        "UniformOutput", false, "VerboseLevel", 0);
whole = cell(1, 15);
[whole{:}] = hyxVUSHCVWDERPTPT(P, T);
faults{end+1} = ifelse(isequal(cellfun(@(c) [c{:}], split, "UniformOutput", false), whole), "",
                       "hyxVUSHCVWDERPTPT split over workers differs");

% Texts.
gases = {"N2", "O2", "CO2", "Ar"};
faults{end+1} = ifelse(isequal(parcellfun(workers, @hyxgGCGS, gases, "VerboseLevel", 0), hyxgGCGS(gases)), "",
                       "hyxgGCGS split over workers differs");

% A setting made in a worker does not reach this process.
before = hyxGETTOLERANCE();
parcellfun(workers, @(x) hyxSETTOLERANCE(x), {before * 10, before * 100}, "VerboseLevel", 0);
faults{end+1} = ifelse(hyxGETTOLERANCE() == before, "", "a worker's setting reached the client");

faults = faults(!cellfun(@isempty, faults));
cellfun(@(f) printf("FAULT %s\n", f), faults);
printf("4 checks, %d faults\n", numel(faults));
exit(double(!isempty(faults)));
