"""Whole runs of solvane-task, on a GNOME desktop whose settings are a file."""

import ctypes
import fcntl
import os
import shutil
import sqlite3
import statistics
import struct
from contextlib import closing, suppress

SLIDESHOW = 3
SEVEN_DAYS, USER_PRESENT = 13, 15
FOLDERS, FILES_IN_EACH = 50, 1000


class Profile:
    """A user whose background is a slideshow, and whose agent seems to run, so that each run registers the next."""

    def __init__(self, bench, name, album, timing=USER_PRESENT, **switches):
        home = bench.home / name
        locks = home / ".local/state/solvane/locks"
        locks.mkdir(parents=True)
        self.agent_lock = open(locks / "agent", "w")
        fcntl.flock(self.agent_lock, fcntl.LOCK_EX)

        self.program = ["env", f"HOME={home}", "XDG_CURRENT_DESKTOP=GNOME", "GSETTINGS_BACKEND=keyfile",
                        bench.program("solvane-task")]
        # An unlock passes the gate however recent the last run is.
        self.unlock = [*self.program, "SlideshowBackgroundTask_UserPresent"]
        bench.cost(self.unlock)

        rows = [("roaming", "SelectedOption", "int32", SLIDESHOW),
                ("roaming", "SlideshowTimingOption", "int32", timing),
                ("local", "SlideshowDirectories", "text", str(album)),
                *(("roaming", key, "bool", str(value).lower()) for key, value in switches.items())]
        with closing(sqlite3.connect(home / ".config/solvane/settings.db")) as settings, settings:
            settings.executemany("REPLACE INTO setting VALUES(?, 'BackgroundSettings', ?, ?, ?)", rows)

        # A run that is skipped succeeds too, so make sure that the runs do what they are measured for.
        shown = set()
        for _ in range(2):
            assert bench.output(self.unlock).endswith(": Succeeded\n")
            shown.add((home / ".local/share/solvane/applied/background").resolve(strict=True))
        assert len(shown) == (2 if timing == USER_PRESENT else 1)


def make_album(folder, picture, count):
    folder.mkdir(parents=True)
    first = shutil.copy(picture, folder / "IMG_0.jpg")
    for number in range(1, count):
        os.link(first, folder / f"IMG_{number}.jpg")
    return folder


def files_opened(folder, action):
    """The names of the folder's files that anybody opens during the action."""
    in_open, in_is_folder, header = 0x20, 0x40000000, struct.Struct("iIII")
    libc = ctypes.CDLL(None)
    watch = libc.inotify_init1(os.O_NONBLOCK)
    libc.inotify_add_watch(watch, bytes(folder), in_open)
    action()
    events, names = b"", set()
    with suppress(BlockingIOError):
        events = os.read(watch, 1 << 20)
    os.close(watch)
    while events:
        _, mask, _, length = header.unpack_from(events)
        name, events = events[header.size:header.size + length], events[header.size + length:]
        if not mask & in_is_folder:
            names.add(name)
    return names


def measure_runs(bench):
    album = make_album(bench.home / "photos", bench.photo, 2)
    changing = Profile(bench, "changing", album)
    change, vips = bench.compare(changing.unlock, bench.vipsthumbnail)
    # From one run of the bench to the next the figure moves with the time that the disk takes for the run's syncs, and
    # with how fast the machine starts vipsthumbnail: between 0.45 and 0.49 on one quiet machine.
    bench.ratio("a slideshow run: time, against vipsthumbnail", change.time, vips.time, "ms", at_most=0.55)
    bench.ratio("a slideshow run: peak memory, against vipsthumbnail", change.memory, vips.memory, "MB", at_most=0.5)

    resting = Profile(bench, "resting", album, SEVEN_DAYS)
    idle, version = bench.compare(resting.unlock, [*resting.program, "--version"])
    bench.ratio("a run with nothing due, against --version", idle.time, version.time, "ms", at_most=3)


def measure_albums(bench):
    picture = bench.home / "small.jpg"
    bench.output(["vipsthumbnail", bench.photo, "-s", "320x180", "-o", picture])
    small = make_album(bench.home / "small", picture, 2)
    flat = make_album(bench.home / "flat", picture, FOLDERS * FILES_IN_EACH)
    tree = bench.home / "tree"
    for number in range(FOLDERS):
        make_album(tree / f"Trip {number}", picture, FILES_IN_EACH)

    baseline = Profile(bench, "baseline", small)
    for shape, album in ("one folder", flat), (f"{FOLDERS} folders", tree):
        for order in "in order", "at random":
            profile = Profile(bench, f"{shape} {order}", album,
                              IsRandomSlideshow=order == "at random", IsRecursiveSlideshow=album == tree)
            rounds = bench.rounds(profile.unlock, baseline.unlock, ["find", album])
            # What the large album adds is taken within each round, where both runs met the same load. A run over
            # more files cannot cost less, so a difference below zero is the machine's noise.
            walk = max(statistics.median(large.time - few.time for large, few, _ in rounds), 0.0)
            listing = statistics.median(find.time for _, _, find in rounds)
            bench.ratio(f"50,000 files in {shape}, {order}, against find", walk, listing, "ms", at_most=2)
            if album == flat:
                opened = files_opened(album, lambda: bench.cost(profile.unlock))
                bench.figure("    pictures opened", len(opened), "", at_most=1)


def run(bench):
    measure_runs(bench)
    measure_albums(bench)
