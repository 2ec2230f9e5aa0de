"""Runs the benchmarks, and holds what they share.

A benchmark is a file bench_NAME.py of this folder with a function run(bench). It measures Solvane beside a reference
in the same run, since only their ratio means anything on another machine. Helper programs go into programs/.
"""

import importlib
import os
import statistics
import subprocess
import sys
import tempfile
import time
from collections import namedtuple
from functools import cached_property
from pathlib import Path

# Milliseconds on the clock and on the processors, and the peak resident memory in MB.
Cost = namedtuple("Cost", "time cpu memory")


class Bench:
    """One benchmark's tools. Its programs live in a home of their own, with no display and no bus."""

    def __init__(self, build, scratch, name):
        self.build = build
        self.scratch = scratch
        self.home = scratch / name
        self.home.mkdir(mode=0o700)
        self.missed = 0
        self.environment = {
            "PATH": os.environ["PATH"],
            "LANG": "C.UTF-8",
            "HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(self.home),
            "XDG_CONFIG_DIRS": f"{self.home}/etc/xdg",
            "DBUS_SESSION_BUS_ADDRESS": f"unix:path={self.home}/session-bus",
            "DBUS_SYSTEM_BUS_ADDRESS": f"unix:path={self.home}/system-bus",
        }

    def program(self, name):
        """One of Solvane's programs, or of programs/."""
        shipped = self.build / "bin" / name
        return shipped if shipped.exists() else self.build / "benchmarks" / name

    @cached_property
    def photo(self):
        """A 6000 x 4000 JPEG, shared by all benchmarks."""
        path = self.scratch / "photo.jpg"
        if not path.exists():
            self.output([self.program("DrawPhoto"), path])
        return path

    @property
    def vipsthumbnail(self):
        """The command against which work on the photo is measured."""
        return ["vipsthumbnail", self.photo, "-s", "1920x1080", "-m", "centre", "-o", self.home / "vips.jpg"]

    def output(self, command):
        return subprocess.run(command, env=self.environment, check=True, text=True, stdout=subprocess.PIPE).stdout

    def cost(self, command, until_told=False):
        """Runs the command once. It must succeed, and report no error. Its time ends when it has ended, or with
        `until_told` at the moment that it prints last: nanoseconds on the monotonic clock. Tearing a process's memory
        down takes the kernel several milliseconds, and takes a process that still has idle threads out of the wait."""
        with tempfile.TemporaryFile() as output, tempfile.TemporaryFile() as errors:
            told = output if until_told else subprocess.DEVNULL
            start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
            process = subprocess.Popen(command, env=self.environment, stdout=told, stderr=errors)
            _, status, usage = os.wait4(process.pid, 0)
            end = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
            process.returncode = os.waitstatus_to_exitcode(status)
            errors.seek(0)
            if (message := errors.read().decode()) or process.returncode:
                sys.exit(f"{command[0]} failed with status {process.returncode}: {message}")
            if until_told:
                output.seek(0)
                end = int(output.read().split()[-1])
        return Cost((end - start) / 1e6, (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss / 1024)

    def rounds(self, *commands, before=lambda: None, rounds=21, until_told=False):
        """Each round's costs of the commands, in the order given. They take turns, so that other load on the machine
        falls on all alike, and a first round, left out, warms the caches. Each round starts with the next command, as
        the first of a round runs a little faster than the others. `before` runs ahead of each round."""
        samples = []
        for round_number in range(1 + rounds):
            before()
            costs = [None] * len(commands)
            for turn in range(len(commands)):
                index = (round_number + turn) % len(commands)
                costs[index] = self.cost(commands[index], until_told)
            samples.append(costs)
        return samples[1:]

    def compare(self, *commands, before=lambda: None, rounds=21, until_told=False):
        """The commands' median costs, taken as `rounds` takes them."""
        return self.medians(self.rounds(*commands, before=before, rounds=rounds, until_told=until_told))

    @staticmethod
    def medians(samples):
        """Each command's median costs, from the samples that `rounds` took."""
        return [Cost(*map(statistics.median, zip(*costs))) for costs in zip(*samples)]

    def ratio(self, what, ours, reference, unit, at_most=None):
        self.figure(what, ours / reference, "x", at_most=at_most, note=f"{ours:.1f} / {reference:.1f} {unit}")

    def paired_ratio(self, what, samples, unit, at_most=None):
        """The first command's time against the second's, from the samples that `rounds` took: the median of each round's
        ratio, where the machine's speed, which can change between rounds as other work on it comes and goes, is the
        same for both. The note gives the medians."""
        ours, reference = (statistics.median(costs) for costs in zip(*((a.time, b.time) for a, b, *_ in samples)))
        ratio = statistics.median(a.time / b.time for a, b, *_ in samples)
        self.figure(what, ratio, "x", at_most=at_most, note=f"{ours:.1f} / {reference:.1f} {unit}")

    def figure(self, what, value, unit, at_most=None, at_least=None, note=""):
        goal = ""
        if at_most is not None or at_least is not None:
            met = value <= at_most if at_least is None else value >= at_least
            self.missed += not met
            goal = f"at most {at_most}" if at_least is None else f"at least {at_least}"
            goal += ": met" if met else ": MISSED"
        print(f"  {what:<54}{value:7.2f} {unit:<4}{note:<22}{goal}".rstrip(), flush=True)


def main(build, *wanted):
    known = sorted(path.stem.removeprefix("bench_") for path in Path(__file__).parent.glob("bench_*.py"))
    if not set(wanted) <= set(known):
        sys.exit(f"The benchmarks are: {' '.join(known)}")

    missed = 0
    with tempfile.TemporaryDirectory(prefix="solvane-bench-") as scratch:
        for name in wanted or known:
            module = importlib.import_module(f"bench_{name}")
            print(f"{name}: {module.__doc__.splitlines()[0]}", flush=True)
            bench = Bench(Path(build).resolve(), Path(scratch), name)
            module.run(bench)
            missed += bench.missed
    sys.exit(f"Goals missed: {missed}" if missed else None)


if __name__ == "__main__":
    main(*sys.argv[1:])
