#!/usr/bin/env python3
"""Measures the viewer's speed against its targets, side by side in one run.

1. The tour: all 24 entries from a file, output to a pipe, UTF-8 locale,
   against cat writing the very same bytes: wall time (the median of the
   ratios of paired runs, taken in turns by bench/measure_runs.cpp) and
   peak memory.  Processor time is shown too: on a busy machine it says
   more than wall time.
2. The write calls one tour makes (strace -c).
3. A stream of 200 tours (entries 1 to 23, 200 times, then the exit)
   against cat writing the same bytes.
4. Start to the first complete menu and prompt, through a pipe.
5. Key-to-menu latency through a pseudo-terminal: from writing a key at the
   pause to having read back the whole next menu and prompt; for a letter,
   and for a lone Esc, which could begin a longer key: the menu must not
   wait for the rest of one.

Usage: bench.py PROGRAM [--runs N] [--keys N]
Needs a C++ compiler (for the launcher), Python 3 and strace.
"""

import argparse
import os
import pty
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import termios
import time

PROMPT = b"Please choose:"
PAUSE = b"Press ANY key to return to the Menu."
TARGET_TIME_RATIO = 1.1
TARGET_STREAM_RATIO = 2.0
TARGET_MEMORY_RATIO = 1.3
TARGET_TOUR_WRITES = 60
TARGET_KEY_MEDIAN_MS = 1.0
STREAM_TOURS = 200


def utf8_environment():
    env = dict(os.environ)
    for name in ("LANG", "LANGUAGE", "LC_CTYPE"):
        env.pop(name, None)
    env["LC_ALL"] = "C.UTF-8"
    env["TERM"] = "xterm-256color"
    env.pop("NO_COLOR", None)
    return env


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(fraction * (len(ordered) - 1))))]


def build_launcher(workdir):
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "measure_runs.cpp")
    launcher = os.path.join(workdir, "measure_runs")
    compiler = os.environ.get("CXX") or shutil.which("c++") or shutil.which("g++")
    if compiler is None:
        sys.exit("bench.py needs a C++ compiler for measure_runs.cpp")
    # Static, so that its own memory (counted in a child until exec) stays
    # below that of anything it measures.
    subprocess.run([compiler, "-std=c++17", "-O2", "-static", source, "-o", launcher], check=True)
    return launcher


class Runs:
    def __init__(self, line):
        wall, wall95, cpu, kib, size, paired = line.split()
        self.paired_ratio = float(paired)
        self.wall_ms = float(wall) / 1000
        self.wall95_ms = float(wall95) / 1000
        self.cpu_ms = float(cpu) / 1000
        self.peak_kib = int(kib)
        self.bytes = int(size)


def measure(launcher, commands, runs, env):
    """Medians of each (stdin, argv) command, run in turns."""
    argv = [launcher, str(runs), "10"]
    for i, (stdin, command) in enumerate(commands):
        argv += (["--"] if i else []) + [stdin] + command
    out = subprocess.run(argv, env=env, check=True, stdout=subprocess.PIPE, text=True).stdout
    return [Runs(line) for line in out.splitlines()]


def tour_writes(program, tour_in, env):
    """The write calls of one tour, counted by strace."""
    strace = shutil.which("strace")
    if strace is None:
        return None
    with open(tour_in, "rb") as stdin:
        report = subprocess.run([strace, "-f", "-c", "-e", "trace=write", "-o", "/dev/stderr", program],
                                stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                                check=True).stderr.decode()
    for line in report.splitlines():
        fields = line.split()
        if fields and fields[-1] == "write":
            return int(fields[3])
    return 0


def read_until(fd, marker, seen, deadline_s=5.0):
    """Reads from fd until marker appears after what was seen; returns the rest."""
    end = time.monotonic() + deadline_s
    while marker not in seen:
        left = end - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            sys.exit(f"timed out waiting for {marker!r}; last output: {seen[-200:]!r}")
        chunk = os.read(fd, 65536)
        if not chunk:
            sys.exit(f"output ended waiting for {marker!r}")
        seen += chunk
    return seen[seen.index(marker) + len(marker):]


def start_to_menu_ms(program, runs, env):
    """Milliseconds from starting the program to reading its first prompt."""
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        child = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env)
        read_until(child.stdout.fileno(), PROMPT, b"")
        times.append((time.perf_counter() - start) * 1000)
        child.stdin.close()
        child.stdout.read()
        child.wait()
    return times


def wait_for_line_mode(fd, deadline_s=5.0, line=True):
    end = time.monotonic() + deadline_s
    while bool(termios.tcgetattr(fd)[3] & termios.ICANON) != line:
        if time.monotonic() > end:
            sys.exit("the terminal did not take %s after the pause" % ("a line again" if line else "single keys"))
        time.sleep(0.002)


def key_to_menu_ms(program, keys, env, key=b"x"):
    """Milliseconds from a key at the pause to the whole next menu and prompt."""
    master, slave = pty.openpty()
    child = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=slave, env=env,
                             start_new_session=True)
    os.close(slave)
    times = []
    try:
        rest = read_until(master, PROMPT, b"")
        for i in range(keys + 5):
            # As a person would, type the number once the prompt takes a
            # line again: until then the pause drops what comes in.
            wait_for_line_mode(master)
            os.write(master, b"%d\n" % (i % 23 + 1))
            rest = read_until(master, PAUSE, rest)
            # The key is written only once the pause takes keys: until then
            # they are discarded by design.  A person could not press one
            # in between; a program can.
            wait_for_line_mode(master, line=False)
            start = time.perf_counter()
            os.write(master, key)
            rest = read_until(master, PROMPT, rest)
            if i >= 5:  # the first few warm the caches
                times.append((time.perf_counter() - start) * 1000)
        wait_for_line_mode(master)
        os.write(master, b"24\n\n")
        child.wait(timeout=5)
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()
        os.close(master)
    return times


def verdict(ok):
    return "meets" if ok else "MISSES"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--keys", type=int, default=100)
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    cat = shutil.which("cat")
    env = utf8_environment()

    with tempfile.TemporaryDirectory() as workdir:
        launcher = build_launcher(workdir)
        tour_in = os.path.join(workdir, "tour.in")
        tour_out = os.path.join(workdir, "tour.out")
        stream_in = os.path.join(workdir, "stream.in")
        stream_out = os.path.join(workdir, "stream.out")
        with open(tour_in, "w") as f:
            f.write("".join(f"{n}\n\n" for n in range(1, 25)))
        with open(stream_in, "w") as f:
            f.write("".join(f"{n}\n\n" for n in range(1, 24)) * STREAM_TOURS + "24\n\n")
        for given, taken in ((tour_in, tour_out), (stream_in, stream_out)):
            with open(given, "rb") as stdin, open(taken, "wb") as stdout:
                subprocess.run([program], stdin=stdin, stdout=stdout, env=env, check=True)
        plain, tour, empty = measure(
            launcher, [("/dev/null", [cat, tour_out]), (tour_in, [program]), ("/dev/null", [program])],
            args.runs, env)
        if tour.bytes != plain.bytes:
            sys.exit(f"the tour wrote {tour.bytes} bytes, cat {plain.bytes}")
        plain_stream, stream = measure(
            launcher, [("/dev/null", [cat, stream_out]), (stream_in, [program])], max(5, args.runs // 20), env)
        writes = tour_writes(program, tour_in, env)

    starts = start_to_menu_ms(program, max(50, args.runs // 4), env)
    keys = key_to_menu_ms(program, args.keys, env)
    escapes = key_to_menu_ms(program, args.keys, env, key=b"\x1b")

    time_ratio = tour.paired_ratio
    stream_ratio = stream.paired_ratio
    memory_ratio = tour.peak_kib / plain.peak_kib
    key_median = statistics.median(keys)
    escape_median = statistics.median(escapes)
    print(f"Load average at the end: {os.getloadavg()[0]:.2f} on {os.cpu_count()} processors")
    print(f"Tour of all 24 entries ({tour.bytes} bytes of output), medians over {args.runs} runs:")
    print(f"  wall time    program {tour.wall_ms:7.3f} ms   cat {plain.wall_ms:7.3f} ms   "
          f"paired ratio {time_ratio:5.2f} (target <= {TARGET_TIME_RATIO}: "
          f"{verdict(time_ratio <= TARGET_TIME_RATIO)})")
    print(f"  peak memory  program {tour.peak_kib:7d} KiB  cat {plain.peak_kib:7d} KiB  "
          f"ratio {memory_ratio:5.2f} (target <= {TARGET_MEMORY_RATIO}: "
          f"{verdict(memory_ratio <= TARGET_MEMORY_RATIO)})")
    print(f"  cpu time     program {tour.cpu_ms:7.3f} ms   cat {plain.cpu_ms:7.3f} ms   "
          f"ratio {tour.cpu_ms / max(plain.cpu_ms, 0.001):5.2f}")
    print(f"  95th percentile wall time: program {tour.wall95_ms:.3f} ms, cat {plain.wall95_ms:.3f} ms")
    if writes is None:
        print("  write calls: not counted (no strace)")
    else:
        print(f"  write calls  {writes} (target <= {TARGET_TOUR_WRITES}: {verdict(writes <= TARGET_TOUR_WRITES)})")
    print(f"Stream of {STREAM_TOURS} tours ({stream.bytes} bytes of output):")
    print(f"  wall time    program {stream.wall_ms:7.1f} ms   cat {plain_stream.wall_ms:7.1f} ms   "
          f"paired ratio {stream_ratio:5.2f} (target <= {TARGET_STREAM_RATIO}: "
          f"{verdict(stream_ratio <= TARGET_STREAM_RATIO)})")
    print("Start to the first complete menu:")
    print(f"  through a pipe, median {statistics.median(starts):.3f} ms, "
          f"95th percentile {percentile(starts, 0.95):.3f} ms over {len(starts)} starts")
    print(f"  start, menu and end at end of input: median {empty.wall_ms:.3f} ms")
    print(f"Key to menu through a pseudo-terminal, over {len(keys)} keys:")
    print(f"  a letter: median {key_median:.3f} ms, 95th percentile {percentile(keys, 0.95):.3f} ms "
          f"(target median < {TARGET_KEY_MEDIAN_MS} ms: {verdict(key_median < TARGET_KEY_MEDIAN_MS)})")
    print(f"  a lone Esc: median {escape_median:.3f} ms, 95th percentile {percentile(escapes, 0.95):.3f} ms "
          f"(target median < {TARGET_KEY_MEDIAN_MS} ms: {verdict(escape_median < TARGET_KEY_MEDIAN_MS)})")


if __name__ == "__main__":
    main()
