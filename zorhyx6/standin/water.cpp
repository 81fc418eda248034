// Water and steam exports of the stand-in. Each computes
//     value = E + 1*a1 + 2*a2 + ... + n*an
// from its export number E and its numeric arguments, left to right in
// double, so that a swapped, dropped or misconverted argument changes the
// result. The build turns off floating-point contraction so the value is the
// same on every platform.
#include <cmath>
#include <limits>

#include "standin.hpp"

namespace zorhyx6 {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The pressures, as the catalogue marks them.
static_assert(pressure_mask(catalogue::hyxCVEXPANSIONPTXPEFF) == 0b01001u);
static_assert(pressure_mask(catalogue::hyxRIRTL) == 0u);
static_assert(pressure_mask(catalogue::hyxVUSHCVWDERPTPT) == 0b01u);

// Checks the arguments in order (finite; a pressure also > 0), then computes
// the value of export E. False, with the last error set, on refusal. E is a
// template argument so that its pressures are found when it is compiled, not
// at every call.
template <const Export& E, int n>
bool water_value(const double (&a)[n], double& value) {
    constexpr unsigned kPressures = pressure_mask(E);
    for (int k = 0; k < n; ++k) {
        if (!std::isfinite(a[k])) {
            refuse_argument(E, k, kNotFinite, "is not a finite number");
            return false;
        }
        if (((kPressures >> k) & 1u) && !(a[k] > 0)) {
            refuse_argument(E, k, kNotPositivePressure, "is not a positive pressure");
            return false;
        }
    }
    double v = E.number;
    for (int k = 0; k < n; ++k) {
        const double term = (k + 1) * a[k];
        v += term;
    }
    if (!std::isfinite(v)) {
        refuse(E, kOutOfRange, "the result is not a finite number");
        return false;
    }
    value = v;
    return true;
}

template <const Export& E, class... A>
double water_double(A... args) {
    const Entered entered = enter(E, args...);
    const double a[] = {args...};
    double v;
    if (!water_value<E>(a, v)) return kNaN;
    succeed();
    return v;
}

// The value truncated toward zero; refused unless it fits 32 bits.
template <const Export& E, class... A>
ZORLONG water_long(A... args) {
    const Entered entered = enter(E, args...);
    const double a[] = {args...};
    double v;
    if (!water_value<E>(a, v)) return 0;
    const double t = std::trunc(v);
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) {
        refuse(E, kOutOfRange, "result " + number_text(v) + " does not fit a 32-bit integer");
        return 0;
    }
    succeed();
    return static_cast<ZORLONG>(t);
}

constexpr int kPropertyCount = ZORHYX6_PROPERTY_COUNT;
static_assert(kPropertyCount == catalogue::kPropertyCount);

// Out-parameter j (1..14) receives value + 1000*j. On refusal every non-null
// out-parameter receives NaN.
template <const Export& E, class... A>
double property_set(double* const (&out)[kPropertyCount], A... args) {
    const Entered entered = enter(E, args...);
    const double a[] = {args...};
    double v;
    bool ok = water_value<E>(a, v);
    for (int j = 0; ok && j < kPropertyCount; ++j) {
        if (out[j] == nullptr) {
            refuse(E, kNullPointer,
                   "out-parameter #" + std::to_string(j + 1) + " (" + catalogue::kProperties[j] + ") is a null pointer");
            ok = false;
        }
    }
    for (int j = 0; j < kPropertyCount; ++j)
        if (out[j]) *out[j] = ok ? v + 1000.0 * (j + 1) : kNaN;
    if (!ok) return kNaN;
    succeed();
    return v;
}

}  // namespace
}  // namespace zorhyx6

using namespace zorhyx6;

// The exports, with the C linkage that zorhyx6.h declares: a definition whose
// parameters or result differ from its declaration does not compile.
extern "C" {

// Each export takes its arguments a1..an in the catalogue's order.

double hyxCVEXPANSIONPTXPEFF(double a1, double a2, double a3, double a4, double a5) {
    return water_double<catalogue::hyxCVEXPANSIONPTXPEFF>(a1, a2, a3, a4, a5);
}

double hyxTHERMCONDEXPANSIONPTXPEFF(double a1, double a2, double a3, double a4, double a5) {
    return water_double<catalogue::hyxTHERMCONDEXPANSIONPTXPEFF>(a1, a2, a3, a4, a5);
}

double hyxDYNVISEXPANSIONPTXPEFF(double a1, double a2, double a3, double a4, double a5) {
    return water_double<catalogue::hyxDYNVISEXPANSIONPTXPEFF>(a1, a2, a3, a4, a5);
}

double hyxPRANDTLEEXPANSIONPTXPEFF(double a1, double a2, double a3, double a4, double a5) {
    return water_double<catalogue::hyxPRANDTLEEXPANSIONPTXPEFF>(a1, a2, a3, a4, a5);
}

double hyxJOULETHOMPSONEXPANSIONPTXPEFF(double a1, double a2, double a3, double a4, double a5) {
    return water_double<catalogue::hyxJOULETHOMPSONEXPANSIONPTXPEFF>(a1, a2, a3, a4, a5);
}

double hyxCVEXPANSIONPTPEFF(double a1, double a2, double a3, double a4) {
    return water_double<catalogue::hyxCVEXPANSIONPTPEFF>(a1, a2, a3, a4);
}

double hyxTHERMCONDEXPANSIONPTPEFF(double a1, double a2, double a3, double a4) {
    return water_double<catalogue::hyxTHERMCONDEXPANSIONPTPEFF>(a1, a2, a3, a4);
}

double hyxDYNVISEXPANSIONPTPEFF(double a1, double a2, double a3, double a4) {
    return water_double<catalogue::hyxDYNVISEXPANSIONPTPEFF>(a1, a2, a3, a4);
}

double hyxPRANDTLEEXPANSIONPTPEFF(double a1, double a2, double a3, double a4) {
    return water_double<catalogue::hyxPRANDTLEEXPANSIONPTPEFF>(a1, a2, a3, a4);
}

double hyxJOULETHOMPSONEXPANSIONPTPEFF(double a1, double a2, double a3, double a4) {
    return water_double<catalogue::hyxJOULETHOMPSONEXPANSIONPTPEFF>(a1, a2, a3, a4);
}

double hyxJOULETHOMPSONPTX(double a1, double a2, double a3) {
    return water_double<catalogue::hyxJOULETHOMPSONPTX>(a1, a2, a3);
}

double hyxTHERMCONDPTX(double a1, double a2, double a3) {
    return water_double<catalogue::hyxTHERMCONDPTX>(a1, a2, a3);
}

double hyxPRANDTLEPTX(double a1, double a2, double a3) {
    return water_double<catalogue::hyxPRANDTLEPTX>(a1, a2, a3);
}

double hyxRIRTL(double a1, double a2, double a3) {
    return water_double<catalogue::hyxRIRTL>(a1, a2, a3);
}

double hyxR3PTR0(double a1, double a2, double a3) {
    return water_double<catalogue::hyxR3PTR0>(a1, a2, a3);
}

ZORLONG hyxWATERSTATEAREAPH(double a1, double a2) {
    return water_long<catalogue::hyxWATERSTATEAREAPH>(a1, a2);
}

ZORLONG hyxWATERSTATEAREA2(double a1, double a2) {
    return water_long<catalogue::hyxWATERSTATEAREA2>(a1, a2);
}

ZORLONG hyxWATERSTATEAREA(double a1, double a2) {
    return water_long<catalogue::hyxWATERSTATEAREA>(a1, a2);
}

ZORLONG hyxPHASESTATEPT(double a1, double a2) {
    return water_long<catalogue::hyxPHASESTATEPT>(a1, a2);
}

double hyxDPDTST(double a1) {
    return water_double<catalogue::hyxDPDTST>(a1);
}

double hyxJOULETHOMPSONSST(double a1) {
    return water_double<catalogue::hyxJOULETHOMPSONSST>(a1);
}

// The fourteen out-pointers, in parameter order.
#define ZORHYX6_STANDIN_OUT                                                                                   \
    double *o1, double *o2, double *o3, double *o4, double *o5, double *o6, double *o7, double *o8, double *o9, \
        double *o10, double *o11, double *o12, double *o13, double *o14
#define ZORHYX6_STANDIN_OUTS {o1, o2, o3, o4, o5, o6, o7, o8, o9, o10, o11, o12, o13, o14}

double hyxVUSHCVWDERPTMSPT(double a1, double a2, ZORHYX6_STANDIN_OUT) {
    return property_set<catalogue::hyxVUSHCVWDERPTMSPT>(ZORHYX6_STANDIN_OUTS, a1, a2);
}

double hyxVUSHCVWDERPTPT(double a1, double a2, ZORHYX6_STANDIN_OUT) {
    return property_set<catalogue::hyxVUSHCVWDERPTPT>(ZORHYX6_STANDIN_OUTS, a1, a2);
}

double hyxVUSHCVWDERPTSST(double a1, ZORHYX6_STANDIN_OUT) {
    return property_set<catalogue::hyxVUSHCVWDERPTSST>(ZORHYX6_STANDIN_OUTS, a1);
}

#undef ZORHYX6_STANDIN_OUT
#undef ZORHYX6_STANDIN_OUTS

}  // extern "C"
