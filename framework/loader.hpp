// The platform's loader, as the framework asks it which ZORHYX6 file the
// process holds (entry.cpp pins it, library.cpp names it).
#pragma once

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <dlfcn.h>
// glibc 2.34 moved these into libc.so.6 under GLIBC_2.34; bound at their
// first version, they load on glibc 2.28, MATLAB's floor
// (cmake/Runtime.cmake, hyx_bind_dl_first_versions).
#if defined(HYX_DL_GLIBC_2_2_5)
__asm__(".symver dlopen,dlopen@GLIBC_2.2.5");
__asm__(".symver dladdr,dladdr@GLIBC_2.2.5");
__asm__(".symver dlclose,dlclose@GLIBC_2.2.5");
#endif
#endif
