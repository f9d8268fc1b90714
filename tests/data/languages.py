#!/usr/bin/env python3
"""The desktop entry and the AppStream metadata speak exactly the languages of translations/ (one
catalogue kestrova-soccer_<language>.ts each): every translated key of the entry (Name,
GenericName, Comment, Keywords) and every translated element of the metadata (each text that has
an English one: name, summary, the paragraphs, the captions) in each of them, and in no other.
A new catalogue fails here until both files speak its language."""
import collections
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
APP_ID = "org.kestrova.Soccer"
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
TRANSLATED = {"name", "summary", "p", "caption"}


def main():
    languages = {m.group(1) for f in os.listdir(os.path.join(ROOT, "translations"))
                 if (m := re.fullmatch(r"kestrova-soccer_(.+)\.ts", f))}
    faults = []

    entry = collections.defaultdict(set)  # key: its languages
    with open(os.path.join(ROOT, "data", APP_ID + ".desktop"), encoding="utf-8") as f:
        for line in f:
            m = re.fullmatch(r"(Name|GenericName|Comment|Keywords)\[([^\]]+)\]=.*", line.rstrip("\n"))
            if m:
                entry[m.group(1)].add(m.group(2))
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        if entry[key] != languages:
            faults.append(f"desktop entry {key}: lacks {sorted(languages - entry[key])}, "
                          f"not a catalogue's {sorted(entry[key] - languages)}")

    # Each English text of the metadata, and the languages of the elements that follow it.
    root = ET.parse(os.path.join(ROOT, "data", APP_ID + ".metainfo.xml.in")).getroot()
    for parent in root.iter():
        if parent.tag == "developer":  # a name of its own, not translated
            continue
        english = None
        for child in list(parent) + [None]:
            if child is None or LANG not in child.attrib:
                if english is not None and english[1] != languages:
                    faults.append(f"metainfo <{english[0].tag}> {(english[0].text or '').strip()[:40]!r}: lacks "
                                  f"{sorted(languages - english[1])}, not a catalogue's {sorted(english[1] - languages)}")
                translated = child is not None and child.tag in TRANSLATED
                english = (child, set()) if translated else None
            elif english is not None and child.tag == english[0].tag:
                english[1].add(child.get(LANG))
    for fault in faults:
        print("FAIL", fault)
    print(f"{len(languages)} languages of translations/, {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
