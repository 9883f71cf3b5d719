#!/usr/bin/env python3
"""Measures how much of the game each game test program builds on.

For every test program of a game folder (tests/Software/Code/<folder>/ ->
test_Software_Code_<folder>) it counts the game libraries the program links,
directly and through other libraries, against the libraries the folder's own
code reaches (its library and what that links); it prints the median and
the largest of each, and how many libraries a program links beyond its
folder's reach and the floors (base/, state/, kit/). It also counts the per-folder test worlds (*World.h
below tests/Software/Code/) and the test files that include a test header of
another game folder (the shared helpers in tests/support/ and the game
root's own headers excepted).

The links are read from the dependency graph CMake writes for a configured
build (cmake --graphviz); the includes from the test sources, resolved as
the compiler does for a test program (the including file's folder, then
tests/, then the tree's root).

    python3 tools/test_links.py -b build/release-test [--programs] [--files]
    python3 tools/test_links.py -b build/release-test --why test_Software_Code_world_gore
    python3 tools/test_links.py --check

--why names, for one program, each library it links beyond its folder's
reach and the floors, with the test file or test header that brings it in
(an include or a named registration function) and the library that use
links first. Without a build folder it counts the worlds and the includes only. --check
names each test file that includes another folder's fixture and fails when
there is one: a world or helper that two folders' tests use belongs in
tests/support/ (the presets of GameWorld.h and the shared worlds).
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
NAMED = re.compile(r"[A-Za-z0-9_]+_registrations")
DEFINED = re.compile(r"^SubsystemTables ([A-Za-z0-9_]+_registrations)\(\)([^;]|$)", re.M)
GAME = os.path.join("Software", "Code")
# The game's areas: each folder of one is a library of its own
# (cmake/RkGameFolders.cmake).
AREAS = {"menus", "level", "characters", "world", "scenes", "editor"}
GAME_TESTS = os.path.join("tests", "Software", "Code")
PROGRAM_PREFIX = "test_Software_Code"
# The floors every game folder may build on.
FLOORS = {"game_base", "game_state", "game_kit"}


def read_graph(build):
    """The targets of the build and the targets each links: {name: set}."""
    with tempfile.TemporaryDirectory() as folder:
        dot = os.path.join(folder, "graph.dot")
        subprocess.run(["cmake", "--graphviz=" + dot, "."], cwd=build, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(dot, encoding="utf-8") as f:
            text = f.read()
    labels = dict(re.findall(r'"(node\d+)" \[ label = "([^"]+)"', text))
    links = {name: set() for name in labels.values()}
    for a, b in re.findall(r'"(node\d+)" -> "(node\d+)"', text):
        links[labels[a]].add(labels[b])
    return links


def reached(links, target):
    """Every target `target` links, itself included."""
    seen = {target}
    todo = [target]
    while todo:
        for used in links.get(todo.pop(), ()):
            if used not in seen:
                seen.add(used)
                todo.append(used)
    return seen


def game_libraries(targets):
    # The generated list of registration functions links every library: it
    # is not one of the game's own.
    return {t for t in targets if t.startswith("game_") and t != "game_subsystems"}


def test_folders(root):
    """The game test folders that hold *_test.cpp files, relative to tests/Software/Code/."""
    found = []
    for folder, dirs, files in os.walk(os.path.join(root, GAME_TESTS)):
        dirs.sort()
        if any(name.endswith("_test.cpp") for name in files):
            found.append(os.path.relpath(folder, os.path.join(root, GAME_TESTS)))
    return found


def program_of(rel):
    return PROGRAM_PREFIX if rel == "." else PROGRAM_PREFIX + "_" + rel.replace("/", "_")


def library_of(rel, links):
    """The game library a test folder mirrors, or None (the game root)."""
    if rel == ".":
        return None
    parts = rel.split("/")
    name = "game_" + "_".join(parts[:2]) if len(parts) > 1 else "game_" + parts[0]
    if name not in links:
        name = "game_" + parts[0]
    return name if name in links else None


def resolve(root, including, header):
    """The file a quoted include names, as a test program's compiler finds it."""
    for base in (os.path.dirname(including), os.path.join(root, "tests"), root):
        path = os.path.normpath(os.path.join(base, header))
        if os.path.isfile(path):
            return path
    return None


def foreign_fixtures(root):
    """{test file: [headers of another game test folder it includes]}."""
    root = os.path.abspath(root)
    game_tests = os.path.join(root, GAME_TESTS)
    found = {}
    for folder, dirs, files in os.walk(game_tests):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                headers = INCLUDE.findall(f.read())
            foreign = []
            for header in headers:
                target = resolve(root, path, header)
                if target is None or not target.startswith(game_tests + os.sep):
                    continue
                target_folder = os.path.dirname(target)
                # The game root's test headers serve the tests that start the
                # whole game; they are not a folder's fixture.
                if target_folder != folder and target_folder != game_tests:
                    foreign.append(os.path.relpath(target, root))
            if foreign:
                found[os.path.relpath(path, root)] = foreign
    return found


def game_unit(path):
    """The game library a path below Software/Code/ belongs to (rk_game_unit)."""
    parts = path.split("/")
    if len(parts) > 2 and parts[0] in AREAS:
        return "game_" + parts[0] + "_" + parts[1]
    return "game_" + parts[0] if len(parts) > 1 else "game_code"


def registration_homes(root):
    """{registration function: the game library that defines it}."""
    homes = {}
    game = os.path.join(root, GAME)
    for folder, dirs, files in os.walk(game):
        for name in files:
            if name.endswith(".cpp"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    for function, _ in DEFINED.findall(f.read()):
                        homes[function] = game_unit(os.path.relpath(os.path.join(folder, name), game).replace(os.sep, "/"))
    return homes


def direct_uses(root, rel, homes):
    """{game library: [why]} the test program of a game test folder links
    for its own files' sake, as rk_test_game_includes finds them: the
    headers they include and the registration functions they name outside
    comments, through every test header they include."""
    root = os.path.abspath(root)
    folder = os.path.join(root, GAME_TESTS, rel)
    todo = sorted(os.path.join(folder, n) for n in os.listdir(folder) if n.endswith((".cpp", ".h")))
    seen = set()
    uses = {}
    while todo:
        path = todo.pop(0)
        if path in seen:
            continue
        seen.add(path)
        shown = os.path.relpath(path, root)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for line in text.splitlines():
            for function in NAMED.findall(line.split("//")[0]):
                reason = f"{shown} names {function}"
                if function in homes and reason not in uses.get(homes[function], []):
                    uses.setdefault(homes[function], []).append(reason)
        for header in INCLUDE.findall(text):
            found = None
            for base in (os.path.dirname(path), os.path.join(root, "tests"), root):
                candidate = os.path.normpath(os.path.join(base, header))
                if os.path.isfile(candidate):
                    found = candidate
                    break
            if found is None:
                continue
            game_path = os.path.relpath(found, os.path.join(root, GAME))
            if not game_path.startswith(".."):
                uses.setdefault(game_unit(game_path.replace(os.sep, "/")), []).append(f"{shown} includes {header}")
            todo.append(found)
    return uses


def why(root, links, program):
    """The lines of --why: each library linked beyond the reach, with the uses that bring it in."""
    rel = next((r for r in test_folders(root) if program_of(r) == program), None)
    if rel is None:
        return [f"{program}: not a game test program"]
    library = library_of(rel, links)
    allowed = (game_libraries(reached(links, library)) if library else game_libraries(links)) | FLOORS
    uses = direct_uses(root, rel, registration_homes(root))
    lines = []
    for extra in sorted(game_libraries(reached(links, program)) - allowed):
        through = sorted(u for u in uses if extra in reached(links, u))
        first = [u for u in through if u == extra] or through
        reasons = uses.get(first[0], []) if first else []
        via = "" if not first or first[0] == extra else f" through {first[0]}"
        lines.append(f"{extra}{via}: {'; '.join(reasons[:3])}{' ...' if len(reasons) > 3 else ''}")
    return lines


def worlds(root):
    found = []
    for folder, dirs, files in os.walk(os.path.join(root, GAME_TESTS)):
        found += [os.path.relpath(os.path.join(folder, n), root) for n in files if n.endswith("World.h")]
    return sorted(found)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-b", "--build", help="a configured build folder (the links are counted from it)")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--programs", action="store_true", help="one line per test program")
    parser.add_argument("--files", action="store_true", help="the test files that include another folder's fixture")
    parser.add_argument("--why", metavar="PROGRAM", help="what brings each library beyond the reach into PROGRAM")
    parser.add_argument("--check", action="store_true", help="fail when a test file includes another folder's fixture")
    args = parser.parse_args()

    foreign = foreign_fixtures(args.root)
    if args.check:
        for path, headers in sorted(foreign.items()):
            print(f"{path}: includes another folder's fixture {' '.join(headers)} (move it to tests/support/)",
                  file=sys.stderr)
        return 1 if foreign else 0
    if args.files:
        for path, headers in sorted(foreign.items()):
            print(f"{path}: {' '.join(headers)}")
    if not args.build:
        print(f"per-folder worlds: {len(worlds(args.root))}")
        print(f"test files including another folder's fixture: {len(foreign)}")
        return 0

    links = read_graph(args.build)
    if args.why:
        for line in why(args.root, links, args.why):
            print(line)
        return 0
    rows = []
    for rel in test_folders(args.root):
        program = program_of(rel)
        if program not in links:
            print(f"{program}: not a target of {args.build}", file=sys.stderr)
            return 1
        linked = game_libraries(reached(links, program))
        library = library_of(rel, links)
        reach = game_libraries(reached(links, library)) if library else game_libraries(links)
        allowed = reach | FLOORS
        rows.append((program, len(linked), len(allowed), sorted(linked - allowed)))

    if args.programs:
        for program, linked, reach, extra in sorted(rows, key=lambda r: r[1] - r[2], reverse=True):
            print(f"{program}: links {linked}, code and floors reach {reach}; beyond: {' '.join(extra)}")

    linked = [r[1] for r in rows]
    reach = [r[2] for r in rows]
    beyond = [len(r[3]) for r in rows]
    largest = max(rows, key=lambda r: r[1])
    print(f"game libraries: {len(game_libraries(links))}")
    print(f"game test programs: {len(rows)}")
    print(f"median game libraries linked: {statistics.median(linked)} (largest {largest[1]}, {largest[0]})")
    print(f"median game libraries the code and the floors reach: {statistics.median(reach)}")
    print(f"median linked beyond the code and the floors: {statistics.median(beyond)}")
    print(f"per-folder worlds: {len(worlds(args.root))}")
    print(f"test files including another folder's fixture: {len(foreign)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
