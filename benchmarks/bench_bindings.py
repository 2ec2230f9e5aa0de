"""Bindings that one setting wakes: the picture fit changed on the background page.

Qt's QML profiler counts them. The reference is the number of the page's bindings that read its view model, of those
evaluated while it opened: a signal shared by all of the model's properties wakes each of them.
"""

import re
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import bench_window

PROFILER = "/usr/lib/qt6/bin/qmlprofiler"
SOURCES = Path(__file__).resolve().parent.parent
# A layout that is handed the page's view model declares it so.
TAKES_MODEL = re.compile(r"^\s*required property \w+ model$", re.MULTILINE)


def trace(bench):
    """The bindings evaluated, in order, as where each one stands: its document, line and column."""
    output = bench.home / "trace.qtd"
    bench.output([PROFILER, "--include", "binding", "--output", output, bench.program("ChangeFit")])
    root = ElementTree.parse(output).getroot()
    places = {event.get("index"): (event.findtext("filename", ""), int(event.findtext("line")),
                                   int(event.findtext("column")))
              for event in root.iter("event") if event.findtext("type") == "Binding"}
    ranges = sorted((int(range.get("startTime")), places[range.get("eventIndex")])
                    for range in root.iter("range") if range.get("eventIndex") in places)
    return [place for _, place in ranges]


def split(bindings, mark):
    """The bindings before the mark's own, and those after it."""
    at = next(index for index, (document, _, _) in enumerate(bindings) if document == f"qrc:/mark/{mark}.qml")
    return bindings[:at], bindings[at + 1:]


def layouts():
    """The lines of each layout that takes the page's view model, by its file's name, which is its name in the module."""
    files = (path for folder in ("app", "personalization", "sources") for path in (SOURCES / folder).rglob("*.qml"))
    return {path.name: text.splitlines() for path in files if TAKES_MODEL.search(text := path.read_text())}


def reads_model(place, sources):
    """Whether the binding's expression reads the model, as far as its first line shows."""
    document, line, column = place
    lines = sources.get(document.rsplit("/", 1)[-1])
    return lines is not None and re.search(r"\bmodel\.", lines[line - 1][column - 1:]) is not None


def run(bench):
    bench_window.use_screen(bench)
    opening, rest = split(trace(bench), "changing")
    change, _ = split(rest, "changed")
    sources = layouts()
    reading = {place for place in opening if reads_model(place, sources)}
    bench.figure("bindings evaluated for a change of the picture fit", len(change), "", at_most=len(reading) - 1,
                 note=f"{len(reading)} read the model")
