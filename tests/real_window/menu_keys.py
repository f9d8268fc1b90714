"""A match never loses its keys to the menu bar, in a real window: a tapped Alt, or the File menu
opened with the mouse and closed with Esc, leaves the arrows and W A S D moving the pieces and one
Esc leaving the match; the menu still opens with Alt+F, and its items answer their letters."""
import subprocess
import sys
import time

from play_two_player import BLUE, RED, Shot, check, end_from_start_up, find_window, hold, visible_windows, xdo


GREEN = (0, 128, 0)


def moves(match, colour, key, axis, name):
    """Whether holding the key moves the piece of that colour towards the lower coordinate (from
    where it stands: the test puts the pieces back on their places first, so that neither runs
    into the other or the ball)."""
    before = Shot(match, name + "-before").piece(colour)
    hold([key], 0.2)
    after = Shot(match, name).piece(colour)
    return before is not None and after is not None and after[axis] < before[axis]


def fresh(match):
    xdo("key", "F1")
    time.sleep(0.3)


def leaves_with_one_esc(match, what):
    xdo("key", "Escape")
    time.sleep(0.7)
    check(not visible_windows("Kestrova Soccer") or match not in visible_windows("Kestrova Soccer"),
          f"{what}: one Esc leaves the match")


def start_match(*steps):
    """From the start-up screen, through each (keys, the screen they lead to), to the match; the
    last keys start it."""
    find_window("Kestrova Soccer")
    time.sleep(0.5)
    for keys, screen in steps:
        xdo("key", *keys)
        find_window(screen)
        time.sleep(0.3)
    xdo("key", "Return")
    time.sleep(0.5)
    match = find_window("Kestrova Soccer")
    xdo("windowfocus", match)
    time.sleep(0.3)
    return match


def start_two_player():
    return start_match((("Tab", "Return"), "Two Player Controls"))


def main(binary):
    game = subprocess.Popen([binary], stdout=subprocess.DEVNULL)
    try:
        match = start_two_player()
        # A lone Alt, pressed and let go.
        xdo("key", "Alt_L")
        time.sleep(0.2)
        check(moves(match, BLUE, "Left", 0, "alt-left"), "after a tapped Alt, Left moves Blue")
        fresh(match)
        xdo("key", "Alt_L")
        time.sleep(0.2)
        check(moves(match, RED, "w", 1, "alt-w"), "and W moves Red")
        leaves_with_one_esc(match, "after a tapped Alt")

        # The File menu opened with the mouse, closed with Esc.
        match = start_two_player()
        # Where the open menu stands, the pitch shows while it is closed.
        check(Shot(match, "menu-closed").rgb(60, 50) == GREEN, "the File menu is closed")
        xdo("mousemove", "--window", match, 14, 10, "click", "1")
        time.sleep(0.5)
        check(Shot(match, "menu-open").rgb(60, 50) != GREEN, "a click on File opens the menu")
        xdo("key", "Escape")
        time.sleep(0.3)
        check(Shot(match, "menu-closed-again").rgb(60, 50) == GREEN, "Esc closes it")
        check(find_window("Kestrova Soccer") == match, "Esc closes the menu, and the match goes on")
        fresh(match)
        check(moves(match, BLUE, "Left", 0, "menu-left"), "after the menu is closed, Left moves Blue")
        fresh(match)
        check(moves(match, BLUE, "Up", 1, "menu-up"), "and Up moves Blue")
        leaves_with_one_esc(match, "after the menu is closed")

        # Alt+F opens the menu; its item Exit answers X.
        match = start_two_player()
        xdo("key", "alt+f")
        time.sleep(0.4)
        xdo("key", "x")
        time.sleep(0.7)
        check(match not in visible_windows("Kestrova Soccer"), "Alt+F, then X, is File > Exit: the match is left")

        # One player: the player's Up after a tapped Alt moves Blue, and Left after it.
        match = start_match((("Return",), "Select Opponent"), (("Right", "Return"), "One Player Controls"))
        xdo("key", "Alt_L")
        time.sleep(0.2)
        check(moves(match, BLUE, "Up", 1, "one-alt-up"), "one player, after a tapped Alt: Up moves Blue")
        fresh(match)
        xdo("key", "Alt_L")
        time.sleep(0.2)
        check(moves(match, BLUE, "Left", 0, "one-alt-left"), "and Left moves Blue")
        leaves_with_one_esc(match, "one player, after a tapped Alt")
        end_from_start_up(game)
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait(timeout=5)


if __name__ == "__main__":
    main(sys.argv[1])
