% The option 'OnError' after the inputs: NaN for the elements whose library
% call failed, one warning at the end of the call, and the messages of its
% wrong forms.
function tests = test_on_error()
  tests = localfunctions();
end

% Calls f with the arguments and 'OnError', 'nan', its warning shown: the
% first output, and what the call printed. Octave may add where a warning
% came from, in lines of its own; the warnings counted are those that say
% elements failed.
function [out, printed] = with_nan(f, varargin)
  warning("on", "hyx:elementsFailed");
  lastwarn("");
  printed = evalc("out = f(varargin{:}, 'OnError', 'nan');");
end

% A 3-by-3 grid with two pressures out of the stand-in's range: NaN exactly
% there, the other seven values those of the calls one by one, one warning
% naming the first of the two; without the option, the library's error.
function test_grid_with_two_refused_points()
  p = [1 2 3; -1 5 6; 7 0 9];  % column-major: elements 2 and 6 are refused
  [r, printed] = with_nan(@hyxTHERMCONDPTX, p, 300, 0.5);
  [message, id] = lastwarn();
  expect_same(size(r), [3 3], "size");
  for k = 1:9
    try
      one = hyxTHERMCONDPTX(p(k), 300, 0.5);
    catch
      one = NaN;
    end
    expect_same(r(k), one, sprintf("element %d", k));
  end
  expect_same(find(isnan(r))', [2 6], "NaN");
  refusal = library_text("hyxTHERMCONDPTX", 1, "is not a positive pressure");
  warned = expected_message("elements failed", "hyxTHERMCONDPTX", 2, 9, 2, refusal);
  expect_same(id, warned.identifier, "warning identifier");
  expect_same(message, ["hyxTHERMCONDPTX: " warned.text], "warning");
  expect_same(numel(strfind(printed, "elements failed")), 1, "warnings shown");
  expect_same(hyxGETLASTERROR(), int32(0), "last error after the call");

  expect_error(@() hyxTHERMCONDPTX(p, 300, 0.5), "hyxTHERMCONDPTX", expected_message("library", refusal));
end

% A property set's refused element is NaN in all fifteen outputs.
function test_property_set_nan_in_every_output()
  warning("off", "hyx:elementsFailed");
  o = call_outputs(15, @hyxVUSHCVWDERPTPT, [1 -1 2], 300, "OnError", "nan");
  warning("on", "hyx:elementsFailed");
  value = water_value("hyxVUSHCVWDERPTPT", [1 NaN 2], 300);
  for j = 0:14
    expect_same(o{j + 1}, value + 1000 * j, sprintf("output %d", j + 1));
  end
end

% With a text input too; 'error' is the default; and a call without a
% failure gives no warning.
function test_texts_and_the_default()
  [r, printed] = with_nan(@hyxgGCGS, {"N2", "X"; "Y", "O2"});
  expect_same(isnan(r), [false true; true false], "GCGS");
  expect_same(numel(strfind(printed, "elements failed")), 1, "GCGS warnings shown");
  refusal = expected_message("library", library_text("hyxgGCGS", 'unknown gas "X"'));
  expect_error(@() hyxgGCGS({"N2", "X"}, "onerror", "ERROR"), "hyxgGCGS", refusal);
  [r, printed] = with_nan(@hyxDPDTST, [300 400]);
  expect_same(r, water_value("hyxDPDTST", [300 400]), "DPDTST");
  expect_same(printed, "", "DPDTST warnings shown");
  expect_same(lastwarn(), "", "DPDTST warning");
end

% The option's wrong forms; a trailing text that is no option keeps the
% input-count message.
function test_option_forms()
  args = {1, 300, 0};
  name = "hyxTHERMCONDPTX";
  f = @hyxTHERMCONDPTX;
  cases = {
    {"OnError"},                expected_message("option value", name)
    {"OnError", "skip"},        expected_message("option value", name)
    {"OnError", 0},             expected_message("option value", name)
    {"OnError", "nan", "nan"},  expected_message("option value", name)
    {"OnErr", "nan"},           expected_message("option name", name, "OnErr")
    {"Foo", 1},                 expected_message("option name", name, "Foo")
    {"Foo"},                    expected_message("inputs", name, 3)
    {1, "nan"},                 expected_message("inputs", name, 3)
    {{"OnError"}, "nan"},       expected_message("inputs", name, 3)
    {["OnError"; "OnError"], "nan"}, expected_message("inputs", name, 3)
  };
  for i = 1:rows(cases)
    extra = cases{i, 1};
    expect_error(@() f(args{:}, extra{:}), name, cases{i, 2}, sprintf("case %d", i));
  end
  expect_error(@() hyxgGCGS("N2", "O2", "CO2"), "hyxgGCGS", expected_message("option name", "hyxgGCGS", "O2"));
  expect_error(@() hyxgGCGS("N2", "O2"), "hyxgGCGS", expected_message("inputs", "hyxgGCGS", 1));
  expect_error(@() hyxgADDGASV(1, 2, 3, "OnError", "nan"), "hyxgADDGASV", ...
               expected_message("option not taken", "hyxgADDGASV"));
end
