"""What the game costs the machine while it sits in each of its states: CPU (% of one core),
wake-ups per second and resident memory of the game process, read from /proc, for one or more
builds of the game in one run. Runs under an X server (see idle_cost.sh); drives the game with
xdotool as a user would.

    python3 idle_cost.py [--seconds 8] [--window-manager CMD] [--floor QT_FLOOR]
                         LABEL=BINARY [LABEL=BINARY ...]
"""
import argparse
import glob
import os
import shlex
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


def sample(pid, seconds):
    t0, cpu0, sw0 = time.monotonic(), cpu_ticks(pid), context_switches(pid)
    time.sleep(seconds)
    t1, cpu1, sw1 = time.monotonic(), cpu_ticks(pid), context_switches(pid)
    elapsed = t1 - t0
    wakeups = sum(n - sw0.get(task, 0) for task, n in sw1.items())
    return 100.0 * (cpu1 - cpu0) / CLOCK_TICKS / elapsed, wakeups / elapsed, rss_mb(pid)


def tour(binary, seconds):
    """Plays through every state; yields (state, cpu %, wake-ups/s, RSS MB)."""
    env = dict(os.environ, QT_ACCESSIBILITY="0", NO_AT_BRIDGE="1")
    game = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    settle = 1.0

    def measure(state):
        time.sleep(settle)
        return (state, *sample(game.pid, seconds))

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
        yield measure("two-player match, no key held")
        xdo("keydown", "--delay", "0", "Left", "d")
        yield measure("two-player match, Left and D held")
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
        yield measure("one-player match against Olbran")
        xdo("keydown", "Control_L")
        yield measure("the same, Ctrl held (bearing shown)")
        xdo("keyup", "Control_L")
        xdo("key", "Escape")
        find_window("Kestrova Soccer")
        yield measure("start-up screen after one- and two-player matches")
    finally:
        game.terminate()
        game.wait(timeout=5)


def floor(binary, seconds):
    """An empty Qt window with Left and D held: (state, cpu %, wake-ups/s, RSS MB)."""
    env = dict(os.environ, QT_ACCESSIBILITY="0", NO_AT_BRIDGE="1")
    program = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        xdo("windowfocus", find_window("Qt floor", timeout=30))
        xdo("keydown", "--delay", "0", "Left", "d")
        time.sleep(1.0)
        row = ("an empty Qt window, Left and D held", *sample(program.pid, seconds))
        xdo("keyup", "--delay", "0", "Left", "d")
        return row
    finally:
        program.terminate()
        program.wait(timeout=5)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seconds", type=float, default=8.0)
    parser.add_argument("--window-manager", help="a window manager to run first, as on a desktop")
    parser.add_argument("--floor", help="bench/qt_floor, measured with keys held after the builds")
    parser.add_argument("builds", nargs="+", help="LABEL=BINARY")
    args = parser.parse_args()
    builds = [b.split("=", 1) for b in args.builds]

    manager = None
    if args.window_manager:
        manager = subprocess.Popen(shlex.split(args.window_manager), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(1)
    results = {}
    try:
        for label, binary in builds:
            print(f"measuring {label}: {binary}", file=sys.stderr)
            results[label] = []
            for row in tour(binary, args.seconds):
                print(f"  {row[0]}: {row[1]:.2f} % CPU, {row[2]:.1f} wake-ups/s, {row[3]:.1f} MB", file=sys.stderr)
                results[label].append(row)
        floor_row = floor(args.floor, args.seconds) if args.floor else None
    finally:
        if manager:
            manager.terminate()
            manager.wait(timeout=5)

    labels = [label for label, _ in builds]
    states = [row[0] for row in results[labels[0]]]
    print(f"{args.seconds:g} s per state; CPU in % of one core; wake-ups/s over all threads; RSS in MB")
    header = f"| {'state':50} |" + "".join(f" {l} CPU % | {l} wake-ups/s | {l} RSS MB |" for l in labels)
    if len(labels) == 2:
        header += f" CPU {labels[1]}/{labels[0]} | wake-ups {labels[1]}/{labels[0]} |"
    print(header)
    print("|" + "---|" * (header.count("|") - 1))
    for i, state in enumerate(states):
        rows = [results[l][i] for l in labels]
        line = f"| {state:50} |" + "".join(f" {r[1]:.2f} | {r[2]:.1f} | {r[3]:.1f} |" for r in rows)
        if len(labels) == 2:
            ratio = lambda a, b: f"{b / a:.3f}" if a > 0 else ("-" if b == 0 else "inf")
            line += f" {ratio(rows[0][1], rows[1][1])} | {ratio(rows[0][2], rows[1][2])} |"
        print(line)
    if floor_row:
        state, cpu, wakeups, rss = floor_row
        print(f"\n{state}: {cpu:.2f} % CPU, {wakeups:.1f} wake-ups/s, {rss:.1f} MB")


if __name__ == "__main__":
    main()
