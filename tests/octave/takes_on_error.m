function yes = takes_on_error(name)
  % Whether plug-in NAME takes the option 'OnError': it checks the library's
  % error, changes nothing in the library and returns doubles.
  entry = catalogue_entries(name);
  yes = entry.check && strcmp(entry.changes, "-") && strcmp(entry.result, "double");
end
