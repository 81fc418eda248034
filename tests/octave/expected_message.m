function expected = expected_message(what, varargin)
  % An error that the plug-ins give: a struct of its identifier and its text,
  % as the plug-in gives it (Octave puts "NAME: " before the text). Each text
  % and each identifier is written here once; a plug-in's parameter names and
  % driver come from the catalogue.
  %
  %   expected_message("inputs", name, count)        the input count it requires
  %   expected_message("outputs", name)              the output counts its driver allows
  %   expected_message("numeric", name, k)           input k of a class without a cursor
  %   expected_message("sparse", name, k)            input k sparse
  %   expected_message("text", name, k)              text input k without elements
  %   expected_message("zero size", name)            a numeric input without elements
  %   expected_message("output matrix", name, type)  its result not created
  %   expected_message("output parameter", name, j, property)
  %   expected_message("library without text", name, code)
  %   expected_message("out of memory", name)
  %   expected_message(what) for the string cursors' texts, which name no
  %   function: "not chars or cells", "not chars", "not cells",
  %   "cell not text", "no memory", "get string failed".
  %   expected_message("library", text)             the library's text, passed on
  %   expected_message("option not taken", name)     'OnError' given, which it does not take
  %   expected_message("option name", name, quoted)  a name-value pair of another name
  %   expected_message("option value", name)         'OnError' without one right value
  %   expected_message("elements failed", name, failed, of, first, text)
  %                                                  the warning of 'OnError', 'nan'
  ids = struct("input_count", "hyx:inputCount", "output_count", "hyx:outputCount", ...
               "input_class", "hyx:inputClass", "empty_input", "hyx:emptyInput", ...
               "text_input", "hyx:textInput", "out_of_memory", "hyx:outOfMemory", ...
               "output_creation", "hyx:outputCreation", "library", "hyx:library", ...
               "option_not_taken", "hyx:optionNotTaken", "option_name", "hyx:optionName", ...
               "option_value", "hyx:optionValue", "elements_failed", "hyx:elementsFailed");
  switch what
    case "inputs"
      id = ids.input_count;
      [name, count] = varargin{:};
      plural = "";
      if count >= 2
        plural = "s";
      end
      text = sprintf("Function %s requires %d input argument%s.", name, count, plural);
    case "outputs"
      id = ids.output_count;
      name = varargin{1};
      switch catalogue_entries(name).driver
        case "elementwise",   allowed = "0 or 1 output arguments";
        case "property-set",  allowed = "0 or 15 output arguments";
        case "parameterless", allowed = "0 or 1 output argument";
      end
      text = sprintf("Function %s requires %s.", name, allowed);
    case {"numeric", "sparse"}
      id = ids.input_class;
      [name, k] = varargin{:};
      if strcmp(what, "numeric")
        kind = "numeric. Try to use MATLAB function 'double(x), int32(x), int64() etc'.";
      else
        kind = "full numeric, not sparse. Try to use MATLAB function 'full(x)'.";
      end
      text = sprintf("Function %s requires %d input argument (%s) be type of %s", ...
                     name, k, catalogue_entries(name).inputs{k}, kind);
    case "text"
      id = ids.text_input;
      text = sprintf(["Function %s requires input argument #%d be type of const char. " ...
                      "Try to use MATLAB's type conversion functions."], varargin{:});
    case "zero size"
      id = ids.empty_input;
      text = sprintf("Function %s can't process zero size of elements in arguments arrays.", varargin{:});
    case "output matrix"
      id = ids.output_creation;
      text = sprintf("Function %s: can't create output matrix with type %s.", varargin{:});
    case "output parameter"
      id = ids.output_creation;
      text = sprintf("Function %s: can't create matrix for output parameter #%d %s.", varargin{:});
    case "library without text"
      id = ids.library;
      text = sprintf("Function %s: the library reported error %d without a text.", varargin{:});
    case "out of memory"
      id = ids.out_of_memory;
      text = sprintf("Function %s: out of memory.", varargin{:});
    case "not chars or cells"
      id = ids.text_input;
      text = "Can't initialize string parameter. It must be mxArray of cells or mxArray of chars.";
    case "not chars"
      id = ids.text_input;
      text = "Can't initialize string parameter. It must be mxArray of chars.";
    case "not cells"
      id = ids.text_input;
      text = "Can't initialize string parameter. It must be mxArray of cells.";
    case "cell not text"
      id = ids.text_input;
      text = "Can't initialize string parameter: cell array does not contain strings in cells.";
    case "no memory"
      id = ids.out_of_memory;
      text = "Can't get memory from MATLAB.";
    case "get string failed"
      id = ids.text_input;
      text = "Can't get string from array of chars.";
    case "library"
      id = ids.library;
      text = varargin{1};
    case "option not taken"
      id = ids.option_not_taken;
      entry = catalogue_entries(varargin{1});
      if !entry.check
        why = "it does not check the library's error";
      elseif !strcmp(entry.changes, "-")
        why = "it changes the library, so it stops at the first error";
      else
        why = sprintf("its result is %s, which has no NaN", struct("long", "int32", "text", "text").(entry.result));
      end
      text = sprintf("Function %s takes no option 'OnError': %s.", entry.name, why);
    case "option name"
      id = ids.option_name;
      [name, quoted] = varargin{:};
      n = numel(catalogue_entries(name).inputs);
      plural = "";
      if n >= 2
        plural = "s";
      end
      text = sprintf("Function %s has no option '%s': after its %d input argument%s it takes only 'OnError'.", ...
                     name, quoted, n, plural);
    case "option value"
      id = ids.option_value;
      text = sprintf("Function %s: 'OnError' takes one value, 'error' or 'nan', as the last input.", varargin{:});
    case "elements failed"
      id = ids.elements_failed;
      text = sprintf("Function %s: %d of %d elements failed and are NaN; the first, element %d: %s", varargin{:});
    otherwise
      error("expected_message: no message '%s'", what);
  end
  expected = struct("identifier", id, "text", text);
end
