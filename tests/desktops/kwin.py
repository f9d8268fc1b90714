"""The game on KDE Plasma's KWin as Plasma's session starts it, read back through KWin: every
screen in turn, each shown with the caption it has, and none with a number that KWin adds to a
caption another window of the program still carries ("Kestrova Soccer <2>"): neither the start-up
screen after a match is left, nor the result box over its match window, nor the start-up screen
after the result. Usage (inside on_kwin.sh): kwin.py BINARY"""
import sys
import time

from desktop import KWin, check, end_game, running, tour


def one_caption(w, what):
    check(w["visibleTitle"] is None or w["visibleTitle"].rstrip("\u200e") == w["title"],
          f"{what}: KWin shows its caption as it is: {w['visibleTitle'] or w['title']!r}")


def start_up_alone(kwin, what):
    kwin.window("Kestrova Soccer", where=lambda w: w["frame"][2] < 400)
    time.sleep(1.5)
    windows = kwin.windows()
    check(len(windows) == 1, f"{what}, the start-up screen alone is shown: {windows}")
    one_caption(windows[0], f"{what}, the start-up screen")


def main(binary):
    kwin = KWin()
    with running(binary) as game:
        seen = tour(kwin, "kwin")
        for screen, w in seen.items():
            one_caption(w, f"the {screen.replace('-', ' ')} screen")
        kwin.key("Return")
        kwin.window("Kestrova Soccer", where=lambda w: w["frame"][2] >= 400)
        time.sleep(0.5)
        kwin.screenshot("kwin-two-player-match")
        kwin.key("Escape")
        start_up_alone(kwin, "after a match is left")

        kwin.key("Down", "Return")
        kwin.window("Two Player Controls")
        time.sleep(0.3)
        kwin.key("Return")
        started = time.time()
        kwin.window("Kestrova Soccer", where=lambda w: w["frame"][2] >= 400)
        time.sleep(max(0.0, 91 - (time.time() - started)))
        box = kwin.window("Kestrova Soccer\u034f", timeout=15)
        time.sleep(0.5)
        kwin.screenshot("kwin-result")
        box = kwin.window("Kestrova Soccer\u034f")
        one_caption(box, "the result box over its match window")
        kwin.key("Return")
        start_up_alone(kwin, "after the result")
        end_game(kwin, game)


if __name__ == "__main__":
    main(sys.argv[1])
