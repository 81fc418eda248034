function [faults, report] = selftest_faults()
  % Runs hyx_selftest, from wherever it is on the path, as a user would:
  % amid a session of the user's own, with a setting made, gases made (the
  % first gas named N2 is the user's, and not pure) and a library error
  % pending, which the user caught.
  % The faults: a report that does not end in "N passed, 0 failed" or does
  % not say that the stand-in is in use, and anything of the user's that
  % the self-test changed or left behind. REPORT is what it printed.
  faults = {};
  hyxSETTOLERANCE(2.5e-7);
  hyxSETMAXITERATION(77);
  mine = hyxgNEWIDNAME({"N2"; "CH4"});
  hyxgADDGASV(mine(1), mine(2), 0.5);
  masses = hyxgMMID(mine);
  try
    hyxTHERMCONDPTX(-1, 300, 0);  % not a positive pressure
  end
  code_before = hyxGETLASTERROR();
  message_before = lasterr();

  report = evalc("[passed, failed] = hyx_selftest();");
  code = hyxGETLASTERROR();
  described = hyxGETLASTERRORDESCRIPTIONW();
  message = lasterr();
  % The code is set back; its description is the one hyxSETLASTERROR gives
  % it, as the library's own text cannot be set back.
  hyxSETLASTERROR(code_before);
  description = hyxGETLASTERRORDESCRIPTIONW();
  printf("%s", report);
  lines = strsplit(strtrim(report), "\n");
  if isempty(regexp(lines{end}, '^[1-9][0-9]* passed, 0 failed$', "once")) || failed != 0
    faults{end+1} = sprintf("hyx_selftest ended '%s', %d failed", lines{end}, failed);
  end
  if isempty(strfind(report, "the stand-in ZORHYX6"))
    faults{end+1} = "hyx_selftest does not say that the stand-in is in use";
  end
  if code_before == 0 || code != code_before || !strcmp(described, description)
    faults{end+1} = sprintf("hyx_selftest left the last error %d '%s', not %d '%s'", code, described, ...
                            code_before, description);
  end
  if !strcmp(message, message_before)
    faults{end+1} = sprintf("hyx_selftest left lasterr '%s', not '%s'", message, message_before);
  end
  if hyxGETTOLERANCE() != 2.5e-7
    faults{end+1} = sprintf("hyx_selftest left the tolerance %g, not 2.5e-7", hyxGETTOLERANCE());
  end
  previous = hyxSETMAXITERATION(100);  % the stand-in's setters return the previous value
  if previous != 77
    faults{end+1} = sprintf("hyx_selftest left the maximum iteration count %d, not 77", previous);
  end
  if !isequal(hyxgMMID(mine), masses)
    faults{end+1} = "hyx_selftest changed the user's gases";
  end
  % The stand-in numbers gases in order: those made since the user's are
  % the self-test's, and must be gone.
  probe = hyxgNEWID();
  for id = max(mine) + 1:probe - 1
    try
      hyxgDELETEGASID(id);
      faults{end+1} = sprintf("hyx_selftest left its gas %d", id);
    catch err
      if isempty(strfind(err.message, "unknown gas identifier"))
        faults{end+1} = sprintf("gas %d: %s", id, err.message);
      end
    end
  end
  hyxgDELETEGASID([mine; probe]);
end
