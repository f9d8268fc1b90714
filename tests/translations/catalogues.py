#!/usr/bin/env python3
"""The catalogues hold every text the program shows, and no other: Qt's lupdate reads the texts
out of the sources (QCoreApplication::translate, QT_TRANSLATE_NOOP), and every catalogue in
translations/ must hold exactly those, each translated (translations/check.py checks the rest:
placeholders, accelerators, finished translations). Every text carries a note for translators
(a //: comment before it in the code) and every catalogue carries the notes as they stand in the
code: after changing one, run lupdate over the catalogues (translations/README.md says how).

Usage: catalogues.py LUPDATE"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def texts(ts_file):
    """{(context, source): note for translators} of every message of a catalogue."""
    found = {}
    for context in ET.parse(ts_file).getroot().findall("context"):
        name = context.find("name").text
        for message in context.findall("message"):
            found[(name, message.find("source").text)] = message.findtext("extracomment")
    return found


def main(lupdate):
    with tempfile.TemporaryDirectory() as work:
        extracted = os.path.join(work, "extracted.ts")
        subprocess.run([lupdate, "-silent", os.path.join(ROOT, "src"), "-ts", extracted], check=True)
        wanted = texts(extracted)
    if not wanted:
        print("FAIL lupdate found no texts in src/")
        return 1
    failures = 0
    unexplained = sorted(text for text, note in wanted.items() if not note)
    if unexplained:
        failures += 1
        print(f"FAIL texts without a //: note for translators in the code: {unexplained}")
    folder = os.path.join(ROOT, "translations")
    catalogues = sorted(f for f in os.listdir(folder) if f.endswith(".ts"))
    for catalogue in catalogues:
        held = texts(os.path.join(folder, catalogue))
        missing, extra = sorted(wanted.keys() - held.keys()), sorted(held.keys() - wanted.keys())
        if missing or extra:
            failures += 1
            print(f"FAIL {catalogue}: missing {missing}, not in the program {extra}")
        stale = sorted(text for text in wanted.keys() & held.keys() if held[text] != wanted[text])
        if stale:
            failures += 1
            print(f"FAIL {catalogue}: notes for translators other than the code's: {stale}")
    check = subprocess.run([sys.executable, os.path.join(folder, "check.py")], capture_output=True, text=True)
    if check.returncode != 0:
        failures += 1
        print("FAIL translations/check.py:\n" + check.stdout + check.stderr)
    print(f"{len(wanted)} texts in the program, {len(catalogues)} catalogues, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
