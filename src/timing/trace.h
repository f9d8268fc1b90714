#pragma once
// Marks of what happens between a key press and its picture, for the benchmarks' timeline
// (bench/timeline.sh). Compiled in only with -DKESTROVA_TRACE=ON, a benchmark's build; in the game
// as shipped every mark is nothing. Each mark is a line "NAME NS DETAIL" (CLOCK_MONOTONIC) written
// at once to the file named by KESTROVA_TRACE_FILE.
#include <cstdint>

namespace kestrova::timing::trace {

enum class Mark : std::uint8_t {
    Input,         // a key or button event reached the program (detail: the event's type)
    WakeUp,        // the driver's timer fired (detail: ms past the instant it was armed for)
    Advanced,      // the ticks caught up to the present (detail: the virtual instant, ms)
    MovementTick,  // a match's movement tick runs (detail: its virtual instant, ms)
    BlueMoved,     // a picture of the match will show Blue elsewhere (detail: Blue's left, twips)
    Painting,      // the window's repaint began
    Painted,       // the window's repaint and its flush to the window system are done
};

#if defined(KESTROVA_TRACE)
void mark(Mark what, std::int64_t detail = 0);
#else
inline void mark(Mark, std::int64_t = 0) {}
#endif

}  // namespace kestrova::timing::trace
