// The least a MEX file can do for hyxTHERMCONDPTX, as the measure for the
// plug-in in GNU Octave: three double arrays of one size in, one library call
// and the library's error check per element, the result shaped as t.
#include <mex.h>

#include "zorhyx6.h"

extern "C" void mexFunction(int, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
    if (nrhs != 3) mexErrMsgTxt("bare_thermcond(p, t, x): three double arrays of one size");
    const double* p = mxGetPr(prhs[0]);
    const double* t = mxGetPr(prhs[1]);
    const double* x = mxGetPr(prhs[2]);
    const mwSize n = mxGetNumberOfElements(prhs[1]);
    plhs[0] = mxCreateDoubleMatrix(mxGetM(prhs[1]), mxGetN(prhs[1]), mxREAL);
    double* result = mxGetPr(plhs[0]);
    for (mwSize k = 0; k < n; ++k) {
        result[k] = hyxTHERMCONDPTX(p[k], t[k], x[k]);
        if (hyxGETLASTERROR() != 0) mexErrMsgTxt(hyxGETLASTERRORTEXT());
    }
}
