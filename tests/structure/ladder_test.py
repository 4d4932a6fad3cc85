#!/usr/bin/env python3
"""The ladder check, run on scratch trees: it must catch what it is there for."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import ladder  # noqa: E402

README = """# Scratch

| folder | what it holds |
|---|---|
| `platform/text` | text |
| `platform/forms` | the forms framework |
| `start` | *headless* start-up tables |
| `controls` | the program's own controls |
| `script/compiler` | *headless* the compiler |
| `dialogs` | dialogs |
| `tests/…` | tests |
| `app` | the program |
"""

# A small tree laid out like the real one: the forms framework and the
# controls link Qt Widgets, start and the compiler are headless (the
# compiler's tests may link the controls).
BASE = {
    "CMakeLists.txt": "set(TARVO_FOLDERS\n  platform/text platform/forms start controls script/compiler dialogs\n"
                      "  tests/harness # the harness\n  app)\n",
    "README.md": README,
    "platform/text/CMakeLists.txt": "tarvo_library(platform_text DEPS Qt6::Core)\n",
    "platform/text/t.h": "#include <string>\n",
    "platform/forms/CMakeLists.txt": "tarvo_library(platform_forms GUI DEPS platform_text Qt6::Widgets)\n",
    "platform/forms/form.h": "#include <QWidget>\n",
    "platform/forms/police.h": "#include <string>\n",
    "start/CMakeLists.txt": "# The start-up tables.\ntarvo_library(start\n  DEPS platform_text Qt6::Core Qt6::Gui)\n",
    "start/a.h": '#include "platform/text/t.h"\n',
    "controls/CMakeLists.txt": "tarvo_library(controls GUI DEPS platform_forms start)\n",
    "controls/c.h": '#include "platform/forms/form.h"\n',
    "script/compiler/CMakeLists.txt": "tarvo_library(script_compiler DEPS start platform_text Qt6::Core "
                                      "TEST_DEPS controls)\n",
    "script/compiler/b.cpp": '#include "script/compiler/b.h"\n#include "start/a.h"\n#include <QString>\n',
    "script/compiler/b.h": "#pragma once\n#include <vector>\n",
    "dialogs/CMakeLists.txt": "tarvo_library(dialogs GUI DEPS controls)\n",
    "dialogs/d.h": '#include "controls/c.h"\n',
    "tests/support/CMakeLists.txt": "add_library(tarvo_testmain_core STATIC testmain.cpp)\n"
                                    "target_link_libraries(tarvo_testmain_core PUBLIC Qt6::Core GTest::gtest)\n",
    "tests/support/testenv.h": "#include <QString>\n",
    "tests/support/testmain.cpp": '#include "tests/support/testenv.h"\n#include <gtest/gtest.h>\n',
    "tests/harness/h.h": '#include "dialogs/d.h"\n',
    "app/main.cpp": '#include "tests/harness/h.h"\n',
    "cmake/pch.h": "",
}

CLEAN = None

# name, files planted over the base (None removes one), and the file the
# check must blame (CLEAN: no fault at all).
CASES = [
    ("the base tree", {}, CLEAN),
    # What may be included.
    ("downward include", {"dialogs/a.cpp": '#include "controls/c.h"\n'}, CLEAN),
    ("include of the own folder", {"controls/a.cpp": '#include "controls/c.h"\n'}, CLEAN),
    ("include beside the file", {"controls/a.cpp": '#include "c.h"\n'}, CLEAN),
    ("relative include downward", {"dialogs/a.cpp": '#include "../controls/c.h"\n'}, CLEAN),
    ("angle-bracket include downward", {"dialogs/a.cpp": "#include <controls/c.h>\n"}, CLEAN),
    ("libraries of the system", {"start/a.cpp": "#include <string>\n#include <QImage>\n#include <zlib.h>\n"},
     CLEAN),
    ("widgets outside the headless folders", {"controls/a.cpp": "#include <QWidget>\n"}, CLEAN),
    ("headless test with widgets", {"script/compiler/a_test.cpp": "#include <QApplication>\n"}, CLEAN),
    ("headless test with the forms", {"script/compiler/a_test.cpp": '#include "platform/forms/form.h"\n'}, CLEAN),
    ("test support from a test", {"start/a_test.cpp": '#include "tests/support/testenv.h"\n'}, CLEAN),
    ("test header beside tests", {"start/essaisx.h": '#include "tests/support/testenv.h"\n',
                                  "start/essaisy.hpp": '#include "tests/support/testenv.h"\n'}, CLEAN),
    ("harness uses anything below", {"tests/harness/m.cpp": '#include "dialogs/d.h"\n'}, CLEAN),
    ("build folders ignored", {"build/x/a.cpp": '#include "dialogs/d.h"\n',
                               "build-san/x/a.cpp": "#include <dialogs/d.h>\n"}, CLEAN),
    ("README is the one list", {"README.md": README.replace("*headless* the compiler", "the compiler"),
                                "script/compiler/a.cpp": "#include <QWidget>\n"}, CLEAN),
    # The ladder.
    ("upward include", {"controls/a.cpp": '#include "dialogs/d.h"\n'}, "controls/a.cpp"),
    ("upward from a sub-folder", {"platform/text/a.h": '#include "start/a.h"\n'}, "platform/text/a.h"),
    ("angle-bracket include upward", {"controls/a.cpp": "#include <dialogs/d.h>\n"}, "controls/a.cpp"),
    ("relative include upward", {"start/a.cpp": '#include "../controls/c.h"\n'}, "start/a.cpp"),
    ("relative include upward from deeper", {"script/compiler/a.cpp": '#include "../../dialogs/d.h"\n'},
     "script/compiler/a.cpp"),
    ("include outside the ladder", {"start/a.cpp": '#include "cmake/pch.h"\n'}, "start/a.cpp"),
    (".hpp including upward", {"controls/a.hpp": '#include "dialogs/d.h"\n'}, "controls/a.hpp"),
    # The test support.
    ("test support from code", {"start/a.cpp": '#include "tests/support/testenv.h"\n'}, "start/a.cpp"),
    ("test support including a folder", {"tests/support/t.h": '#include "controls/c.h"\n'}, "tests/support/t.h"),
    ("test support including one by angle brackets", {"tests/support/t.cpp": "#include <start/a.h>\n"},
     "tests/support/t.cpp"),
    # Headless folders and widgets.
    ("headless with widgets", {"script/compiler/a.cpp": "#include <QWidget>\n"}, "script/compiler/a.cpp"),
    ("headless with QtWidgets/", {"start/a.cpp": "#include <QtWidgets/QLabel>\n"}, "start/a.cpp"),
    ("headless .hpp with widgets", {"start/a.hpp": "#include <QPushButton>\n"}, "start/a.hpp"),
    ("headless including controls/", {"script/compiler/a.cpp": '#include "controls/c.h"\n'},
     "script/compiler/a.cpp"),
    ("headless including platform/forms/", {"script/compiler/a.h": '#include "platform/forms/police.h"\n'},
     "script/compiler/a.h"),
    ("headless including platform/forms/ by angle brackets", {"start/a.cpp": "#include <platform/forms/form.h>\n"},
     "start/a.cpp"),
    ("transitive include reaching widgets",
     {"platform/text/w.h": '#include "x.h"\n', "platform/text/x.h": "#include <QLabel>\n",
      "script/compiler/a.cpp": '#include "platform/text/w.h"\n'}, "script/compiler/a.cpp"),
    ("transitive include through the test support",
     {"tests/support/w.h": "#include <QDialog>\n", "start/essais.h": '#include "tests/support/w.h"\n',
      "start/a.cpp": '#include "essais.h"\n'}, "start/a.cpp"),
    # Build dependencies of headless folders.
    ("dependency reaching Qt6::Widgets",
     {"script/compiler/CMakeLists.txt": "tarvo_library(script_compiler DEPS start controls)\n"},
     "script/compiler/CMakeLists.txt"),
    ("target_link_libraries reaching Qt6::Widgets",
     {"start/CMakeLists.txt": BASE["start/CMakeLists.txt"] + "target_link_libraries(start PRIVATE platform_forms)\n"},
     "start/CMakeLists.txt"),
    ("a lower library linking Qt6::Widgets",
     {"platform/text/CMakeLists.txt": "tarvo_library(platform_text DEPS Qt6::Core)\n"
                                      "target_link_libraries(platform_text PUBLIC Qt6::Widgets)\n"},
     "script/compiler/CMakeLists.txt"),
    ("headless library built as GUI", {"start/CMakeLists.txt": "tarvo_library(start GUI DEPS platform_text)\n"},
     "start/CMakeLists.txt"),
    ("a Qt module that links Qt Widgets",
     {"start/CMakeLists.txt": "tarvo_library(start DEPS platform_text Qt6::PrintSupport)\n"},
     "start/CMakeLists.txt"),
    # Build dependencies up the ladder.
    ("upward DEPS", {"controls/CMakeLists.txt": "tarvo_library(controls GUI DEPS platform_forms start dialogs)\n"},
     "controls/CMakeLists.txt"),
    ("upward TEST_DEPS",
     {"start/CMakeLists.txt": "tarvo_library(start DEPS platform_text Qt6::Core TEST_DEPS script_compiler)\n"},
     "start/CMakeLists.txt"),
    ("TEST_DEPS on the test support of tests/",
     {"tests/harness/CMakeLists.txt": "tarvo_library(tests_harness DEPS dialogs)\n",
      "start/CMakeLists.txt": "tarvo_library(start DEPS platform_text Qt6::Core TEST_DEPS tests_harness)\n"},
     CLEAN),
    ("DEPS on the test support of tests/",
     {"tests/harness/CMakeLists.txt": "tarvo_library(tests_harness DEPS dialogs)\n",
      "controls/CMakeLists.txt": "tarvo_library(controls GUI DEPS platform_forms start tests_harness)\n"},
     "controls/CMakeLists.txt"),
    # README lists the folders of the ladder, in its order.
    ("README without a folder's row", {"README.md": README.replace("| `dialogs` | dialogs |\n", "")}, "README.md"),
    ("README out of the ladder's order",
     {"README.md": README.replace("| `start` | *headless* start-up tables |\n", "")
                         .replace("| `dialogs` | dialogs |\n", "| `dialogs` | dialogs |\n| `start` | *headless* tables |\n")},
     "README.md"),
    # Every kind of source and test helper is read.
    (".inc including upward", {"controls/a.inc": '#include "dialogs/d.h"\n'}, "controls/a.inc"),
    (".ipp including upward", {"controls/a.ipp": '#include "dialogs/d.h"\n'}, "controls/a.ipp"),
    (".tpp including upward", {"controls/a.tpp": '#include "dialogs/d.h"\n'}, "controls/a.tpp"),
    ("test helpers beside tests", {"start/pile_test.h": '#include "tests/support/testenv.h"\n',
                                   "start/pile_essai.h": '#include "tests/support/testenv.h"\n',
                                   "start/testoutils.h": '#include "tests/support/testenv.h"\n'}, CLEAN),
    ("a _test.h helper is no product of a headless folder", {"start/pile_test.h": "#include <QWidget>\n"}, CLEAN),
    ("a header merely named like a test helper", {"start/attestation.h": '#include "tests/support/testenv.h"\n'},
     "start/attestation.h"),
    # README's marks.
    ("README marking a folder outside the ladder",
     {"README.md": README + "| `nowhere` | *headless* nothing |\n"}, "README.md"),
    ("README with the mark inside a row",
     {"README.md": README.replace("| dialogs |", "| dialogs, *headless* but for one |")}, "README.md"),
    ("README marking nothing", {"README.md": "# Scratch\n"}, "README.md"),
]


def tree(planted):
    root = tempfile.mkdtemp()
    files = dict(BASE)
    files.update(planted)
    for path, text in files.items():
        if text is None:
            continue
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return root


class Ladder(unittest.TestCase):
    def test_cases(self):
        for name, planted, blamed in CASES:
            with self.subTest(name):
                root = tree(planted)
                try:
                    faults = ladder.check(root)
                finally:
                    shutil.rmtree(root)
                if blamed is CLEAN:
                    self.assertEqual(faults, [], name)
                else:
                    self.assertTrue(any(f.startswith(blamed + ":") for f in faults), f"{name}: {faults}")


if __name__ == "__main__":
    unittest.main()
