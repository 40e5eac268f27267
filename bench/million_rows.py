#!/usr/bin/python3
"""zalen-fit --summary beside a numpy program on one big X-Y file, in one run.

Writes a file of ROWS instrument-like rows ("X,Y" with CR LF), then runs, RUNS times each and in
turns, `zalen-fit --summary FILE` (the default groups) and bench/numpy_polyfit.py FILE. Prints the
median wall time and the peak memory (largest resident set) of each and their ratios.

Usage: million_rows.py ZALEN_FIT [--rows N] [--runs N] [--keep FILE]
"""
import argparse
import math
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def write_rows(path, rows):
    # A slow drift with noise, as a logger writes it: positive X and Y, so that every group of
    # equations has something to fit.
    generator = random.Random(23)
    with open(path, "w", newline="") as out:
        for i in range(rows):
            x = 1.0 + 9.0 * i / rows
            y = 2.5 + 1.7 * x - 0.3 * x * x + 0.02 * x ** 3 + 0.1 * math.sin(x)
            y += generator.gauss(0.0, 0.05)
            out.write(f"{x:.6f},{y:.6f}\r\n")


def run(command):
    """Wall seconds and peak resident kilobytes of one run; its output is thrown away."""
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(command)} failed ({status})")
    return seconds, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zalen_fit")
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--keep", help="write the data file here and keep it")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        path = options.keep or os.path.join(folder, "rows.dat")
        write_rows(path, options.rows)
        commands = {
            "zalen-fit --summary": [options.zalen_fit, "--summary", path],
            "numpy (loadtxt, polyfit 1-3)": [sys.executable, os.path.join(HERE, "numpy_polyfit.py"), path],
        }
        times = {name: [] for name in commands}
        peaks = {name: 0 for name in commands}
        for _ in range(options.runs):
            for name, command in commands.items():
                seconds, kilobytes = run(command)
                times[name].append(seconds)
                peaks[name] = max(peaks[name], kilobytes)

    print(f"{options.rows} rows, {options.runs} runs each, medians")
    for name in commands:
        print(f"  {name:30} {statistics.median(times[name]):8.3f} s  {peaks[name] / 1024:8.1f} MB")
    zalen, numpy = (statistics.median(times[name]) for name in commands)
    print(f"  time ratio zalen-fit / numpy: {zalen / numpy:.2f}")


if __name__ == "__main__":
    main()
