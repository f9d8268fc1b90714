#include <windows.h>

#include <cstdio>

#include "console.h"

namespace kestrova::launch {
namespace {

bool sentNowhere(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

}  // namespace

void reachConsole() {
    const bool out = sentNowhere(STD_OUTPUT_HANDLE);
    const bool err = sentNowhere(STD_ERROR_HANDLE);
    // Started from the desktop there is no console to attach to, and nothing is shown.
    if ((!out && !err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (out) std::freopen("CONOUT$", "w", stdout);
    if (err) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace kestrova::launch
