"""The program speaks the desktop session's language: started with LANGUAGE=de its start-up
screen, its controls screen and its match window's menu read in German, as a screen reader
reads them through AT-SPI; started with LC_ALL=C, every one of those texts is the game's English,
exactly. Runs with its own accessibility bus (see on_at_spi.sh)."""
import os
import subprocess
import sys

import pyatspi

from atspi import application, find, press, visible_windows, wait_for

EXPECTED = {
    "de": {"start-up": "Kestrova Fußball", "buttons": ["1 Spieler", "2 Spieler", "ENDE"],
           "controls": "Steuerung für 2 Spieler", "start": "Spielen", "match": "Kestrova Fußball",
           "menu": "Datei", "items": ["Neues Spiel", "Pause", "Beenden"]},
    "C": {"start-up": "Kestrova Soccer", "buttons": ["1 Player Game", "2 Player Game", "EXIT"],
          "controls": "Two Player Controls", "start": "Start Game", "match": "Kestrova Soccer",
          "menu": "File", "items": ["New Game", "Pause", "Exit"]},
}


def play(binary, language):
    if language == "C":
        env = {k: v for k, v in os.environ.items() if not k.startswith(("LANG", "LC_"))}
        env["LC_ALL"] = "C"
    else:
        env = dict(os.environ, LANGUAGE=language, LANG=f"{language}_DE.UTF-8")
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    want = EXPECTED[language]
    game = subprocess.Popen([binary], env=env)
    failures = []

    def check(ok, what):
        print(("PASS " if ok else "FAIL ") + f"{language}: {what}")
        if not ok:
            failures.append(what)

    try:
        app = wait_for(lambda: application("Kestrova Soccer"), "the program on the accessibility bus")
        windows = wait_for(lambda: visible_windows(app), "the start-up screen")
        check(windows == [want["start-up"]], f"the start-up screen's caption {windows}")
        buttons = [find(app, name, pyatspi.ROLE_PUSH_BUTTON) for name in want["buttons"]]
        check(None not in buttons, f"the start-up screen's buttons {want['buttons']}")
        press(buttons[1])
        wait_for(lambda: want["controls"] in visible_windows(app), f"the controls screen '{want['controls']}'")
        press(wait_for(lambda: find(app, want["start"], pyatspi.ROLE_PUSH_BUTTON), f"'{want['start']}'"))
        wait_for(lambda: visible_windows(app) == [want["match"]]
                 and find(app, want["items"][0], pyatspi.ROLE_MENU_ITEM), "the match")
        items = [find(app, name, pyatspi.ROLE_MENU_ITEM) for name in [want["menu"]] + want["items"]]
        check(None not in items, f"the match window's menu {want['menu']}: {want['items']}")
    finally:
        game.terminate()
        game.wait(10)
    return failures


def main(binary):
    failures = play(binary, "de") + play(binary, "C")
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
