"""The game on GNOME as its default session starts it (Wayland, with the desktop's X server beside
it), read back through the Shell: every screen in turn wears the desktop's own frame with only the
boxes the game asks for and comes up centred (a screen over the one it comes from), a modal screen
keeps the focus when the screen it blocks is clicked, and a match costs as many wake-ups as under X.
Usage (inside on_gnome.sh): gnome.py BINARY"""
import sys
import time

from desktop import GnomeShell, centre, check, check_match_wakeups, inside, leave_match_and_end, running, tour


def framed(w, what, minimise):
    check(w["decorated"], f"{what}: the desktop draws its frame")
    check(not w["canMaximize"], f"{what}: no maximise box")
    check(w["canMinimize"] == minimise, f"{what}: {'a' if minimise else 'no'} minimise box")


def main(binary):
    shell = GnomeShell()
    area = shell.work_area()
    with running(binary) as game:
        seen = tour(shell, "gnome")
        for screen, w in seen.items():
            framed(w, f"the {screen.replace('-', ' ')} screen", minimise=screen.endswith("match"))
        start, controls = seen["start-up"], seen["two-player-controls"]
        middle = centre(area)
        for screen in ("start-up", "select-opponent", "one-player-controls"):
            c = centre(seen[screen]["frame"])
            check(abs(c[0] - middle[0]) <= 2 and abs(c[1] - middle[1]) <= 2,
                  f"the {screen.replace('-', ' ')} screen comes up centred: {seen[screen]['frame']} in {area}")
        check(inside(seen["one-player-match"]["frame"], area), "the one-player match window is whole in the work area")
        cx, cy = centre(start["frame"])
        check(abs(centre(controls["frame"])[0] - cx) <= 2 and abs(centre(controls["frame"])[1] - cy) <= 2,
              f"the two-player controls come up centred over the start-up screen: {controls['frame']}")
        check(controls["focus"], "the two-player controls have the focus")
        # A click on the screen that the modal one blocks leaves the focus with the modal one.
        shell.activate("Kestrova Soccer")
        time.sleep(0.5)
        controls = shell.window("Two Player Controls")
        check(controls["focus"], "the start-up screen clicked, the two-player controls keep the focus")
        shell.key("space")
        match = shell.window("Kestrova Soccer", where=lambda w: w["frame"][2] > 400)
        time.sleep(0.5)
        match = shell.window("Kestrova Soccer", where=lambda w: w["frame"][2] > 400)
        shell.screenshot("gnome-two-player-match")
        framed(match, "the match window", minimise=True)
        check(inside(match["frame"], area), f"the match window is whole in the work area: {match['frame']} in {area}")
        check_match_wakeups(game)
        leave_match_and_end(shell, game)


if __name__ == "__main__":
    main(sys.argv[1])
