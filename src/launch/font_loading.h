#pragma once
// Making the fonts ready, beside the rest of the start.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace kestrova::launch {

// The first screen's texts need the fonts, and making them ready is a large part of the start:
// fontconfig reads its configuration and caches, then Qt lists the installed fonts. Both run
// beside the rest of the start (Qt connecting to the window system, the first window coming up).
// Where no thread can be started, or under an address-space limit, they are made ready on the
// main thread once the application is. Either way, one line on stderr names the game's fonts that are missing.
class FontsBesideTheStart {
public:
    FontsBesideTheStart();
    // Waits for the fonts; where the application was never made, Qt's font list is not asked for.
    ~FontsBesideTheStart();
    FontsBesideTheStart(const FontsBesideTheStart&) = delete;
    FontsBesideTheStart& operator=(const FontsBesideTheStart&) = delete;

    // Qt's font database exists once the application does, until the application ends.
    void applicationMade();

private:
    enum class Next { Wait, ListFonts, Stop };
    void tell(Next next);
    void load();

    std::mutex mutex_;
    std::condition_variable told_;
    Next next_ = Next::Wait;
    std::optional<std::thread> thread_;
};

}  // namespace kestrova::launch
