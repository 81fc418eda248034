function package_toolbox(output, version, archives)
%PACKAGE_TOOLBOX  Makes hyx's .mltbx, for MATLAB's Add-On Manager, from the release archives.
%   PACKAGE_TOOLBOX(OUTPUT, VERSION, ARCHIVES) unpacks the release archives
%   named in the cell array ARCHIVES (hyx-<version>-win64.zip,
%   hyx-<version>-glnxa64.zip) into one toolbox folder hyx/ beside OUTPUT,
%   which must not exist yet, and packages that folder into the toolbox
%   file OUTPUT (hyx-<version>.mltbx). VERSION is the project's version,
%   project(hyx VERSION ...) of CMakeLists.txt, and each archive's name
%   must carry it. The archives share every file but their plug-ins; the
%   platforms of the toolbox are those of the archives given. Like the
%   archives, the toolbox holds no ZORHYX6: the user puts it beside the
%   plug-ins, or on the system's library path.
%
%   The toolbox goes on MATLAB's path as one folder, with its help texts,
%   Contents.m (which ver reads), hyx_rules.m, functionSignatures.json, the
%   pages for the Help browser (info.xml, and doc/ with helptoc.xml) and, in
%   private/, what hyx_selftest reads. It asks for MATLAB R2017b or later,
%   as the plug-ins are built for R2017b's API.
%
%   MATLAB R2023a or later: matlab.addons.toolbox.ToolboxOptions and
%   packageToolbox. Written in the language common to MATLAB and Octave.

% The toolbox's identity for the Add-On Manager, the same in every release,
% so that a new version replaces the one installed.
identifier = 'f9dc91bb-8fb8-48d8-a15a-f585c0f1df8a';
% Each archive's platform, by the end of its name: the field of
% SupportedPlatforms and MATLAB's name for it.
platforms = {'-win64.zip', 'Win64'; '-glnxa64.zip', 'Glnxa64'; '-maci64.zip', 'Maci64'; '-maca64.zip', 'Maca64'};

root = fullfile(fileparts(output), 'hyx-toolbox');
if exist(root, 'file')
    error('package_toolbox: %s exists already', root);
end
if exist(fileparts(output), 'dir') ~= 7
    mkdir(fileparts(output));
end
built = {};
for i = 1:numel(archives)
    [~, name, extension] = fileparts(archives{i});
    row = find(strcmp([name extension], strcat(['hyx-' version], platforms(:, 1))));
    if isempty(row)
        error('package_toolbox: %s is no release archive of hyx %s', archives{i}, version);
    end
    unzip(archives{i}, root);
    built{end + 1} = platforms{row, 2};
end
folder = fullfile(root, 'hyx');
for file = {'Contents.m', 'hyx_selftest.m', 'hyx_rules.m', 'functionSignatures.json', ...
            fullfile('resources', 'functionSignatures.json'), 'info.xml', fullfile('doc', 'helptoc.xml')}
    if exist(fullfile(folder, file{1}), 'file') ~= 2
        error('package_toolbox: the archives make no %s', fullfile(folder, file{1}));
    end
end

opts = matlab.addons.toolbox.ToolboxOptions(folder, identifier);
opts.ToolboxName = 'hyx';
opts.ToolboxVersion = version;
opts.Summary = 'ZORHYX6 for MATLAB, on whole arrays: water and steam properties, gases, settings.';
opts.Description = ['The 54 functions of the thermophysical property library ZORHYX6, callable ' ...
                    'on whole arrays. ZORHYX6 itself is not included: put your licensed ZORHYX6 ' ...
                    'library beside the functions (in the folder of hyx_selftest, which then ' ...
                    'checks it) or on the system''s library path.'];
opts.MinimumMatlabRelease = 'R2017b';
% MATLAB finds a toolbox's pages by its info.xml on the path, which names
% their folder (doc/, beside it, with helptoc.xml): the toolbox's files are
% every file of the folder, info.xml and doc/ among them, and the folder is
% its path. No search database goes along: builddocsearchdb's is for the
% release that builds it, and the toolbox is for R2017b and later.
opts.ToolboxMatlabPath = folder;
opts.OutputFile = output;
names = fieldnames(opts.SupportedPlatforms);
for i = 1:numel(names)
    opts.SupportedPlatforms.(names{i}) = any(strcmp(names{i}, built));
end
missing = setdiff(built, names);
if ~isempty(missing)
    error('package_toolbox: this MATLAB packages no toolbox for %s', strjoin(missing, ', '));
end
matlab.addons.toolbox.packageToolbox(opts);
fprintf('%s: hyx %s for %s, from %s\n', output, version, strjoin(built, ', '), strjoin(archives, ', '));
end
