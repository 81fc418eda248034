function check_mltbx(toolbox_file, library)
%CHECK_MLTBX  Checks hyx's .mltbx as the Add-On Manager installs it, in MATLAB.
%   CHECK_MLTBX(TOOLBOX_FILE, LIBRARY) installs the toolbox file, which
%   must put hyx_selftest on the path, puts the ZORHYX6 library file
%   LIBRARY beside it, runs check_matlab on the installed folder and
%   uninstalls the toolbox again. Any failure ends in an error.
%
%   MATLAB only (R2023a or later, as packaging is). Written in the language
%   common to MATLAB and Octave all the same.

installed = matlab.addons.toolbox.installToolbox(toolbox_file);
fprintf('%s installed: %s %s\n', toolbox_file, installed.Name, installed.Version);
try
    folder = fileparts(which('hyx_selftest'));
    if isempty(folder)
        error('check_mltbx: %s puts no hyx_selftest on the path', toolbox_file);
    end
    copyfile(library, folder);
    check_matlab(folder);
catch err
    matlab.addons.toolbox.uninstallToolbox(installed);
    rethrow(err);
end
matlab.addons.toolbox.uninstallToolbox(installed);
end
