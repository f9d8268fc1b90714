"""The game on sway as its session starts it, read back through sway: every screen in turn in
sway's frame, whole on the screen with its title bar, on a large screen, a small one (1024 x 600) and at
scale 2; at scale 1 a match wakes the game as under X. Usage (inside on_sway.sh): sway.py BINARY"""
import sys
import time

from desktop import Sway, check, check_match_wakeups, inside, leave_match_and_end, running, tour


def main(binary):
    sway = Sway()
    screen = sway.output()
    with running(binary) as game:
        for name, w in tour(sway, f"sway-{screen[2]}x{screen[3]}").items():
            what = f"the {name.replace('-', ' ')} screen"
            check(w["titleBar"] > 0, f"{what} wears sway's frame, with its title bar")
            check(inside(w["frame"], screen), f"{what} is whole on the screen, title bar and all: {w['frame']} in {screen}")
        sway.key("Return")
        match = sway.window("Kestrova Soccer", where=lambda w: w["contents"][2] > 300)
        time.sleep(0.5)
        match = sway.window("Kestrova Soccer", where=lambda w: w["contents"][2] > 300)
        sway.screenshot(f"sway-{screen[2]}x{screen[3]}-two-player-match")
        check(inside(match["frame"], screen), f"the match window is whole on the screen, title bar and all: "
                                              f"{match['frame']} in {screen}")
        if match["shell"] == "xwayland":
            check_match_wakeups(game)
        leave_match_and_end(sway, game)


if __name__ == "__main__":
    main(sys.argv[1])
