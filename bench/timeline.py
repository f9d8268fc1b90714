"""Where the time of a key press goes, press by press: the game built with its trace marks
(-DKESTROVA_TRACE=ON) plays a two-player match while window_probe presses Left and Right and
times each press to the first picture that shows Blue moved (as latency.py does); the marks the
game wrote and the probe's times, all on CLOCK_MONOTONIC, make one timeline per press:

    sent      the probe sends the press (XTest)
    input     the key event reaches the program's main thread
    moved     the tick that moves Blue has run (the first movement tick after the press is due
              0-10 ms after it, at the next multiple of 10 ms of the game's virtual time)
    painting  the window's repaint begins          painted  it is done and flushed to X
    seen      the probe takes the Damage report whose picture shows Blue moved

Each press's lateness is what it took beyond the wait for its tick; the slow presses are listed
with the step that took the time. Runs under an X server (see timeline.sh).

    python3 timeline.py --probe WINDOW_PROBE [--presses 300] [--block 50] [--seed 1]
                        [--screen NAME] [--slowest 10] BINARY
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

from latency import percentile, two_player_match, wait_for

KEY_PRESS = 6  # QEvent::KeyPress


def read_marks(path):
    marks = []
    with open(path) as f:
        for line in f:
            name, ns, detail = line.split()
            marks.append((int(ns) / 1e6, name, int(detail)))
    marks.sort()
    return marks


def first(marks, name, after, before=float("inf"), detail=None):
    for at, n, d in marks:
        if at >= before:
            return None
        if at >= after and n == name and (detail is None or d == detail):
            return at, d
    return None


def last(marks, name, before, after=float("-inf")):
    found = None
    for at, n, d in marks:
        if at >= before:
            break
        if at >= after and n == name:
            found = at, d
    return found


def timeline(marks, sent, seen):
    """The steps of one press, in ms on the monotonic clock, or None where a mark is missing."""
    key = first(marks, "input", sent, seen, KEY_PRESS)
    if not key:
        return None
    # The virtual instant the press came at: the catch-up that the key event ran.
    caught_up = first(marks, "advanced", key[0], seen)
    moved = first(marks, "blue-moved", key[0], seen)
    if not moved or not caught_up:
        return None
    tick = last(marks, "movement-tick", moved[0] + 1e-6, key[0])  # the tick that moved Blue
    wake = last(marks, "wake-up", moved[0] + 1e-6, key[0])
    # The movement ticks run every 10 ms from the match's start: the first due after the press.
    earlier = last(marks, "movement-tick", key[0])
    painting = first(marks, "painting", moved[0], seen + 1)
    painted = first(marks, "painted", painting[0] if painting else moved[0], seen + 1)
    if not painting or not painted or not tick or not earlier:
        return None
    virtual_at_key = caught_up[1]
    due = earlier[1] + 10 * ((virtual_at_key - earlier[1]) // 10 + 1)
    return {
        "sent": sent, "input": key[0], "moved": moved[0], "painting": painting[0], "painted": painted[0],
        "seen": seen, "wait": due - virtual_at_key, "tick": tick[1], "due": due,
        "wake_late": wake[1] if wake and wake[0] > key[0] else None,
        "woken_by_timer": bool(wake and wake[0] > key[0]),
    }


SEGMENTS = (
    ("X to the program", "sent", "input"),
    ("press to its tick", "input", "moved"),
    ("tick to its repaint", "moved", "painting"),
    ("repaint and flush", "painting", "painted"),
    ("flush to the picture seen", "painted", "seen"),
)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--probe", required=True)
    parser.add_argument("--presses", type=int, default=300)
    parser.add_argument("--block", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--screen", default="")
    parser.add_argument("--slowest", type=int, default=10)
    parser.add_argument("binary")
    args = parser.parse_args()

    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    environment.setdefault("QT_XCB_NO_MITSHM", "1")
    environment.setdefault("QT_NO_GLIB", "1")
    presses = []
    done, turn = 0, 0
    while done < args.presses:
        block = min(args.block, args.presses - done)
        with tempfile.NamedTemporaryFile(suffix=".trace") as trace:
            program = subprocess.Popen([args.binary], env=dict(environment, KESTROVA_TRACE_FILE=trace.name),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                window = two_player_match(wait_for("Kestrova Soccer"))
                out = subprocess.run([args.probe, "latency", "--window", window, "--presses", str(block),
                                      "--seed", str(args.seed + turn)], capture_output=True, text=True,
                                     timeout=60 + block * 2, check=True)
            finally:
                program.terminate()
                program.wait(timeout=5)
            marks = read_marks(trace.name)
        for line in out.stdout.splitlines():
            fields = line.split("\t")
            if fields[0] != "press" or len(fields) < 7:
                continue
            sent, seen = float(fields[5]), float(fields[6])
            steps = timeline(marks, sent, seen)
            presses.append((float(fields[2]), int(fields[4]), steps))
        print(f"  turn {turn + 1}: {block} presses", file=sys.stderr)
        done += block
        turn += 1

    traced = [p for p in presses if p[2]]
    print(f"screen: {args.screen or os.environ.get('DISPLAY', '')}; {len(presses)} presses, {len(traced)} traced whole")
    totals = [p[0] for p in presses]
    print(f"press to picture: p50 {percentile(totals, 50):.2f}, p90 {percentile(totals, 90):.2f}, "
          f"p99 {percentile(totals, 99):.2f}, max {max(totals):.2f} ms")
    late = [p[0] - p[2]["wait"] for p in traced]
    print(f"beyond the wait for its tick: p50 {percentile(late, 50):.2f}, p90 {percentile(late, 90):.2f}, "
          f"p99 {percentile(late, 99):.2f}, max {max(late):.2f} ms")
    print("\n| step | p50 | p90 | p99 | max |")
    print("|---|---|---|---|---|")
    for name, a, b in SEGMENTS:
        values = [p[2][b] - p[2][a] for p in traced]
        print(f"| {name} | {percentile(values, 50):.2f} | {percentile(values, 90):.2f} | "
              f"{percentile(values, 99):.2f} | {max(values):.2f} |")
    ticks = [p[2] for p in traced]
    other_tick = sum(1 for s in ticks if s["tick"] != s["due"])
    by_timer = sum(1 for s in ticks if s["woken_by_timer"])
    late_wakes = [s["wake_late"] for s in ticks if s["wake_late"] is not None]
    print(f"\nBlue moved at the tick due after the press: {len(ticks) - other_tick} of {len(ticks)}; "
          f"woken by the driver's timer: {by_timer}; that timer fired 2 ms or more past its instant: "
          f"{sum(1 for l in late_wakes if l >= 2)}")

    print(f"\nthe {args.slowest} presses that took longest beyond their tick's wait (ms from the press sent):")
    print("| press to picture | wait for tick | input | moved | painting | painted | seen | tick due / run | "
          "timer late | the step that took longest |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for total, _, s in sorted(traced, key=lambda p: p[0] - p[2]["wait"], reverse=True)[:args.slowest]:
        rel = {k: s[k] - s["sent"] for k in ("input", "moved", "painting", "painted", "seen")}
        excess = {name: s[b] - s[a] - (s["wait"] if a == "input" else 0) for name, a, b in SEGMENTS}
        worst = max(excess, key=excess.get)
        print(f"| {total:.2f} | {s['wait']} | {rel['input']:.2f} | {rel['moved']:.2f} | {rel['painting']:.2f} | "
              f"{rel['painted']:.2f} | {rel['seen']:.2f} | {s['due']} / {s['tick']} | "
              f"{'-' if s['wake_late'] is None else s['wake_late']} | {worst} (+{excess[worst]:.2f}) |")


if __name__ == "__main__":
    main()
