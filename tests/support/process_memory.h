#pragma once
// What the process holds: the heap in use and the resident memory, in bytes.
//
// The heap in use is glibc's count (mallinfo2): bytes of the arenas' chunks in use and of the
// chunks mapped on their own (large pictures). glibc's per-thread cache (tcache) keeps up to seven
// freed chunks of each small size, which that count takes for in use; for exact figures run with
// GLIBC_TUNABLES=glibc.malloc.tcache_count=0. Under AddressSanitizer, whose allocator replaces
// glibc's and whose mallinfo2 reads nothing, it is the sanitizer's own count of bytes allocated.
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kestrova::test {

inline long heapInUseBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
#endif
}

inline long residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace kestrova::test
