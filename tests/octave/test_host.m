% What Octave does around the plug-ins: unloading them, and failing inside a
% call on its own account.
function tests = test_host()
  tests = localfunctions();
end

% The library's state belongs to the process: unloading every plug-in
% unloads no setting and no gas, and identifiers keep counting up.
function test_library_state_outlives_the_plugins()
  hyxSETTOLERANCE(5e-3);
  co2 = hyxgNEWIDNAME("CO2");
  clear functions
  n2 = hyxgNEWIDNAME("N2");
  expect_same(hyxGETTOLERANCE(), 5e-3, "tolerance after clear functions");
  if n2 <= co2
    error("identifier %d handed out again after clear functions", n2);
  end
  expect_same(hyxgMMID(co2), 44.0095, "CO2 by its identifier after clear functions");
  hyxSETTOLERANCE(7e-3);
  clear all
  expect_same(hyxGETTOLERANCE(), 7e-3, "tolerance after clear all");
end

% An allocation that Octave refuses ends the call with Octave's own error,
% not one of the plug-in's. Run in a separate Octave limited to 1 GB of
% address space: the 100 MB input fits, its 800 MB result does not.
function test_out_of_memory_is_octaves_own_error()
  plugins = fileparts(which("hyxDPDTST"));
  octave = fullfile(OCTAVE_HOME(), "bin", "octave-cli");
  code = sprintf("addpath('%s'); x = zeros(1, 1e8, 'int8'); hyxDPDTST(x);", plugins);
  [status, out] = system(sprintf("ulimit -v 1000000; '%s' --no-gui --norc --no-history --quiet --eval \"%s\" 2>&1", ...
                                 octave, code));
  if status == 0 || isempty(regexp(out, "error: hyxDPDTST: failed to allocate 800000000 bytes", "once"))
    error("status %d, output '%s'", status, strtrim(out));
  end
end
