#include "font_loading.h"

#include <fontconfig/fontconfig.h>
#include <QFontDatabase>
#include <QStringList>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "resource_limits.h"

namespace kestrova::launch {
namespace {

// Whether fontconfig lists a font that matches the pattern; the pattern is used up.
bool listsAny(FcPattern* pattern) {
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool found = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

bool hasFamily(const char* family) {
    return listsAny(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr));
}

bool hasAnyFont() { return listsAny(FcPatternCreate()); }

// The game's two faces as its package brings them, each with the face it stands in for.
struct GameFace {
    const char* family;
    const char* preferred;
    const char* package;
};
constexpr GameFace kFaces[] = {
    {"Comic Neue", "Comic Sans MS", "fonts-comic-neue"},
    {"DejaVu Sans", "MS Sans Serif", "fonts-dejavu-core"},
};

// Says in one line which of the game's faces are missing, and what the texts look like then.
void reportMissingFonts() {
    std::vector<const GameFace*> missing;
    for (const GameFace& face : kFaces) {
        if (!hasFamily(face.family) && !hasFamily(face.preferred)) missing.push_back(&face);
    }
    if (missing.empty()) return;
    std::string families, packages;
    for (const GameFace* face : missing) {
        if (!families.empty()) {
            families.append(" and ");
            packages.append(" ");
        }
        families.append(face->family);
        packages.append(face->package);
    }
    const bool none = !hasAnyFont();
    std::fprintf(stderr, "kestrova-soccer: %s%s %s not installed (Debian: apt install %s); %s\n",
                 missing.size() > 1 ? "the fonts " : "the font ", families.c_str(), missing.size() > 1 ? "are" : "is",
                 packages.c_str(),
                 none ? "no font is installed at all, so no text can be shown" : "its texts are drawn in another font");
    std::fflush(stderr);
}

}  // namespace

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
    if (thread_) {
        tell(Next::ListFonts);
        return;
    }
    // Qt lists the fonts on the main thread when a text first needs them.
    FcInit();
    reportMissingFonts();
}

void FontsBesideTheStart::load() {
    FcInit();
    reportMissingFonts();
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
