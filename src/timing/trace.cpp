/*
 * Appends one timestamped line per mark to a file opened at the first mark; without a usable file,
 * marks do nothing.
 */
#include "trace.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kestrova::timing::trace {
namespace {

int file() {
    // Runs once, so a failed open (-1) is not retried.
    static const int fd = [] {
        const char* name = std::getenv("KESTROVA_TRACE_FILE");
        return name ? open(name, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return fd;
}

}  // namespace

void mark(Mark what, std::int64_t detail) {
    // Indexed by Mark's value: keep the enum's order.
    static const char* const names[] = {"input",      "wake-up",  "advanced", "movement-tick",
                                        "blue-moved", "painting", "painted"};
    if (file() < 0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The longest line, a 13-character name and two numbers of up to 20, takes 56 characters, so
    // it is never cut.
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%s %lld %lld\n", names[static_cast<int>(what)],
                                     static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec,
                                     static_cast<long long>(detail));
    if (length > 0) (void)!write(file(), line, static_cast<std::size_t>(length));
}

}  // namespace kestrova::timing::trace
