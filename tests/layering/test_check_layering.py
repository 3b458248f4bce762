#!/usr/bin/python3
"""The layering check on small trees: each kind of fault is found, and a clean tree passes."""
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "layering" / "check_layering.py"

# Two engine libraries and two game libraries in a straight line: game/b -> game/a -> engine/y -> engine/x.
CLEAN = {
    "files": {
        "engine/x/X.h": "", "engine/x/X.cpp": '#include "engine/x/X.h"\n',
        "engine/y/Y.h": '#include "engine/x/X.h"\n', "engine/y/Y.cpp": '#include "engine/y/Y.h"\n',
        "game/a/A.h": "", "game/a/A.cpp": '#include "game/a/A.h"\n#include "engine/y/Y.h"\n',
        "game/b/B.h": "", "game/b/B.cpp": '#include "game/b/B.h"\n#include "engine/x/X.h"\n',
    },
    "libs": {
        "x": {"dir": "engine/x", "sources": ["X.cpp"], "deps": ["fmt::fmt"]},
        "y": {"dir": "engine/y", "sources": ["Y.cpp"], "deps": ["x"]},
        "a": {"dir": "game/a", "sources": ["A.cpp"], "deps": ["y"]},
        "b": {"dir": "game/b", "sources": ["B.cpp"], "deps": ["a"]},
    },
}


def run(files=None, libs=None):
    """Runs the check on CLEAN with `files` and `libs` entries replaced; returns (code, output)."""
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        for rel, text in {**CLEAN["files"], **(files or {})}.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text)
        table = root / "layering.json"
        table.write_text(json.dumps({**CLEAN["libs"], **(libs or {})}))
        done = subprocess.run([sys.executable, CHECK, root, table], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckLayering(unittest.TestCase):
    def test_a_straight_line_passes(self):
        code, out = run()
        self.assertEqual(code, 0, out)

    def test_each_fault_is_named(self):
        cases = [
            ("engine includes game", {"engine/x/X.cpp": '#include "game/a/A.h"\n'}, None,
             "engine/x/X.cpp: engine/ includes game/a/A.h"),
            ("cycle", None, {"a": {"dir": "game/a", "sources": ["A.cpp"], "deps": ["y", "b"]}},
             "link cycle: a -> b -> a"),
            ("dependency named twice", None, {"b": {"dir": "game/b", "sources": ["B.cpp"], "deps": ["a", "a"]}},
             "b links a twice"),
            ("header of a library not linked", {"engine/y/Y.cpp": '#include "game/b/B.h"\n'}, None,
             "y includes game/b/B.h of b without linking it"),
            ("backend header reached from game", {"engine/y/Y.h": '#include "engine/x/X.h"\n#include <AL/al.h>\n'},
             None, "game/a/A.cpp: game/ reaches a backend header: engine/y/Y.h -> <AL/al.h>"),
            ("hidden dependency inside game", {"game/a/A.cpp": '#include "game/b/B.h"\n'}, None,
             "a includes game/b/B.h of b without linking it"),
        ]
        for name, files, libs, fault in cases:
            with self.subTest(name):
                code, out = run(files, libs)
                self.assertEqual(code, 1, out)
                self.assertIn(fault, out)


if __name__ == "__main__":
    unittest.main()
