#!/usr/bin/env python3
"""Checks the ladder of folders that the build is made of.

The root CMakeLists.txt lists the folders in layer order (TARVO_FOLDERS). A
file may include headers of its own folder and of the folders listed before
it, never of a folder listed after it. The folders of the engine keep Qt
Widgets out. Tests (``*_test.cpp``) may also use the shared test support.

Usage: ladder.py [ROOT]   prints every fault and exits 1 when there is one.
"""
import os
import re
import sys

ENGINE = ("start", "common", "archive", "graphics", "graphics/3d", "script/compiler", "script/interpreter",
          "script/instructions",
          "script/instructions/storage", "script/instructions/document/rtfhtml", "script/database", "script/database/catalogue", "script/database/kerva",
          "script/database/transfer", "script/database/details", "script/database/objects", "script/database/tools", "script/layout",
          "desk/fichiers")
QT_WIDGETS_DIRS = ("/usr/include/x86_64-linux-gnu/qt6/QtWidgets", "/usr/include/aarch64-linux-gnu/qt6/QtWidgets",
                   "/usr/include/qt6/QtWidgets")
# Test-only headers that stand beside the tests of a folder.
TEST_HEADER = re.compile(r"(^essais.*\.h|_essai\.h|^testoutils\.h)$")


def widget_headers():
    """The class headers of Qt Widgets, read from the installed module."""
    for d in QT_WIDGETS_DIRS:
        if os.path.isdir(d):
            return {n for n in os.listdir(d) if not n.endswith(".h") or n.startswith("q")}
    return {"QWidget", "QApplication", "QDialog", "QLabel", "QPushButton", "QLineEdit", "QMessageBox"}


def is_widgets(header, names):
    return header.startswith("QtWidgets/") or header in names
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SOURCES = (".cpp", ".h")
ALWAYS_ALLOWED = ("tests/support",)


def folders_in_order(root):
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    found = re.search(r"set\(TARVO_FOLDERS(.*?)\)", text, re.S)
    if not found:
        sys.exit("ladder: no TARVO_FOLDERS in the root CMakeLists.txt")
    body = re.sub(r"#.*", "", found.group(1))
    return body.split()


def owner(path, folders):
    """The listed folder that holds path (the deepest one), or None."""
    best = None
    for f in folders:
        if path == f or path.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def check(root):
    folders = folders_in_order(root)
    rung = {f: i for i, f in enumerate(folders)}
    widgets = widget_headers()
    faults = []
    for dirpath, dirnames, filenames in os.walk(root):
        rel_dir = os.path.relpath(dirpath, root)
        dirnames[:] = [d for d in dirnames if not d.startswith(".") and not (rel_dir == "." and d == "build")]
        for name in sorted(filenames):
            if not name.endswith(SOURCES):
                continue
            rel = os.path.normpath(os.path.join(rel_dir, name))
            mine = owner(rel, folders)
            if mine is None:
                continue
            is_test = (name.endswith("_test.cpp") or TEST_HEADER.search(name) is not None
                       or mine.startswith(("tests/", "bench")))
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for kind, header in INCLUDE.findall(text):
                if kind == "<":
                    if not is_test and is_widgets(header, widgets) and owner(rel, ENGINE):
                        faults.append(f"{rel}: the engine folder {mine} includes Qt Widgets <{header}>")
                    continue
                target = header if os.path.exists(os.path.join(root, header)) else None
                if target is None:
                    continue  # a header beside the file, or one of a library of the system
                theirs = owner(target, folders)
                if theirs is None:
                    if is_test and target.startswith(ALWAYS_ALLOWED):
                        continue
                    if not target.startswith(ALWAYS_ALLOWED):
                        faults.append(f"{rel}: includes {header}, which lies in no folder of the ladder")
                    elif not is_test:
                        faults.append(f"{rel}: includes the test support {header}")
                    continue
                if rung[theirs] > rung[mine]:
                    faults.append(f"{rel}: {mine} includes {header} of {theirs}, which stands later in the ladder")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    faults = check(os.path.abspath(root))
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
