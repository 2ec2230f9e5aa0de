#!/usr/bin/python3
"""Fails when a layer includes a header of a higher one."""

import re
import sys
from pathlib import Path

# Lowest first. The three folders of the window are one layer.
LAYERS = [["platform"], ["core"], ["data"], ["imaging"], ["tasks"], ["app", "personalization", "sources"],
          ["programs"], ["tests", "benchmarks"]]
HEIGHT = {folder: height for height, layer in enumerate(LAYERS) for folder in layer}

faults = [
    f"{source}: includes {included}, which lies above it"
    for folder in HEIGHT
    for source in Path(folder).rglob("*")
    if source.suffix in (".cpp", ".h")
    for included in re.findall(r'#include "(.+)"', source.read_text())
    if HEIGHT.get(included.split("/")[0], 0) > HEIGHT[folder]
]
sys.exit("\n".join(faults) or None)
