// Less than the least MEX file for hyxgGCGS: for a char matrix of M rows it
// only creates the 1-by-M double result and writes every element, with no
// text taken and no library call. What one call of it costs in memory is
// what Octave's own handling of the result costs, whatever MEX file made it.
#include <cstddef>

#include <mex.h>

extern "C" void mexFunction(int, mxArray* plhs[], int nrhs, const mxArray* prhs[]) {
    if (nrhs != 1 || !mxIsChar(prhs[0])) mexErrMsgTxt("result_only(gases): a char matrix");
    const std::size_t rows = mxGetM(prhs[0]);
    plhs[0] = mxCreateDoubleMatrix(1, rows, mxREAL);
    double* result = mxGetPr(plhs[0]);
    for (std::size_t i = 0; i < rows; ++i) result[i] = 1.0;
}
