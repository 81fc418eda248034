function expect_error(call, name, expected, what)
  % Fails unless call() ends in an error with the identifier and the text of
  % EXPECTED (expected_message) as plug-in name raises it: Octave puts
  % "name: " before a MEX function's error text.
  if nargin < 4
    what = func2str(call);
  end
  message = [name ": " expected.text];
  try
    call();
  catch err
    if !strcmp(err.message, message) || !strcmp(err.identifier, expected.identifier)
      error("%s: error %s '%s', expected %s '%s'", what, err.identifier, err.message, expected.identifier, message);
    end
    return;
  end
  error("%s: no error, expected %s '%s'", what, expected.identifier, message);
end
