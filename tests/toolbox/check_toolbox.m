% Checks an installed toolbox folder the way a user meets it, from a folder
% outside the source tree:
%
%   octave-cli --no-gui --norc --no-history --quiet check_toolbox.m <folder> <names...>
%
% Every named function must come from the folder and have a help text with
% a call form, an Example and a See also whose names exist; no two help
% texts or summaries may be the same; `help <folder>` must list them all;
% and every help file's test block (its Example, checked) must pass.
% Prints one line per fault and "N functions, N faults"; exit status 1 on a fault.

args = argv();
folder = make_absolute_filename(args{1});
names = args(2:end);
addpath(folder);
faults = {};

contents = evalc(sprintf("help ('%s')", folder));
summaries = cell(size(names));
bodies = cell(size(names));
for i = 1:numel(names)
  name = names{i};
  if !strcmp(fileparts(which(name)), folder)
    faults{end+1} = sprintf("%s: not taken from %s (found: '%s')", name, folder, which(name));
    continue;
  end
  text = get_help_text(name);
  lines = strsplit(text, "\n");
  summaries{i} = strtrim(lines{1}(numel(name) + 1:end));
  bodies{i} = strrep(text, name, "NAME");
  if !strncmp(text, name, numel(name)) || isempty(summaries{i})
    faults{end+1} = sprintf("%s: the help does not start with the name and a summary", name);
  end
  for part = {[" = " name "("], "Example", "See also", "ZORHYX6"}
    if isempty(strfind(text, part{1})) && !(strcmp(part{1}, [" = " name "("]) && !isempty(strfind(text, ["] = " name "("])))
      faults{end+1} = sprintf("%s: the help has no '%s'", name, part{1});
    end
  end
  see_also = regexp(text, "See also ([^.]*)\\.", "tokens", "once");
  if !isempty(see_also)
    for other = strtrim(strsplit(see_also{1}, ","))
      if !any(strcmp(other{1}, names))
        faults{end+1} = sprintf("%s: See also names '%s', which the toolbox does not have", name, other{1});
      end
    end
  end
  if isempty(regexp(contents, ["\\<" name "\\>"], "once"))
    faults{end+1} = sprintf("%s: not listed by help %s", name, folder);
  end
  [passed, tests] = test(fullfile(folder, [name ".m"]), "quiet");
  if tests == 0 || passed < tests
    faults{end+1} = sprintf("%s: %d of %d tests of its help file passed", name, passed, tests);
  end
end
for [texts, what] = struct("summary", {summaries}, "help text", {bodies})
  [unique_texts, ~, which_one] = unique(texts);
  for k = find(accumarray(which_one(:), 1) > 1)'
    faults{end+1} = sprintf("the same %s: %s", what, strjoin(names(which_one == k), ", "));
  end
end

cellfun(@(f) printf("FAULT %s\n", f), faults);
printf("%d functions, %d faults\n", numel(names), numel(faults));
exit(double(!isempty(faults)));
