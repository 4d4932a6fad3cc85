#!/usr/bin/env python3
"""The ladder check, run on scratch trees: it must catch what it is there for."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import ladder  # noqa: E402

CMAKE = "set(TARVO_FOLDERS\n  platform/text start script/compiler controls dialogs tests/harness\n  app)\n"


def tree(files):
    root = tempfile.mkdtemp()
    files = dict(files)
    files.setdefault("CMakeLists.txt", CMAKE)
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    return root


class Ladder(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("downward include", {"dialogs/a.cpp": '#include "controls/b.h"\n', "controls/b.h": ""}, 0),
            ("include of the own folder", {"controls/a.cpp": '#include "controls/b.h"\n',
                                           "controls/b.h": ""}, 0),
            ("upward include", {"controls/a.cpp": '#include "dialogs/b.h"\n', "dialogs/b.h": ""}, 1),
            ("upward from a sub-folder", {"platform/text/a.h": '#include "start/b.h"\n',
                                          "start/b.h": ""}, 1),
            ("engine with widgets", {"script/compiler/a.cpp": "#include <QWidget>\n"}, 1),
            ("engine with QtWidgets/", {"start/a.cpp": "#include <QtWidgets/QLabel>\n"}, 1),
            ("engine test with widgets", {"script/compiler/a_test.cpp": "#include <QApplication>\n"}, 0),
            ("controls with widgets", {"controls/a.cpp": "#include <QWidget>\n"}, 0),
            ("test support from a test", {"start/a_test.cpp": '#include "tests/support/t.h"\n',
                                          "tests/support/t.h": ""}, 0),
            ("test support from code", {"start/a.cpp": '#include "tests/support/t.h"\n',
                                        "tests/support/t.h": ""}, 1),
            ("test header beside tests", {"start/essaisx.h": '#include "tests/support/t.h"\n',
                                          "tests/support/t.h": ""}, 0),
            ("harness uses anything below", {"tests/harness/m.cpp": '#include "dialogs/b.h"\n',
                                             "dialogs/b.h": ""}, 0),
            ("executable last", {"app/main.cpp": '#include "tests/harness/h.h"\n',
                                 "tests/harness/h.h": ""}, 0),
            ("build folder ignored", {"build/x/a.cpp": '#include "dialogs/b.h"\n', "dialogs/b.h": ""}, 0),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                root = tree(files)
                try:
                    self.assertEqual(len(ladder.check(root)), expected, name)
                finally:
                    shutil.rmtree(root)


if __name__ == "__main__":
    unittest.main()
