// Measures what a person sees of a program under X11, with CLOCK_MONOTONIC timestamps:
//
//   window_probe latency --window ID [--presses 50] [--seed 1] [--timeout-ms 500]
//     Presses Left or Right with XTest in a window that shows a filled blue (0,0,255) disc or
//     square, and times each press to the first Damage event on the window whose read-back shows
//     the blue piece moved. Prints one line per press (tab-separated):
//       press  KEY  MS  PX  STEPS  AT  SEEN
//                                      the first moved picture, MS after the press, the piece PX
//                                      pixels (STEPS lattice steps) on; AT and SEEN the press and
//                                      the picture on CLOCK_MONOTONIC, in ms
//       miss   KEY                     no moved picture within the timeout
//     Each key is released once its moved picture is seen (or the timeout has passed), then the
//     probe waits 30-120 ms at random, so that presses land at every phase of the program's ticks
//     and pictures. The piece is kept five steps or so left of where it stood at the start,
//     pressing Left while it stands right of that place and Right otherwise, so a press always
//     has room for several steps.
//
//   window_probe pictures --window ID [--seconds 8]
//     Counts the pictures that reach the window in that time, as Damage reports: those within
//     1 ms of the one before are one picture. Prints one line (tab-separated):
//       pictures  COUNT  AREA                  AREA the pixels the reports covered, all told
//
//   window_probe startup [--timeout-ms 30000] -- PROGRAM [ARGS...]
//     Starts PROGRAM and times it to the first top-level window mapped after the start (the
//     frame, under a window manager). Prints one line (tab-separated):
//       map  MS  CPU_STAT_MS  CPU_SCHED_MS
//     CPU_STAT_MS is utime + stime of the process from /proc/PID/stat when the map is seen (the
//     kernel's clock ticks, usually 10 ms); CPU_SCHED_MS the run time of its live threads from
//     /proc/PID/task/*/schedstat, in ns resolution. The program is then ended (SIGTERM to its
//     process group, which it leads).
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "window_probe: %s\n", message.c_str());
    std::exit(1);
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> owned(T* reply) {
    return Reply<T>(reply, &std::free);
}

// Waits for X events until `deadline` (ms on the monotonic clock) or until `handle` returns
// true; each event is handed over with the time it was taken from the connection.
bool pump(xcb_connection_t* c, double deadline, const std::function<bool(xcb_generic_event_t*, double)>& handle) {
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const double at = nowMs();
            const bool done = handle(event, at);
            std::free(event);
            if (done) return true;
        }
        if (xcb_connection_has_error(c)) fail("the X connection broke");
        const double left = deadline - nowMs();
        if (left <= 0) return false;
        poll(&fd, 1, static_cast<int>(std::ceil(left)));
    }
}

// ---- Pixels ---------------------------------------------------------------------------------

// Reads pure blue out of a window's pixels, whatever the visual's masks and the byte order.
class BlueReader {
public:
    BlueReader(xcb_connection_t* c, xcb_window_t window) : c_(c), window_(window) {
        const xcb_setup_t* setup = xcb_get_setup(c);
        auto attributes = owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
        if (!attributes) fail("no such window");
        auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
        width_ = geometry->width;
        height_ = geometry->height;
        const xcb_visualtype_t* visual = nullptr;
        for (auto s = xcb_setup_roots_iterator(setup); s.rem && !visual; xcb_screen_next(&s)) {
            for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem && !visual; xcb_depth_next(&d)) {
                for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                    if (v.data->visual_id == attributes->visual) {
                        visual = v.data;
                        break;
                    }
                }
            }
        }
        if (!visual) fail("the window's visual is not listed");
        rgbMask_ = visual->red_mask | visual->green_mask | visual->blue_mask;
        redMask_ = visual->red_mask;
        blueMask_ = visual->blue_mask;
        if (!blueMask_ || blueMask_ & (blueMask_ + (blueMask_ & -blueMask_)))
            fail("the visual's blue is not one field");
        for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
            if (f.data->depth == geometry->depth) bitsPerPixel_ = f.data->bits_per_pixel;
        }
        if (bitsPerPixel_ != 32) fail("only 32-bit pixels are read (depth 24 or 32)");
        msbFirst_ = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    }

    int width() const { return width_; }
    int height() const { return height_; }

    // One byte per pixel of the rectangle: 255 for pure blue, the blue channel (below 255) for
    // a pixel without red (an antialiased edge of the piece over the green pitch), else 0.
    // Empty if the window is gone.
    std::vector<std::uint8_t> read(int x, int y, int w, int h) const {
        auto image = owned(
            xcb_get_image_reply(c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, x, y, w, h, ~0u), nullptr));
        if (!image) return {};
        const std::uint8_t* data = xcb_get_image_data(image.get());
        const int length = xcb_get_image_data_length(image.get());
        if (length < w * h * 4) return {};
        std::vector<std::uint8_t> blue(static_cast<std::size_t>(w) * h);
        for (std::size_t i = 0; i < blue.size(); ++i) {
            const std::uint8_t* p = data + 4 * i;
            const std::uint32_t pixel = msbFirst_ ? (p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3])
                                                  : (p[3] << 24 | p[2] << 16 | p[1] << 8 | p[0]);
            const std::uint32_t rgb = pixel & rgbMask_;
            if (rgb == blueMask_) {
                blue[i] = 255;
            } else if (!(rgb & redMask_)) {
                blue[i] = static_cast<std::uint8_t>(std::min<std::uint32_t>(254, (rgb & blueMask_) * 255 / blueMask_));
            }
        }
        return blue;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t window_;
    int width_ = 0, height_ = 0, bitsPerPixel_ = 0;
    std::uint32_t rgbMask_ = 0, redMask_ = 0, blueMask_ = 0;
    bool msbFirst_ = false;
};

struct Run {
    int start, length;
};

std::vector<Run> runs(const std::uint8_t* row, int width) {
    std::vector<Run> found;
    for (int x = 0; x < width;) {
        if (row[x] != 255) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < width && row[x] == 255) ++x;
        found.push_back({start, x - start});
    }
    return found;
}

// The blue piece: the widest blue run, at least 25 pixels, whose middle column also runs
// 25 pixels or more. Its middle row is the row the probe reads from then on.
struct Piece {
    int row;       // the piece's middle row, in window pixels
    int left;      // its left edge on that row (of the pure blue)
    int diameter;  // its width of pure blue on that row
    double width;  // its width with the antialiased edges counted by their coverage
};

std::optional<Piece> findPiece(const BlueReader& reader) {
    const int w = reader.width(), h = reader.height();
    const auto blue = reader.read(0, 0, w, h);
    if (blue.empty()) return std::nullopt;
    std::optional<Piece> best;
    for (int y = 0; y < h; ++y) {
        for (const Run& run : runs(&blue[static_cast<std::size_t>(y) * w], w)) {
            if (run.length < 25 || (best && run.length <= best->diameter)) continue;
            const int mid = run.start + run.length / 2;
            int top = y, bottom = y;
            while (top > 0 && blue[static_cast<std::size_t>(top - 1) * w + mid] == 255) --top;
            while (bottom + 1 < h && blue[static_cast<std::size_t>(bottom + 1) * w + mid] == 255) ++bottom;
            if (bottom - top + 1 < 25) continue;
            // The widest row of a disc is its middle one; of a square, every row.
            const int row = (top + bottom) / 2;
            const std::uint8_t* line = &blue[static_cast<std::size_t>(row) * w];
            for (const Run& middle : runs(line, w)) {
                if (middle.start > mid || mid >= middle.start + middle.length || middle.length < run.length) continue;
                const int before = middle.start - 1, after = middle.start + middle.length;
                const double edges = ((before >= 0 ? line[before] : 0) + (after < w ? line[after] : 0)) / 255.0;
                best = Piece{row, middle.start, middle.length, middle.length + edges};
            }
        }
    }
    return best;
}

// Where the piece stands now on its row: the run of about its width nearest to where it stood.
// None while something covers part of it (the ball) or the window is gone.
std::optional<int> pieceLeft(const BlueReader& reader, const Piece& piece, int near) {
    const auto row = reader.read(0, piece.row, reader.width(), 1);
    if (row.empty()) return std::nullopt;
    std::optional<int> best;
    for (const Run& run : runs(row.data(), reader.width())) {
        if (std::abs(run.length - piece.diameter) > 2) continue;
        if (!best || std::abs(run.start - near) < std::abs(*best - near)) best = run.start;
    }
    return best;
}

// ---- Latency --------------------------------------------------------------------------------

xcb_keycode_t keycodeOf(xcb_connection_t* c, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = owned(xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, count),
                                                    nullptr));
    if (!map) fail("no keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < map->keysyms_per_keycode; ++j) {
            if (syms[i * map->keysyms_per_keycode + j] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode + i);
        }
    }
    fail("no key for keysym " + std::to_string(keysym));
}

std::uint8_t damageEventBase(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) fail("the X server has no DAMAGE extension");
    auto version = owned(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    if (!version) fail("DAMAGE did not answer");
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(c, &xcb_test_id);
    if (!test || !test->present) fail("the X server has no XTEST extension");
    return ext->first_event;
}

int latency(xcb_connection_t* c, xcb_window_t window, int presses, unsigned seed, double timeoutMs) {
    const std::uint8_t damageNotify = damageEventBase(c) + XCB_DAMAGE_NOTIFY;
    const xcb_keycode_t left = keycodeOf(c, 0xff51), right = keycodeOf(c, 0xff53);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    const BlueReader reader(c, window);
    const auto piece = findPiece(reader);
    if (!piece) fail("no blue piece in the window");
    // A step of the lattice is 240 twips, the piece 495 twips across: the step in pixels follows
    // from the piece's width on the screen, whatever the scale.
    const double stepPx = piece->width * 240.0 / 495.0;
    const int home = piece->left - static_cast<int>(std::lround(5 * stepPx));
    std::printf("# piece row %d, left %d, %.2f px across (%d of pure blue); step %.2f px\n", piece->row, piece->left,
                piece->width, piece->diameter, stepPx);

    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(c);

    // Damage crossing the piece's row: the only pictures worth reading back.
    auto crossesRow = [&](xcb_generic_event_t* event) {
        if ((event->response_type & 0x7f) != damageNotify) return false;
        const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        return notify->area.y <= piece->row && piece->row < notify->area.y + notify->area.height;
    };
    double lastRowDamage = nowMs();
    auto settle = [&](double until) {
        // Waits until `until` and then for a quiet 20 ms on the piece's row, so that the
        // position read before a press is the one on the screen.
        for (;;) {
            pump(c, until, [&](xcb_generic_event_t* event, double at) {
                if (crossesRow(event)) lastRowDamage = at;
                return false;
            });
            if (nowMs() - lastRowDamage >= 20) return;
            until = lastRowDamage + 20;
        }
    };

    std::mt19937 random(seed);
    std::uniform_real_distribution<double> pause(30.0, 120.0);
    settle(nowMs() + 200);
    int where = piece->left;
    for (int i = 0; i < presses; ++i) {
        std::optional<int> before;
        for (int tries = 0; tries < 50 && !(before = pieceLeft(reader, *piece, where)); ++tries) settle(nowMs() + 20);
        if (!before) fail("the blue piece is no longer to be seen");
        where = *before;
        const bool goLeft = where >= home;
        const xcb_keycode_t key = goLeft ? left : right;
        const char* name = goLeft ? "Left" : "Right";

        const double pressed = nowMs();
        xcb_test_fake_input(c, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_flush(c);
        double seenAt = 0;
        int movedTo = where;
        const bool seen = pump(c, pressed + timeoutMs, [&](xcb_generic_event_t* event, double at) {
            if (!crossesRow(event)) return false;
            lastRowDamage = at;
            const auto now = pieceLeft(reader, *piece, where);
            if (!now || *now == where) return false;
            seenAt = at;
            movedTo = *now;
            return true;
        });
        xcb_test_fake_input(c, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_flush(c);
        if (seen) {
            const int px = std::abs(movedTo - where);
            std::printf("press\t%s\t%.3f\t%d\t%ld\t%.3f\t%.3f\n", name, seenAt - pressed, px, std::lround(px / stepPx),
                        pressed, seenAt);
            where = movedTo;
        } else {
            std::printf("miss\t%s\n", name);
        }
        std::fflush(stdout);
        settle(nowMs() + pause(random));
    }
    xcb_damage_destroy(c, damage);
    xcb_flush(c);
    return 0;
}

// ---- Start-up -------------------------------------------------------------------------------

double cpuStatMs(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) return NAN;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {  // field 3 is the state; 14 and 15 utime and stime
        if (i == 14) utime = std::stoll(field);
        if (i == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double cpuSchedMs(pid_t pid) {
    double total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream file(task.path() / "schedstat");
        long long ns = 0;
        if (file >> ns) total += static_cast<double>(ns) / 1e6;
    }
    return total;
}

// Counts the pictures that reach a window for `seconds`: Damage reports that come within 1 ms of
// the one before are one picture (the rectangles of one repaint, sent together).
int pictures(xcb_connection_t* c, xcb_window_t window, double seconds) {
    const std::uint8_t damageNotify = damageEventBase(c) + XCB_DAMAGE_NOTIFY;
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(c);
    long count = 0;
    long long area = 0;
    double last = -1e9;
    pump(c, nowMs() + seconds * 1000, [&](xcb_generic_event_t* event, double at) {
        if ((event->response_type & 0x7f) != damageNotify) return false;
        const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        area += static_cast<long long>(notify->area.width) * notify->area.height;
        if (at - last >= 1) ++count;
        last = at;
        return false;
    });
    xcb_damage_destroy(c, damage);
    std::printf("pictures\t%ld\t%lld\n", count, area);
    return 0;
}

int startup(xcb_connection_t* c, char** argv, double timeoutMs) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    auto check = xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    if (check) fail("cannot watch the root window");
    // A round trip, so that nothing mapped before the start is taken for the program's window.
    owned(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) std::free(event);

    // A process group of its own, so that a program started through another (strace) ends whole.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const double started = nowMs();
    const int error = posix_spawnp(&pid, argv[0], nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (error) fail(std::string("cannot start ") + argv[0] + ": " + std::strerror(error));

    std::set<xcb_window_t> created;  // top-level windows made since the start
    double mappedAt = 0, cpuStat = 0, cpuSched = 0;
    const bool mapped = pump(c, started + timeoutMs, [&](xcb_generic_event_t* event, double at) {
        switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (e->parent == root && !e->override_redirect) created.insert(e->window);
                return false;
            }
            case XCB_MAP_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (e->override_redirect || !created.count(e->window)) return false;
                mappedAt = at;
                cpuStat = cpuStatMs(pid);
                cpuSched = cpuSchedMs(pid);
                return true;
            }
            default: return false;
        }
    });
    int status = 0;
    const bool ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) {
        kill(-pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    if (!mapped) fail(ended ? "the program ended before it mapped a window" : "no window mapped in time");
    std::printf("map\t%.3f\t%.1f\t%.3f\n", mappedAt - started, cpuStat, cpuSched);
    return 0;
}

[[noreturn]] void usage() {
    std::fputs(
        "usage: window_probe latency --window ID [--presses N] [--seed S] [--timeout-ms MS]\n"
        "       window_probe pictures --window ID [--seconds S]\n"
        "       window_probe startup [--timeout-ms MS] -- PROGRAM [ARGS...]\n",
        stderr);
    std::exit(2);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) usage();
    const std::string mode = argv[1];
    xcb_window_t window = 0;
    int presses = 50;
    unsigned seed = 1;
    double timeoutMs = mode == "startup" ? 30000 : 500;
    double seconds = 8;
    int i = 2;
    for (; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc) usage();
        const char* value = argv[++i];
        if (option == "--window") window = static_cast<xcb_window_t>(std::strtoul(value, nullptr, 0));
        else if (option == "--presses") presses = std::atoi(value);
        else if (option == "--seed") seed = static_cast<unsigned>(std::strtoul(value, nullptr, 0));
        else if (option == "--timeout-ms") timeoutMs = std::atof(value);
        else if (option == "--seconds") seconds = std::atof(value);
        else usage();
    }

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) fail("cannot open the X display");
    int status = 2;
    if (mode == "latency" && window && i == argc) {
        status = latency(c, window, presses, seed, timeoutMs);
    } else if (mode == "pictures" && window && i == argc) {
        status = pictures(c, window, seconds);
    } else if (mode == "startup" && i < argc) {
        status = startup(c, argv + i, timeoutMs);
    } else {
        usage();
    }
    xcb_disconnect(c);
    return status;
}
