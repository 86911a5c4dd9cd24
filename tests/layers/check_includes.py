#!/usr/bin/env python3
"""Fails when an #include goes against the layers of the program.

runtime/ (errors, conversions, text files, UTF-8, points and rectangles) includes only
itself; platform/, the window framework, and its example programs only platform/ and
runtime/; rules/ only rules/ and runtime/ (no window, no SDL); services/ only
rules/, runtime/ and platform/; game/, records/ and screens/ only their own folder, rules/,
runtime/, services/ and platform/; shell/ anything. Outside platform/, no SDL, X11, font,
sound or JPEG library header.

Usage: check_includes.py SOURCE_ROOT
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
WINDOW_FOLDERS = ("game", "records", "screens")
SYSTEM_ONLY_IN_PLATFORM = ("SDL", "X11/", "fontconfig/", "fluidsynth", "jpeglib", "turbojpeg")


def allowed(folder, header):
    top = header.split("/", 1)[0]
    if folder == "shell":
        return True
    if folder == "runtime":
        return top == "runtime"
    if folder == "platform":
        return top in ("platform", "runtime")
    if folder == "rules":
        return top in ("rules", "runtime")
    if folder == "services":
        return top in ("rules", "runtime", "services", "platform")
    return top in (folder, "rules", "runtime", "services", "platform")


def faults(root):
    for folder in ("runtime", "platform", "rules", "services", "shell") + WINDOW_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text().splitlines(), 1):
                match = INCLUDE.match(line)
                if match is None:
                    continue
                quote, header = match.groups()
                where = f"{path.relative_to(root)}:{number}"
                if quote == "<":
                    if folder != "platform" and header.startswith(SYSTEM_ONLY_IN_PLATFORM):
                        yield f"{where}: <{header}> belongs to platform/ alone"
                elif not allowed(folder, header):
                    yield f"{where}: {folder}/ may not include {header}"


def main():
    root = pathlib.Path(sys.argv[1])
    found = list(faults(root))
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} include(s) against the layers")
        return 1
    print("every include follows the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
