"""A match on GNOME that ends out of the player's sight still shows its result where the player
will see it: the match window minimised (it comes back), or the player gone to another workspace
(the desktop takes them back to it). Either way the result box stands over the match, attached,
with the focus; OK closes it and the start-up screen is back. On a small screen (1024 x 600, the
Shell's top bar taking its share) every window comes up whole in the work area, the match window
drawn smaller to fit, frame and all. A player who chose Wayland (QT_QPA_PLATFORM=wayland), where
no program can bring back its minimised window, is shown the result in a box of its own, in front.
Usage (inside on_gnome.sh [WxH]): gnome_result.py BINARY minimised|elsewhere [wayland]"""
import sys
import time

from desktop import GnomeShell, centre, check, end_game, inside, running


def main(binary, away, platform=None):
    shell = GnomeShell()
    area = shell.work_area()
    small = area[3] < 700
    with running(binary, platform) as game:
        start = shell.window("Kestrova Soccer")
        time.sleep(0.5)
        start = shell.window("Kestrova Soccer")
        check(inside(start["frame"], area), f"the start-up screen is whole in the work area: {start['frame']} in {area}")
        shell.key("Down", "Return")
        shell.window("Two Player Controls")
        time.sleep(0.3)
        shell.key("Return")
        started = time.time()
        match = shell.window("Kestrova Soccer", where=lambda w: w["frame"][2] > 400)
        time.sleep(0.5)
        match = shell.window("Kestrova Soccer", where=lambda w: w["frame"][2] > 400)
        check(inside(match["frame"], area), f"the match window is whole in the work area: {match['frame']} in {area}")
        if small:
            shell.screenshot("gnome-small-match")
            check(match["frame"][2] < 792, "on the small screen, the match window is drawn smaller than its design")
        if away == "minimised":
            check(shell.minimize("Kestrova Soccer"), "the match window is minimised")
            time.sleep(0.5)
            check(all(w["minimized"] for w in shell.windows() if w["title"] == "Kestrova Soccer"),
                  "no window of the game is shown")
        else:
            shell.switch_workspace(1)
            time.sleep(0.5)
            check(shell.active_workspace() == 1 and match["workspace"] == 0,
                  "the player is on another workspace than the match's")
        time.sleep(max(0.0, 91 - (time.time() - started)))
        box = shell.window("Kestrova Soccer", timeout=15, where=lambda w: w["frame"][2] < 400)
        time.sleep(0.5)
        windows = shell.windows()
        shell.screenshot(f"gnome-result-{away}" + (f"-{platform}" if platform else ""))
        box = next(w for w in windows if w["title"] == "Kestrova Soccer" and w["frame"][2] < 400)
        match = next(w for w in windows if w["title"] == "Kestrova Soccer" and w["frame"][2] >= 400)
        check(not box["minimized"] and box["focus"], "the result box is shown, and has the focus")
        check(shell.active_workspace() == box["workspace"], "on the workspace the player is on")
        check(inside(box["frame"], area), f"whole in the work area: {box['frame']} in {area}")
        check(box["stacking"] == max(w["stacking"] for w in windows), "in front of every other window")
        if platform != "wayland":
            check(not match["minimized"], "the match window is shown")
            check(shell.active_workspace() == match["workspace"], "on the player's workspace, with the result box")
            check(box["attached"] or box["transientFor"] == "Kestrova Soccer",
                  "the result box belongs to the match window")
            check(inside(box["frame"], match["frame"]) and
                  abs(centre(box["frame"])[0] - centre(match["frame"])[0]) <= 16,
                  f"the result box stands over the middle of the match: {box['frame']} over {match['frame']}")
        shell.key("Return")
        time.sleep(1)
        shown = [w for w in shell.windows() if not w["minimized"]]
        check(len(shown) == 1 and shown[0]["frame"][2] < 400, f"OK closes it and the start-up screen is back: {shown}")
        end_game(shell, game)


if __name__ == "__main__":
    main(*sys.argv[1:])
