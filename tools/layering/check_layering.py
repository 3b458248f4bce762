#!/usr/bin/python3
"""Checks that the project's libraries form one straight line of layers.

    check_layering.py SOURCE_DIR BUILD_DIR/layering.json

Fails (exit 1, one line per fault) when
  - a file under engine/ includes a header from game/;
  - the libraries' link graph has a cycle (CMake would list the libraries twice to link them);
  - a library names the same dependency twice;
  - a library's source includes a project header of a library it does not link, directly or
    through its dependencies (a hidden dependency the link line does not show);
  - a file under game/ reaches a backend's header (Bullet, OpenAL, Recast, SDL, GL, ...) through
    any chain of project headers: the engine's adapters keep those private.
"""
import json
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.MULTILINE)
BACKEND = re.compile(r"^(bt|Bullet|LinearMath/|AL/|Recast|Detour|DebugDraw|SDL|epoxy/|GL/|imgui|backends/|hb[-.]|"
                     r"harfbuzz/|ft2build|freetype|fribidi|sndfile|linebreak|fontconfig/|stb_)")
SOURCE_SUFFIXES = {".cpp", ".h"}


def includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace"))


def engine_includes_game(root):
    faults = []
    for path in sorted((root / "engine").rglob("*")):
        if path.suffix in SOURCE_SUFFIXES:
            faults += [f"{path.relative_to(root)}: engine/ includes {inc}" for inc in includes(path)
                       if inc.startswith("game/")]
    return faults


def game_reaches_backends(root):
    faults, expanded = [], {}

    def backend_chain(header):
        """The first chain of project headers from `header` to a backend header, or None."""
        if header in expanded:
            return expanded[header]
        expanded[header] = None  # breaks include loops
        text = header.read_text(encoding="utf-8", errors="replace")
        for inc in SYSTEM_INCLUDE.findall(text):
            if BACKEND.match(inc):
                expanded[header] = [f"<{inc}>"]
                return expanded[header]
        for inc in INCLUDE.findall(text):
            nested = root / inc
            if nested.is_file() and (chain := backend_chain(nested)):
                expanded[header] = [inc] + chain
                return expanded[header]
        return None

    for path in sorted((root / "game").rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and (chain := backend_chain(path)):
            faults.append(f"{path.relative_to(root)}: game/ reaches a backend header: {' -> '.join(chain)}")
    return faults


def find_cycle(graph):
    """One dependency cycle as a list of names, or None."""
    state, stack = {}, []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for dep in graph.get(node, []):
            if state.get(dep) == "open":
                return stack[stack.index(dep):] + [dep]
            if dep not in state and (cycle := visit(dep)):
                return cycle
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state and (cycle := visit(node)):
            return cycle
    return None


def reachable(graph, start):
    seen, todo = set(), [start]
    while todo:
        for dep in graph.get(todo.pop(), []):
            if dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def header_owners(root, libs):
    """Maps a header path (as included) to the libraries it may belong to."""
    owners = {}
    for name, lib in libs.items():
        folder = root / lib["dir"]
        stems = {Path(s).with_suffix("").as_posix() for s in lib["sources"]}
        for header in folder.rglob("*.h"):
            rel = header.relative_to(root).as_posix()
            own = header.relative_to(folder).with_suffix("").as_posix()
            # A header with a source in the library is that library's; a lone header belongs to
            # every library of its folder.
            if own in stems:
                owners[rel] = {name}
            else:
                owners.setdefault(rel, set()).add(name)
    # A header paired with a source wins over a same-folder library claiming it as lone.
    for name, lib in libs.items():
        for source in lib["sources"]:
            rel = (Path(lib["dir"]) / source).with_suffix(".h").as_posix()
            if rel in owners and name in owners[rel]:
                owners[rel] = {name}
    return owners


def hidden_dependencies(root, libs, graph):
    owners = header_owners(root, libs)
    faults = []
    for name, lib in sorted(libs.items()):
        allowed = reachable(graph, name) | {name}
        folder = root / lib["dir"]
        files = {folder / s for s in lib["sources"]} | {folder / Path(s).with_suffix(".h") for s in lib["sources"]}
        # Headers with no source of their own belong to the libraries of their folder.
        for source_dir in {(folder / s).parent for s in lib["sources"]} or {folder}:
            files |= {h for h in source_dir.glob("*.h") if not h.with_suffix(".cpp").exists()}
        for path in sorted(files):
            if not path.exists():
                continue
            for inc in includes(path):
                owner = owners.get(inc)
                if owner and not owner & allowed:
                    faults.append(f"{path.relative_to(root)}: {name} includes {inc} of "
                                  f"{' or '.join(sorted(owner))} without linking it")
    return faults


def main():
    root, table = Path(sys.argv[1]), Path(sys.argv[2])
    libs = json.loads(table.read_text(encoding="utf-8"))
    graph = {name: [d for d in lib["deps"] if d in libs] for name, lib in libs.items()}
    faults = engine_includes_game(root)
    for name, lib in sorted(libs.items()):
        twice = sorted({d for d in lib["deps"] if lib["deps"].count(d) > 1})
        faults += [f"{name} links {d} twice" for d in twice]
    if cycle := find_cycle(graph):
        faults.append("link cycle: " + " -> ".join(cycle))
    faults += hidden_dependencies(root, libs, graph)
    faults += game_reaches_backends(root)
    for fault in faults:
        print(fault)
    print(f"layering: {len(libs)} libraries, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
