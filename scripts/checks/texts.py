#!/usr/bin/python3
"""Fails when the code asks for a text that a catalogue lacks, or the catalogues disagree."""

import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

CODE = ["platform", "core", "data", "imaging", "tasks", "app", "personalization", "sources", "programs"]
USES = [
    (r'qsTrId\("([^"]+)"\)', ""),
    (r'Texts::Get\(\s*"([^"]+)"\s*[,)]', ""),
    (r'Texts::GetError\(\s*"([^"]+)"\s*[,)]', "Errors/"),
    (r'TextCatalogue::Find\(\s*"([^"]+)"\s*\)', ""),
    (r"ms-resource:([\w/.]*\w)['\"<]", ""),
]
faults = []


def read_catalogue(folder):
    texts = {}
    for file in sorted(folder.glob("*.ts")):
        for message in ElementTree.parse(file).iter("message"):
            key, text = message.get("id"), message.findtext("translation")
            if key in texts or not text:
                faults.append(f"{file}: {key} is empty or stands twice")
            texts[key] = text or ""
    return texts


def placeholders(text):
    return set(re.findall(r"\{\d+\}", text))


catalogues = {folder: read_catalogue(folder) for folder in Path("texts").iterdir() if folder.is_dir()}
english = catalogues[Path("texts/en")]

for folder, texts in catalogues.items():
    faults += [f"{folder}: {key} is in only one of this and English" for key in texts.keys() ^ english.keys()]
    faults += [f"{folder}: {key} has other placeholders than in English"
               for key in texts.keys() & english.keys() if placeholders(texts[key]) != placeholders(english[key])]

for source in (file for folder in CODE for file in Path(folder).rglob("*") if file.suffix in (".cpp", ".h", ".qml")):
    for pattern, prefix in USES:
        faults += [f"{source}: there is no text {prefix}{key}"
                   for key in re.findall(pattern, source.read_text()) if prefix + key not in english]

sys.exit("\n".join(sorted(faults)) or None)
