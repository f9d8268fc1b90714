"""How long a key press takes to show on the screen: for each build of the game, a two-player
match is started as a user starts it (xdotool), and window_probe presses Left and Right with
XTest and times each press to the first picture on the window that shows Blue moved. The builds
take turns in blocks of presses, each block in a freshly started game, so that a change in the
machine's load falls on all of them alike; a bare Qt program whose square moves at once
(latency_floor) takes its turn too. Runs under an X server (see latency.sh).

    python3 latency.py --probe WINDOW_PROBE [--floor LATENCY_FLOOR] [--presses 300] [--block 50]
                       [--seed 1] [--window-manager CMD] [--screen NAME]
                       LABEL=BINARY [LABEL=BINARY ...]
"""
import argparse
import os
import shlex
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "real_window"))
from play_two_player import visible_windows, xdo  # noqa: E402


def wait_for(title, timeout=30.0, unlike=()):
    """A visible window of that caption other than those in `unlike`."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        found = [w for w in visible_windows(title) if w not in unlike]
        if found:
            return found[-1]
        time.sleep(0.05)
    raise RuntimeError(f"no visible window '{title}'")


def two_player_match(start):
    """From the start-up screen to the two-player match window."""
    xdo("mousemove", "--window", start, 104, 179, "click", "1")  # 2 Player Game
    wait_for("Two Player Controls")
    time.sleep(0.3)
    xdo("key", "Return")  # Start Game
    match = wait_for("Kestrova Soccer", unlike=(start,))
    time.sleep(0.5)
    return match


def measure_block(probe, binary, is_game, presses, seed, environment):
    """Starts a program, brings up its moving piece and has the probe press `presses` times.
    Returns [(key, ms or None, px, steps)], what the program wrote on its error output, and the
    probe's description of the piece it found."""
    errors_file = tempfile.TemporaryFile(mode="w+")
    program = subprocess.Popen([binary], env=environment, stdout=subprocess.DEVNULL, stderr=errors_file)
    failure = None
    try:
        if is_game:
            window = two_player_match(wait_for("Kestrova Soccer"))
        else:
            window = wait_for("Latency floor")
            time.sleep(0.3)
        out = subprocess.run([probe, "latency", "--window", window, "--presses", str(presses), "--seed", str(seed)],
                             capture_output=True, text=True, timeout=60 + presses * 2)
        if out.returncode != 0:
            failure = f"window_probe failed: {out.stderr.strip()}"
    except (RuntimeError, subprocess.SubprocessError) as error:
        failure = str(error)
    finally:
        ended = program.poll()
        program.terminate()
        try:
            program.wait(timeout=5)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
        errors_file.seek(0)
        errors = errors_file.read()
        errors_file.close()
    if failure:
        status = f"it had ended with status {ended}" if ended is not None else "it was running"
        raise RuntimeError(f"{failure} ({binary}: {status}; its error output: {errors.strip()[-500:]!r})")
    rows = []
    piece = next((l[2:] for l in out.stdout.splitlines() if l.startswith("# piece")), "")
    for line in out.stdout.splitlines():
        fields = line.split("\t")
        if fields[0] == "press":
            rows.append((fields[1], float(fields[2]), int(fields[3]), int(fields[4])))
        elif fields[0] == "miss":
            rows.append((fields[1], None, 0, 0))
    return rows, errors, piece


def percentile(values, p):
    """Linear interpolation between closest ranks."""
    ordered = sorted(values)
    if not ordered:
        return float("nan")
    k = (len(ordered) - 1) * p / 100
    lo = int(k)
    hi = min(lo + 1, len(ordered) - 1)
    return ordered[lo] + (ordered[hi] - ordered[lo]) * (k - lo)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--probe", required=True, help="bench/window_probe")
    parser.add_argument("--floor", help="bench/latency_floor, measured in turn with the builds")
    parser.add_argument("--presses", type=int, default=300, help="presses per program in all")
    parser.add_argument("--block", type=int, default=50, help="presses per turn (one fresh start each)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--window-manager", help="a window manager to run first, as on a desktop")
    parser.add_argument("--screen", default="", help="a name for the screen, printed with the figures")
    parser.add_argument("builds", nargs="+", help="LABEL=BINARY")
    args = parser.parse_args()
    if args.block > 300:
        parser.error("--block: at most 300 presses a turn, which fit in one 90-second match")
    programs = [(label, binary, True) for label, binary in (b.split("=", 1) for b in args.builds)]
    if args.floor:
        programs.append(("empty Qt window", args.floor, False))

    # The game sets the two QT_ variables below for itself unless they are set; builds of other
    # commits and the floor get them from here alike, and every program runs on X11.
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    environment.setdefault("QT_XCB_NO_MITSHM", "1")
    environment.setdefault("QT_NO_GLIB", "1")

    manager = None
    if args.window_manager:
        manager = subprocess.Popen(shlex.split(args.window_manager), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(1)
    results = {label: [] for label, _, _ in programs}
    pieces = {}  # what the probe found first in each program: the piece and the step
    refresh = ""
    try:
        done, turn = 0, 0
        while done < args.presses:
            block = min(args.block, args.presses - done)
            for label, binary, is_game in programs:
                for attempt in range(3):  # a turn that fails is made again, twice at most
                    try:
                        rows, errors, piece = measure_block(args.probe, binary, is_game, block, args.seed + turn, environment)
                        break
                    except RuntimeError as error:
                        print(f"  turn {turn + 1}, {label}: {error}", file=sys.stderr)
                        if attempt == 2:
                            raise
                results[label] += rows
                pieces.setdefault(label, piece)
                for line in errors.splitlines():
                    if "screen refresh" in line:
                        refresh = line.split("screen refresh", 1)[1].strip()
                times = sorted(r[1] for r in rows if r[1] is not None)
                print(f"  turn {turn + 1}, {label}: {len(times)} presses, p50 {percentile(times, 50):.2f} ms",
                      file=sys.stderr)
                turn += 1
            done += block
    finally:
        if manager:
            manager.terminate()
            manager.wait(timeout=5)

    print(f"screen: {args.screen or os.environ.get('DISPLAY', '')}" + (f", Qt reads {refresh}" if refresh else "")
          + (f", window manager: {args.window_manager}" if args.window_manager else ", no window manager"))
    print("key press to the first picture showing Blue moved, in ms")
    print("| program | presses | min | p50 | p90 | p99 | max | multi-step first pictures | missed |")
    print("|---|---|---|---|---|---|---|---|---|")
    for label, _, _ in programs:
        rows = results[label]
        times = [r[1] for r in rows if r[1] is not None]
        missed = sum(1 for r in rows if r[1] is None)
        multi = sum(1 for r in rows if r[1] is not None and r[3] > 1)
        share = f"{100 * multi / len(times):.1f} %" if times else "-"
        figures = " | ".join(f"{percentile(times, p):.2f}" for p in (0, 50, 90, 99, 100))
        print(f"| {label} | {len(times)} | {figures} | {share} | {missed} |")
    print("\nthe moving piece as the probe found it:")
    for label, _, _ in programs:
        print(f"  {label}: {pieces.get(label, '')}")
    print("\nsteps shown by the first moved picture (count of presses):")
    for label, _, _ in programs:
        steps = {}
        for r in results[label]:
            if r[1] is not None:
                steps[r[3]] = steps.get(r[3], 0) + 1
        print(f"  {label}: " + ", ".join(f"{n} step{'s' if n != 1 else ''}: {c}" for n, c in sorted(steps.items())))


if __name__ == "__main__":
    main()
