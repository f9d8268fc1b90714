#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QLocale>
#include <QRawFont>
#include <QStringList>

namespace kestrova::widgets {
namespace {

QFont makeFont(const QStringList& families, double pointSize, bool bold) {
    QFont f;
    f.setFamilies(families);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

enum class Writing { Alphabetic, Japanese, Chinese };  // alphabetic: Latin, Greek, Cyrillic

// Kana make a text Japanese; Han characters alone are read in the language the program speaks.
Writing writingOf(const QString& text) {
    bool han = false;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Script script = QChar::script(c);
        if (script == QChar::Script_Hiragana || script == QChar::Script_Katakana) return Writing::Japanese;
        han = han || script == QChar::Script_Han;
    }
    if (!han) return Writing::Alphabetic;
    return QLocale().language() == QLocale::Japanese ? Writing::Japanese : Writing::Chinese;
}

// The faces that stand in, for a writing system, for a named face that lacks its characters, the
// first installed one that has a text's every character. On Linux first a friendly face with a
// real bold (Andika's simple letters are akin to Comic Neue's), then plainer ones that are often
// installed. On Windows its own interface faces, which every edition has for its languages, then
// those of Linux (Wine shows the faces of the system it runs on) and the DejaVu Sans it carries.
QStringList standIns(Writing writing) {
#if defined(Q_OS_WIN)
    constexpr bool windows = true;
#else
    constexpr bool windows = false;
#endif
    const auto onWindows = [](QStringList faces) { return windows ? faces : QStringList(); };
    switch (writing) {
        case Writing::Alphabetic: return onWindows({"Segoe UI"}) + QStringList{"Andika", "DejaVu Sans"};
        case Writing::Japanese:
            return onWindows({"Yu Gothic UI", "Meiryo UI", "MS UI Gothic"}) +
                   QStringList{"M PLUS 1", "Noto Sans CJK JP", "WenQuanYi Micro Hei"};
        case Writing::Chinese:
            return onWindows({"Microsoft YaHei UI", "SimHei"}) + QStringList{"Noto Sans CJK SC", "WenQuanYi Micro Hei"};
    }
    return {};
}

// The face a font resolves to, looked up once per font: labels whose texts change at nearly every
// step (the bearing, the clock) ask again and again. A handful of fonts, kept for the run.
const QRawFont& faceOf(const QFont& font) {
    static QHash<QString, QRawFont> faces;
    const QString key = font.key();
    auto it = faces.constFind(key);
    if (it == faces.constEnd()) it = faces.insert(key, QRawFont::fromFont(font));
    return *it;
}

bool hasEvery(const QRawFont& face, const QString& text) {
    if (!face.isValid()) return false;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isPrint(c) && !face.supportsCharacter(c)) return false;
    }
    return true;
}

}  // namespace

QFont comicFont(double pointSize, bool bold) {
    return makeFont({"Comic Sans MS", "Comic Neue", "Sans Serif"}, pointSize, bold);
}

QFont sansFont(double pointSize, bool bold) {
#if defined(Q_OS_WIN)
    // Windows keeps MS Sans Serif as a bitmap face at a few sizes, which Qt does not draw, and
    // draws it at other sizes in Microsoft Sans Serif, its outline form, since Windows 2000.
    return makeFont({"Microsoft Sans Serif", "DejaVu Sans", "Sans Serif"}, pointSize, bold);
#else
    return makeFont({"MS Sans Serif", "DejaVu Sans", "Sans Serif"}, pointSize, bold);
#endif
}

QFont inOneFace(const QFont& font, const QString& text) {
    // The face the font resolves to, without the faces Qt falls back on for what it lacks.
    if (hasEvery(faceOf(font), text)) return font;
    for (const QString& family : standIns(writingOf(text))) {
        if (!QFontDatabase::hasFamily(family)) continue;
        QFont standIn = font;
        standIn.setFamilies({family});
        if (hasEvery(faceOf(standIn), text)) return standIn;
    }
    return font;
}

}  // namespace kestrova::widgets
