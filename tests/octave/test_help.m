% The help of every plug-in against the plug-in itself.
function tests = test_help()
  tests = localfunctions();
end

% Each message that a plug-in's help quotes is one that the plug-in gives,
% and each that the rules (hyx_rules) quote, one that some plug-in gives.
% A quote is a text in double quotes of more than one word ("N2" is an
% input, not a message). The plug-in is given the wrong calls that draw the
% messages a help can quote, each call with one fault and refused before the
% library is called: an input more, one short, two outputs, each input
% empty or, a text input, a number, and the option 'OnError' with a wrong
% value. As its help says, Octave puts the
% function's name before every message, and the help quotes them with or
% without it.
function test_quoted_messages_are_what_the_plugins_say()
  wrong_inputs = struct("double", {{[]}}, "long", {{[]}}, "text", {{"", 5}});
  faults = {};
  said_by_any = {};
  for entry = catalogue_entries()'
    name = entry.name;
    f = str2func(name);
    n = numel(entry.inputs);
    args = repmat({1}, 1, n);
    args(strcmp(entry.types, "text")) = {"N2"};
    calls = {@() f(args{:}, 1), @() call_outputs(2, f, args{:}), @() f(args{:}, "OnError", "skip")};
    if n > 0
      calls{end+1} = @() f(args{1:n - 1});
    end
    for k = 1:n
      for input = wrong_inputs.(entry.types{k})
        wrong = args;
        wrong(k) = input;
        calls{end+1} = @() f(wrong{:});
      end
    end

    named = {};
    for call = calls
      try
        call{1}();
      catch err
        named{end+1} = err.message;
      end
    end
    prefix = [name ": "];
    unnamed = named(!strncmp(named, prefix, numel(prefix)));
    if !isempty(unnamed)
      faults{end+1} = sprintf("%s said \"%s\", without its name", name, unnamed{1});
    end
    said = [named, cellfun(@(message) message(numel(prefix) + 1:end), named, "UniformOutput", false)];

    said_by_any = [said_by_any, said];
    for quote = help_quotes(name)(!ismember(help_quotes(name), said))
      faults{end+1} = sprintf("%s: its help quotes \"%s\", which none of its wrong calls said", name, quote{1});
    end
  end
  % The rules quote the messages of some of them.
  rules = help_quotes("hyx_rules");
  if isempty(rules)
    faults{end+1} = "hyx_rules: its help quotes no message";
  end
  for quote = rules(!ismember(rules, said_by_any))
    faults{end+1} = sprintf("hyx_rules: its help quotes \"%s\", which no plug-in's wrong call said", quote{1});
  end
  if !isempty(faults)
    error("%s", strjoin(faults, "\n"));
  end
end

% The texts in double quotes of more than one word ("N2" is an input, not a
% message) that the help of NAME quotes, its lines joined as they were before
% they were wrapped.
function quotes = help_quotes(name)
  help = regexprep(get_help_text(name), '\s*\n%?\s*', " ");
  quotes = regexp(help, '"([^"]*)"', "tokens");
  quotes = [{}, quotes{:}];
  quotes = quotes(!cellfun(@isempty, strfind(quotes, " ")));
end
