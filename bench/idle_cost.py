"""What the game costs the machine while it sits in each of its states: CPU (% of one core),
wake-ups per second and resident memory of the game process, read from /proc, and the pictures
that reach its window each second with the CPU each costs, for one or more builds of the game in
one run. Runs under an X server (see idle_cost.sh); drives the game with xdotool as a user would.
With several rounds the builds (and the empty Qt window) take turns, round after round, and each
figure is the median of the rounds.

    python3 idle_cost.py [--seconds 8] [--rounds 1] [--window-manager CMD] [--floor QT_FLOOR]
                         [--probe WINDOW_PROBE] LABEL=BINARY [LABEL=BINARY ...]
"""
import argparse
import glob
import os
import shlex
import statistics
import subprocess
import sys
import time

# The real-window test's helpers: xdotool, and waiting for a window by its caption.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "real_window"))
from play_two_player import find_window, xdo  # noqa: E402

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def click(window, x, y):
    """A left click at pixel (x, y) of a window's client area (framed by a window manager or not)."""
    xdo("mousemove", "--window", window, x, y, "click", "1")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def context_switches(pid):
    """Voluntary and involuntary context switches of every thread, by its status file."""
    counts = {}
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(status) as f:
                values = dict(line.split(":", 1) for line in f if "ctxt_switches" in line)
        except FileNotFoundError:
            continue  # a thread that just ended
        counts[status] = sum(int(v) for v in values.values())
    return counts


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def run_time_ns(pid):
    """CPU time of every live thread, from /proc/PID/task/*/schedstat, in ns: finer than the
    kernel's 10 ms clock ticks of /proc/PID/stat."""
    total = 0
    for schedstat in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(schedstat) as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            continue  # a thread that just ended
    return total


def sample(pid, seconds, window=None, probe=None):
    """A dict of the process's CPU %, wake-ups/s and RSS MB over `seconds`, and with a window and
    window_probe, the pictures that reached the window each second and the CPU µs per picture."""
    counter = None
    if window and probe:
        counter = subprocess.Popen([probe, "pictures", "--window", str(window), "--seconds", str(seconds)],
                                   stdout=subprocess.PIPE, text=True)
    t0, cpu0, sw0 = time.monotonic(), run_time_ns(pid), context_switches(pid)
    time.sleep(seconds)
    t1, cpu1, sw1 = time.monotonic(), run_time_ns(pid), context_switches(pid)
    elapsed = t1 - t0
    wakeups = sum(n - sw0.get(task, 0) for task, n in sw1.items())
    cpu_us = (cpu1 - cpu0) / 1000
    row = {"cpu": 100.0 * cpu_us / 1e6 / elapsed, "wakeups": wakeups / elapsed, "rss": rss_mb(pid),
           "pictures": None, "us_per_picture": None}
    if counter:
        out, _ = counter.communicate(timeout=seconds + 10)
        pictures = int(out.split()[1]) if out.startswith("pictures") else 0
        row["pictures"] = pictures / elapsed
        row["us_per_picture"] = cpu_us / pictures if pictures else None
    return row


def tour(binary, seconds, probe=None):
    """Plays through every state; yields (state, sample)."""
    env = dict(os.environ, QT_ACCESSIBILITY="0", NO_AT_BRIDGE="1")
    game = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    settle = 1.0

    def measure(state, window=None):
        time.sleep(settle)
        return state, sample(game.pid, seconds, window, probe)

    try:
        start = find_window("Kestrova Soccer", timeout=30)
        yield measure("start-up screen, fresh start")

        click(start, 104, 179)  # 2 Player Game
        find_window("Two Player Controls")
        time.sleep(0.3)
        xdo("key", "Return")  # Start Game
        time.sleep(0.5)
        match2 = find_window("Kestrova Soccer")
        xdo("windowfocus", match2)
        yield measure("two-player match, no key held", match2)
        xdo("keydown", "--delay", "0", "Left", "d")
        yield measure("two-player match, Left and D held", match2)
        xdo("keyup", "--delay", "0", "Left", "d")
        xdo("key", "Escape")
        start = find_window("Kestrova Soccer")
        yield measure("start-up screen after a two-player match")

        click(start, 104, 179)  # 2 Player Game
        find_window("Two Player Controls")
        yield measure("two-player controls screen")
        xdo("key", "Escape")
        start = find_window("Kestrova Soccer")
        time.sleep(0.3)

        click(start, 104, 139)  # 1 Player Game
        select = find_window("Select Opponent")
        yield measure("opponent selection")
        click(select, 416, 56)  # Olbran
        find_window("One Player Controls")
        yield measure("one-player controls, unseen match running")
        xdo("key", "Return")  # Start Game
        time.sleep(0.5)
        match1 = find_window("Kestrova Soccer")
        xdo("windowfocus", match1)
        yield measure("one-player match against Olbran", match1)
        xdo("keydown", "Control_L")
        yield measure("the same, Ctrl held (bearing shown)", match1)
        xdo("keyup", "Control_L")
        xdo("key", "Escape")
        find_window("Kestrova Soccer")
        yield measure("start-up screen after one- and two-player matches")
    finally:
        game.terminate()
        game.wait(timeout=5)


FLOOR_STATES = ("an empty Qt window, Left and D held", "a Qt window with a moving ball, no key held",
                "a Qt window with a moving ball, Left and D held")


def floor(binary, seconds, probe=None):
    """bench/qt_floor: the empty window with Left and D held, then the window with its ball
    moving, without and with the keys held. Yields (state, sample)."""
    env = dict(os.environ, QT_ACCESSIBILITY="0", NO_AT_BRIDGE="1")
    for arguments, states in (([], FLOOR_STATES[:1]), (["--ball"], FLOOR_STATES[1:])):
        program = subprocess.Popen([binary, *arguments], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            window = find_window("Qt floor", timeout=30)
            xdo("windowfocus", window)
            for state in states:
                held = "Left and D held" in state
                if held:
                    xdo("keydown", "--delay", "0", "Left", "d")
                time.sleep(1.0)
                yield state, sample(program.pid, seconds, window if arguments else None, probe)
                if held:
                    xdo("keyup", "--delay", "0", "Left", "d")
        finally:
            program.terminate()
            program.wait(timeout=5)


def median(rows, key):
    values = [r[key] for r in rows if r[key] is not None]
    return statistics.median(values) if values else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seconds", type=float, default=8.0)
    parser.add_argument("--rounds", type=int, default=1, help="tours of every build, taking turns")
    parser.add_argument("--window-manager", help="a window manager to run first, as on a desktop")
    parser.add_argument("--floor", help="bench/qt_floor, measured with keys held after the builds")
    parser.add_argument("--probe", help="bench/window_probe, to count the pictures in the match states")
    parser.add_argument("builds", nargs="+", help="LABEL=BINARY")
    args = parser.parse_args()
    builds = [b.split("=", 1) for b in args.builds]

    manager = None
    if args.window_manager:
        manager = subprocess.Popen(shlex.split(args.window_manager), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(1)
    results = {label: {} for label, _ in builds}  # label -> state -> [sample, ...]
    states = []
    floor_rows = {}  # state -> [sample, ...]
    try:
        for round_ in range(args.rounds):
            for label, binary in builds:
                print(f"round {round_ + 1}, measuring {label}: {binary}", file=sys.stderr)
                for state, row in tour(binary, args.seconds, args.probe):
                    if state not in states:
                        states.append(state)
                    results[label].setdefault(state, []).append(row)
                    pictures = f", {row['pictures']:.1f} pictures/s" if row["pictures"] is not None else ""
                    print(f"  {state}: {row['cpu']:.2f} % CPU, {row['wakeups']:.1f} wake-ups/s{pictures}, "
                          f"{row['rss']:.1f} MB", file=sys.stderr)
            if args.floor:
                for state, row in floor(args.floor, args.seconds, args.probe):
                    floor_rows.setdefault(state, []).append(row)
    finally:
        if manager:
            manager.terminate()
            manager.wait(timeout=5)

    labels = [label for label, _ in builds]
    fmt = lambda v, shape: "-" if v is None else format(v, shape)
    print(f"{args.seconds:g} s per state, {args.rounds} round(s), medians; CPU in % of one core (the run time of "
          "every thread); wake-ups/s over all threads; pictures/s as Damage reports them; CPU µs per picture; "
          "RSS in MB")
    header = f"| {'state':50} |" + "".join(
        f" {l} CPU % | {l} wake-ups/s | {l} pictures/s | {l} µs/picture | {l} RSS MB |" for l in labels)
    if len(labels) == 2:
        header += f" CPU {labels[1]}/{labels[0]} | µs/picture {labels[1]}/{labels[0]} |"
    print(header)
    print("|" + "---|" * (header.count("|") - 1))
    ratio = lambda a, b: "-" if a is None or b is None else (f"{b / a:.3f}" if a > 0 else ("-" if b == 0 else "inf"))
    for state in states:
        rows = [results[l][state] for l in labels]
        line = f"| {state:50} |" + "".join(
            f" {fmt(median(r, 'cpu'), '.2f')} | {fmt(median(r, 'wakeups'), '.1f')} | {fmt(median(r, 'pictures'), '.1f')}"
            f" | {fmt(median(r, 'us_per_picture'), '.0f')} | {fmt(median(r, 'rss'), '.1f')} |" for r in rows)
        if len(labels) == 2:
            line += (f" {ratio(median(rows[0], 'cpu'), median(rows[1], 'cpu'))} |"
                     f" {ratio(median(rows[0], 'us_per_picture'), median(rows[1], 'us_per_picture'))} |")
        print(line)
    if floor_rows:
        print("\nbench/qt_floor, as the game runs Qt:")
        for state, rows in floor_rows.items():
            pictures = median(rows, "pictures")
            extra = f", {pictures:.1f} pictures/s, {median(rows, 'us_per_picture'):.0f} µs/picture" if pictures else ""
            print(f"- {state}: {median(rows, 'cpu'):.2f} % CPU, {median(rows, 'wakeups'):.1f} wake-ups/s{extra}, "
                  f"{median(rows, 'rss'):.1f} MB")
        against = (("two-player match, Left and D held", FLOOR_STATES[0]),
                   ("two-player match, Left and D held", FLOOR_STATES[2]),
                   ("two-player match, no key held", FLOOR_STATES[1]))
        for game_state, floor_state in against:
            base = median(floor_rows.get(floor_state, []), "cpu")
            for label in labels:
                if game_state in results[label] and base:
                    print(f"{label}, {game_state}: {median(results[label][game_state], 'cpu') / base:.2f} x "
                          f"\"{floor_state}\"")


if __name__ == "__main__":
    main()
