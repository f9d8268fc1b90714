"""The Windows program under Wine, played as a user would, on an X screen with a window manager
(scripts/test-windows-packages runs it; Wine's windows have no AT-SPI, so everything is read off
screenshots, and the result box's text off the clipboard, where Ctrl+C puts it):
  the start-up screen; the two-player controls and a two-player match whose pieces W A S D and
  the arrows move, played for its 90 s to the result box, which Enter closes, bringing the
  start-up screen back; then Esc on it ends the program with status 0, leaving no process of it.
With --every-screen, also: first the opponent selection, the one-player controls and a one-player
match, where Up moves Blue, left with Esc; and at the end a second two-player match left by
File > Exit, which brings the start-up screen back with its EXIT picture, and a click on the
picture ends the program in place of Esc.
With --start-up-only: the start-up screen, then Esc. PROGRAM may be a shortcut (.lnk), started
as the Start menu starts it; its status does not come back through Wine's start.
Usage: play_under_wine.py [--every-screen | --start-up-only] PROGRAM SHOTS NAME-PREFIX
The screens' pictures go to SHOTS as NAME-PREFIX + the screen's name + .png."""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import play_two_player
from play_two_player import BLUE, RED, Shot, check, hold, run, visible_windows, xdo

TITLE = "Kestrova Soccer"
# The EXIT picture's field on the start-up screen, in pixels (at 15 twips a pixel): it runs past
# the window's bottom edge, so its lowest rows do not show.
EXIT_FIELD = (160, 192, 51, 21)
# The result of a match in which nobody touched the ball.
NO_GOALS = "Its a Tie ! 0 - 0"
# Each row: the keys held together, then which way Red and Blue go (x, y: -1 left or up).
# The pieces stay well away from the ball, which runs up and down the centre column.
MOVES = [
    (("d", "Left"), (1, 0), (-1, 0)),
    (("w", "Up"), (0, -1), (0, -1)),
    (("s", "Down"), (0, 1), (0, 1)),
    (("a", "Right"), (-1, 0), (1, 0)),
]
KICK_OFF = {RED: (360, 3960), BLUE: (10920, 3960)}


class WineShot(Shot):
    # xdotool counts a window manager's frame offset twice in a window's place, so the window's
    # own picture is taken rather than its part of the screen.
    @staticmethod
    def grab(window, path):
        run("import", "-window", window, path)

    def colours(self):
        return len({self.pixels[i:i + 3] for i in range(0, len(self.pixels), 3)})

    def count(self, colour, x, y, w, h):
        return sum(self.rgb(i, j) == colour for j in range(y, y + h) for i in range(x, x + w))


def wait_for(what, condition, timeout=10.0):
    deadline = time.time() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.time() > deadline:
            raise AssertionError(f"{what}: not seen within {timeout:g} s")
        time.sleep(0.1)


class Player:
    def __init__(self, program, shots, prefix):
        self.program, self.shots, self.prefix = program, shots, prefix
        self.shortcut = program.lower().endswith(".lnk")
        self.game = None

    def keep(self, shot, name):
        shutil.copy(shot.path, os.path.join(self.shots, f"{self.prefix}{name}.png"))

    def screen(self, title, name, ready, timeout=10.0, exclude=(), keep=True):
        """Waits for the visible window of that title (not one of `exclude`) to show a picture
        that `ready` accepts, activates it and keeps its picture as `name`; returns the window
        and the shot."""
        def shown():
            windows = [w for w in visible_windows(title) if w not in exclude]
            if not windows:
                return None
            shot = WineShot(windows[-1], "poll")
            return (windows[-1], shot) if ready(shot) else None
        window, shot = wait_for(f"the {name.replace('-', ' ')}", shown, timeout)
        xdo("windowactivate", "--sync", window)
        if keep:
            self.keep(shot, name)
        return window, shot

    def start_up(self, name="start-up", timeout=10.0, keep=True):
        def drawn(shot):
            x, y, w, h = EXIT_FIELD
            return shot.count(RED, x, y, w, h) > w * h // 2 and shot.count((255, 255, 255), x, y, w, h) > 100
        return self.screen(TITLE, name, drawn, timeout, keep=keep)

    def settled(self, title, name, colours, keep=True):
        """A screen that stands still once drawn: two pictures alike, with that many colours."""
        last = []

        def still(shot):
            same = last and last[0] == shot.pixels
            last[:] = [shot.pixels]
            return same and shot.colours() >= colours
        return self.screen(title, name, still, keep=keep)

    def match(self, name, exclude=(), keep=True):
        def drawn(shot):
            try:
                return shot.piece(RED) is not None and shot.piece(BLUE) is not None
            except AssertionError:  # no pitch yet
                return False
        return self.screen(TITLE, name, drawn, exclude=exclude, keep=keep)

    @staticmethod
    def running():
        """The game's Windows processes: Wine's processes in this root (the machine's /proc lists
        every root's) whose command names the program."""
        here = os.stat("/")
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                root = os.stat(f"/proc/{pid}/root")
                wine = os.path.basename(os.readlink(f"/proc/{pid}/exe")).startswith("wine")
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    command = f.read().replace(b"\0", b" ").decode(errors="replace")
            except OSError:
                continue
            if (root.st_dev, root.st_ino) == (here.st_dev, here.st_ino) and wine and "kestrova-soccer.exe" in command.lower():
                found.append(f"{pid} {command}")
        return found

    def one_player(self, start_up):
        xdo("key", "Return")  # the focus starts on 1 Player Game
        self.settled("Select Opponent", "opponent-selection", 100)
        xdo("key", "Right", "Return")
        self.settled("One Player Controls", "one-player-controls", 8)
        xdo("key", "Return")
        match, shot = self.match("one-player-match", exclude=[start_up])
        before = shot.piece(BLUE)
        hold(["Up"], 0.1)
        after = WineShot(match, "poll").piece(BLUE)
        check(after[0] == before[0] and after[1] < before[1], f"one player: Up held moved Blue up, {before} to {after}")
        xdo("key", "Escape")
        wait_for("the one-player match hidden by Esc", lambda: match not in visible_windows(TITLE))
        start_up, _ = self.start_up("start-up-again", keep=False)
        print("ok: Esc left the one-player match, the start-up screen came back")
        return start_up

    def two_player(self, start_up):
        xdo("key", "Tab", "Return")  # 2 Player Game
        self.settled("Two Player Controls", "two-player-controls", 8)
        xdo("key", "Return")
        started = time.time()
        match, shot = self.match("two-player-kick-off", exclude=[start_up])
        where = {colour: shot.piece(colour) for colour in (RED, BLUE)}
        check(where == KICK_OFF, f"the match started with Red on {KICK_OFF[RED]}, Blue on {KICK_OFF[BLUE]} (twips)")
        for row, (keys, *ways) in enumerate(MOVES):
            hold(list(keys), 0.1)
            shot = WineShot(match, "poll")
            if row == 1:  # both pieces off their places, on both axes
                self.keep(shot, "two-player-match")
            for colour, way in zip((RED, BLUE), ways):
                now = shot.piece(colour)
                steps = [(b - a) // 240 for a, b in zip(where[colour], now)]
                name = "Red" if colour == RED else "Blue"
                check(all(s * w >= 3 if w else s == 0 for s, w in zip(steps, way)),
                      f"{' and '.join(keys)} held 0.1 s: {name} went {steps[0]:+d}, {steps[1]:+d} steps (x, y)")
                where[colour] = now
        return match, started

    def result(self, match, started):
        others = visible_windows(TITLE)
        box = wait_for("the result box", lambda: ([w for w in visible_windows(TITLE) if w not in others] or [None])[0],
                       timeout=100)
        took = time.time() - started
        check(90 <= took <= 95, f"the result box came up {took:.1f} s after Start Game (the clock: 91 s)")
        shot = WineShot(box, "poll")
        self.keep(shot, "result-box")
        xdo("windowactivate", "--sync", box, "key", "ctrl+c")
        text = wait_for("the result box's text on the clipboard", lambda: subprocess.run(
            ["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True, timeout=5).stdout.replace("\r", ""))
        lines = [line.strip() for line in text.splitlines() if line.strip() and not re.fullmatch("-+", line.strip())]
        check(lines == [TITLE, NO_GOALS, "OK"],
              f"the result box reads {lines}, as a match without a goal ends")
        xdo("key", "Return")
        wait_for("the match window hidden as the box closes",
                 lambda: box not in visible_windows(TITLE) and match not in visible_windows(TITLE))
        start_up, _ = self.start_up("start-up-after-the-result", keep=False)
        check(visible_windows(TITLE) == [start_up], "Enter closed the box and the start-up screen came back, alone")
        return start_up

    def leave_by_menu(self, start_up):
        """A two-player match left by File > Exit; returns the start-up screen it brings back."""
        xdo("key", "Tab", "Return")
        self.settled("Two Player Controls", "two-player-controls", 8, keep=False)
        xdo("key", "Return")
        match, _ = self.match("two-player-match", exclude=[start_up], keep=False)
        before = visible_windows(TITLE)
        xdo("key", "alt+f")
        # The open menu is a window of its own, of the program's caption.
        menu = wait_for("the File menu opened by Alt+F",
                        lambda: ([w for w in visible_windows(TITLE) if w not in before] or [None])[0])
        self.keep(WineShot(menu, "poll"), "file-menu")
        xdo("key", "x")
        wait_for("the match hidden by File > Exit", lambda: match not in visible_windows(TITLE))
        start_up, shot = self.start_up("start-up-after-exit", keep=False)
        x, y, w, h = EXIT_FIELD
        run("convert", shot.path, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
            os.path.join(self.shots, f"{self.prefix}exit-picture.png"))
        print("ok: File > Exit left the match; the start-up screen came back with its EXIT picture")
        return start_up

    def end(self, start_up, by_exit_picture):
        check(self.running(), "the program's process is seen running")
        if by_exit_picture:
            how = "a click on the EXIT picture"
            x, y, w, h = EXIT_FIELD
            xdo("mousemove", "--window", start_up, x + w // 2, y + h // 2, "click", "1")
        else:
            how = "Esc on the start-up screen"
            xdo("windowactivate", "--sync", start_up, "key", "Escape")
        try:
            status = self.game.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{how} did not end the program")
        if self.shortcut:
            # Wine's start waits for the program but does not hand on its status (it says 4).
            print(f"ok: {how} ended the program started through the shortcut")
        else:
            check(status == 0, f"{how} ended the program with status {status}")
        left = self.running()
        for _ in range(50):
            if not left:
                break
            time.sleep(0.1)
            left = self.running()
        check(not left, "no process of the program runs on" + "".join("\n  " + p for p in left))

    def play(self, every_screen, start_up_only):
        xdo("mousemove", 0, 0)  # the pointer highlights what it is over
        begun = time.time()
        command = ["wine64", "start", "/wait", "/unix"] if self.shortcut else ["wine64"]
        self.game = subprocess.Popen(command + [self.program], stdout=subprocess.DEVNULL)
        try:
            start_up, _ = self.start_up(timeout=30)
            print(f"ok: the start-up screen came up {time.time() - begun:.1f} s after the start")
            if start_up_only:
                self.end(start_up, by_exit_picture=False)
                return
            if every_screen:
                start_up = self.one_player(start_up)
            match, started = self.two_player(start_up)
            start_up = self.result(match, started)
            if every_screen:
                start_up = self.leave_by_menu(start_up)
            self.end(start_up, by_exit_picture=every_screen)
        finally:
            if self.game.poll() is None:
                self.game.kill()
                self.game.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--every-screen", action="store_true")
    parser.add_argument("--start-up-only", action="store_true")
    parser.add_argument("program")
    parser.add_argument("shots")
    parser.add_argument("prefix")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as polls:
        play_two_player.SHOTS = polls
        try:
            Player(args.program, args.shots, args.prefix).play(args.every_screen, args.start_up_only)
        except AssertionError as failure:
            print(f"FAIL: {failure}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
