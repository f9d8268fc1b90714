// Memory over an evening of play: the whole program on the virtual clock plays whole matches one
// after another (tests/support/match_player.h: random keys held and let go, the real result box
// closed with its OK button), and prints at intervals of play the resident memory, the heap in
// use and the fill of Qt's pixmap cache.
//
//   bench_memory [--minutes 60] [--every 5] [--matches two|one|both] [--seed 1] [--trim]
//
// --minutes and --every count minutes of play, on the virtual clock: an hour of matches takes a
// few seconds. "both" alternates two-player matches with one-player ones against each opponent in
// turn. --trim gives freed memory back to the system before each line, as the game does a second
// after each change of screen. Heap figures are exact with GLIBC_TUNABLES=glibc.malloc.tcache_count=0
// (tests/support/process_memory.h says why). Runs on any Qt platform: QT_QPA_PLATFORM=offscreen,
// or under an X server (xvfb-run) to count the X connection's share too, where Qt's accessibility
// bridge can be had on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 with a session and accessibility bus).
#include <malloc.h>

#include <QAccessible>
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
// Qt 6.4 exports the pixmap cache's fill (in MB, rounded up) for its own tests, and the header
// declares it only for them; Qt 6.8 keeps it to itself, and the column shows "-" there.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include "support/app_fixture.h"
#include "support/match_player.h"
#include "support/process_memory.h"

template <typename Cache = QPixmapCache>
QByteArray pixmapCacheFill() {
    if constexpr (requires { Cache::totalUsed(); }) return QByteArray::number(Cache::totalUsed());
    else return "-";
}

int main(int argc, char* argv[]) {
    // As the game runs: one heap, Qt's own event loop.
    mallopt(M_ARENA_MAX, 1);
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    const QCommandLineOption minutes("minutes", "Minutes of play.", "n", "60");
    const QCommandLineOption every("every", "Minutes of play between lines.", "n", "5");
    const QCommandLineOption matches("matches", "two, one or both.", "kind", "two");
    const QCommandLineOption seed("seed", "Seed of the keys.", "n", "1");
    const QCommandLineOption trim("trim", "Give freed memory back to the system before each line.");
    parser.addOptions({minutes, every, matches, seed, trim});
    parser.addHelpOption();
    parser.process(application);
    const QString kind = parser.value(matches);
    if (kind != "two" && kind != "one" && kind != "both") parser.showHelp(2);

    kestrova::platform::QtMessageBox box;
    kestrova::test::App app(&box);
    kestrova::test::MatchPlayer player(app, parser.value(seed).toULongLong());
    const double everyMs = parser.value(every).toDouble() * 60'000;
    const double endMs = parser.value(minutes).toDouble() * 60'000;

    std::printf("%s matches, %s platform%s\n", qPrintable(kind), qPrintable(QGuiApplication::platformName()),
                QAccessible::isActive() ? ", accessibility on" : "");
    std::printf("%8s %8s %10s %10s %16s\n", "minutes", "matches", "RSS KB", "heap KB", "pixmap cache MB");
    auto line = [&](int played) {
        if (parser.isSet(trim)) malloc_trim(0);
        std::printf("%8.1f %8d %10ld %10ld %16s\n", static_cast<double>(app.clock.nowMs()) / 60'000, played,
                    kestrova::test::residentBytes() / 1024, kestrova::test::heapInUseBytes() / 1024,
                    pixmapCacheFill().constData());
        std::fflush(stdout);
    };
    line(0);
    double nextLine = everyMs;
    for (int played = 0; app.clock.nowMs() < endMs;) {
        const int opponent = kind == "one" ? 1 + played % 5 : kind == "both" && played % 2 ? 1 + played / 2 % 5 : 0;
        if (!player.play(opponent)) {
            std::fprintf(stderr, "match %d did not end at the start-up screen\n", played + 1);
            return 1;
        }
        ++played;
        if (app.clock.nowMs() >= nextLine) {
            line(played);
            while (nextLine <= app.clock.nowMs()) nextLine += everyMs;
        }
    }
    return 0;
}
