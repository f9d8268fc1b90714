"""Two monitors side by side (RandR monitors on one X screen of 2560 x 1024): a match window moved
onto either stays where it was put, and one put partly past the desktop's right edge comes back
whole on its monitor. Then the monitors go and the screen shrinks to 640 x 480 under the match:
the window is drawn smaller at once and stands whole on the screen. No window manager: the
positions read are the windows' own."""
import subprocess
import sys
import time

from play_two_player import check, end_from_start_up, find_window, geometry, run, xdo

WIDTH, HEIGHT = 2560, 1024


def settled(window, timeout=3.0):
    """The window's geometry once it has stood still for half a second."""
    deadline = time.time() + timeout
    last, since = geometry(window), time.time()
    while time.time() < deadline:
        time.sleep(0.1)
        now = geometry(window)
        if now != last:
            last, since = now, time.time()
        elif time.time() - since >= 0.5:
            break
    return last


def main(binary):
    run("xrandr", "--setmonitor", "left", "1280/338x1024/270+0+0", "screen")
    run("xrandr", "--setmonitor", "right", "1280/338x1024/270+1280+0", "none")
    game = subprocess.Popen([binary], stdout=subprocess.DEVNULL)
    try:
        find_window("Kestrova Soccer")
        time.sleep(0.5)
        xdo("key", "Down", "Return")
        find_window("Two Player Controls")
        time.sleep(0.3)
        xdo("key", "Return")
        time.sleep(0.5)
        match = find_window("Kestrova Soccer")
        x, y, width, height = settled(match)
        check((width, height) == (792, 572), f"the match window comes up at its designed size: {width} x {height}")
        check(x + width // 2 < 1280, f"and on the first monitor: {x},{y}")
        for place, kept, what in [
            ((1500, 300), (1500, 300), "moved onto the right monitor, it stays where it was put"),
            ((100, 50), (100, 50), "moved back onto the left monitor, it stays where it was put"),
            ((2200, 300), (WIDTH - width, 300), "put partly past the desktop's edge, it comes back whole"),
        ]:
            xdo("windowmove", match, *place)
            got = settled(match)[:2]
            check(got == kept, f"{what}: {got}, expected {kept}")

        run("xrandr", "--delmonitor", "left")
        run("xrandr", "--delmonitor", "right")
        run("xrandr", "--newmode", "640x480", "25.175", "640", "656", "752", "800", "480", "490", "492", "525")
        run("xrandr", "--addmode", "screen", "640x480")
        run("xrandr", "--output", "screen", "--mode", "640x480", "--fb", "640x480")
        x, y, width, height = settled(match)
        check(width < 792 and height < 572, f"on the screen shrunk under it, it is drawn smaller: {width} x {height}")
        check(x >= 0 and y >= 0 and x + width <= 640 and y + height <= 480,
              f"and stands whole on the 640 x 480 screen: at {x},{y}")
        xdo("windowfocus", match)
        time.sleep(0.3)
        xdo("key", "Escape")
        end_from_start_up(game)
    finally:
        if game.poll() is None:
            game.kill()


if __name__ == "__main__":
    main(sys.argv[1])
