"""What a two-player match with no key held costs on one desktop: the game started as the
desktop's session starts it, taken to the match with the desktop's own keys, then sampled for
SECONDS (wake-ups a second over all its threads, CPU in % of one core). Prints one line:
"DESKTOP LABEL WAKEUPS CPU". Run inside tests/desktops/on_gnome.sh, on_sway.sh or on_xvfb.sh.

    desktop_cost.py gnome|sway|x LABEL BINARY [SECONDS]"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktops"))
from desktop import GnomeShell, Sway, start_game, wakeups  # noqa: E402


class X:
    """A bare X server: keys through XTEST."""

    def key(self, *names):
        subprocess.run(["xdotool", "key", "--delay", "250", *names], check=True)
        time.sleep(0.3)


def main(kind, label, binary, seconds=8.0):
    desktop = {"gnome": GnomeShell, "sway": Sway, "x": X}[kind]()
    game = start_game(binary)
    try:
        time.sleep(3)
        desktop.key("Down", "Return")
        time.sleep(1)
        desktop.key("Return")
        time.sleep(2)
        rate, cpu = wakeups(game.pid, float(seconds))
        print(f"{kind} {label} {rate:.1f} {cpu:.2f}", flush=True)
    finally:
        game.kill()
        game.wait()


if __name__ == "__main__":
    main(*sys.argv[1:])
