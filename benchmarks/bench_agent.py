"""The agent, idle for a minute and then through 1,000 unlocks. A script stands in for solvane-task."""

import re
import shutil
import sqlite3
import subprocess
import time
from contextlib import ExitStack, closing
from datetime import datetime, timezone
from pathlib import Path

SESSION = "/org/freedesktop/login1/session/auto"
REGISTER = "INSERT INTO registration(name, entry_point, kind, minutes, counts_from) VALUES(?, 'Slideshow', ?, ?, ?)"
WARM_UP = 100
TRIGGERS = 1000


def private_memory(process):
    """In kB, without the pages of files, which count as private only for as long as nobody else maps them."""
    return int(re.search(r"Anonymous: +(\d+)", Path(f"/proc/{process.pid}/smaps_rollup").read_text())[1])


def wake_ups(process):
    threads = Path(f"/proc/{process.pid}/task").glob("*/status")
    return sum(int(count) for thread in threads for count in re.findall(r"ctxt_switches:\s+(\d+)", thread.read_text()))


def descriptors(process):
    return len(list(Path(f"/proc/{process.pid}/fd").iterdir()))


def run(bench):
    with ExitStack() as processes:
        def start(*command, errors=subprocess.DEVNULL):
            process = processes.enter_context(
                subprocess.Popen(command, env=bench.environment, text=True, stdout=subprocess.PIPE, stderr=errors))
            processes.callback(process.terminate)
            return process

        def call_logind(path, method, *arguments):
            bench.output(["dbus-send", "--system", "--print-reply", "--dest=org.freedesktop.login1", path, method,
                          *arguments])

        for bus in ("SESSION", "SYSTEM"):
            address = bench.environment[f"DBUS_{bus}_BUS_ADDRESS"]
            start("dbus-daemon", "--session", "--print-address", f"--address={address}").stdout.readline()
        start("/usr/bin/python3", "-m", "dbusmock", "--system", "--template", "logind", "--logfile", "/dev/null")
        while "login1" not in bench.output(["dbus-send", "--system", "--print-reply", "--dest=org.freedesktop.DBus",
                                            "/", "org.freedesktop.DBus.ListNames"]):
            time.sleep(0.05)
        call_logind("/org/freedesktop/login1", "org.freedesktop.DBus.Mock.AddSession",
                    "string:auto", "string:seat0", "uint32:1000", "string:user", "boolean:true")

        task = bench.home / "solvane-task"
        task.write_text('#!/bin/sh\necho "$1"\n')
        task.chmod(0o700)
        bare = start(bench.program("BareBusClient"))
        agent = start(shutil.copy(bench.program("solvane-agent"), bench.home), errors=None)
        agent.stdout.readline()  # the first run's task

        with closing(sqlite3.connect(bench.home / ".config/solvane/settings.db")) as settings, settings:
            settings.executemany(REGISTER, [
                ("Slideshow", "Time", 60, datetime.now(timezone.utc).isoformat(timespec="milliseconds")),
                ("Slideshow_UserPresent", "UserPresent", 0, "")])

        def unlock(times):
            for _ in range(times):
                for locked in ("true", "false"):
                    call_logind(SESSION, "org.freedesktop.login1.Session.SetLockedHint", f"boolean:{locked}")
                assert agent.stdout.readline() == "Slideshow_UserPresent\n"
            time.sleep(2)  # for the last run to be reaped

        unlock(WARM_UP)
        before = wake_ups(agent)
        time.sleep(60)
        bench.figure("wake-ups in an idle minute", wake_ups(agent) - before, "", at_most=0)

        memory, files = private_memory(agent), descriptors(agent)
        bench.figure("private memory", memory / 1024, "MB", at_most=3)
        bench.ratio("private memory, against a bare Qt D-Bus process", memory / 1024, private_memory(bare) / 1024, "MB")

        unlock(TRIGGERS)
        # The heap moves by a few pages. The smallest leak, 32 bytes a trigger, would be more.
        bench.figure("growth over 1,000 triggers", private_memory(agent) - memory, "kB", at_most=24)
        bench.figure("more open files after 1,000 triggers", descriptors(agent) - files, "", at_most=0)
