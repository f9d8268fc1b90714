#include "window_system.h"

#include <wayland-client.h>

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace kestrova::launch {
namespace {

struct Outputs {
    std::vector<wl_output*> bound;
    bool scaled = false;
};

void outputScale(void* data, wl_output*, int32_t factor) {
    if (factor != 1) static_cast<Outputs*>(data)->scaled = true;
}

// Bound at version 2: geometry, mode, done and scale are all it sends (the later events stay null).
wl_output_listener makeOutputListener() {
    wl_output_listener listener{};
    listener.geometry = [](void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                           int32_t) {};
    listener.mode = [](void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {};
    listener.done = [](void*, wl_output*) {};
    listener.scale = outputScale;
    return listener;
}
const wl_output_listener outputListener = makeOutputListener();

void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    if (std::strcmp(interface, wl_output_interface.name) != 0 || version < 2) return;
    auto* outputs = static_cast<Outputs*>(data);
    auto* output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    wl_output_add_listener(output, &outputListener, outputs);
    outputs->bound.push_back(output);
}

const wl_registry_listener registryListener = {.global = global, .global_remove = [](void*, wl_registry*, uint32_t) {}};

// Whether the compositor draws one of its screens at a scale other than 1; true where it does not
// answer (the game then leaves the choice to Qt, which connects to it, or fails to, as it would).
// Null where it cannot be reached at all.
std::optional<bool> compositorScales() {
    quietWaylandLog(true);
    wl_display* display = wl_display_connect(nullptr);
    quietWaylandLog(false);
    if (!display) return std::nullopt;
    Outputs outputs;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &outputs);
    // The screens, then what each says of itself.
    const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    std::for_each(outputs.bound.begin(), outputs.bound.end(), wl_output_destroy);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return outputs.scaled || !answered;
}

bool platformNamed(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return true;
    }
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void ignoreLine(const char*, va_list) {}
// As libwayland prints its lines by default.
void printLine(const char* format, va_list arguments) { std::vfprintf(stderr, format, arguments); }

}  // namespace

void quietWaylandLog(bool quiet) { wl_log_set_handler_client(quiet ? ignoreLine : printLine); }

const char* platformFor(const WindowSystemFacts& facts) {
    if (facts.chosenByPlayer || !facts.waylandSession || !facts.xServer) return nullptr;
    return !facts.compositorReached || !facts.scaled ? "xcb" : nullptr;
}

void chooseWindowSystem(int argc, char* argv[]) {
    WindowSystemFacts facts;
    facts.chosenByPlayer = platformNamed(argc, argv);
    facts.waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                           qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    facts.xServer = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (facts.chosenByPlayer || !facts.waylandSession || !facts.xServer) return;
    const auto scaled = compositorScales();
    facts.compositorReached = scaled.has_value();
    facts.scaled = scaled.value_or(false);
    if (const char* platform = platformFor(facts)) qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace kestrova::launch
