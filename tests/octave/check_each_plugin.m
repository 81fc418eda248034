function check_each_plugin(names, families, check)
  % Runs CHECK(entry, i) for every plug-in of FAMILIES (catalogue headings)
  % in the order of NAMES, the oracle rows' plug-ins, i being its row. A
  % plug-in of those families without a row fails by its name, and so do a
  % row that names no plug-in of them and a plug-in named twice; a check that
  % fails fails by its plug-in's name, and the other plug-ins are still
  % checked. The failures end the call in one error, hyxtest:each, one line
  % per failure, which run_tests.m counts one by one.
  c = catalogue_entries();
  covered = {c(ismember({c.family}, families)).name};
  names = names(:)';
  faults = {};
  empty = families(!ismember(families, {c.family}));
  if !isempty(empty)
    faults{end+1} = ["no plug-in in the family " strjoin(empty, ", ")];
  end
  for name = setdiff(covered, names)
    faults{end+1} = [name{1} ": no oracle row"];
  end
  for name = setdiff(names, covered)
    faults{end+1} = [name{1} ": an oracle row, but no plug-in of " strjoin(families, ", ")];
  end
  for i = 1:numel(names)
    if !ismember(names{i}, covered)
      continue;
    elseif any(strcmp(names(1:i - 1), names{i}))
      faults{end+1} = [names{i} ": more than one oracle row"];
      continue;
    end
    try
      check(catalogue_entries(names{i}), i);
    catch err
      faults{end+1} = [names{i} ": " strrep(err.message, "\n", " | ")];
    end
  end
  if !isempty(faults)
    error("hyxtest:each", "%s", strjoin(faults, "\n"));
  end
end
