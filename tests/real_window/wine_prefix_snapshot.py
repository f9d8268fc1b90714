"""What a Wine prefix holds, one line a thing, for comparing before and after a program's run:
every file and folder of the prefix and of the home folder (type, path, size, mode, time of its
last change) and every registry value of HKEY_LOCAL_MACHINE and HKEY_USERS as the running
wineserver has them (`reg export`: the registry files on disk are rewritten on the wineserver's
own schedule, so their contents lag behind), each line under its key.
Left out, as what Wine itself keeps or updates and not what a program asked for:
  the registry files (user.reg, system.reg, userdef.reg): read through `reg export` instead;
  ServiceCurrent: services.exe counts the services it starts, so any Wine command changes it;
  NetworkCards: Wine's ndis.sys lists the machine's network interfaces there whenever Wine's
    drivers start (the first program that asks about devices starts them);
  the case of the device interfaces' names (DeviceClasses, compared in lower case): Wine's
    drivers register the monitor's and the display adapter's again when a program first asks
    for them, their names in another case; a name is the same in any case on Windows;
  Software\\Wine\\Temporary System Parameters: Wine's volatile copy of the system parameters
    a program read, never saved.
The machine's OpenGL library, which Wine loads into the program, keeps a shader cache in the home
folder unless MESA_SHADER_CACHE_DIR names another place: the caller sets it outside.
Usage: WINEPREFIX=... HOME=... wine_prefix_snapshot.py OUTPUT"""
import os
import re
import subprocess
import sys
import tempfile

WINES_OWN_KEYS = re.compile(r"""
    HKEY_LOCAL_MACHINE\\System\\(CurrentControlSet|ControlSet\d+)\\Control\\ServiceCurrent
  | HKEY_LOCAL_MACHINE\\Software\\(Wow6432Node\\)?Microsoft\\Windows\ NT\\CurrentVersion\\NetworkCards
  | HKEY_USERS\\[^\\]+\\Software\\Wine\\Temporary\ System\ Parameters
""", re.IGNORECASE | re.VERBOSE)
DEVICE_INTERFACES = re.compile(r"HKEY_LOCAL_MACHINE\\System\\(CurrentControlSet|ControlSet\d+)\\Control\\DeviceClasses\\",
                               re.IGNORECASE)
REGISTRY_FILES = {"user.reg", "system.reg", "userdef.reg"}


def files(top, label, leave_out=lambda path: False):
    lines = []
    for folder, folders, names in os.walk(top):
        for name in sorted(folders + names):
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, top)
            if leave_out(relative):
                continue
            st = os.lstat(path)
            kind = "link" if os.path.islink(path) else "folder" if os.path.isdir(path) else "file"
            target = " -> " + os.readlink(path) if kind == "link" else ""
            lines.append(f"{label}/{relative}{target}: {kind} {st.st_size} bytes, mode {st.st_mode:o}, "
                         f"changed {st.st_mtime_ns}")
        folders[:] = [f for f in folders if not os.path.islink(os.path.join(folder, f))]
    return lines


def registry(root_key, folder):
    path = os.path.join(folder, root_key + ".reg")
    subprocess.run(["wine64", "reg", "export", root_key, path, "/y"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(path, encoding="utf-16") as f:
        text = f.read().replace("\\\n", "")  # a long value goes on over several lines
    lines, key = [], None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            key = line[1:-1]
            if not WINES_OWN_KEYS.match(key):
                lines.append(f"[{key}]")
        elif line.strip() and key and not WINES_OWN_KEYS.match(key):
            lines.append(f"[{key}] {line.strip()}")
    lines = [line.lower() if DEVICE_INTERFACES.match(line[1:]) else line for line in lines]
    return lines


def main(output):
    prefix, home = os.environ["WINEPREFIX"], os.environ["HOME"]
    lines = files(prefix, "prefix", lambda p: p in REGISTRY_FILES)
    lines += files(home, "home")
    with tempfile.TemporaryDirectory() as folder:
        for root_key in ("HKLM", "HKU"):
            lines += registry(root_key, folder)
    with open(output, "w") as f:
        f.write("\n".join(sorted(lines)) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
