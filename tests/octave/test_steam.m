% The water and steam plug-ins: element-wise calls over whole arrays, the
% conversion of every numeric class, the messages for refused inputs, and the
% property-set functions with their fifteen outputs.
function tests = test_steam()
  tests = localfunctions();
end

% The catalogue's headings of the plug-ins that this file covers.
function f = families()
  f = {"Water and steam: single result", "Water and steam: function value and fourteen properties"};
end

% The arguments of a valid call of each plug-in of those families; what the
% stand-in gives for them is water_value's. Distinct values with fractions: a
% swapped or dropped input changes the value, and a long result shows
% whether it was truncated.
function t = oracle()
  expansion = {1.5, 400.25, 0.5, 0.125, 0.75};
  expansion_no_x = {1.5, 400.25, 0.125, 0.75};
  state = {0.5, 300.25, 0.75};
  pressure_temperature = {1.5, 400.25};
  t = {
    "hyxCVEXPANSIONPTXPEFF",            expansion
    "hyxTHERMCONDEXPANSIONPTXPEFF",     expansion
    "hyxDYNVISEXPANSIONPTXPEFF",        expansion
    "hyxPRANDTLEEXPANSIONPTXPEFF",      expansion
    "hyxJOULETHOMPSONEXPANSIONPTXPEFF", expansion
    "hyxCVEXPANSIONPTPEFF",             expansion_no_x
    "hyxTHERMCONDEXPANSIONPTPEFF",      expansion_no_x
    "hyxDYNVISEXPANSIONPTPEFF",         expansion_no_x
    "hyxPRANDTLEEXPANSIONPTPEFF",       expansion_no_x
    "hyxJOULETHOMPSONEXPANSIONPTPEFF",  expansion_no_x
    "hyxJOULETHOMPSONPTX",              state
    "hyxTHERMCONDPTX",                  state
    "hyxPRANDTLEPTX",                   state
    "hyxRIRTL",                         {1000.5, 300.25, 0.55}
    "hyxR3PTR0",                        {20.5, 650.25, 300.75}
    "hyxWATERSTATEAREAPH",              {1.5, 1000.25}
    "hyxWATERSTATEAREA2",               pressure_temperature
    "hyxWATERSTATEAREA",                pressure_temperature
    "hyxPHASESTATEPT",                  pressure_temperature
    "hyxDPDTST",                        {300.25}
    "hyxJOULETHOMPSONSST",              {300.25}
    "hyxVUSHCVWDERPTMSPT",              pressure_temperature
    "hyxVUSHCVWDERPTPT",                pressure_temperature
    "hyxVUSHCVWDERPTSST",               {300.25}
  };
  % Two elements per input: every input is walked, not only its first element.
  t(:, 2) = cellfun(@(args) cellfun(@(a) [a, 2 * a], args, "UniformOutput", false), t(:, 2), ...
                    "UniformOutput", false);
end

% Each plug-in calls its own export with its inputs in order, names its
% parameters in the class messages and counts them in the input-count message.
function test_every_water_and_steam_plugin()
  t = oracle();
  check_each_plugin(t(:, 1), families(), @(entry, i) check_plugin(entry, t{i, 2}, water_value(entry.name, t{i, 2}{:})));
end

function test_thermcond_over_a_matrix()
  t = [300 310; 320 330];
  expect_same(hyxTHERMCONDPTX(0.1, t, 0), water_value("hyxTHERMCONDPTX", 0.1, t, 0));
end

function test_last_input_walked_in_column_major_order()
  last = int8([1 2 3; 4 5 6]);
  expect_same(hyxCVEXPANSIONPTXPEFF(10, 600, 1, 1, last), water_value("hyxCVEXPANSIONPTXPEFF", 10, 600, 1, 1, last));
end

function test_property_sets_give_fifteen_arrays()
  t = oracle();
  entries = catalogue_entries(t(:, 1));
  for i = find(strcmp({entries.driver}, "property-set"))
    name = entries(i).name;
    args = cellfun(@transpose, t{i, 2}, "UniformOutput", false);  % columns: the outputs take their shape
    value = water_value(name, args{:});
    o = call_outputs(15, str2func(name), args{:});
    expect_same(o{1}, value, [name " value"]);
    % Output j + 1 is property j, which the stand-in makes value + 1000*j.
    for j = 1:14
      expect_same(o{j + 1}, value + 1000 * j, sprintf("%s output %d", name, j + 1));
    end
  end
end

function test_property_set_output_counts()
  for count = [1 2 14 16]
    expect_error(@() call_outputs(count, @hyxVUSHCVWDERPTPT, [1; 2; 3], 300), "hyxVUSHCVWDERPTPT", ...
      expected_message("outputs", "hyxVUSHCVWDERPTPT"), sprintf("%d outputs", count));
  end
end

function test_property_set_passes_on_library_error()
  % Element 2 is refused; its text ends the call.
  expect_error(@() call_outputs(15, @hyxVUSHCVWDERPTPT, [1 -1 2], 300), "hyxVUSHCVWDERPTPT", ...
    expected_message("library", library_text("hyxVUSHCVWDERPTPT", 1, "is not a positive pressure")));
end

% Every numeric class reaches a double parameter as the double of equal
% value, at the ends of its range too: a cursor reading the wrong width or
% signedness gives other numbers.
function test_every_numeric_class_for_double_parameters()
  ints = {"int8", "uint8", "int16", "uint16", "int32", "uint32", "int64", "uint64"};
  for i = 1:numel(ints)
    cls = ints{i};
    t = [intmin(cls) intmax(cls); 0 cast(7, cls)];
    expect_same(hyxTHERMCONDPTX(cast(3, cls), t, cast(1, cls)), water_value("hyxTHERMCONDPTX", 3, double(t), 1), cls);
  end
  t = single([-1.5 0.25; realmax("single") 1e-3]);
  expect_same(hyxTHERMCONDPTX(single(0.5), t, single(2)), water_value("hyxTHERMCONDPTX", 0.5, double(t), 2), "single");
  t = [-1.5 0.25; 1e300 1e-300];
  expect_same(hyxTHERMCONDPTX(0.5, t, 2), water_value("hyxTHERMCONDPTX", 0.5, t, 2), "double");
end

function test_complex_inputs_use_real_part()
  t = [300 310; 320 330];
  expect_same(hyxTHERMCONDPTX(complex(0.5, 9), t + 7i, single(2 - 3i)), water_value("hyxTHERMCONDPTX", 0.5, t, 2));
end

function test_class_messages_for_non_numeric_inputs()
  refused = expected_message("numeric", "hyxTHERMCONDPTX", 2);
  inputs = {true, [true false], "abc", {300}, struct("t", 300), @sin};
  for i = 1:numel(inputs)
    expect_error(@() hyxTHERMCONDPTX(0.1, inputs{i}, 0), "hyxTHERMCONDPTX", refused, class(inputs{i}));
  end
  % The first refused input is reported.
  expect_error(@() hyxTHERMCONDPTX(0.1, "t", {0}), "hyxTHERMCONDPTX", refused, "char then cell");
end

function test_nd_inputs_give_nd_results()
  t = reshape(300:307, 2, 2, 2);
  expect_same(hyxTHERMCONDPTX(0.1, t, 0), water_value("hyxTHERMCONDPTX", 0.1, t, 0), "2x2x2 t");
  p = reshape(1:24, 2, 3, 4);
  expect_same(hyxWATERSTATEAREA(p, 0.5), water_value("hyxWATERSTATEAREA", p, 0.5), "2x3x4 p, int32");
end

% The output takes the shape of the first input with the most elements; a
% shorter input repeats its last element.
function test_inputs_of_different_sizes_paired()
  value = @(varargin) water_value("hyxTHERMCONDPTX", varargin{:});
  % The second input is first with three elements: 3-by-1; the first repeats
  % its 2, the third is 0 1 2.
  expect_same(hyxTHERMCONDPTX([1 2], [300; 310; 320], [0 1 2]), value([1; 2; 2], [300; 310; 320], [0; 1; 2]), ...
    "3-by-1 from the second input");
  % Equal counts: the first input's shape wins over a later one.
  expect_same(hyxTHERMCONDPTX(1, [1 2 3 4], [5; 6; 7; 8]), value(1, [1 2 3 4], [5 6 7 8]), "1-by-4 before 4-by-1");
  % A matrix of the same count as a row, given later.
  expect_same(hyxTHERMCONDPTX([1 2 3 4], [1 2; 3 4], 0), value([1 2 3 4], [1 3 2 4], 0), "row before 2-by-2");
  % The last input alone decides the shape.
  expect_same(hyxTHERMCONDPTX(2, 300, [0 1; 2 3]), value(2, 300, [0 1; 2 3]), "from the last input");
end

function test_output_count_of_elementwise_function()
  for count = [2 3]
    expect_error(@() call_outputs(count, @hyxTHERMCONDPTX, 0.1, 300, 0), "hyxTHERMCONDPTX", ...
      expected_message("outputs", "hyxTHERMCONDPTX"), sprintf("%d outputs", count));
  end
  % The input count is checked first.
  expect_error(@() call_outputs(2, @hyxTHERMCONDPTX, 0.1, 300), "hyxTHERMCONDPTX", ...
    expected_message("inputs", "hyxTHERMCONDPTX", 3), "2 inputs, 2 outputs");
end

function test_empty_inputs_refused()
  cases = {{[], [], []}, {0.1, zeros(0, 3), 0}, {[1 2], 300, zeros(2, 0)}, {[], 300, 0}};
  for i = 1:numel(cases)
    expect_error(@() hyxTHERMCONDPTX(cases{i}{:}), "hyxTHERMCONDPTX", expected_message("zero size", "hyxTHERMCONDPTX"), ...
      sprintf("case %d", i));
  end
end

function test_library_error_ends_the_call()
  % Element 3 of the second input is NaN; element 4 has a bad pressure, which
  % is never reached.
  expect_error(@() hyxTHERMCONDPTX([1 1 1 -1 1], [300 310 NaN 330 340], 0), "hyxTHERMCONDPTX", ...
    expected_message("library", library_text("hyxTHERMCONDPTX", 2, "is not a finite number")));
end
