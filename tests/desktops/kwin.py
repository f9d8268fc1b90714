"""The game on KDE Plasma's KWin as Plasma's session starts it, read back through the window
system: after a match is left, the start-up screen's caption stands alone, with no number that
KWin adds to a caption another window of the program still carries ("Kestrova Soccer <2>").
Usage (inside on_kwin.sh): kwin.py BINARY"""
import subprocess
import sys
import time

from desktop import check, start_game


def shown():
    """The game's shown windows: (caption, the caption KWin shows, where it shows another)."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "kestrova-soccer"],
                         capture_output=True, text=True).stdout.split()
    windows = []
    for window in ids:
        name = subprocess.run(["xprop", "-id", window, "_NET_WM_NAME"], capture_output=True, text=True).stdout
        visible = subprocess.run(["xprop", "-id", window, "_NET_WM_VISIBLE_NAME"], capture_output=True,
                                 text=True).stdout
        caption = name.split("=", 1)[-1].strip().strip('"')
        windows.append((caption, visible.split("=", 1)[1].strip().strip('"') if "=" in visible else None))
    return windows


def wait_for(caption, count=1, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if sum(1 for c, _ in shown() if c == caption) == count:
            return
        time.sleep(0.1)
    raise AssertionError(f"not {count} window(s) '{caption}' shown: {shown()}")


def main(binary):
    game = start_game(binary)
    try:
        wait_for("Kestrova Soccer")
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "Down", "Return"], check=True)
        wait_for("Two Player Controls")
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        wait_for("Kestrova Soccer")
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        wait_for("Kestrova Soccer")
        time.sleep(1.5)
        windows = shown()
        check(len(windows) == 1, f"after the match, the start-up screen alone is shown: {windows}")
        caption, visible = windows[0]
        check(visible is None or visible.rstrip("\u200e") == caption,
              f"and KWin shows its caption as it is: {visible or caption!r}")
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        check(game.wait(timeout=20) == 0, "Esc on the start-up screen ends the game, with status 0")
    finally:
        if game.poll() is None:
            game.kill()


if __name__ == "__main__":
    main(sys.argv[1])
