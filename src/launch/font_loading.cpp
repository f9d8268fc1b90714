#include "font_loading.h"

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

#include "resource_limits.h"
#include "system_fonts.h"

namespace kestrova::launch {

FontsBesideTheStart::FontsBesideTheStart() {
    // Under a limit on memory the platform plugin loads first, alone: where the limit is too
    // tight for the game, that is what fails, and says so in one line. Beside it, fontconfig could
    // run out first and print a line for each configuration file it could not read.
    if (memoryLimited()) return;
    try {
        thread_.emplace([this] { load(); });
    } catch (const std::system_error&) {
        // No thread to be had: the fonts are made ready once the application is.
    }
}

FontsBesideTheStart::~FontsBesideTheStart() {
    tell(Next::Stop);
    if (thread_) thread_->join();
}

void FontsBesideTheStart::applicationMade() {
    addCarriedFonts();
    if (thread_) {
        tell(Next::ListFonts);
        return;
    }
    // Qt lists the fonts on the main thread when a text first needs them.
    readSystemFonts();
}

void FontsBesideTheStart::load() {
    readSystemFonts();
    std::unique_lock lock(mutex_);
    told_.wait(lock, [this] { return next_ != Next::Wait; });
    if (next_ == Next::ListFonts) {
        lock.unlock();
        QFontDatabase::families();  // Qt's font database is thread-safe
    }
}

void FontsBesideTheStart::tell(Next next) {
    {
        const std::lock_guard lock(mutex_);
        if (next_ != Next::Wait) return;
        next_ = next;
    }
    told_.notify_one();
}

}  // namespace kestrova::launch
