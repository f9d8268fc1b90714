"""How long a program takes from its launch to its first window on the screen: each program is
started by window_probe, which times it to the first top-level window mapped (MapNotify on the
root window) and reads the CPU time it has used by then; the programs take turns, run after
run, so that a change in the machine's load falls on all of them alike. Runs under an X server
(see startup.sh).

    python3 startup.py --probe WINDOW_PROBE [--floor QT_FLOOR] [--runs 9] [--warm-up 1]
                       [--strace] [--window-manager CMD] [--screen NAME]
                       LABEL=BINARY [LABEL=BINARY ...]

With --strace, each program is also started once under `strace -f -c` (system calls until its
first window) and once under `strace -f -e trace=%file,connect` (which files it opens and what
it connects to, by kind).
"""
import argparse
import collections
import os
import re
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FLOOR_LABEL = "empty Qt window"


def launch(probe, command, environment):
    """(ms to the first mapped window, CPU ms from /proc/PID/stat, CPU ms from schedstat)."""
    out = subprocess.run([probe, "startup", "--", *command], env=environment, capture_output=True, text=True,
                         timeout=120)
    line = next((l for l in out.stdout.splitlines() if l.startswith("map\t")), None)
    if out.returncode != 0 or line is None:
        raise RuntimeError(f"window_probe failed for {command[0]}: {out.stderr.strip()}")
    _, ms, cpu_stat, cpu_sched = line.split("\t")
    time.sleep(0.3)  # the ended program's windows go before the next one starts
    return float(ms), float(cpu_stat), float(cpu_sched)


# What a program does before its first window, by the path it opens or connects to.
KINDS = [
    ("fontconfig configuration and caches", re.compile(r"fontconfig|/etc/fonts|fonts\.conf")),
    ("font files and folders", re.compile(r"/\.?fonts?\b|\.(ttf|otf|pfb|pcf)(\.gz)?$")),
    ("Qt plugins and settings", re.compile(
        r"/plugins\b|/qt6?\.conf$|QtProject|qtlogging|"
        r"/(platforms|platformthemes|platforminputcontexts|styles|iconengines|imageformats|accessible)$")),
    ("shared libraries", re.compile(r"\.so(\.[0-9]+)*$|ld\.so")),
    ("locale and character sets", re.compile(r"/locale|gconv|/usr/share/i18n")),
    ("X11: keyboard, compose, cursors", re.compile(r"X11|xkb|/\.X|Xauthority|XCompose|cursors|/icons/")),
    ("SVG and other pictures", re.compile(r"\.(svg|svgz|png|xpm|ico)$")),
    ("D-Bus", re.compile(r"dbus|/bus$")),
    ("/dev, /proc, /sys", re.compile(r"^/(dev|proc|sys)\b")),
]
FILE_CALL = re.compile(r'^\d+\s+(\w+)\((?:AT_FDCWD, |\d+, )?"([^"]*)"')
CONNECT = re.compile(r'^\d+\s+connect\(.*?(?:sun_path=|path=)@?"([^"]*)"')


def kind_of(path):
    for kind, pattern in KINDS:
        if pattern.search(path):
            return kind
    return "other"


def strace_report(probe, label, binary, environment):
    with tempfile.TemporaryDirectory() as folder:
        summary = os.path.join(folder, "summary")
        launch(probe, ["strace", "-f", "-c", "-o", summary, binary], environment)
        calls = "?"
        top = []
        with open(summary) as f:
            for line in f:
                fields = line.split()
                if fields and fields[-1] == "total":
                    calls = fields[3] if len(fields) >= 5 else fields[2]
                elif len(fields) >= 5 and fields[0][0].isdigit() and fields[-1].isidentifier():
                    top.append((int(fields[3]), fields[-1]))
        log = os.path.join(folder, "files")
        launch(probe, ["strace", "-f", "-qq", "-o", log, "-e", "trace=%file,connect", binary], environment)
        kinds = collections.Counter()
        failed = collections.Counter()
        connects = collections.Counter()
        programs = collections.Counter()  # programs started, the program itself first
        with open(log) as f:
            for line in f:
                m = CONNECT.match(line)
                if m:
                    connects[m.group(1)] += 1
                    continue
                m = FILE_CALL.match(line)
                if not m or not m.group(2):  # a call on a descriptor (fstat)
                    continue
                if m.group(1) == "execve":
                    programs[os.path.basename(m.group(2))] += 1
                    continue
                kind = kind_of(m.group(2))
                kinds[kind] += 1
                if "= -1 " in line:
                    failed[kind] += 1
    print(f"\n{label}: {calls} system calls before the first window; most made: "
          + ", ".join(f"{name} {n}" for n, name in sorted(top, reverse=True)[:6]))
    print(f"  file calls (open, stat, access, readlink ...) by kind, of them failed:")
    for kind, n in kinds.most_common():
        print(f"    {kind:38} {n:5}  ({failed[kind]} failed)")
    if connects:
        print("  connects: " + ", ".join(f"{path} x{n}" for path, n in connects.most_common()))
    started = list(programs.items())[1:]  # beyond the program itself
    if started:
        print("  programs it started or tried to (execve calls, one per folder of PATH tried): "
              + ", ".join(f"{name} x{n}" for name, n in started))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--probe", required=True, help="bench/window_probe")
    parser.add_argument("--floor", help="bench/qt_floor, an empty Qt window, started in turn with the builds")
    parser.add_argument("--runs", type=int, default=9, help="timed starts of each program")
    parser.add_argument("--warm-up", type=int, default=1, help="untimed starts of each program first")
    parser.add_argument("--strace", action="store_true", help="also count system calls and files opened")
    parser.add_argument("--window-manager", help="a window manager to run first, as on a desktop")
    parser.add_argument("--screen", default="", help="a name for the screen, printed with the figures")
    parser.add_argument("builds", nargs="+", help="LABEL=BINARY")
    args = parser.parse_args()
    programs = [tuple(b.split("=", 1)) for b in args.builds]
    if args.floor:
        programs.append((FLOOR_LABEL, args.floor))

    # The game sets the two QT_ variables for itself unless they are set; here every program,
    # older trees and the empty window alike, starts with them set, on the same platform.
    runtime = tempfile.mkdtemp(prefix="startup-runtime-")
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    environment.setdefault("QT_XCB_NO_MITSHM", "1")
    environment.setdefault("QT_NO_GLIB", "1")
    environment.setdefault("XDG_RUNTIME_DIR", runtime)

    manager = None
    if args.window_manager:
        manager = subprocess.Popen(shlex.split(args.window_manager), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        time.sleep(1)
    results = {label: [] for label, _ in programs}
    try:
        for run in range(args.warm_up + args.runs):
            for label, binary in programs:
                row = launch(args.probe, [binary], environment)
                if run >= args.warm_up:
                    results[label].append(row)
            if run >= args.warm_up:
                print(f"  run {run - args.warm_up + 1}: "
                      + ", ".join(f"{label} {results[label][-1][0]:.1f} ms" for label, _ in programs), file=sys.stderr)
        if args.strace:
            for label, binary in programs:
                strace_report(args.probe, label, binary, environment)
    finally:
        if manager:
            manager.terminate()
            manager.wait(timeout=5)
        shutil.rmtree(runtime, ignore_errors=True)

    floor = statistics.median(r[0] for r in results[FLOOR_LABEL]) if args.floor else None
    print(f"\nscreen: {args.screen or os.environ.get('DISPLAY', '')}"
          + (f", window manager: {args.window_manager}" if args.window_manager else ", no window manager")
          + f"; {args.runs} timed starts each after {args.warm_up} untimed")
    print("launch to the first window mapped, in ms; CPU time used by then, median, in ms")
    print("| program | min | median | max | CPU (stat) | CPU (schedstat) | median / empty window |")
    print("|---|---|---|---|---|---|---|")
    for label, _ in programs:
        rows = results[label]
        times = [r[0] for r in rows]
        median = statistics.median(times)
        ratio = f"{median / floor:.2f}" if floor else "-"
        print(f"| {label} | {min(times):.1f} | {median:.1f} | {max(times):.1f} | "
              f"{statistics.median(r[1] for r in rows):.0f} | {statistics.median(r[2] for r in rows):.1f} | {ratio} |")


if __name__ == "__main__":
    main()
