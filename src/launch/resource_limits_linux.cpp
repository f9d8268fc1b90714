#include "resource_limits.h"

#include <sys/mman.h>
#include <sys/resource.h>
#if defined(__GLIBC__)
#include <pthread.h>
#endif

#include <cstddef>

namespace kestrova::launch {
namespace {

// What the start takes beyond what is mapped when main() begins (the program and its libraries),
// measured on the start-up screen under Xvfb with the game's fonts and a margin for what a desktop
// adds (more fonts, a larger screen, the accessibility bridge): address space in all, and the part
// of it that is private and writable (ulimit -d).
constexpr std::size_t kStartAddressSpace = 32u << 20;
constexpr std::size_t kStartData = 24u << 20;
// The main thread's deepest stack at the start, with a margin; and the files open at once: the
// standard three, the X or Wayland connection, a wake-up pipe for each thread with an event loop,
// the session bus, the input devices' watch, fontconfig's files and the plugins being loaded.
constexpr rlim_t kMainStack = 256u << 10;
constexpr rlim_t kOpenFiles = 24;

std::optional<rlim_t> softLimit(int resource) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return limit.rlim_cur;
}

// Raises the soft limit to `wanted` where the hard limit allows; whether the limit is then that high.
bool atLeast(int resource, rlim_t wanted) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted) return true;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted) return false;
    limit.rlim_cur = wanted;
    return setrlimit(resource, &limit) == 0;
}

// Whether the address space (and, for a writable mapping, the data limit) leaves room for `bytes`
// more: mapped without a page of memory being taken, and given back at once.
bool roomFor(std::size_t bytes, int protection) {
    void* room = mmap(nullptr, bytes, protection, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) return false;
    munmap(room, bytes);
    return true;
}

std::string kib(rlim_t bytes) { return std::to_string(bytes / 1024) + " KiB"; }

}  // namespace

void sizeThreadStacks() {
    // AddressSanitizer's frames, with their guard zones, are several times as large: there the
    // threads keep the size the C library gives them.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) != 0) return;
    if (pthread_attr_setstacksize(&attributes, kThreadStackBytes) == 0) pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
#endif
}

std::optional<std::string> tooSmallStack() {
    if (atLeast(RLIMIT_STACK, kMainStack)) return std::nullopt;
    return "the stack limit of " + kib(*softLimit(RLIMIT_STACK)) + " (ulimit -s) is too small: the game needs " +
           kib(kMainStack);
}

std::optional<std::string> tooTightLimit() {
    if (!atLeast(RLIMIT_NOFILE, kOpenFiles)) {
        return "too few open files allowed (ulimit -n " + std::to_string(*softLimit(RLIMIT_NOFILE)) +
               "): the game needs " + std::to_string(kOpenFiles);
    }
    if ((softLimit(RLIMIT_AS) && !roomFor(kStartAddressSpace, PROT_NONE)) ||
        (softLimit(RLIMIT_DATA) && !roomFor(kStartData, PROT_READ | PROT_WRITE))) {
        return notEnoughMemory() + " to start";
    }
    return std::nullopt;
}

std::string notEnoughMemory() {
    std::string within;
    if (const auto limit = softLimit(RLIMIT_AS)) {
        within = "the address-space limit of " + kib(*limit) + " (ulimit -v)";
    }
    if (const auto limit = softLimit(RLIMIT_DATA)) {
        within += (within.empty() ? "the data limit of " : " and the data limit of ") + kib(*limit) + " (ulimit -d)";
    }
    return within.empty() ? "not enough memory" : "not enough memory within " + within;
}

bool memoryLimited() { return softLimit(RLIMIT_AS) || softLimit(RLIMIT_DATA); }

}  // namespace kestrova::launch
