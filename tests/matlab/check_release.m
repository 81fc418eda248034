function check_release(archive, library, root)
%CHECK_RELEASE  Checks a release archive as a user installs it.
%   CHECK_RELEASE(ARCHIVE, LIBRARY, ROOT) unpacks the release archive
%   ARCHIVE (hyx-<version>-win64.zip, hyx-<version>-glnxa64.zip) into the
%   folder ROOT, which it makes and which must not exist yet, puts the ZORHYX6 library file LIBRARY into the toolbox folder
%   hyx/ that it makes, as the archive's INSTALL.txt tells the user to, and
%   runs check_matlab on that folder. Any failure ends in an error.
%
%   The archives hold no ZORHYX6: the workflow gives it the stand-in built
%   beside them.

if exist(root, 'file')
    error('check_release: %s exists already: name a new folder', root);
end
mkdir(root);
unzip(archive, root);
folder = fullfile(root, 'hyx');
if exist(fullfile(folder, 'hyx_selftest.m'), 'file') ~= 2
    error('check_release: %s makes no toolbox folder hyx with hyx_selftest.m', archive);
end
copyfile(library, folder);
fprintf('%s unpacked into %s, with %s beside the plug-ins\n', archive, folder, library);
check_matlab(folder);
end
