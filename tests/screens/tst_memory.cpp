// An evening of matches leaves the heap as it found it: after a few matches to warm up (fonts,
// glyphs, the pictures every screen draws once), the whole program plays match after match on
// the virtual clock, with the real result box, and the heap in use at the end of each match may
// not climb.
//
// Qt's raster engine paints large pictures on its global pool of threads, which starts another
// thread (some 10 KB with its event loop) whenever it finds its threads busy: how many there are
// depends on the machine's load, not on the matches. The whole pool is started before the count.
//
// Heap figures are glibc's (tests/support/process_memory.h), made exact by turning glibc's
// per-thread cache of freed chunks off: main() starts the test again so if it was not. Under
// AddressSanitizer they are the sanitizer's own count of bytes allocated.
#include <unistd.h>

#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/message_box.h"
#include "support/app_fixture.h"
#include "support/match_player.h"
#include "support/process_memory.h"

using namespace kestrova;
using kestrova::test::App;

namespace {

constexpr int kWarmUpMatches = 10;
constexpr int kMeasuredMatches = 30;
// Heap a match may leave behind: the least-squares slope of the heap in use at the ends of the
// measured matches. From one match's end to the next the heap moves by up to 8 KB either way (what
// Qt holds at that instant), and Qt's glyph caches still fill a little after the warm-up: over
// eight seeds of keys the slope read -30 to 270 bytes a match. A leak of 1 KB a match would be
// 38 KB an hour of play; the faces of the buttons of every screen made anew, which Qt's style
// kept, were 40 to 70 KB a match.
constexpr double kToleranceBytesPerMatch = 1024;

// Starts every thread of Qt's global pool and keeps them all: each task waits until all have begun.
void startWholeThreadPool() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int threads = pool->maxThreadCount();
    // Shared with the tasks, which may still be leaving acquire() when this returns.
    auto begun = std::make_shared<QSemaphore>();
    auto allBegun = std::make_shared<QSemaphore>();
    for (int i = 0; i < threads; ++i) {
        pool->start([begun, allBegun] {
            begun->release();
            allBegun->acquire();
        });
    }
    begun->acquire(threads);
    allBegun->release(threads);
}

// The least-squares slope of the figures against their index.
double slope(const std::vector<long>& y) {
    const double n = static_cast<double>(y.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double x = static_cast<double>(i);
        sx += x;
        sy += static_cast<double>(y[i]);
        sxx += x * x;
        sxy += x * static_cast<double>(y[i]);
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

}  // namespace

class TestMemory : public QObject {
    Q_OBJECT

private slots:
    void matchesLeaveNoHeapBehind_data();
    void matchesLeaveNoHeapBehind();
};

void TestMemory::matchesLeaveNoHeapBehind_data() {
    QTest::addColumn<bool>("onePlayer");
    QTest::newRow("two-player matches") << false;
    // Through the opponent selection and the one-player controls, against each opponent in turn.
    QTest::newRow("one-player matches") << true;
}

void TestMemory::matchesLeaveNoHeapBehind() {
    QFETCH(bool, onePlayer);
    startWholeThreadPool();
    platform::QtMessageBox box;
    App app(&box);
    test::MatchPlayer player(app, 1);
    int played = 0;
    auto playOne = [&] {
        const int opponent = onePlayer ? 1 + played % 5 : 0;
        ++played;
        return player.play(opponent);
    };
    for (int i = 0; i < kWarmUpMatches; ++i) QVERIFY(playOne());
    std::vector<long> heap;
    for (int i = 0; i < kMeasuredMatches; ++i) {
        QVERIFY(playOne());
        heap.push_back(test::heapInUseBytes());
    }
    const double perMatch = slope(heap);
    QVERIFY2(perMatch <= kToleranceBytesPerMatch,
             qPrintable(QString("each match left %1 bytes more heap in use than it found (%2 KB after the first "
                                "measured match, %3 KB after the last)")
                            .arg(perMatch, 0, 'f', 0)
                            .arg(heap.front() / 1024)
                            .arg(heap.back() / 1024)));
    qInfo("%d matches: %.0f bytes a match, heap in use %ld to %ld KB", kMeasuredMatches, perMatch, heap.front() / 1024,
          heap.back() / 1024);
}

int main(int argc, char* argv[]) {
#if !defined(__SANITIZE_ADDRESS__)
    // glibc reads its tunables as the process starts.
    constexpr const char* kNoThreadCache = "glibc.malloc.tcache_count=0";
    if (!qEnvironmentVariable("GLIBC_TUNABLES").contains(QLatin1String(kNoThreadCache))) {
        QByteArray tunables = qgetenv("GLIBC_TUNABLES");
        if (!tunables.isEmpty()) tunables += ':';
        tunables += kNoThreadCache;
        qputenv("GLIBC_TUNABLES", tunables);
        execv("/proc/self/exe", argv);
        std::perror("tst_memory: cannot start again without glibc's thread cache");
        return EXIT_FAILURE;
    }
#endif
    QApplication app(argc, argv);
    TestMemory test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_memory.moc"
