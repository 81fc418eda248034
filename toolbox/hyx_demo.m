function hyx_demo(folder)
%HYX_DEMO  A tour of the hyx functions, with two figures saved as PNG.
%   HYX_DEMO calls the ZORHYX6 functions on whole arrays, prints what they
%   give, and saves two figures in the current folder: hyx_demo_grid.png (a
%   property over a p-t grid) and hyx_demo_gases.png (cv of three gases
%   over t).
%   HYX_DEMO(FOLDER) saves the figures in FOLDER instead.
%
%   It runs in MATLAB and in GNU Octave, from any folder, once the toolbox
%   folder is on the path. It leaves the library as it found it: it sets the
%   tolerance back, deletes the gases it makes, and sets the last error code
%   back to what it was, also when it ends in an error. A pending error's
%   description then is the one that hyxSETLASTERROR gives its code, not the
%   library's own text, which no function can set back.
%
%   With the stand-in ZORHYX6 that comes with the sources, every number is
%   a test value, a simple formula of the inputs, not a physical property.
%
%   See also Contents, hyxTHERMCONDPTX, hyxVUSHCVWDERPTPT, hyxgCVGST.

if nargin < 1
    folder = pwd;
end
last_error = hyxGETLASTERROR();
restore = onCleanup(@() restore_last_error(last_error));

fprintf('hyx demo, with ZORHYX6 version %g.\n', hyxGETHYXVERSION());
fprintf(['Note: the numbers come from the ZORHYX6 the plug-ins were built against.\n' ...
         'The stand-in ZORHYX6 that comes with the sources gives test values, simple\n' ...
         'formulas of the inputs, not physical properties. Units are the library''s.\n\n']);

section('Any numeric class and shape in one call; a scalar pairs with every element');
p = single(1);                       % a single scalar
t = int16([300 350 400; 450 500 550]);  % a 2-by-3 int16 matrix
x = 0;                               % a double scalar
lambda = hyxTHERMCONDPTX(p, t, x);
show('lambda = hyxTHERMCONDPTX(single(1), int16 2-by-3, 0)', lambda);
area = hyxWATERSTATEAREA([0.1 1], [300 400 500]);
show('area = hyxWATERSTATEAREA(1-by-2 p, 1-by-3 t): the shorter p repeats its last element', area);

section('Fifteen outputs: the function value and fourteen properties per element');
[F, v, u, s, h, Cv, w, DVDPt, DUDPt, DSDPt, DHDPt, DVDTp, DUDTp, DSDTp, DHDTp] = ...
    hyxVUSHCVWDERPTPT([0.1; 1; 10], 400);
show('F, v, h, DHDTp of hyxVUSHCVWDERPTPT([0.1; 1; 10], 400), as columns', [F v h DHDTp]);
fprintf('All fifteen are %s arrays of size %s.\n\n', class(DHDTp), mat2str(size(DHDTp)));

section('Settings: set, read back, restore');
old = hyxGETTOLERANCE();
returned = hyxSETTOLERANCE(1e-6);
fprintf('hyxSETTOLERANCE(1e-6) returned %g; hyxGETTOLERANCE() now gives %g.\n', ...
        returned, hyxGETTOLERANCE());
hyxSETTOLERANCE(old);
fprintf('Restored: hyxGETTOLERANCE() gives %g again.\n\n', hyxGETTOLERANCE());

section('Gases by name and by identifier');
ids = hyxgNEWIDNAME({'N2'; 'O2'});
show('ids = hyxgNEWIDNAME({''N2''; ''O2''})', ids);
hyxgADDGASV(ids(1), ids(2), 0.25);
fprintf('hyxgADDGASV(ids(1), ids(2), 0.25) added 0.25 volumes of O2 to gas %d.\n', ids(1));
show('hyxgMMID(ids): molar masses by identifier', hyxgMMID(ids));
show('hyxgVFIDID(ids(1), ids): the mixture in itself, then O2 in the mixture', hyxgVFIDID(ids(1), ids));
show('hyxgGCGS([''N2 ''; ''CO2'']): a 2-row char matrix gives a 1-by-2 row', hyxgGCGS(['N2 '; 'CO2']));
show('hyxgCVIDT(ids(2), 300) and hyxgCVGST(''O2'', 300): the ID and GS forms of one gas', ...
     [hyxgCVIDT(ids(2), 300) hyxgCVGST('O2', 300)]);
hyxgDELETEGASID(ids);
fprintf('hyxgDELETEGASID(ids) deleted the two gases again.\n\n');

section('A library error is a MATLAB error: catch it with try');
try
    hyxTHERMCONDPTX(1, [300 NaN 500], 0);
    disp('No error: this library accepts NaN.');
catch err
    fprintf('Caught: %s\n', err.message);
end
fprintf('hyxGETLASTERROR() gives %d: %s\n\n', hyxGETLASTERROR(), hyxGETLASTERRORDESCRIPTIONW());
hyxSETLASTERROR(0);

section('Figures');
[P, T] = meshgrid(linspace(0.1, 10, 40), linspace(300, 600, 50));
lambda = hyxTHERMCONDPTX(P, T, 0);   % one call for the whole 50-by-40 grid
figure1 = figure('Visible', 'off');
contourf(P, T, lambda, 12);
bar = colorbar;
ylabel(bar, 'lambda (the stand-in''s are test values)');
xlabel('pressure p (library units)');
ylabel('temperature t (library units)');
title('Thermal conductivity hyxTHERMCONDPTX(p, t, 0) over a p-t grid');
save_png(figure1, fullfile(folder, 'hyx_demo_grid.png'));

t = linspace(250, 1000, 60);
gases = {'N2'; 'O2'; 'CO2'};
cv = hyxgCVGST(repmat(gases, 1, numel(t)), repmat(t, numel(gases), 1));  % 3-by-60
figure2 = figure('Visible', 'off');
plot(t, cv, 'LineWidth', 1.5);
grid on;
legend(gases, 'Location', 'northwest');
xlabel('temperature t (library units)');
ylabel('cv (the stand-in''s are test values)');
title('cv of three gases by name, hyxgCVGST: one call, one row per gas');
save_png(figure2, fullfile(folder, 'hyx_demo_gases.png'));
disp('Done.');
end

function restore_last_error(code)
% Sets the library's last error code back, unless it is still CODE.
if hyxGETLASTERROR() ~= code
    hyxSETLASTERROR(code);
end
end

function section(heading)
fprintf('--- %s\n', heading);
end

function show(what, value)
fprintf('%s: %s %s\n', what, mat2str(size(value)), class(value));
disp(value);
end

function save_png(fig, file)
print(fig, '-dpng', '-r90', file);
close(fig);
fprintf('Saved %s\n', file);
end
