function post_install(desc)
  % pkg puts the .m files and the MEX files in different folders. The
  % self-test's own MEX file goes to private/ beside it, which only the
  % toolbox's functions see; Octave shows a plug-in's help only from the .m
  % file beside it: move each help file to its plug-in.
  private = dir(fullfile(desc.archprefix, "*", "hyx_library.mex"));
  for i = 1:numel(private)
    [moved, message] = movefile(fullfile(private(i).folder, private(i).name), fullfile(desc.dir, "private"));
    if !moved
      error("hyx: cannot move %s into private/: %s", private(i).name, message);
    end
  end
  plugins = dir(fullfile(desc.archprefix, "*", "hyx*.mex"));
  for i = 1:numel(plugins)
    [~, name] = fileparts(plugins(i).name);
    [moved, message] = movefile(fullfile(desc.dir, [name ".m"]), plugins(i).folder);
    if !moved
      error("hyx: cannot move the help of %s beside it: %s", name, message);
    end
  end
  if isempty(plugins)
    error("hyx: no plug-ins were installed under %s", desc.archprefix);
  end
end
