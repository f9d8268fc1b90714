#!/usr/bin/env python3
"""The listing a software centre shows: the game installed into a staging folder, the catalogue
built from it by `appstreamcli compose` as a distribution builds its own (AppStream 0.16 on
Debian 12, 1.0 on Debian 13), and read back: the name, a summary of at most 35 characters in
every language, the desktop entry's keywords whole in every language, each catalogue of
translations/ as a language with its percentage, branding for light and dark, three screenshots
or more, each a picture of docs/screenshots/, and the developer's name. Exits 77 (skipped) where
the compose addon (package appstream-compose) is not installed.

Usage: catalogue.py BUILD_DIR"""
import gzip
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
APP_ID = "org.kestrova.Soccer"
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
SUMMARY_LIMIT = 35  # Flathub's
# Words a search for the game must find, whatever else the lists hold.
MUST_FIND = {"": ["soccer", "sports", "ball", "gamepad", "computer opponent"], "de": ["Computergegner", "Gamepad"]}


def desktop_keywords():
    """{language ('' for English): [keyword, ...]} of the desktop entry."""
    keywords = {}
    with open(os.path.join(ROOT, "data", APP_ID + ".desktop"), encoding="utf-8") as entry:
        for line in entry:
            m = re.fullmatch(r"Keywords(?:\[([^\]]+)\])?=(.*)", line.rstrip("\n"))
            if m:
                keywords[m.group(1) or ""] = [k for k in m.group(2).split(";") if k]
    return keywords


def catalogue_percentages():
    """{language: percentage of finished messages} of translations/, counted here on its own."""
    folder = os.path.join(ROOT, "translations")
    percentages = {}
    for name in os.listdir(folder):
        m = re.fullmatch(r"kestrova-soccer_(.+)\.ts", name)
        if not m:
            continue
        kinds = [t.get("type") for t in ET.parse(os.path.join(folder, name)).getroot().iter("translation")]
        kinds = [k for k in kinds if k not in ("obsolete", "vanished")]
        percentages[m.group(1)] = 100 * kinds.count(None) // len(kinds)
    return percentages


def compose(build, work):
    """The component of the game in the catalogue built from a staged install in WORK."""
    stage, result = os.path.join(work, "stage"), os.path.join(work, "result")
    env = dict(os.environ, DESTDIR=stage)
    subprocess.run(["cmake", "--install", build, "--prefix", "/usr"], env=env, check=True, capture_output=True)
    run = subprocess.run(["appstreamcli", "compose", "--no-net", "--origin", "kestrova", "--prefix", "/usr",
                          "--result-root", result, stage], capture_output=True, text=True)
    if "was not found" in run.stdout + run.stderr:
        print("SKIP appstreamcli compose needs its addon (Debian package appstream-compose)")
        sys.exit(77)
    print(run.stdout + run.stderr)
    if run.returncode != 0:
        print("FAIL appstreamcli compose failed")
        sys.exit(1)
    found = []
    for folder, _, files in os.walk(result):
        found += [os.path.join(folder, f) for f in files if f.endswith(".xml.gz")]
    if len(found) != 1:
        print(f"FAIL expected one catalogue, found {found}")
        sys.exit(1)
    with gzip.open(found[0]) as catalogue:
        root = ET.parse(catalogue).getroot()
    components = [c for c in root.findall("component") if c.findtext("id") == APP_ID]
    if len(components) != 1:
        print(f"FAIL {len(components)} components {APP_ID} in the catalogue")
        sys.exit(1)
    return components[0]


def by_language(elements):
    """{language: element}; AppStream 1.0 tags what it takes from the desktop entry in BCP 47
    (pt-BR), what it takes from the metadata as written (pt_BR): the same language."""
    return {e.get(LANG, "").replace("-", "_"): e for e in elements}


def main(build):
    with tempfile.TemporaryDirectory() as work:
        component = compose(build, work)
    faults = []
    languages = catalogue_percentages()
    everyone = set(languages) | {""}  # English is ''

    if component.findtext("name") != "Kestrova Soccer":
        faults.append(f"name {component.findtext('name')!r}")

    summaries = {lang: e.text for lang, e in by_language(component.findall("summary")).items()}
    for lang in sorted(everyone - summaries.keys()):
        faults.append(f"no summary in {lang or 'English'}")
    for lang, text in sorted(summaries.items()):
        if len(text) > SUMMARY_LIMIT:
            faults.append(f"summary in {lang or 'English'} has {len(text)} characters: {text!r}")

    # The catalogue's keywords are the desktop entry's, every one, in every language it has.
    wanted = desktop_keywords()
    got = {lang: [k.text for k in e.findall("keyword")] for lang, e in by_language(component.findall("keywords")).items()}
    for lang in sorted(everyone - wanted.keys()):
        faults.append(f"the desktop entry has no keywords in {lang or 'English'}")
    for lang, keywords in sorted(wanted.items()):
        if sorted(got.get(lang, [])) != sorted(keywords):
            faults.append(f"keywords in {lang or 'English'}: {got.get(lang)}, expected {keywords}")
    for lang, words in MUST_FIND.items():
        missing = [w for w in words if w not in got.get(lang, [])]
        if missing:
            faults.append(f"keywords in {lang or 'English'} lack {missing}")

    listed = {e.text: e.get("percentage") for e in component.findall("languages/lang")}
    expected = {lang: str(p) for lang, p in languages.items()}
    if listed != expected:
        faults.append(f"languages {sorted(listed.items())}, expected {sorted(expected.items())}")

    colours = {c.get("scheme_preference"): c.text for c in component.findall("branding/color")
               if c.get("type") == "primary"}
    for scheme in ("light", "dark"):
        if not re.fullmatch(r"#[0-9a-fA-F]{6}", colours.get(scheme) or ""):
            faults.append(f"no primary colour for the {scheme} scheme: {colours}")
    if colours.get("light") == colours.get("dark"):
        faults.append("the light and the dark primary colours are the same")

    screenshots = component.findall("screenshots/screenshot")
    if len(screenshots) < 3:
        faults.append(f"{len(screenshots)} screenshots, expected 3 or more")
    if [s.get("type") for s in screenshots].count("default") != 1:
        faults.append("not exactly one default screenshot")
    for shot in screenshots:
        # 0.16 writes the source picture as a plain <image>, 1.0 as <image type="source">.
        urls = [i.text for i in shot.findall("image") if i.get("type") in (None, "source")]
        m = re.fullmatch(r"https://kestrova\.org/soccer/(docs/screenshots/[^/]+\.png)", urls[0] if urls else "")
        if not m or not os.path.isfile(os.path.join(ROOT, m.group(1))):
            faults.append(f"screenshot {urls} is not a picture of docs/screenshots/")
        captions = by_language(shot.findall("caption"))
        if everyone - captions.keys():
            faults.append(f"screenshot {urls} lacks captions in {sorted(everyone - captions.keys())}")

    # 1.0 keeps <developer>; 0.16 knows only <developer_name>.
    developers = {component.findtext("developer/name"), component.findtext("developer_name")}
    if "The Kestrova Soccer developers" not in developers:
        faults.append(f"no developer's name: {developers - {None}}")

    for fault in faults:
        print("FAIL", fault)
    version = subprocess.run(["appstreamcli", "--version"], capture_output=True, text=True).stdout.strip()
    print(f"{version}: {len(faults)} fault(s) in the composed catalogue")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
