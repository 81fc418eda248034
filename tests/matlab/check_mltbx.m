function check_mltbx(toolbox_file, library)
%CHECK_MLTBX  Checks hyx's .mltbx as the Add-On Manager installs it, in MATLAB.
%   CHECK_MLTBX(TOOLBOX_FILE, LIBRARY) installs the toolbox file, which
%   must put hyx_selftest on the path with the pages for the Help browser
%   beside it (info.xml, doc/helptoc.xml), puts the ZORHYX6 library file
%   LIBRARY there, runs check_matlab on the installed folder and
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
    for file = {'info.xml', fullfile('doc', 'helptoc.xml'), fullfile('doc', 'index.html')}
        if exist(fullfile(folder, file{1}), 'file') ~= 2
            error('check_mltbx: %s installs no %s beside hyx_selftest', toolbox_file, file{1});
        end
    end
    copyfile(library, folder);
    check_matlab(folder);
catch err
    matlab.addons.toolbox.uninstallToolbox(installed);
    rethrow(err);
end
matlab.addons.toolbox.uninstallToolbox(installed);
end
