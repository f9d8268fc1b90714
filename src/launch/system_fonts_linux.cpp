#include "system_fonts.h"

#include <fontconfig/fontconfig.h>
#include <cstdio>
#include <string>
#include <vector>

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

void readSystemFonts() {
    FcInit();
    reportMissingFonts();
}

// The package depends on the packages of the game's faces: it carries none of its own.
void addCarriedFonts() {}

}  // namespace kestrova::launch
