"""Resident memory of the real game over a long session of two-player matches under X, played as
a person would with xdotool: from the start-up screen through 2 Player Game and Start Game into
the match, 95 s of arrow and W A S D keys held and let go at random, the result box closed with
Return, and again. Every build named plays at the same time, each on an Xvfb server of its own,
so that the machine's load falls on all alike; VmRSS of each game process is read from /proc
every --every seconds.

With --heaptrack DIR each game runs under heaptrack, and the heap in use (bytes allocated and not
freed, from heaptrack_print's massif output) is given beside the RSS at the same instants; the RSS
then includes heaptrack's own share of the process.

    python3 memory_soak.py [--minutes 25] [--every 30] [--seed 1] [--heaptrack DIR]
                           LABEL=BINARY [LABEL=BINARY ...]
"""
import argparse
import os
import random
import subprocess
import sys
import threading
import time

KEYS = ["Up", "Down", "Left", "Right", "w", "a", "s", "d"]
TITLE = "Kestrova Soccer"


class Screen:
    """An Xvfb server of its own, and xdotool on it."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display)

    def xdo(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True).stdout

    def windows(self, title):
        return self.xdo("search", "--onlyvisible", "--name", f"^{title}$").split()

    def wait_for(self, condition, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = condition()
            if found:
                return found
            time.sleep(0.1)
        raise RuntimeError("timed out")

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=10)


def game_pid(root, binary):
    """The process running `binary`: `root` itself, or under heaptrack one of its descendants."""
    target = os.path.realpath(binary)
    todo = [root]
    while todo:
        pid = todo.pop()
        try:
            if os.path.realpath(f"/proc/{pid}/exe") == target:
                return pid
            for task in os.listdir(f"/proc/{pid}/task"):
                with open(f"/proc/{pid}/task/{task}/children") as f:
                    todo += [int(c) for c in f.read().split()]
        except (FileNotFoundError, ProcessLookupError):
            continue
    return None


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Soak:
    def __init__(self, label, binary, args):
        self.label, self.binary, self.args = label, binary, args
        self.rng = random.Random(args.seed)
        self.samples = []  # (seconds since the start, RSS KB)
        self.matches = 0
        self.error = None
        self.heaptrack_file = None
        self.offset = 0.0  # seconds from the launch to the first sample

    def run(self):
        screen = Screen()
        command = [self.binary]
        if self.args.heaptrack:
            self.heaptrack_file = os.path.join(self.args.heaptrack, self.label)
            command = ["heaptrack", "-o", self.heaptrack_file, self.binary]
        launched = time.monotonic()
        game = subprocess.Popen(command, env=screen.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            pid = screen.wait_for(lambda: game_pid(game.pid, self.binary))
            screen.wait_for(lambda: screen.windows(TITLE))
            start = time.monotonic()
            self.offset = start - launched
            end = start + 60 * self.args.minutes
            sampler = threading.Thread(target=self.sample, args=(pid, start, end), daemon=True)
            sampler.start()
            while time.monotonic() < end:
                self.play(screen)
                self.matches += 1
            sampler.join()
        except Exception as e:  # reported with the figures
            self.error = f"{type(e).__name__}: {e}"
        finally:
            game.terminate()
            game.wait(timeout=60)
            screen.close()

    def sample(self, pid, start, end):
        t = 0.0
        while start + t <= end:
            time.sleep(max(0.0, start + t - time.monotonic()))
            self.samples.append((t, rss_kb(pid)))
            t += self.args.every

    def play(self, screen):
        start = screen.wait_for(lambda: screen.windows(TITLE))[-1]
        place = dict(line.split("=") for line in screen.xdo("getwindowgeometry", "--shell", start).split())
        screen.xdo("mousemove", int(place["X"]) + 104, int(place["Y"]) + 179, "click", "1")  # 2 Player Game
        screen.wait_for(lambda: screen.windows("Two Player Controls"))
        time.sleep(0.3)
        before = set(screen.windows(TITLE))
        screen.xdo("key", "Return")  # Start Game
        match = screen.wait_for(lambda: [w for w in screen.windows(TITLE) if w not in before])[0]
        screen.xdo("windowfocus", match)
        held = []
        until = time.monotonic() + 95
        while time.monotonic() < until:
            if held and self.rng.random() < 0.4:
                screen.xdo("keyup", held.pop(self.rng.randrange(len(held))))
            else:
                key = self.rng.choice(KEYS)
                if key not in held:
                    screen.xdo("keydown", key)
                    held.append(key)
            time.sleep(self.rng.uniform(0.05, 0.5))
        if held:
            screen.xdo("keyup", *held)
        box = screen.wait_for(lambda: [w for w in screen.windows(TITLE) if w not in before and w != match], 10)[0]
        screen.xdo("windowfocus", box)
        screen.xdo("key", "Return")
        screen.wait_for(lambda: match not in screen.windows(TITLE) and len(screen.windows(TITLE)) == 1, 10)


def heap_timeline(heaptrack_file):
    """(seconds, heap bytes in use) at every snapshot heaptrack_print makes of the recording."""
    recorded = next(f for f in (heaptrack_file + ext for ext in (".zst", ".gz")) if os.path.exists(f))
    massif = heaptrack_file + ".massif"
    subprocess.run(["heaptrack_print", "-f", recorded, "-M", massif, "--massif-detailed-freq", "0", "-p", "0",
                    "-a", "0", "-T", "0", "-l", "0"], check=True, stdout=subprocess.DEVNULL)
    timeline, t = [], None
    with open(massif) as f:
        for line in f:
            if line.startswith("time="):
                t = float(line.split("=")[1])
            elif line.startswith("mem_heap_B=") and t is not None:
                timeline.append((t, int(line.split("=")[1])))
    return timeline


def heap_at(timeline, seconds):
    """The heap in use at the last snapshot up to `seconds` after the launch."""
    value = None
    for t, b in timeline:
        if t > seconds:
            break
        value = b
    return value


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--minutes", type=float, default=25.0)
    parser.add_argument("--every", type=float, default=30.0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--heaptrack", help="run each game under heaptrack, its recordings in this folder")
    parser.add_argument("builds", nargs="+", help="LABEL=BINARY")
    args = parser.parse_args()
    if args.heaptrack:
        os.makedirs(args.heaptrack, exist_ok=True)
    soaks = [Soak(*b.split("=", 1), args) for b in args.builds]
    threads = [threading.Thread(target=s.run) for s in soaks]
    for t in threads:
        t.start()
    for t in threads:
        t.join()

    # heaptrack's clock starts with the process, the samples' once it is found.
    heaps = {s.label: heap_timeline(s.heaptrack_file) for s in soaks if s.heaptrack_file}
    print(f"{args.minutes:g} minutes of two-player matches; RSS in KB every {args.every:g} s"
          + ("; heap in use in KB (heaptrack)" if heaps else ""))
    header = "| minutes |" + "".join(f" {s.label} RSS |" + (f" {s.label} heap |" if s.label in heaps else "")
                                     for s in soaks)
    print(header)
    print("|" + "---|" * (header.count("|") - 1))
    for i in range(max(len(s.samples) for s in soaks)):
        row = []
        t = next(s.samples[i][0] for s in soaks if i < len(s.samples))
        for s in soaks:
            row.append(str(s.samples[i][1]) if i < len(s.samples) else "")
            if s.label in heaps:
                heap = heap_at(heaps[s.label], t + s.offset)
                row.append(f"{heap // 1024}" if heap is not None else "")
        print(f"| {t / 60:.1f} | " + " | ".join(row) + " |")
    for s in soaks:
        print(f"{s.label}: {s.matches} matches" + (f"; stopped: {s.error}" if s.error else ""))
    return 1 if any(s.error for s in soaks) else 0


if __name__ == "__main__":
    sys.exit(main())
