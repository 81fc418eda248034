function post_install(desc)
  % pkg puts the .m files and the plug-ins in different folders, and Octave
  % shows a plug-in's help only from the .m file beside it: move each help
  % file to its plug-in.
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
