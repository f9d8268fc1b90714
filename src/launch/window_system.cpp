#include "window_system.h"

#include <wayland-client.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstring>

namespace kestrova::launch {
namespace {

// The protocols by which a Wayland compositor offers to draw a window's frame itself.
bool framesOffered(const char* interface) {
    return std::strcmp(interface, "zxdg_decoration_manager_v1") == 0 ||
           std::strcmp(interface, "org_kde_kwin_server_decoration_manager") == 0;
}

// Whether the compositor of the session draws frames around Wayland windows; true where it cannot
// be asked (Qt then connects to it, or fails to, as it would have).
bool compositorDrawsFrames() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return true;
    bool offered = false;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (framesOffered(interface)) *static_cast<bool*>(data) = true;
        },
        [](void*, wl_registry*, uint32_t) {},
    };
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered || !answered;
}

bool platformNamed(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    }
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

const char* platformFor(const WindowSystemFacts& facts) {
    if (facts.chosenByPlayer || !facts.waylandSession || !facts.xServer || facts.compositorFrames) return nullptr;
    return "xcb";
}

void chooseWindowSystem(int argc, char* argv[]) {
    WindowSystemFacts facts;
    facts.chosenByPlayer = platformNamed(argc, argv);
    facts.waylandSession =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    facts.xServer = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (facts.chosenByPlayer || !facts.waylandSession || !facts.xServer) return;
    facts.compositorFrames = compositorDrawsFrames();
    if (const char* platform = platformFor(facts)) qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace kestrova::launch
