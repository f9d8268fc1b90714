"""Two-player match in a real window: start it from the start-up screen, hold Right and D and see
both pieces go as far as they should, score a goal by steering Blue next to the ball's run, and
play on until the clock runs out and the result comes up; everything is read off screenshots."""
import os
import re
import subprocess
import sys
import time

SHOTS = os.environ.get("SHOTS_DIR", "/tmp")
TWIPS_PER_PIXEL = 15


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def xdo(*args):
    return run("xdotool", *map(str, args))


def find_window(title, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[-1]
        time.sleep(0.1)
    raise AssertionError(f"no visible window '{title}'")


def visible_windows(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                          capture_output=True, text=True).stdout.split()


def geometry(window):
    values = dict(line.split("=") for line in xdo("getwindowgeometry", "--shell", window).split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


class Shot:
    """A screenshot of one window, with pixel access."""

    def __init__(self, window, name):
        path = os.path.join(SHOTS, name + ".png")
        self.grab(window, path)
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        parts = data.split(b"\n", 3)  # P6, size, max value, pixels
        self.width, self.height = map(int, parts[1].split())
        self.pixels = parts[3]
        self.path = path

    @staticmethod
    def grab(window, path):
        """The window's part of the screen, as the screen shows it, into the file at `path`."""
        x, y, w, h = geometry(window)
        run("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", path)

    def rgb(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def pitch_origin(self):
        """Top-left of the green pitch (below the menu bar)."""
        for y in range(self.height):
            for x in range(min(40, self.width)):
                if self.rgb(x, y) == (0, 128, 0):
                    return x, y
        raise AssertionError("no pitch in " + self.path)

    def piece(self, colour):
        """Top-left of the player piece of the given colour, in twips, or None if none shows.
        A piece is a disc 33 pixels across: the goal counts and the goal mouths share its colour,
        but nowhere else do a row and a column of that colour both run 25 pixels or more."""
        ox, oy = self.pitch_origin()
        best = None
        run = re.compile(b"(?:" + re.escape(bytes(colour)) + b"){25,}")
        stride = 3 * self.width
        for y in range(oy, self.height):
            row = self.pixels[y * stride:(y + 1) * stride]
            for m in run.finditer(row):
                if m.start() % 3:
                    continue
                start, end = m.start() // 3, m.end() // 3
                mid = (start + end - 1) // 2
                top = bottom = y
                while top > oy and self.rgb(mid, top - 1) == colour:
                    top -= 1
                while bottom + 1 < self.height and self.rgb(mid, bottom + 1) == colour:
                    bottom += 1
                if bottom - top + 1 >= 25 and (best is None or end - start > best[0]):
                    best = (end - start, mid, (top + bottom) / 2)
        if best is None:
            return None
        cx, cy = best[1] - ox, best[2] - oy
        return tuple(round(((c - 16) * TWIPS_PER_PIXEL - 120) / 240) * 240 + 120 for c in (cx, cy))

    def ball_row(self):
        """Pitch y of the ball's dark patches while it runs in the centre column, or None."""
        ox, oy = self.pitch_origin()
        rows = [y - oy for y in range(oy, self.height) for x in range(ox + 379, ox + 388)
                if sum(self.rgb(x, y)) < 150]
        return sum(rows) / len(rows) if rows else None

    def region(self, x, y, w, h):
        ox, oy = self.pitch_origin()
        return bytes(b for row in range(oy + y, oy + y + h)
                     for b in self.pixels[3 * ((row) * self.width + ox + x):3 * ((row) * self.width + ox + x + w)])


RED = (255, 0, 0)
BLUE = (0, 0, 255)


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print("ok:", message)


def hold(keys, seconds):
    # One xdotool run, so that no process start-up stretches the time the keys are down.
    xdo("keydown", "--delay", "0", *keys, "sleep", f"{seconds:.3f}", "keyup", "--delay", "0", *keys)


def nudge(key):
    """A press so short that it lets at most one movement step through."""
    xdo("keydown", "--delay", "0", key, "sleep", "0.006", "keyup", "--delay", "0", key)
    time.sleep(0.03)


def step_to(window, colour, target, axis, less_key, more_key, name):
    """Moves a piece along one axis to `target` twips by short presses, reading where it is."""
    for attempt in range(200):
        where = Shot(window, name).piece(colour)
        if where is None:
            raise AssertionError(f"{name}: piece not visible")
        if where[axis] == target:
            return where
        gap = abs(where[axis] - target) // 240
        key = less_key if where[axis] > target else more_key
        if gap > 5:
            hold([key], 0.01 * (gap - 4))  # short of the target: overshooting may touch the ball
        else:
            nudge(key)
    raise AssertionError(f"{name}: could not reach {target}")


def end_from_start_up(game):
    """Leaves as a user does: Esc on the start-up screen ends the game, with status 0."""
    start = find_window("Kestrova Soccer")
    xdo("windowfocus", start)
    time.sleep(0.3)
    xdo("key", "Escape")
    check(game.wait(timeout=30) == 0, "the game ended through its own exit, with status 0")


def main(binary):
    # The game's error output comes through, so that a sanitizer's report shows with the test.
    game = subprocess.Popen([binary], stdout=subprocess.DEVNULL)
    try:
        start = find_window("Kestrova Soccer")
        time.sleep(0.5)
        sx, sy, _, _ = geometry(start)
        Shot(start, "1-start-up")
        # "2 Player Game" sits at (840, 2520) twips, 1452 x 324.
        xdo("mousemove", sx + 56 + 48, sy + 168 + 11, "click", "1")
        controls = find_window("Two Player Controls")
        title_bar = run("xprop", "-id", controls, "_NET_WM_NAME")
        check(title_bar.strip().endswith('= "Two Player Controls"'), "the title bar shows the caption alone")
        time.sleep(0.4)
        Shot(controls, "2-controls")
        xdo("key", "Return")
        time.sleep(0.5)
        match = find_window("Kestrova Soccer")
        xdo("windowfocus", match)
        time.sleep(0.3)
        shot = Shot(match, "3-kick-off")
        check(shot.piece(RED) == (360, 3960), "Red stands on its kick-off place")
        check(shot.piece(BLUE) == (10920, 3960), "Blue stands on its kick-off place")

        # Right arrow and D held: Red runs to its right limit; Blue is at it already and stays.
        # Then the Up arrow lifts Blue off Red. Red's run crosses the ball's column and may touch
        # the ball; should that end in a goal, which puts the pieces back, the run is made again.
        for attempt in range(3):
            if attempt:
                print("the pieces are not where they should be; a goal may have come in between")
                xdo("key", "F1")
                time.sleep(0.2)
            hold(["Right", "d"], 2.0)
            right = Shot(match, f"4-right-and-d-{attempt}")
            hold(["Up"], 2.0)
            up = Shot(match, f"5-up-{attempt}")
            where = (right.piece(BLUE), up.piece(BLUE), up.piece(RED))
            if where == ((10920, 3960), (10920, 360), (10920, 3960)):
                break
        check(where[0] == (10920, 3960), "Blue stayed at its right limit")
        check(where[1] == (10920, 360), "Blue ran up to its top limit")
        check(where[2] == (10920, 3960), "Red had run to its right limit, under Blue")

        # A goal: F1 for a fresh match, Red's keeper steps into the top-left corner, Blue walks to
        # the row 1560 two cells right of the centre column and steps in beside the ball's run.
        # From there every touch sends the ball into Red's goal.
        for attempt in range(3):
            xdo("key", "F1")
            time.sleep(0.2)
            before = Shot(match, f"6-fresh-{attempt}")
            blue_count = before.region(680, 8, 114, 90)
            hold(["w", "a"], 1.5)
            step_to(match, BLUE, 1560, 1, "Up", "Down", "7-blue-row")
            step_to(match, BLUE, 6120, 0, "Left", "Right", "8-blue-column")
            # Step in only while the ball runs down the lower half, well away from Blue's row,
            # so that it comes to Blue from below or above and not along the row.
            previous = None
            for _ in range(200):
                shot = Shot(match, f"10-blue-in-{attempt}")
                if shot.piece(BLUE) == (5880, 1560):
                    break
                y = shot.ball_row()
                if previous is not None and y is not None and y > previous and y > 200:
                    nudge("Left")
                previous = y
            deadline = time.time() + 12
            scored = False
            while time.time() < deadline and not scored:
                after = Shot(match, f"11-after-{attempt}")
                scored = after.region(680, 8, 114, 90) != blue_count
                time.sleep(0.2)
            if scored:
                break
            print(f"no goal on attempt {attempt + 1}; trying again")
        check(scored, "Blue scored and the count on the screen changed")
        check(after.piece(RED) == (360, 3960), "the goal put Red back on its kick-off place")

        # The clock counts down to the end of the match, where the result comes up in a message
        # box over the match; closing it brings the start-up screen back and hides the match.
        clock = Shot(match, "12-clock").region(460, 505, 330, 30)
        time.sleep(2.2)
        check(Shot(match, "13-clock").region(460, 505, 330, 30) != clock, "the clock counts down")
        others = set(visible_windows("Kestrova Soccer"))
        deadline = time.time() + 95
        box = None
        while time.time() < deadline and box is None:
            new = [w for w in visible_windows("Kestrova Soccer") if w not in others]
            box = new[0] if new else None
            time.sleep(0.5)
        check(box is not None, "the result came up when the clock ran out")
        time.sleep(0.3)
        Shot(box, "14-result")
        xdo("windowfocus", box)
        xdo("key", "Return")
        time.sleep(0.8)
        check(match not in visible_windows("Kestrova Soccer"), "closing the result hid the match window")
        check(len(visible_windows("Kestrova Soccer")) == 1, "the start-up screen is back")

        end_from_start_up(game)
        print("screenshots in", SHOTS)
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait(timeout=5)


if __name__ == "__main__":
    main(sys.argv[1])
