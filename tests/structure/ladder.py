#!/usr/bin/env python3
"""Checks the ladder of folders that the build is made of.

The root CMakeLists.txt lists the folders in layer order (TARVO_FOLDERS). A
file may include headers of its own folder and of the folders listed before
it, never of a folder listed after it. Includes are resolved as the compiler
resolves them: a quoted name beside the including file first, then from the
root; a name in angle brackets from the root. C and C++ sources and headers
are read (.cpp, .h, .hpp and their kin).

The same holds for the libraries a folder's tarvo_library names in its DEPS
and TEST_DEPS: none of a folder listed after it, but that its tests may
take a test-support library of tests/ (tests/instructions: built for tests
only, it stands after every folder it uses).

The shared test support (tests/support) stands below every folder: CMake
builds it first, with Qt and GoogleTest only, so it includes no header of
the ladder. Tests (``*_test.cpp`` and the test headers beside them) may use
it; nothing else may.

README's layout table lists every folder of TARVO_FOLDERS, in the same
order (a name ending in "…" stands for the folders it begins), and is the
one list of the headless folders: a row whose description begins with
*headless* marks the folders of its first cell. The
sources of a headless folder (its tests aside), with every project header
they include and the headers those include in turn, include no Qt Widgets
header and no header of a widget-side folder (one whose library reaches
Qt6::Widgets); and the folder's library, through its tarvo_library DEPS
(and GUI), its target_link_libraries and those of our own targets and of
Qt's modules that it reaches, never reaches Qt6::Widgets.

Usage: ladder.py [ROOT]   prints every fault and exits 1 when there is one.
"""
import glob
import os
import re
import sys

SOURCES = (".cpp", ".cc", ".cxx", ".c", ".h", ".hpp", ".hh", ".hxx", ".inl", ".inc", ".ipp", ".tpp")
SUPPORT = "tests/support"
WIDGETS = "Qt6::Widgets"
# Test-only headers that stand beside the tests of a folder: essais*.h,
# *_essai.h, *_test.h, testoutils.h.
TEST_HEADER = re.compile(r"^(essais.*|.*_essai|.*_test|testoutils)\.(h|hpp)$")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.M)
QT_INCLUDE_DIRS = ("/usr/include/x86_64-linux-gnu/qt6", "/usr/include/aarch64-linux-gnu/qt6", "/usr/include/qt6")
QT_CMAKE_GLOBS = ("/usr/lib/*/cmake/Qt6*/Qt6*Targets.cmake", "/usr/lib/cmake/Qt6*/Qt6*Targets.cmake",
                  "/usr/local/lib/cmake/Qt6*/Qt6*Targets.cmake")
# Where Qt's own CMake files cannot be read: the modules that link Qt Widgets.
QT_WIDGET_MODULES = ("Widgets", "PrintSupport", "Charts", "MultimediaWidgets", "OpenGLWidgets", "SvgWidgets",
                     "WebEngineWidgets", "UiTools", "Designer", "Help")


# ---- The folders, README's marks and the Qt modules.

def folders_in_order(root):
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    found = re.search(r"set\(TARVO_FOLDERS(.*?)\)", text, re.S)
    if not found:
        sys.exit("ladder: no TARVO_FOLDERS in the root CMakeLists.txt")
    return re.sub(r"#.*", "", found.group(1)).split()


def readme_rows(root, faults):
    """The rows of README's layout table: the folder names of the first cell
    and the description, or None without a README."""
    try:
        with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError:
        faults.append("README.md: missing; its layout table marks the headless folders")
        return None
    rows = []
    for line in lines:
        cells = [c.strip() for c in line.strip().strip("|").split("|")] if line.lstrip().startswith("|") else []
        if len(cells) >= 2:
            rows.append((re.findall(r"`([^`]+)`", cells[0]), cells[1]))
    return rows


def names_folder(name, folder):
    """A name of README's table stands for the folder: the same, or a prefix
    ending in "…" ("tests/…")."""
    if name.endswith("…"):
        return folder.startswith(name[:-1])
    return name == folder


def order_faults(rows, folders):
    """README lists every folder of TARVO_FOLDERS, in the same order."""
    faults = []
    last, last_folder = -1, None
    for folder in folders:
        found = next((i for i, (names, _) in enumerate(rows) if any(names_folder(n, folder) for n in names)), None)
        if found is None:
            faults.append(f"README.md: its layout table has no row for {folder}")
            continue
        if found < last:
            faults.append(f"README.md: lists {folder} before {last_folder}; TARVO_FOLDERS has it after")
        else:
            last, last_folder = found, folder
    return faults


def headless_folders(root, folders, faults):
    """The folders that README's layout table marks *headless*."""
    rows = readme_rows(root, faults)
    if rows is None:
        return set()
    faults += order_faults(rows, folders)
    marked = set()
    for names, description in rows:
        if "*headless*" in description and not description.startswith("*headless*"):
            faults.append(f"README.md: the row of {', '.join(names)} has *headless* inside its description; "
                          "the mark stands first or nowhere")
        if not description.startswith("*headless*"):
            continue
        for name in names:
            if name not in folders:
                faults.append(f"README.md: marks {name} headless, but it is no folder of TARVO_FOLDERS")
            marked.add(name)
    if not marked:
        faults.append("README.md: its layout table marks no folder *headless*")
    return marked


def widget_headers():
    """The headers of Qt Widgets (but those that merely forward to Qt Gui or Qt Core)."""
    for d in QT_INCLUDE_DIRS:
        if os.path.isdir(os.path.join(d, "QtWidgets")):
            others = set()
            for module in ("QtGui", "QtCore"):
                if os.path.isdir(os.path.join(d, module)):
                    others.update(os.listdir(os.path.join(d, module)))
            return {n for n in os.listdir(os.path.join(d, "QtWidgets")) if n not in others}
    return {"QWidget", "QApplication", "QDialog", "QLabel", "QPushButton", "QLineEdit", "QMessageBox",
            "QMainWindow", "QtWidgets", "qwidget.h", "qapplication.h"}


def is_widgets(header, names):
    return header.startswith("QtWidgets/") or header in names


def qt_module_links():
    """What each installed Qt module links, read from Qt's CMake target files."""
    links = {}
    prop = re.compile(r'set_target_properties\((Qt6::\w+)\s+PROPERTIES(.*?)\)', re.S)
    for pattern in QT_CMAKE_GLOBS:
        for path in glob.glob(pattern):
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                continue
            for name, body in prop.findall(text):
                found = re.search(r'INTERFACE_LINK_LIBRARIES\s+"([^"]*)"', body)
                if found:
                    items = [qt_name(i) for i in found.group(1).split(";") if i]
                    links.setdefault(name, set()).update(items)
    return links


def qt_name(item):
    return "Qt6::" + item[len("Qt::"):] if item.startswith("Qt::") else item


# ---- The build: our targets, what they link, and the folders they belong to.

def cmake_commands(text):
    """(command, arguments) of every call in a CMake file, comments left out."""
    text = re.sub(r"#[^\n]*", "", text)
    for m in re.finditer(r"\b(tarvo_library|add_library|add_executable|target_link_libraries)\s*\(", text):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        yield m.group(1), text[m.end():i - 1].split()


class Build:
    KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES",
                "debug", "optimized", "general"}

    def __init__(self, root, walk):
        self.links = {}         # target -> what it links
        self.declared = []      # (folder, target, DEPS or TEST_DEPS, dependency) of every tarvo_library
        self.libraries = {}     # folder -> the libraries its CMakeLists.txt builds
        self.qt = None
        for rel in walk:
            if os.path.basename(rel) != "CMakeLists.txt":
                continue
            folder = os.path.dirname(rel)
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for command, args in cmake_commands(text):
                self.read(folder, command, args)

    def read(self, folder, command, args):
        if not args or args[0].startswith("$"):
            return
        name = args[0]
        if command == "tarvo_library":
            self.libraries.setdefault(folder, []).append(name)
            deps = self.links.setdefault(name, set())
            section = None
            for a in args[1:]:
                if a in ("GUI", "GUI_TESTS", "DEPS", "TEST_DEPS"):
                    section = a
                    if a == "GUI":  # built over the widgets' precompiled header
                        deps.add(WIDGETS)
                elif section in ("DEPS", "TEST_DEPS") and not a.startswith("$"):
                    self.declared.append((folder, name, section, a))
                    if section == "DEPS":
                        deps.add(a)
        elif command == "add_library":
            self.links.setdefault(name, set())
            if "ALIAS" not in args:
                self.libraries.setdefault(folder, []).append(name)
        elif command == "add_executable":
            self.links.setdefault(name, set())
        else:
            self.links.setdefault(name, set()).update(
                a for a in args[1:] if a not in self.KEYWORDS and not a.startswith("$"))

    def owner_of(self, target):
        """The folder whose CMakeLists.txt builds our library target, or None."""
        return next((f for f, libs in self.libraries.items() if target in libs), None)

    def upward_faults(self, rung):
        """A tarvo_library whose DEPS or TEST_DEPS name a library of a folder
        later in the ladder; its tests may take a test-support library of
        tests/ (built for tests only, after every folder)."""
        faults = []
        for folder, name, section, dep in self.declared:
            theirs = self.owner_of(dep)
            if section == "TEST_DEPS" and theirs is not None and theirs.startswith("tests/"):
                continue
            if folder in rung and theirs in rung and rung[theirs] > rung[folder]:
                faults.append(f"{folder}/CMakeLists.txt: {name} has {dep} of {theirs} in its {section}, "
                              "which stands later in the ladder")
        return faults

    def linked(self, target):
        if target in self.links:
            return self.links[target]
        if target.startswith(("Qt6::", "Qt::")):
            if self.qt is None:
                self.qt = qt_module_links()
            name = qt_name(target)
            if self.qt:
                return self.qt.get(name, set())
            return {WIDGETS} if name != WIDGETS and name[len("Qt6::"):] in QT_WIDGET_MODULES else set()
        return set()

    def path_to_widgets(self, target, seen=None):
        """The chain of links from target to Qt6::Widgets, or None."""
        seen = set() if seen is None else seen
        if qt_name(target) == WIDGETS:
            return [WIDGETS]
        if target in seen:
            return None
        seen.add(target)
        for dep in sorted(self.linked(target)):
            chain = self.path_to_widgets(dep, seen)
            if chain:
                return [target] + chain
        return None

    def widget_side(self, folder):
        """A folder whose library reaches Qt6::Widgets."""
        return any(self.path_to_widgets(lib) for lib in self.libraries.get(folder, ()))


# ---- The sources.

def owner(path, folders):
    """The listed folder that holds path (the deepest one), or None."""
    best = None
    for f in folders:
        if path == f or path.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def walk_tree(root):
    for dirpath, dirnames, filenames in os.walk(root):
        rel_dir = os.path.relpath(dirpath, root)
        dirnames[:] = sorted(d for d in dirnames
                             if not d.startswith(".") and not (rel_dir == "." and d.startswith("build")))
        for name in sorted(filenames):
            yield os.path.normpath(os.path.join(rel_dir, name))


def resolve(root, rel, kind, header):
    """The project file an include names (relative to root), or None."""
    candidates = [os.path.join(os.path.dirname(rel), header)] if kind == '"' else []
    candidates.append(header)
    for c in candidates:
        p = os.path.relpath(c, root) if os.path.isabs(c) else os.path.normpath(c)
        if p.startswith("..") or os.path.isabs(p):
            continue
        if os.path.isfile(os.path.join(root, p)):
            return p
    return None


class Tree:
    def __init__(self, root, folders, walk):
        self.root = root
        self.folders = folders
        self.sources = [rel for rel in walk if rel.endswith(SOURCES)]
        self.includes = {}  # file -> [(kind, header, resolved or None)]

    def of(self, rel):
        if rel not in self.includes:
            try:
                with open(os.path.join(self.root, rel), encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                text = ""
            self.includes[rel] = [(k, h, resolve(self.root, rel, k, h)) for k, h in INCLUDE.findall(text)]
        return self.includes[rel]


def is_test(rel, mine):
    name = os.path.basename(rel)
    return (name.endswith("_test.cpp") or TEST_HEADER.search(name) is not None
            or mine.startswith(("tests/", "bench")))


def in_support(rel):
    return rel.startswith(SUPPORT + "/")


def ladder_faults(tree, rel, mine, rung):
    faults = []
    for kind, header, target in tree.of(rel):
        if target is None:
            continue  # a header of a library of the system
        shown = f"{kind}{header}{'>' if kind == '<' else kind}"
        if in_support(target):
            if mine is not None and not is_test(rel, mine):
                faults.append(f"{rel}: includes the test support {shown}")
            continue
        theirs = owner(target, tree.folders)
        if theirs is None:
            faults.append(f"{rel}: includes {shown}, which lies in no folder of the ladder")
        elif mine is None:
            faults.append(f"{rel}: the test support includes {shown} of {theirs}; it stands below every folder")
        elif rung[theirs] > rung[mine]:
            faults.append(f"{rel}: {mine} includes {shown} of {theirs}, which stands later in the ladder")
    return faults


def widget_faults(tree, rel, headless, widget_folder, widgets):
    """What a headless source reaches of Qt Widgets, through every header it
    includes; a headless source reached on the way answers for itself."""
    faults = []
    seen = {rel}
    stack = [(rel, [])]
    while stack:
        current, chain = stack.pop()
        via = f" through {' -> '.join(chain)}" if chain else ""
        for kind, header, target in tree.of(current):
            if target is None:
                if kind == "<" and is_widgets(header, widgets):
                    faults.append(f"{rel}: the headless folder {owner(rel, tree.folders)} includes Qt Widgets "
                                  f"<{header}>{via}")
                continue
            if target in seen:
                continue
            seen.add(target)
            theirs = owner(target, tree.folders)
            if theirs in headless:
                if not is_test(target, theirs):
                    continue
            elif theirs is not None and widget_folder(theirs):
                faults.append(f"{rel}: the headless folder {owner(rel, tree.folders)} includes {target} of "
                              f"{theirs}, a folder that links Qt Widgets{via}")
                continue
            stack.append((target, chain + [target]))
    return faults


def check(root):
    folders = folders_in_order(root)
    rung = {f: i for i, f in enumerate(folders)}
    faults = []
    headless = headless_folders(root, folders, faults)
    walk = list(walk_tree(root))
    build = Build(root, walk)
    tree = Tree(root, folders, walk)
    widgets = widget_headers()
    sides = {}

    def widget_folder(folder):
        if folder not in sides:
            sides[folder] = build.widget_side(folder)
        return sides[folder]

    for rel in tree.sources:
        mine = owner(rel, folders)
        if mine is None and not in_support(rel):
            continue
        faults += ladder_faults(tree, rel, mine, rung)
        if mine in headless and not is_test(rel, mine):
            faults += widget_faults(tree, rel, headless, widget_folder, widgets)
    faults += build.upward_faults(rung)
    for folder in sorted(headless):
        for library in build.libraries.get(folder, ()):
            chain = build.path_to_widgets(library)
            if chain:
                faults.append(f"{folder}/CMakeLists.txt: the headless library {library} links Qt Widgets: "
                              f"{' -> '.join(chain)}")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    faults = check(os.path.abspath(root))
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
