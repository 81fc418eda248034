function faults = check_functions(folder, names, contents)
  % The faults a user would meet in the functions NAMES, which must come
  % from FOLDER: each needs a help text of at most 30 lines whose first line
  % is MATLAB's (the name in capitals, then the summary), with a call form,
  % an Example, a See also whose names exist, and a last line that points to
  % hyx_rules, which must be on the path; no help text may speak of
  % export numbers or of Octave's tests; no two help texts or summaries may
  % be the same; and the test block of every help file (its Example, with
  % its shapes and classes checked) must pass. CONTENTS, when given, is the
  % text of `help <toolbox folder>`, which must list every name with its
  % summary.
  faults = {};
  if isempty(which("hyx_rules")) || isempty(get_help_text("hyx_rules"))
    faults{end+1} = "hyx_rules: no help text of the rules on the path";
  end
  for name = {"hyx_rules", "hyx_selftest", "hyx_demo"}
    faults = [faults, words_of_the_build(name{1})];
  end
  summaries = cell(size(names));
  bodies = cell(size(names));
  for i = 1:numel(names)
    name = names{i};
    found = fileparts(which(name));
    if !strcmp(found, folder)
      faults{end+1} = sprintf("%s: not taken from %s (found in '%s')", name, folder, found);
      continue;
    end
    text = get_help_text(name);
    lines = strsplit(regexprep(text, "\n+$", ""), "\n");
    summaries{i} = regexprep(lines{1}, ["^" upper(name) "  "], "");
    bodies{i} = strrep(strrep(text, name, "NAME"), upper(name), "NAME");
    % lookfor shows the name, and beside it the first sentence: the first
    % line, which is MATLAB's.
    if !strncmp(lines{1}, [upper(name) "  "], numel(name) + 2) || strcmp(summaries{i}, lines{1})
      faults{end+1} = sprintf("%s: the first line is not '%s  summary': '%s'", name, upper(name), lines{1});
    elseif !strcmp(strtrim(get_first_help_sentence(name, 1024)), lines{1})
      faults{end+1} = sprintf("%s: lookfor does not show the first line alone: '%s'", name, get_first_help_sentence(name, 1024));
    end
    if numel(lines) > 30
      faults{end+1} = sprintf("%s: a help of %d lines, more than 30", name, numel(lines));
    end
    if isempty(strfind(lines{end}, "hyx_rules"))
      faults{end+1} = sprintf("%s: the last line does not point to hyx_rules: '%s'", name, lines{end});
    end
    faults = [faults, words_of_the_build(name)];
    if isempty(regexp(text, ["\\] = " name "\\(|R = " name "\\("], "once"))
      faults{end+1} = sprintf("%s: the help shows no call form", name);
    end
    for part = {"Example", "See also", "ZORHYX6"}
      if isempty(strfind(text, part{1}))
        faults{end+1} = sprintf("%s: the help has no '%s'", name, part{1});
      end
    end
    see_also = regexp(text, "See also ([^.]*)\\.", "tokens", "once");
    if !isempty(see_also)
      for other = strtrim(strsplit(see_also{1}, ","))
        if !any(strcmp(other{1}, names))
          faults{end+1} = sprintf("%s: See also names '%s', which is not among the functions", name, other{1});
        end
      end
    end
    if nargin > 2 && isempty(regexp(contents, ["\\<" name "\\>"], "once"))
      faults{end+1} = sprintf("%s: not listed by help of the toolbox folder", name);
    elseif nargin > 2 && isempty(strfind(regexprep(contents, "\\s+", " "), summaries{i}))
      faults{end+1} = sprintf("%s: help of the toolbox folder lists it without its summary", name);
    end
    [passed, tests] = test(fullfile(folder, [name ".m"]), "quiet");
    if tests == 0 || passed < tests
      faults{end+1} = sprintf("%s: %d of %d tests of its help file passed", name, passed, tests);
    end
  end
  for [texts, what] = struct("summary", {summaries}, "help text", {bodies})
    [~, ~, which_one] = unique(texts);
    for k = find(accumarray(which_one(:), 1) > 1)'
      faults{end+1} = sprintf("the same %s: %s", what, strjoin(names(which_one == k), ", "));
    end
  end
end

% A fault if the help of NAME speaks of export numbers or of Octave's tests:
% words of the build, not of the user.
function faults = words_of_the_build(name)
  faults = {};
  words = regexpi(get_help_text(name), '\<export\>|\<test\s+hyx|pkg\s+test|%!', "match", "once");
  if !isempty(words)
    faults{end+1} = sprintf("%s: the help speaks of '%s', words of the build, not of the user", name, words);
  end
end
