#!/usr/bin/env python3
"""Fails when a source file includes against the layering of the program.

Bottom up: base, document, board, engine; then editor, dialogs and runtime_windows side by side;
shell on top. controls stands apart: it includes nothing of the program, and any window may use it. Within a subsystem the
rules (the folder itself) and the services (io/) include no widgets and nothing from any ui/ folder.
"""
import os
import re
import sys

BELOW = {
    "base": [],
    "document": ["base"],
    "board": ["base", "document"],
    "engine": ["base", "document", "board"],
    "editor": ["base", "document", "board", "engine", "controls"],
    "dialogs": ["base", "document", "board", "engine", "controls"],
    "runtime_windows": ["base", "document", "board", "engine", "controls"],
    "controls": [],
    "shell": ["base", "document", "board", "engine", "editor", "dialogs", "runtime_windows", "controls"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def widget_headers():
    names = {"QtWidgets"}
    for root in ("/usr/include/x86_64-linux-gnu/qt6/QtWidgets", "/usr/include/qt6/QtWidgets"):
        if os.path.isdir(root):
            names.update(n for n in os.listdir(root) if not n.endswith(".h"))
            names.update("QtWidgets/" + n for n in os.listdir(root))
    # The multimedia widgets are widgets too.
    names.update({"QVideoWidget", "QtMultimediaWidgets", "QGraphicsVideoItem"})
    return names


def check(src_root, widgets):
    faults = []
    for dirpath, _, files in os.walk(src_root):
        rel = os.path.relpath(dirpath, src_root)
        parts = rel.split(os.sep)
        sub = parts[0]
        if sub not in BELOW:
            continue  # the program's entry point and anchors may use everything
        in_ui = "ui" in parts[1:]
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, target = m.groups()
                    where = f"{os.path.relpath(path, os.path.dirname(src_root))}:{number}"
                    if kind == "<":
                        if not in_ui and target in widgets:
                            faults.append(f"{where}: widget header <{target}> outside a ui/ folder")
                        continue
                    first = target.split("/")[0]
                    if first not in BELOW:
                        continue  # a file of its own folder, or a generated file
                    if first == "controls" and in_ui and sub != "controls":
                        continue
                    if first != sub and first not in BELOW[sub]:
                        faults.append(f"{where}: {sub}/ may not include \"{target}\"")
                    elif not in_ui and "/ui/" in "/" + target:
                        faults.append(f"{where}: \"{target}\" is a window; only ui/ folders may include it")
    return faults


def main():
    src_root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src"))
    faults = check(src_root, widget_headers())
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} include(s) against the layering")
        return 1
    print("layering: every include goes down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
