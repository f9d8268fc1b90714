"""The program as a screen reader sees it, through AT-SPI on a real X window: the screens' buttons
are found by name and pressed; a button of a hidden screen, or of one under a modal screen, does
nothing when pressed. Runs with its own accessibility bus (see on_at_spi.sh)."""
import os
import subprocess
import sys
import time

import pyatspi

from atspi import application, find, press, visible_windows, wait_for


def main(binary):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    game = subprocess.Popen([binary], env=env)
    failures = []

    def check(ok, what):
        print(("PASS " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    def still_running_after_a_press():
        """A press clicks after a short show of the button going down; the game must outlive it."""
        deadline = time.time() + 1.0
        while time.time() < deadline and game.poll() is None:
            time.sleep(0.05)
        return game.poll() is None

    try:
        app = wait_for(lambda: application("Kestrova Soccer"), "the program on the accessibility bus")
        wait_for(lambda: visible_windows(app) == ["Kestrova Soccer"], "the start-up screen")
        one = find(app, "1 Player Game", pyatspi.ROLE_PUSH_BUTTON)
        two = find(app, "2 Player Game", pyatspi.ROLE_PUSH_BUTTON)
        end = find(app, "EXIT", pyatspi.ROLE_PUSH_BUTTON)
        check(None not in (one, two, end), "the start-up screen's buttons are found by name")

        # Under the modal two-player controls screen, the start-up screen's buttons do nothing.
        press(two)
        wait_for(lambda: "Two Player Controls" in visible_windows(app), "the two-player controls screen")
        press(one)
        press(end)
        check(still_running_after_a_press(), "EXIT under a modal screen does not end the game")
        check(visible_windows(app) == ["Kestrova Soccer", "Two Player Controls"],
              "1 Player Game under a modal screen opens nothing")
        press(find(app, "Start Game", pyatspi.ROLE_PUSH_BUTTON))
        wait_for(lambda: visible_windows(app) == ["Kestrova Soccer"] and find(app, "Exit", pyatspi.ROLE_MENU_ITEM),
                 "the match")

        # A two-player match: leave it by its menu's Exit, pressed through AT-SPI.
        press(find(app, "Exit", pyatspi.ROLE_MENU_ITEM))
        wait_for(lambda: find(app, "1 Player Game", pyatspi.ROLE_PUSH_BUTTON) is not None,
                 "the start-up screen again")
        one = find(app, "1 Player Game", pyatspi.ROLE_PUSH_BUTTON)
        end = find(app, "EXIT", pyatspi.ROLE_PUSH_BUTTON)

        # Hidden behind the opponent selection, the start-up screen's EXIT does nothing.
        press(one)
        wait_for(lambda: visible_windows(app) == ["Select Opponent"], "the opponent selection")
        press(end)
        check(still_running_after_a_press(), "a hidden screen's EXIT does not end the game")
        check(visible_windows(app) == ["Select Opponent"], "the selection stays the only screen")

        # A portrait is a button named after the opponent; pressing it chooses.
        press(find(app, "Torbek", pyatspi.ROLE_PUSH_BUTTON))
        wait_for(lambda: visible_windows(app) == ["One Player Controls"], "the one-player controls screen")
        check(True, "a portrait pressed through AT-SPI chooses the opponent")
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait(10)
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
