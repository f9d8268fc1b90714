"""Two-player match in a real window with the keyboard on a French (AZERTY) layout: Red's keys are
the keys in the W A S D places whatever they print (Z Q S D there), and the key printed W
elsewhere on the board moves Red too.

Some X servers refuse keymap changes (setxkbmap succeeds but the layout stays as it was); there the
test cannot run and says so with the exit status 77, which CTest reports as skipped."""
import subprocess
import sys
import time

from play_two_player import RED, Shot, check, end_from_start_up, find_window, hold, xdo


def main(binary):
    subprocess.run(["setxkbmap", "fr"], check=True)
    query = subprocess.run(["setxkbmap", "-query"], check=True, capture_output=True, text=True).stdout
    if not any(line.split() == ["layout:", "fr"] for line in query.splitlines()):
        print("SKIP: this X server keeps its keyboard layout; setxkbmap -query says:\n" + query)
        sys.exit(77)
    game = subprocess.Popen([binary], stdout=subprocess.DEVNULL)
    try:
        find_window("Kestrova Soccer")
        time.sleep(0.5)
        xdo("key", "Tab", "Return")  # from "1 Player Game" to "2 Player Game", pressed
        find_window("Two Player Controls")
        time.sleep(0.3)
        xdo("key", "Return")
        time.sleep(0.5)
        match = find_window("Kestrova Soccer")
        xdo("windowfocus", match)
        time.sleep(0.3)
        check(Shot(match, "fr-kick-off").piece(RED) == (360, 3960), "Red stands on its kick-off place")
        # xdotool types a symbol with the key that carries it on the current layout.
        cases = [("z", "the key in the W place (Z)", (360, 360)),
                 ("w", "the key printed W (in the Z place)", (360, 360)),
                 ("s", "the key in the S place", (360, 7560))]
        for symbol, what, expected in cases:
            xdo("key", "F1")
            time.sleep(0.2)
            hold([symbol], 0.6)
            check(Shot(match, f"fr-{symbol}").piece(RED) == expected, f"{what} moves Red")
        xdo("key", "F1")
        time.sleep(0.2)
        hold(["d"], 0.6)
        hold(["q"], 0.3)
        where = Shot(match, "fr-q").piece(RED)
        check(where is not None and where[0] < 10920 and where[1] == 3960,
              "the key in the A place (Q) moves Red back left")
        xdo("key", "Escape")
        time.sleep(0.5)
        end_from_start_up(game)
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait(timeout=5)


if __name__ == "__main__":
    main(sys.argv[1])
