#!/usr/bin/env python3
"""Plays the same seeded headless runs with two builds of the game (for two CPUs, or by two
compilers) and compares their reports.

    tools/compare_cpus.py BINARY_A BINARY_B [--seeds 1 2 3]

A binary built for another CPU runs under qemu-user (qemu-aarch64 for ARM64). The quick route
from the splash (menus, adverts and a match) plays every seed given; a match and an exercise play
the first. Each run starts from a fresh store with the wall clock fixed; the reports must be
equal apart from "realtime", which measures the machine.
Prints one line a run and exits 1 on any difference, naming the first keys that differ.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

ROUTES = {
    "quick route": ["--autoplay"],
    "match": ["--scene", "Football_Match"],
    "exercise 4": ["--scene", "Training_Gameplay", "--level", "4", "--autoplay"],
}
SOURCE_ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def launcher(binary):
    """The command that runs a binary on this machine: qemu-user for another CPU."""
    with open(binary, "rb") as f:
        header = f.read(20)
    machine = int.from_bytes(header[18:20], "little")
    return ["qemu-aarch64", binary] if machine == 0xB7 else [binary]


def play(binary, route, seed, folder):
    name = f"{os.path.basename(os.path.dirname(os.path.abspath(binary)))}-{route.replace(' ', '_')}-{seed}"
    report = os.path.join(folder, name + ".json")
    # A fixed wall clock: the reminder's due time in the report counts from it.
    command = launcher(binary) + ["--headless", "--until-end", "--seed", str(seed), "--log-off",
                                  "--clock", "2027-01-01T10:00:00Z",
                                  "--store", os.path.join(folder, name + ".db"), "--report", report,
                                  "--assets", SOURCE_ASSETS] + ROUTES[route]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, timeout=900)
    with open(report) as f:
        result = json.load(f)
    result.pop("realtime", None)
    for match in result.get("matches", []):
        match.pop("realtime", None)
    return result


def differences(a, b, path=""):
    if type(a) is not type(b):
        return [path or "."]
    if isinstance(a, dict):
        return [d for key in sorted(set(a) | set(b))
                for d in (differences(a.get(key), b.get(key), f"{path}.{key}") if key in a and key in b
                          else [f"{path}.{key}"])]
    if isinstance(a, list):
        if len(a) != len(b):
            return [f"{path}[{len(a)} vs {len(b)}]"]
        return [d for i, (x, y) in enumerate(zip(a, b)) for d in differences(x, y, f"{path}[{i}]")]
    return [] if a == b else [path]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary_a")
    parser.add_argument("binary_b")
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    args = parser.parse_args()
    runs = [("quick route", seed) for seed in args.seeds] + [(route, args.seeds[0]) for route in ROUTES
                                                             if route != "quick route"]
    failed = 0
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        futures = {run: (pool.submit(play, args.binary_a, *run, folder), pool.submit(play, args.binary_b, *run, folder))
                   for run in runs}
        for (route, seed), (a, b) in futures.items():
            a, b = a.result(), b.result()
            diff = differences(a, b)
            score = f"{a.get('score')} vs {b.get('score')}"
            print(f"{route}, seed {seed}: {'equal' if not diff else 'DIFFERENT'} ({score}, {a.get('frames')} frames)"
                  + ("" if not diff else f": {', '.join(diff[:5])}"))
            failed += bool(diff)
    print(f"{len(runs) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
