// What the static libstdc++ would otherwise take from a glibc later than
// 2.28, MATLAB's floor (Runtime.cmake). Linked into each target that carries
// libstdc++, whose version script keeps both definitions to the target.
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <sys/random.h>

extern "C" {

// glibc 2.32 keeps it true while the process has one thread; libstdc++ then
// counts references without atomic operations. Kept false, it always uses
// them, which is right for every process.
extern char __libc_single_threaded;
char __libc_single_threaded = 0;

// glibc 2.36's; libstdc++ calls it for std::random_device, which nothing of
// ours uses. The kernel's random numbers, as glibc's own gives them.
std::uint32_t arc4random() noexcept;
std::uint32_t arc4random() noexcept {
    std::uint32_t value;
    for (;;) {
        const ssize_t got = getrandom(&value, sizeof value, 0);
        if (got == static_cast<ssize_t>(sizeof value)) return value;
        if (got < 0 && errno != EINTR) std::abort();
    }
}

}  // extern "C"
#endif
