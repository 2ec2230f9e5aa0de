#!/usr/bin/python3
"""Fails when the contributors' guide or the architecture names a file or folder of the project that is not there."""

import os
import re
import sys
from pathlib import Path

DOCUMENTS = ["CONTRIBUTING.md", "docs/architecture.md"]
ROOT = Path(__file__).resolve().parents[2]
# What the documents name inside the build folder or the user's home, or as a pattern for a new file.
SKIPPED = re.compile(r"[<$]|^build/")


def exists(name):
    """A file, a folder, a glob over several, or a class named by its path without the extension."""
    if "*" in name:
        return any(ROOT.glob(name))
    path = ROOT / name
    return path.exists() or path.with_name(path.name + ".h").exists()


def main():
    tops = {entry.name for entry in ROOT.iterdir() if not entry.name.startswith(".") or entry.name == ".ci"}
    faults = []
    for document in DOCUMENTS:
        text = (ROOT / document).read_text(encoding="utf-8")
        # Code spans name paths from the project's root, links from the document's folder.
        folder = Path(document).parent
        names = re.findall(r"`([^`\s]+)`", text)
        names += [os.path.normpath(folder / link) for link in re.findall(r"\]\(([^)\s#:]+)\)", text)]
        for name in names:
            name = name.rstrip(".,:;")
            if "/" not in name or SKIPPED.search(name) or name.split("/")[0] not in tops:
                continue
            if not exists(name):
                faults.append(f"{document}: {name} does not exist")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
