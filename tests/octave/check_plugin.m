function check_plugin(entry, args, expected)
  % Checks the plug-in of catalogue ENTRY (catalogue_entries) with ARGS, the
  % arguments of a valid call: called without an output variable, it gives
  % EXPECTED as ans, in the class of its catalogue result. Then the calls it refuses before it calls the library,
  % each with its text: one input short and one more, two outputs, and each
  % input in turn of a wrong class, without elements, or (a numeric one)
  % sparse, where a sparse logical is refused for its class. Those texts
  % name the plug-in and the parameter as the catalogue does. And the option
  % 'OnError': a plug-in that takes it gives with 'nan' what it gives
  % without; any other refuses it, saying why.
  name = entry.name;
  f = str2func(name);
  n = numel(entry.inputs);
  clear ans
  f(args{:});
  expect_same(ans, cast(expected, entry.class), name);

  if entry.on_error != takes_on_error(name)
    error("%s: the catalogue says it takes 'OnError': %d", name, entry.on_error);
  end
  if takes_on_error(name)
    clear ans
    f(args{:}, "OnError", "nan");
    expect_same(ans, cast(expected, entry.class), [name ", 'OnError', 'nan'"]);
  else
    expect_error(@() f(args{:}, "OnError", "nan"), name, expected_message("option not taken", name), ...
                 [name ", 'OnError', 'nan'"]);
  end

  counted = expected_message("inputs", name, n);
  if n > 0
    expect_error(@() f(args{1:n - 1}), name, counted, [name ", one input short"]);
  end
  expect_error(@() f(args{:}, 1), name, counted, [name ", one input more"]);
  expect_error(@() f(args{:}, []), name, counted, [name ", one empty input more"]);
  expect_error(@() call_outputs(2, f, args{:}), name, expected_message("outputs", name), [name ", 2 outputs"]);

  for k = 1:n
    if strcmp(entry.types{k}, "text")
      refused = {
        5,          "a number",    expected_message("not chars or cells")
        "",         "empty",       expected_message("text", name, k)
      };
    else
      refused = {
        true,         "logical",        expected_message("numeric", name, k)
        [],           "empty",          expected_message("zero size", name)
        sparse(1),    "sparse",         expected_message("sparse", name, k)
        sparse(true), "sparse logical", expected_message("numeric", name, k)
      };
    end
    for r = 1:rows(refused)
      bad = args;
      bad{k} = refused{r, 1};
      expect_error(@() f(bad{:}), name, refused{r, 3}, sprintf("%s, input %d %s", name, k, refused{r, 2}));
    end
  end
end
