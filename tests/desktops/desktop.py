"""What the desktop tests share: the game started as the desktop's session starts a program, what
the desktop knows of its windows (GNOME Shell through the test's extension, sway through its own
IPC), keys pressed through the desktop, pictures of the screen, and the game's wake-ups."""
import contextlib
import glob
import json
import os
import subprocess
import time

SHOTS = os.environ.get("SHOTS_DIR", "/tmp")

# X keysyms of the keys the tests press.
KEYSYMS = {"Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "Return": 0xFF0D, "Escape": 0xFF1B,
           "space": 0x20, "F1": 0xFFBE, "F2": 0xFFBF, "Control_L": 0xFFE3}


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


def start_game(binary, platform=None):
    """The game as a session starts it: the desktop's environment, nothing chosen for it (or the
    window system the player chose with QT_QPA_PLATFORM)."""
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    if platform:
        env["QT_QPA_PLATFORM"] = platform
    return subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL)


@contextlib.contextmanager
def running(binary, platform=None):
    """The game started as start_game() starts it, and killed at the end if it is still running."""
    game = start_game(binary, platform)
    try:
        yield game
    finally:
        if game.poll() is None:
            game.kill()


def end_game(desktop, game):
    """Esc on the start-up screen ends the game, with status 0."""
    desktop.key("Escape")
    check(game.wait(timeout=20) == 0, "Esc on the start-up screen ends the game, with status 0")


def leave_match_and_end(desktop, game):
    """Esc leaves the match for the start-up screen, and Esc there ends the game."""
    desktop.key("Escape")
    desktop.window("Kestrova Soccer", where=lambda w: w["frame"][2] < 400)
    end_game(desktop, game)


def check_match_wakeups(game):
    """A two-player match with no key held wakes the game as often as under X."""
    rate, cpu = wakeups(game.pid, 4)
    check(rate <= 40, f"a two-player match with no key held wakes the game {rate:.0f} times a second "
                      f"({cpu:.2f} % CPU), as under X (25)")


def wakeups(pid, seconds):
    """Wake-ups of every thread of the process per second (the times a thread waited and was woken:
    its voluntary context switches; a busy machine's preemptions are not the game's), and CPU % of
    one core."""
    def sample():
        switches, cpu = 0, 0
        for task in glob.glob(f"/proc/{pid}/task/*"):
            try:
                with open(task + "/status") as status:
                    switches += sum(int(line.split()[1]) for line in status
                                    if line.startswith("voluntary_ctxt_switches"))
                with open(task + "/schedstat") as schedstat:
                    cpu += int(schedstat.read().split()[0])
            except OSError:
                pass
        return switches, cpu
    s0, c0 = sample()
    time.sleep(seconds)
    s1, c1 = sample()
    return (s1 - s0) / seconds, 100.0 * (c1 - c0) / 1e9 / seconds


def tour(desktop, prefix):
    """Every screen of the game in turn, from the start-up screen to the two-player controls, by the
    keys a player presses on the desktop: each window as the desktop has it, by screen, with a
    picture of the screen at each (PREFIX-screen.png)."""
    seen = {}
    small, large = (lambda w: w["frame"][2] < 400), (lambda w: w["frame"][2] >= 400)

    def at(screen, title, where=lambda w: True):
        desktop.window(title, where=where)
        time.sleep(0.5)  # placed, framed and drawn
        seen[screen] = desktop.window(title, where=where)
        desktop.screenshot(f"{prefix}-{screen}")

    at("start-up", "Kestrova Soccer", small)
    desktop.key("Return")
    at("select-opponent", "Select Opponent")
    desktop.key("Right", "Return")
    at("one-player-controls", "One Player Controls")
    desktop.key("Return")
    at("one-player-match", "Kestrova Soccer", large)
    desktop.key("Escape")
    desktop.window("Kestrova Soccer", where=small)
    time.sleep(0.5)
    desktop.key("Down", "Return")
    at("two-player-controls", "Two Player Controls")
    return seen


def await_window(desktop, title, timeout, where):
    """The first of the desktop's windows with that title and the property `where` asks for, once
    one is there within `timeout` seconds."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for w in desktop.windows():
            if w["title"] == title and where(w):
                return w
        time.sleep(0.1)
    raise AssertionError(f"no window '{title}' shown: {desktop.windows()}")


def centre(rect):
    x, y, w, h = rect
    return x + w / 2, y + h / 2


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


class GnomeShell:
    """GNOME Shell through the test's extension (desktops/gnome/), on the session bus."""

    def __init__(self):
        import gi  # Debian's python3-gi, beside python3-pyatspi
        gi.require_version("Gio", "2.0")
        from gi.repository import Gio, GLib
        self._glib = GLib
        self._proxy = Gio.DBusProxy.new_for_bus_sync(
            Gio.BusType.SESSION, Gio.DBusProxyFlags.NONE, None, "org.kestrova.DesktopTest",
            "/org/kestrova/DesktopTest", "org.kestrova.DesktopTest", None)

    def _call(self, method, signature=None, *args):
        parameters = self._glib.Variant(signature, args) if signature else None
        result = self._proxy.call_sync(method, parameters, 0, 20000, None)
        return result.unpack()[0] if result is not None and len(result.unpack()) else None

    def windows(self):
        """The game's windows, as the Shell has them (its own are left out)."""
        return [w for w in json.loads(self._call("Windows")) if w["title"] != "gnome-shell"]

    def window(self, title, timeout=10.0, where=lambda w: True):
        return await_window(self, title, timeout, lambda w: not w["minimized"] and where(w))

    def work_area(self):
        return json.loads(self._call("WorkArea"))

    def screenshot(self, name):
        path = os.path.join(SHOTS, name + ".png")
        check(self._call("Screenshot", "(s)", path), f"a picture of the screen in {path}")
        return path

    def key(self, *names):
        for name in names:
            for pressed in (True, False):
                self._call("Key", "(ub)", KEYSYMS.get(name, ord(name[0])), pressed)
                time.sleep(0.05)
            time.sleep(0.25)

    def minimize(self, title):
        return self._call("Minimize", "(s)", title)

    def activate(self, title):
        return self._call("Activate", "(s)", title)

    def switch_workspace(self, index):
        self._call("SwitchWorkspace", "(i)", index)

    def active_workspace(self):
        return self._call("ActiveWorkspace")


class Sway:
    """sway through swaymsg (its window tree), wtype (keys) and grim (pictures)."""

    def windows(self):
        tree = json.loads(subprocess.run(["swaymsg", "-t", "get_tree"], check=True, capture_output=True,
                                         text=True).stdout)
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and (node.get("app_id") or node.get("window_properties")):
                r, d = node["rect"], node["deco_rect"]
                top = r["y"] - d["height"] if d["height"] and d["y"] < r["y"] else r["y"]
                found.append({"title": node.get("name"), "shell": node.get("shell"), "focus": node.get("focused"),
                              "contents": [r["x"], r["y"], r["width"], r["height"]],
                              "frame": [r["x"], top, r["width"], r["y"] + r["height"] - top],
                              "titleBar": d["height"]})
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return found

    def window(self, title, timeout=10.0, where=lambda w: True):
        return await_window(self, title, timeout, where)

    def output(self):
        """The screen, in the logical pixels windows are placed in."""
        outputs = json.loads(subprocess.run(["swaymsg", "-t", "get_outputs"], check=True, capture_output=True,
                                            text=True).stdout)
        r = outputs[0]["rect"]
        return [r["x"], r["y"], r["width"], r["height"]]

    def screenshot(self, name):
        path = os.path.join(SHOTS, name + ".png")
        subprocess.run(["grim", path], check=True)
        print("ok: a picture of the screen in", path)
        return path

    def key(self, *names):
        # wtype's keyboard is new at every run: a moment first, for the program to take its keymap.
        for name in names:
            subprocess.run(["wtype", "-s", "300", "-k", name], check=True)
            time.sleep(0.2)


class KWin:
    """KWin through its X server (the game's windows, their frames and the captions KWin shows,
    keys by XTEST) and its screenshot interface on the session bus (on_kwin.sh lets a test use it)."""

    def _ids(self):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "kestrova-soccer"],
                              capture_output=True, text=True).stdout.split()

    @staticmethod
    def _property(window, name):
        out = subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True).stdout
        return out.split("=", 1)[1].strip() if "=" in out else None

    def windows(self):
        found = []
        for window in self._ids():
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                                      text=True).stdout
            g = dict(line.split("=", 1) for line in geometry.split())
            extents = self._property(window, "_NET_FRAME_EXTENTS")
            left, right, top, bottom = (int(v) for v in extents.split(",")) if extents else (0, 0, 0, 0)
            x, y, w, h = (int(g[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
            visible = self._property(window, "_NET_WM_VISIBLE_NAME")
            found.append({"title": self._property(window, "_NET_WM_NAME").strip('"'),
                          "visibleTitle": visible.strip('"') if visible else None,
                          "frame": [x - left, y - top, w + left + right, h + top + bottom]})
        return found

    def window(self, title, timeout=10.0, where=lambda w: True):
        return await_window(self, title, timeout, where)

    def screenshot(self, name):
        import gi
        gi.require_version("Gio", "2.0")
        from gi.repository import Gio, GLib
        path = os.path.join(SHOTS, name + ".png")
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        readable, writable = os.pipe()
        fds = Gio.UnixFDList.new()
        fds.append(writable)
        os.close(writable)
        try:
            reply, _ = bus.call_with_unix_fd_list_sync(
                "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureWorkspace",
                GLib.Variant("(a{sv}h)", ({}, 0)), GLib.VariantType("(a{sv})"), 0, 20000, fds, None)
        except GLib.Error as error:
            # KWin 6 on its virtual screen, drawing without OpenGL, runs no screenshot effect.
            os.close(readable)
            print("no picture of the screen: KWin takes none here:", error.message)
            return None
        del fds
        meta = reply.unpack()[0]
        with os.fdopen(readable, "rb") as pipe:
            data = pipe.read(meta["stride"] * meta["height"])
        # 32 bits a pixel, blue first in memory (Qt's ARGB32 on this machine's byte order).
        subprocess.run(["convert", "-size", f"{meta['stride'] // 4}x{meta['height']}", "-depth", "8", "bgra:-",
                        "-alpha", "off", "-crop", f"{meta['width']}x{meta['height']}+0+0", path],
                       input=data, check=True)
        print("ok: a picture of the screen in", path)
        return path

    def key(self, *names):
        for name in names:
            subprocess.run(["xdotool", "key", name], check=True)
            time.sleep(0.25)
