#!/usr/bin/env python3
"""Checks the Qt Linguist catalogues in this folder before they are compiled.

For every kestrova-soccer_<lang>.ts in this folder (the catalogues are the list of the game's
languages: a new one is checked, built in and listed as soon as it is here):
  - the header: TS version 2.1, the file's language, English as the source language;
  - exactly the game's contexts and source texts, each once, none missing, none left over;
  - every translation finished (no type attribute), not empty, without spaces at either end;
  - the placeholders %1, %2, ... of the source, each used exactly once;
  - the File menu: one '&' in each caption (Japanese and Chinese: "text(&X)" with a Latin
    letter), and accelerators that do not clash: New Game, Pause and Exit differ from each
    other, and Continue, which takes Pause's place, differs from New Game and Exit;
  - the command-line description: its line breaks kept, no line wider than 80 columns;
  - French: a narrow no-break space before ! ? ; and a no-break space before : and inside
    guillemets, never an ordinary space there.
With --lrelease (the default when Debian's lrelease is installed) each file is also compiled
and must report every message finished.

Usage: check.py [--lrelease PATH | --no-lrelease] [file.ts ...]
Exit status 0 when every file passes; each fault is printed as "file: context / source: fault".
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOGUE = re.compile(r"kestrova-soccer_(.+)\.ts")
# A language as Qt and AppStream name it: ISO 639 code, then a territory or a script ("pt_BR").
LANGUAGE = re.compile(r"[a-z]{2,3}(_[A-Z]{2}|_[A-Z][a-z]{3})?")
DEFAULT_LRELEASE = "/usr/lib/qt6/bin/lrelease"

LAUNCH_DESCRIPTION = ("Soccer on a pitch seen from above, for one or two players.\n"
                      "The game takes no arguments; Qt's standard options such as -platform,\n"
                      "-display, -style and -qwindowgeometry are accepted.")

SOURCES = {
    "StartUp": ["Kestrova Soccer", "Soccer", "1 Player Game", "2 Player Game", "EXIT", "Soccer ball"],
    "Controls": ["One Player Controls", "Two Player Controls", "Up:", "Down:", "Left:", "Right:",
                 "Player 1", "Player 2", "Start Game", "Up arrow key", "Down arrow key",
                 "Left arrow key", "Right arrow key"],
    "SelectPlayer": ["Select Opponent", "Opponent %1 of %2"],
    "Match": ["Kestrova Soccer", "&File", "&New Game", "&Pause", "&Continue", "E&xit",
              "Opponent :", "Opponent : %1", "Time Remaining : %1", "Red player", "Blue player",
              "Ball", "Red goals", "Blue goals"],
    "Result": ["Its a Tie ! %1 - %2", "You Lost to %1 %2 - %3 !", "You Defeated %1 %2 - %3 !",
               "Red Player Wins ! %1 - %2", "Blue Player Wins ! %1 - %2", "Kestrova Soccer"],
    "Launch": ["Show this help and exit.", "Show the name and version and exit.",
               LAUNCH_DESCRIPTION, "Unexpected argument '%1'."],
}

MENU = {"file": "&File", "new": "&New Game", "pause": "&Pause", "continue": "&Continue", "exit": "E&xit"}
# Pairs of File-menu items that are on screen together and so need different accelerators.
MENU_CLASHES = [("new", "pause"), ("new", "exit"), ("pause", "exit"), ("continue", "new"),
                ("continue", "exit")]
CJK_LANGUAGES = {"ja", "zh_CN"}
CJK_MENU = re.compile(r"^[^&]+\(&([A-Z])\)$")
PLACEHOLDER = re.compile(r"%(\d+)")
MAX_COLUMNS = 80

NBSP, NNBSP = "\u00a0", "\u202f"


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def accelerator(caption):
    """The accelerator character of a menu caption, or None; '&&' is a literal ampersand."""
    stripped = caption.replace("&&", "")
    i = stripped.find("&")
    if i < 0 or i + 1 >= len(stripped):
        return None
    return stripped[i + 1].casefold()


def columns(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


def french_spacing(text):
    """Faults in French spacing before high punctuation and inside guillemets."""
    faults = []
    for i, c in enumerate(text):
        before = text[i - 1] if i else ""
        after = text[i + 1] if i + 1 < len(text) else ""
        if c in "!?;" and before != NNBSP:
            faults.append(f"'{c}' at {i} needs a narrow no-break space (U+202F) before it")
        elif c == ":" and before != NBSP:
            faults.append(f"':' at {i} needs a no-break space (U+00A0) before it")
        elif c == "«" and after != NBSP:
            faults.append(f"'«' at {i} needs a no-break space (U+00A0) after it")
        elif c == "»" and before != NBSP:
            faults.append(f"'»' at {i} needs a no-break space (U+00A0) before it")
    return faults


def check_catalogue(path, language):
    faults = []

    def fault(context, source, what):
        label = f"{context} / {source!r}" if context else "file"
        faults.append(f"{os.path.basename(path)}: {label}: {what}")

    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        fault(None, None, f"not well-formed XML: {e}")
        return faults

    if root.tag != "TS":
        fault(None, None, f"root element is <{root.tag}>, not <TS>")
        return faults
    for attribute, wanted in (("version", "2.1"), ("language", language), ("sourcelanguage", "en")):
        if root.get(attribute) != wanted:
            fault(None, None, f"{attribute}={root.get(attribute)!r}, expected {wanted!r}")

    found = {}
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if (name, source) in found:
                fault(name, source, "appears more than once")
            found[(name, source)] = translation

    expected = {(c, s) for c, sources in SOURCES.items() for s in sources}
    for context, source in sorted(expected - found.keys()):
        fault(context, source, "missing")
    for context, source in sorted(found.keys() - expected, key=str):
        fault(context, source, "not a text of the game")

    texts = {}
    for (context, source), element in found.items():
        if (context, source) not in expected:
            continue
        if element is None:
            fault(context, source, "has no <translation>")
            continue
        if element.get("type") is not None:
            fault(context, source, f"translation is marked type={element.get('type')!r}")
        text = element.text or ""
        texts[(context, source)] = text
        if not text.strip():
            fault(context, source, "translation is empty")
            continue
        if text != text.strip():
            fault(context, source, "translation has spaces at either end")
        if placeholders(text) != placeholders(source):
            fault(context, source, f"placeholders {placeholders(text)} differ from the source's "
                                   f"{placeholders(source)}")
        if language == "fr":
            for what in french_spacing(text):
                fault(context, source, what)

    description = texts.get(("Launch", LAUNCH_DESCRIPTION))
    if description is not None:
        if description.count("\n") != LAUNCH_DESCRIPTION.count("\n"):
            fault("Launch", LAUNCH_DESCRIPTION, "line breaks differ from the source's")
        for line in description.split("\n"):
            if columns(line) > MAX_COLUMNS:
                fault("Launch", LAUNCH_DESCRIPTION, f"line wider than {MAX_COLUMNS} columns: {line!r}")

    keys = {}
    for item, source in MENU.items():
        caption = texts.get(("Match", source))
        if caption is None:
            continue
        ampersands = caption.replace("&&", "").count("&")
        if ampersands != 1:
            fault("Match", source, f"{caption!r} has {ampersands} accelerator marks, expected one")
            continue
        if language in CJK_LANGUAGES and not CJK_MENU.match(caption):
            fault("Match", source, f"{caption!r} is not of the form 'text(&X)' with a Latin capital")
        key = accelerator(caption)
        if key is None or not key.isalnum():
            fault("Match", source, f"{caption!r} has no letter after its '&'")
            continue
        keys[item] = key
    for a, b in MENU_CLASHES:
        if a in keys and b in keys and keys[a] == keys[b]:
            fault("Match", MENU[a], f"accelerator {keys[a]!r} is also that of {MENU[b]!r}")
    return faults


def check_compiles(path, lrelease):
    """Compiles one catalogue; every message must come out finished and translated."""
    with tempfile.TemporaryDirectory() as tmp:
        qm = os.path.join(tmp, "out.qm")
        run = subprocess.run([lrelease, path, "-qm", qm], capture_output=True, text=True)
    report = run.stdout + run.stderr
    name = os.path.basename(path)
    if run.returncode != 0:
        return [f"{name}: lrelease failed: {report.strip()}"]
    faults = []
    generated = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)", report)
    total = sum(len(s) for s in SOURCES.values())
    if not generated:
        faults.append(f"{name}: lrelease did not report what it generated: {report.strip()}")
    elif (int(generated.group(1)), int(generated.group(2)), int(generated.group(3))) != (total, total, 0):
        faults.append(f"{name}: lrelease: {generated.group(0)}, expected {total} finished")
    untranslated = re.search(r"Ignored \d+ untranslated source text\(s\)", report)
    if untranslated:
        faults.append(f"{name}: lrelease: {untranslated.group(0)}")
    return faults


def main():
    parser = argparse.ArgumentParser(description="Checks the game's Qt Linguist catalogues.")
    parser.add_argument("files", nargs="*", help="catalogues to check (default: every .ts here)")
    parser.add_argument("--lrelease", default=DEFAULT_LRELEASE if os.access(DEFAULT_LRELEASE, os.X_OK) else None,
                        help=f"lrelease to compile each file with (default: {DEFAULT_LRELEASE} if present)")
    parser.add_argument("--no-lrelease", action="store_true", help="do not compile the files")
    args = parser.parse_args()

    files = args.files or sorted(os.path.join(HERE, f) for f in os.listdir(HERE) if f.endswith(".ts"))
    faults = []
    if not files:
        faults.append(f"{HERE}: no catalogue")
    for path in files:
        m = CATALOGUE.fullmatch(os.path.basename(path))
        if not m or not LANGUAGE.fullmatch(m.group(1)):
            faults.append(f"{path}: not named kestrova-soccer_<language>.ts, the language as in de, pt_BR, zh_CN")
            continue
        if not os.path.exists(path):
            faults.append(f"{path}: missing")
            continue
        faults += check_catalogue(path, m.group(1))
        if args.lrelease and not args.no_lrelease:
            faults += check_compiles(path, args.lrelease)

    for f in faults:
        print(f)
    print(f"{len(files)} catalogue(s) checked, {len(faults)} fault(s)"
          + ("" if args.lrelease and not args.no_lrelease else " (not compiled)"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
