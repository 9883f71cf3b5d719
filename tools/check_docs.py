#!/usr/bin/env python3
"""Checks that the READMEs and docs name only what is in the tree.

Every path a README.md or docs/*.md names in backticks or in a link must
exist: a path with a folder in it is looked up from the tree's root, from
the document's own folder and, below Software/Code/, from the game's root;
a bare file name of a source kind (".h", ".cpp", ".py", ...) in a folder's
README must be in that folder or below it (or in a folder its paragraph names),
and in the top documents
anywhere in the tree. The same holds for a file named without its extension,
the READMEs' usual form (`EnemyStandardStep` for EnemyStandardStep.h and
.cpp): a name in two or more capitalised parts that is the stem of a file of
the tree must be one in the folder (or a folder its paragraph names), and one
that is no file's stem must at least be a name the sources use (a class, a
type, a table). docs/architecture.md must name every game folder
(each area's features and the floors) and no game folder that is gone.
Each fault is printed as FILE:LINE: what is wrong; the exit status is 1
when there is one.

What is not a path of the tree is left alone: text with a space, a
placeholder (<name>, N, …, *), a home or environment folder (~, $), a
build output (build/...), an archive's inside (GL/..., Atlases/...), an
option (-gl), a command line, and names that a sentence marks as files of
the player's home folder or of the content (the file names of the
`OUTSIDE` table).
"""
import argparse
import os
import re
import sys

SOURCE_KINDS = (".h", ".cpp", ".py", ".cmake", ".md", ".json", ".map", ".supp", ".txt", ".glsl", ".hlsl")
# Folders a backticked path may start with that are not folders of the tree:
# build outputs, the content archive's own folders, the home folder's.
NOT_TREE_PREFIXES = ("build/", "GL/", "Atlases/", "Fonts/", "Assets/", "Shaders/", "Sounds/", "Music/",
                     "My Games/", "Levels/", "Steam/", "Quillwave2/", "config:", "savedata:", "system:", "archive:", "/", "~", "$",
                     "content-cache", "artifacts/", ".ci/run")
# File names of the player's home folder and of the generated content, which
# the documents name without a folder.
OUTSIDE = {
    "savedata.vfs", "window.dat", "controls.dat", "volume.dat", "language.dat", "user_stats.bin",
    "leaderboards.bin", "leaderboards.txt", "workshop.txt", "qwv2_data_desktop.wad", "gamecontrollerdb.txt",
    "CMakeCache.txt", "main.cpp",
}
# Names the worked examples give to files a person is to write.
EXAMPLES = ("EnemyNew",)
PLACEHOLDER = re.compile(r"[<>*…]|\.\.\.|\bN\b|NNN|\bNAME\b|\bFILE\b|\bID\b|\{|\}|%|=")
BACKTICKS = re.compile(r"`([^`\n]+)`")
LINK = re.compile(r"\]\(([^)\s]+)\)")


def documents(root):
    """The documents the check reads: README.md files and docs/*.md."""
    found = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and d != "build" and d != "corpus" and d != "crashes"]
        rel = os.path.relpath(folder, root)
        for name in files:
            if name == "README.md" or (rel == "docs" and name.endswith(".md")):
                found.append(os.path.normpath(os.path.join(rel, name)))
    return sorted(found)


def candidate(token):
    """The path a backticked text names, or None when it names none."""
    token = token.strip()
    if not token or " " in token or PLACEHOLDER.search(token) or token.startswith("-"):
        return None
    if token.startswith(NOT_TREE_PREFIXES) or "://" in token or ":" in token or token.startswith("."):
        return None
    if any(example in token for example in EXAMPLES):
        return None
    token = token.rstrip(".,;")
    if token.rsplit("/", 1)[-1].isdigit():
        return None  # a benchmark's argument ("OneStepByEnemies/240")
    if "/" in token:
        # A path with a folder, or a folder ending in "/"; a namespace
        # ("gml::script") or a fraction is no path.
        if not re.fullmatch(r"[A-Za-z0-9_.\-/]+", token) or token in ("/", "//"):
            return None
        return token
    if token.endswith(SOURCE_KINDS) and re.fullmatch(r"[A-Za-z0-9_.\-]+", token) and token not in OUTSIDE:
        return token
    return None


def generated_headers(root):
    """The catalogue headers the build writes ("Objects.h", written as
    "catalogue/Objects.h"), as the content tool names them: no file of the
    tree."""
    found = set()
    folder = os.path.join(root, "tools", "content")
    for name in os.listdir(folder):
        if name.endswith(".py"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                text = f.read()
            found |= set(re.findall(r"catalogue/([A-Z][A-Za-z]*\.h)", text))
            if name == "catalogue_tool.py":
                found |= set(re.findall(r'"([A-Z][A-Za-z]*\.h)"', text))
    return found


def tree_names(root):
    """Every file name of the tree, for the bare names of the top documents."""
    names = {}
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(".") and d != "build"]
        for name in files:
            names.setdefault(name, []).append(os.path.relpath(os.path.join(folder, name), root))
    return names


# A name written without its extension: two or more capitalised parts
# ("EnemyStandardStep", "QWV2Application"); one word ("Whole") is prose.
STEM_NAME = re.compile(r"[A-Z][A-Za-z0-9]*")
CODE_KINDS = (".h", ".cpp", ".py", ".cmake")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def stem_name(token):
    token = token.strip().rstrip(".,;")
    if not STEM_NAME.fullmatch(token):
        return None
    if sum(ch.isupper() for ch in token) < 2 or not any(ch.islower() for ch in token):
        return None
    return token


def tree_stems(names):
    """The stems of the tree's files, each with the paths of its files."""
    stems = {}
    for name, paths in names.items():
        stems.setdefault(name.split(".")[0], []).extend(paths)
    return stems


def source_identifiers(root, names):
    """Every identifier the sources use: a stem-like name that is no file's
    stem is a class, a type or a table of the code."""
    found = set()
    for name, paths in names.items():
        if not name.endswith(CODE_KINDS):
            continue
        for path in paths:
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                found.update(IDENTIFIER.findall(f.read()))
    return found


def exists_from(root, doc, path, named_folders=()):
    doc_dir = os.path.dirname(doc)
    bases = ["", doc_dir, "Software/Code", "tests", "tools/content"]
    # A folder the same line names, or its parent: "`menus/` ... `pause/`".
    for folder in named_folders:
        bases += [folder, os.path.dirname(folder.rstrip("/"))]
    # A folder README may name a path from its area or its floor.
    parts = doc_dir.split(os.sep)
    for i in range(len(parts)):
        bases.append(os.path.join(*parts[: i + 1]))
    # "kit/handlers/DestroySelf" names the header and source of that stem.
    stems = [path] if path.endswith("/") or "." in os.path.basename(path) else [path, path + ".h", path + ".cpp"]
    return any(os.path.exists(os.path.join(root, b, p)) for b in bases for p in stems)


def in_subtree(root, folder, name):
    for _, dirs, files in os.walk(os.path.join(root, folder)):
        if name in files or name in dirs:
            return True
    return False


def check_stem(doc, number, token, named_folders, top, stems, identifiers):
    """The fault of a name written without its extension, or None."""
    name = stem_name(token)
    if name is None:
        return None
    if name not in stems:
        if name in identifiers:
            return None
        return f"{doc}:{number}: names `{name}`, which names nothing in the tree"
    if top:
        return None
    folders = [os.path.normpath(folder) + os.sep for folder in named_folders]
    if any(path.startswith(folder) for path in stems[name] for folder in folders):
        return None
    where = os.path.dirname(sorted(stems[name])[0])
    return (f"{doc}:{number}: names `{name}`, which is not in {os.path.dirname(doc)}/ "
            f"(moved away? it is in {where}/)")


def check_paths(root, doc, names, generated, stems=None, identifiers=None):
    faults = []
    stems = tree_stems(names) if stems is None else stems
    identifiers = source_identifiers(root, names) if identifiers is None else identifiers
    generated_names = set(generated) | {"catalogue/" + g for g in generated} | {"generated/"}
    top = os.path.dirname(doc) in ("", "docs")
    with open(os.path.join(root, doc), encoding="utf-8") as f:
        lines = f.read().split("\n")
    # The folders each paragraph names: a bare file name may be one of theirs
    # ("`scenes/credits/` (`CreditsRoll.h`)").
    paragraph_folders = []
    folders = []
    for index, line in enumerate(lines + [""]):
        if not line.strip():
            paragraph_folders += [folders] * (index - len(paragraph_folders) + 1)
            folders = []
            continue
        for token in BACKTICKS.findall(line):
            path = candidate(token)
            if path and path.endswith("/"):
                for base in ("", "Software/Code", os.path.dirname(doc)):
                    if os.path.isdir(os.path.join(root, base, path)):
                        folders.append(os.path.normpath(os.path.join(base, path)))
    for number, line in enumerate(lines, 1):
        # A folder's README also names the headers of its tests' folder.
        named_folders = [os.path.dirname(doc), os.path.join("tests", os.path.dirname(doc))]
        named_folders += paragraph_folders[number - 1]
        for token in BACKTICKS.findall(line):
            fault = check_stem(doc, number, token, named_folders, top, stems, identifiers)
            if fault:
                faults.append(fault)
            path = candidate(token)
            if path is None or path in generated or path in generated_names:
                continue
            if "/" in path:
                if not exists_from(root, doc, path, named_folders):
                    faults.append(f"{doc}:{number}: names `{path}`, which is not in the tree")
            elif top:
                if path not in names:
                    faults.append(f"{doc}:{number}: names the file `{path}`, which is nowhere in the tree")
            elif not any(in_subtree(root, folder, path) for folder in named_folders):
                faults.append(f"{doc}:{number}: names the file `{path}`, which is not in "
                              f"{os.path.dirname(doc)}/ (moved away?)")
        for target in LINK.findall(line):
            if "://" in target or target.startswith("#"):
                continue
            target = target.split("#")[0]
            if not os.path.exists(os.path.join(root, os.path.dirname(doc), target)):
                faults.append(f"{doc}:{number}: links to `{target}`, which is not in the tree")
    return faults


def game_folders(root):
    """The game's folders as the build cuts them: the floors, every area's
    features and the program."""
    code = os.path.join(root, "Software", "Code")
    with open(os.path.join(root, "cmake", "RkGameFolders.cmake"), encoding="utf-8") as f:
        text = f.read()
    areas = re.search(r"set\(RK_GAME_AREAS ([^)]*)\)", text).group(1).split()
    floors = re.search(r"set\(RK_GAME_FLOORS ([^)]*)\)", text).group(1).split()
    folders = set(floors) | {"program"}
    for area in areas:
        for feature in sorted(os.listdir(os.path.join(code, area))):
            if os.path.isdir(os.path.join(code, area, feature)):
                folders.add(f"{area}/{feature}")
    return areas, folders


def check_map(root):
    """docs/architecture.md names every game folder and none that is gone."""
    doc = os.path.join("docs", "architecture.md")
    with open(os.path.join(root, doc), encoding="utf-8") as f:
        lines = f.read().split("\n")
    areas, folders = game_folders(root)
    named = {}
    area_row = re.compile(r"^\|\s*`(%s)/`" % "|".join(areas))
    for number, line in enumerate(lines, 1):
        m = area_row.match(line)
        # The areas' table lists each area's features as `feature/`.
        if m:
            for feature in re.findall(r"`([a-z_]+)/`", line.split("|", 3)[2]):
                named.setdefault(f"{m.group(1)}/{feature}", number)
        for token in BACKTICKS.findall(line):
            m2 = re.fullmatch(r"(?:Software/Code/)?((?:%s)/[a-z_]+)/?" % "|".join(areas), token)
            if m2:
                named.setdefault(m2.group(1), number)
    faults = []
    for folder in sorted(folders):
        if "/" in folder and folder not in named:
            faults.append(f"{doc}: the game folder Software/Code/{folder}/ is not on the map")
    for folder, number in sorted(named.items(), key=lambda kv: kv[1]):
        if folder not in folders:
            faults.append(f"{doc}:{number}: names the game folder {folder}/, which is gone")
    return faults


def check(root):
    names = tree_names(root)
    generated = generated_headers(root)
    stems = tree_stems(names)
    identifiers = source_identifiers(root, names)
    faults = []
    for doc in documents(root):
        faults += check_paths(root, doc, names, generated, stems, identifiers)
    faults += check_map(root)
    return faults


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args(argv)
    faults = check(os.path.abspath(args.root))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
