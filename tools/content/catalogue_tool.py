#!/usr/bin/env python3
"""The game catalogue: checks it, assigns free slots and writes C++ headers.

The catalogue (tools/content/catalogue/, one JSON file per kind, described in
its README) lists every object, resource, global variable and instance
variable of the game by index, with its name, the other names it goes by and
the fields known about it.

Command line:
    catalogue_tool.py check   [--catalogue DIR] [--numbered FILE]
    catalogue_tool.py assign  [--catalogue DIR]
    catalogue_tool.py headers [--catalogue DIR] --out DIR

check    validates the catalogue and names every record that breaks a rule;
         with --numbered, also every row of FILE (rows of object, variable
         name and id) whose name reaches another id in that object's code.
assign   gives every record marked "assigned" its slot again (the lowest free
         numbers from "first_assigned" up, in name order, never a number that
         another record holds) and rewrites the file.
headers  validates, then writes catalogue/*.h below --out.
Exit status 0 on success, 1 when the catalogue breaks a rule (each broken
rule is printed on standard error), 2 on a usage error.
"""
import argparse
import json
import os
import re
import sys

if __package__ in (None, ""):
    sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))

from tools.content import creation_code_keys, resource_tables  # noqa: E402

DEFAULT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "catalogue")


class Kind:
    """One kind of catalogued thing: its file, its C++ type and the prefix of
    the generated names of records that have no name."""

    def __init__(self, key, file, type_name, unnamed, header, fields, slots=False):
        self.key = key
        self.file = file
        self.type_name = type_name
        self.unnamed = unnamed
        self.header = header
        self.fields = fields
        self.slots = slots


INT = "int"
BOOL = "bool"
RECORDS = "records"  # a list of objects (a room's views, backgrounds, tiles, instances)
INTS = "ints"  # a list of whole numbers
# What a room record may carry for the rooms table beside its size: its
# play-order number, header fields, and its lists (each list entry holds the
# fields of resource_tables.py: views VIEW_FIELDS, backgrounds
# BACKGROUND_LAYER_FIELDS, tiles TILE_FIELDS, instances id/object/x/y).
ROOM_FIELDS = {"width": INT, "height": INT, "order": INT, "speed": INT, "persistent": BOOL,
               "views_enabled": BOOL, "background_colour": INT, "show_background_colour": BOOL,
               "views": RECORDS, "backgrounds": RECORDS, "tiles": RECORDS, "instances": RECORDS}
KINDS = [
    Kind("objects", "objects.json", "ObjectId", "object", "Objects.h",
         {"parent": INT, "sprite": INT, "mask": INT, "depth": INT, "solid": BOOL,
          "visible": BOOL, "persistent": BOOL, "collision": BOOL,
          "collisions": INTS}),
    Kind("sprites", "sprites.json", "SpriteId", "sprite", "Resources.h",
         {"width": INT, "height": INT, "origin_x": INT, "origin_y": INT, "frames": INT}),
    Kind("backgrounds", "backgrounds.json", "BackgroundId", "background", "Resources.h",
         {"width": INT, "height": INT}),
    Kind("sounds", "sounds.json", "SoundId", "sound", "Resources.h", {}),
    Kind("fonts", "fonts.json", "FontId", "font", "Resources.h", {}),
    Kind("rooms", "rooms.json", "RoomId", "room", "Resources.h", ROOM_FIELDS),
    Kind("paths", "paths.json", "PathId", "path", "Resources.h", {}),
    Kind("globals", "globals.json", "GlobalSlot", "global", "Globals.h", {}, slots=True),
    Kind("instance_variables", "instance_variables.json", "VariableId", "variable",
         "InstanceVariables.h", {"builtin": BOOL}, slots=True),
]
KIND_BY_KEY = {k.key: k for k in KINDS}

# Instance variable ids below this are the runtime's built-in variables.
FIRST_USER_VARIABLE = 48

IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq final override import module
""".split())


class CatalogueError(Exception):
    """The catalogue breaks one or more rules; `problems` lists them."""

    def __init__(self, problems):
        super().__init__("\n".join(problems))
        self.problems = list(problems)


def cpp_name(name):
    """The C++ spelling of a catalogue name: keywords get a trailing underscore."""
    return name + "_" if name in CPP_KEYWORDS else name


def generated_name(kind, index):
    return "%s_%d" % (kind.unnamed, index)


def describe(kind, record):
    """How a message names a record: file, index (or position) and name."""
    where = "record %s" % record.get("index", "?")
    if record.get("name"):
        where += " (%s)" % record["name"]
    return "%s: %s" % (kind.file, where)


# ------------------------------------------------------------------ loading

def load(folder=DEFAULT_DIR):
    """Reads every kind's file; returns {kind key: parsed file}."""
    catalogue = {}
    problems = []
    for kind in KINDS:
        path = os.path.join(folder, kind.file)
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except OSError as e:
            problems.append("%s: cannot be read (%s)" % (kind.file, e.strerror or e))
            continue
        except ValueError as e:
            problems.append("%s: not valid JSON (%s)" % (kind.file, e))
            continue
        if not isinstance(data, dict) or not isinstance(data.get("records"), list):
            problems.append("%s: must be an object with a \"records\" list" % kind.file)
            continue
        catalogue[kind.key] = data
    try:
        keys = creation_code_keys.load(folder)
    except OSError as e:
        problems.append("%s: cannot be read (%s)" % (creation_code_keys.FILE, e.strerror or e))
    except ValueError as e:
        problems.append("%s: not valid JSON (%s)" % (creation_code_keys.FILE, e))
    else:
        if keys is not None:
            catalogue["creation_code"] = keys
    if problems:
        raise CatalogueError(problems)
    return catalogue


def save(catalogue, folder=DEFAULT_DIR, keys=None):
    """Writes the files back, one record per line."""
    for kind in KINDS:
        if keys is not None and kind.key not in keys:
            continue
        with open(os.path.join(folder, kind.file), "w", encoding="utf-8") as f:
            f.write(dumps(catalogue[kind.key]))


def dumps(data):
    lines = ["{"]
    for key, value in data.items():
        if key in ("records", "groups"):
            continue
        lines.append("  %s: %s," % (json.dumps(key), json.dumps(value)))
    if "groups" in data:
        lines.append('  "groups": [')
        lines.append(",\n".join("    " + json.dumps(g) for g in data["groups"]))
        lines.append("  ],")
    lines.append('  "records": [')
    if data["records"]:
        lines.append(",\n".join("    " + json.dumps(r) for r in data["records"]))
    lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


# ------------------------------------------------------------------ ranges

def parse_ranges(text):
    """"0, 3-6, 9" -> [(0, 0), (3, 6), (9, 9)]; raises ValueError."""
    out = []
    for part in text.split(","):
        part = part.strip()
        m = re.fullmatch(r"(\d+)(?:-(\d+))?", part)
        if not m:
            raise ValueError("bad range %r" % part)
        a = int(m.group(1))
        b = int(m.group(2)) if m.group(2) else a
        if b < a:
            raise ValueError("range %r runs backwards" % part)
        out.append((a, b))
    return out


# ------------------------------------------------------------------ slots
#
# Saved game state and temporary saves hold variable ids, so a slot that
# exists keeps its number for good: `assign` numbers only records that have
# none yet, and a number once held by an assigned record that was removed
# (listed in "retired") is never handed out again.

def retired_numbers(data):
    """The numbers listed in the file's "retired" ranges (empty when absent
    or unreadable; check reports a bad list)."""
    try:
        return {n for a, b in parse_ranges(data.get("retired", "")) for n in range(a, b + 1)} \
            if data.get("retired") else set()
    except (ValueError, AttributeError):
        return set()


def new_slots(kind, data):
    """The slots that `assign` gives the assigned records that have no number
    yet: in name order, the lowest numbers from first_assigned up that no
    record holds and that are not retired. Returns {name: slot}."""
    first = data.get("first_assigned", FIRST_USER_VARIABLE)
    taken = retired_numbers(data)
    names = []
    for r in data["records"]:
        if isinstance(r.get("index"), int):
            taken.add(r["index"])
        elif r.get("slot") == "assigned":
            names.append(r.get("name"))
    result = {}
    slot = first
    for name in sorted(n for n in names if isinstance(n, str)):
        while slot in taken:
            slot += 1
        result[name] = slot
        taken.add(slot)
        slot += 1
    return result


def assign(catalogue):
    """Numbers the assigned records that have no number yet, in place; every
    existing number stays."""
    for kind in KINDS:
        if not kind.slots or kind.key not in catalogue:
            continue
        data = catalogue[kind.key]
        slots = new_slots(kind, data)
        for r in data["records"]:
            if r.get("slot") == "assigned" and not isinstance(r.get("index"), int) and r.get("name") in slots:
                r["index"] = slots[r["name"]]
        data["records"].sort(key=lambda r: (r.get("index") if isinstance(r.get("index"), int) else 1 << 40))
    return catalogue


# ------------------------------------------------------------------ checks

def check(catalogue):
    """Returns the list of broken rules (empty when the catalogue is sound)."""
    problems = []
    indexes = {}
    for kind in KINDS:
        data = catalogue.get(kind.key)
        if data is None:
            problems.append("%s: missing" % kind.file)
            continue
        problems += check_kind(kind, data)
        indexes[kind.key] = {r["index"] for r in data["records"] if isinstance(r.get("index"), int)}
    if "objects" in catalogue:
        problems += check_parents(catalogue["objects"], indexes.get("objects", set()))
        problems += check_groups(catalogue["objects"], indexes.get("objects", set()))
        problems += check_object_references(catalogue["objects"], indexes)
    if "instance_variables" in catalogue and "objects" in catalogue:
        problems += check_object_aliases(catalogue, indexes.get("objects", set()))
    if not problems and "rooms" in catalogue:
        problems += check_rooms(catalogue, indexes)
    if "creation_code" in catalogue and "rooms" in catalogue:
        constants = set()
        try:
            for a, b in parse_ranges(catalogue["rooms"].get("constants", "")):
                constants.update(range(a, b + 1))
        except ValueError:
            pass  # the rooms file's own check names its ranges
        problems += creation_code_keys.check(catalogue["creation_code"], constants)
    return problems


def check_rooms(catalogue, indexes):
    """The rooms as the rooms table holds them: the table's limits (at most 8
    views and 8 backgrounds, at most 1024 placed instances, ids and play-order
    numbers unique, values within their stored widths), and placed instances,
    tiles and background layers that name catalogued objects and
    backgrounds."""
    kind = KIND_BY_KEY["rooms"]
    problems = []
    for r in catalogue["rooms"]["records"]:
        who = describe(kind, r)
        try:
            table_form = {k: int(v) if isinstance(v, bool) else v for k, v in r.items() if k != "aliases"}
            resource_tables.build_rooms([table_form], r["index"] + 1, order=[])
        except resource_tables.TableError as e:
            problems.append("%s: %s" % (who, e))
        except KeyError as e:
            problems.append("%s: an entry lacks its %s field" % (who, e.args[0]))
        for instance in r.get("instances", []):
            if instance.get("object") not in indexes.get("objects", set()):
                problems.append("%s: instance %s places object %s, which the catalogue does not list"
                                % (who, instance.get("id"), instance.get("object")))
        for what, entries in (("tile", r.get("tiles", [])), ("background layer", r.get("backgrounds", []))):
            for entry in entries:
                background = entry.get("background", -1)
                if background != -1 and background not in indexes.get("backgrounds", set()):
                    problems.append("%s: a %s names background %s, which the catalogue does not list"
                                    % (who, what, background))
    try:
        resource_tables.room_order(catalogue["rooms"]["records"])
    except resource_tables.TableError as e:
        problems.append("%s: %s" % (kind.file, e))
    return problems


def check_kind(kind, data):
    problems = []
    count = data.get("count")
    if count is not None and (not isinstance(count, int) or count <= 0):
        problems.append("%s: count must be a positive number" % kind.file)
        count = None
    if "constants" in data:
        try:
            ranges = parse_ranges(data["constants"])
        except (ValueError, AttributeError) as e:
            problems.append("%s: constants: %s" % (kind.file, e))
            ranges = []
        last = -1
        for a, b in ranges:
            if a <= last:
                problems.append("%s: constants: range %d-%d is not above the one before it" % (kind.file, a, b))
            if count is not None and b >= count:
                problems.append("%s: constants: index %d is not below the count %d" % (kind.file, b, count))
            last = b
    seen_index = {}
    seen_name = {}
    for r in data["records"]:
        if not isinstance(r, dict):
            problems.append("%s: every record must be an object" % kind.file)
            continue
        who = describe(kind, r)
        index = r.get("index")
        if index is None and kind.slots and r.get("slot") == "assigned":
            problems.append("%s: has no slot yet (run the assign command)" % who)
            continue
        if not isinstance(index, int) or isinstance(index, bool):
            problems.append("%s: index must be a whole number" % who)
            continue
        if index < 0:
            problems.append("%s: index is negative" % who)
        if count is not None and index >= count:
            problems.append("%s: index is not below the count %d" % (who, count))
        if index in seen_index:
            problems.append("%s: index also used by %s%s" % (
                who, describe(kind, seen_index[index]),
                "; a slot keeps its number, so one of them must become an alias of the other"
                if kind.slots else ""))
        seen_index[index] = r
        names = []
        if r.get("name") is not None:
            names.append(r["name"])
        aliases = r.get("aliases", [])
        if not isinstance(aliases, list):
            problems.append("%s: aliases must be a list" % who)
            aliases = []
        if aliases and r.get("name") is None:
            problems.append("%s: has aliases but no name" % who)
        names += aliases
        for n in names:
            if not isinstance(n, str) or not IDENTIFIER.match(n):
                problems.append("%s: %r is not a usable name" % (who, n))
                continue
            if re.fullmatch(re.escape(kind.unnamed) + r"_\d+", n):
                problems.append("%s: name %s looks like a generated name" % (who, n))
            if n in seen_name and seen_name[n] is not r:
                problems.append("%s: name %s also used by %s" % (who, n, describe(kind, seen_name[n])))
            elif n in seen_name:
                problems.append("%s: name %s given twice" % (who, n))
            seen_name[n] = r
        for field, value in r.items():
            if field in ("index", "name", "aliases", "slot"):
                continue
            if kind.slots and field in ("given_names", "conflicts"):
                continue
            if kind.key == "instance_variables" and field == "object_aliases":
                continue
            want = kind.fields.get(field)
            if want is None:
                problems.append("%s: unknown field %s" % (who, field))
            elif want == BOOL and not isinstance(value, bool):
                problems.append("%s: %s must be true or false" % (who, field))
            elif want == INT and (not isinstance(value, int) or isinstance(value, bool)):
                problems.append("%s: %s must be a whole number" % (who, field))
            elif want == INTS and (not isinstance(value, list) or
                                   not all(isinstance(v, int) and not isinstance(v, bool) for v in value)):
                problems.append("%s: %s must be a list of whole numbers" % (who, field))
            elif want == RECORDS and (not isinstance(value, list) or
                                      not all(isinstance(entry, dict) for entry in value)):
                problems.append("%s: %s must be a list of objects" % (who, field))
        if kind.slots:
            problems += check_slot(kind, data, r, who)
        elif "slot" in r:
            problems.append("%s: unknown field slot" % who)
    if kind.slots:
        problems += check_retired(kind, data)
        problems += check_given_names(kind, data)
    return problems


def check_retired(kind, data):
    """A retired number is never held again by an assigned record."""
    if "retired" not in data:
        return []
    try:
        parse_ranges(data["retired"])
    except (ValueError, AttributeError) as e:
        return ["%s: retired: %s" % (kind.file, e)]
    retired = retired_numbers(data)
    return ["%s: holds retired number %d, which an earlier slot had" % (describe(kind, r), r["index"])
            for r in data["records"]
            if isinstance(r, dict) and r.get("slot") == "assigned" and r.get("index") in retired]


def check_given_names(kind, data):
    """The names that come with a slot's number ("given_names") stay at that
    slot: each is the record's name or alias, unless the record lists it under
    "conflicts", where the name is given a second number and holds at the
    other slot, which must itself be given that name."""
    problems = []
    holder = {}
    given = {}
    for r in data["records"]:
        if not isinstance(r, dict) or not isinstance(r.get("index"), int):
            continue
        for n in [r.get("name")] + list(r.get("aliases", []) if isinstance(r.get("aliases"), list) else []):
            if isinstance(n, str):
                holder[n] = r
        given[r["index"]] = r.get("given_names", [])
    for r in data["records"]:
        if not isinstance(r, dict) or not isinstance(r.get("index"), int):
            continue
        who = describe(kind, r)
        names = r.get("given_names", [])
        conflicts = r.get("conflicts", [])
        for field, value in (("given_names", names), ("conflicts", conflicts)):
            if not isinstance(value, list) or not all(isinstance(n, str) for n in value):
                problems.append("%s: %s must be a list of names" % (who, field))
                names, conflicts = [], []
        if names and r.get("slot") != "given":
            problems.append("%s: only a given slot has given names" % who)
        for n in names:
            at = holder.get(n)
            if at is r:
                continue
            if n in conflicts:
                continue
            if at is None:
                problems.append("%s: given name %s is neither its name nor an alias" % (who, n))
            else:
                problems.append("%s: %s is given number %d but is a name of %s (list it under conflicts "
                                "if it is given two numbers)" % (who, n, r["index"], describe(kind, at)))
        for n in conflicts:
            at = holder.get(n)
            if n not in names:
                problems.append("%s: conflict %s is not one of its given names" % (who, n))
            elif at is None or at is r:
                problems.append("%s: conflict %s does not hold at another slot" % (who, n))
            elif n not in given.get(at["index"], []):
                problems.append("%s: conflict %s holds at %s, which is not given that name"
                                % (who, n, describe(kind, at)))
    return problems


# ------------------------------------------------------------------ object-scoped names
#
# One name can be two variables: `flash_level` comes with 131 for the level
# controller while the name holds at 331 for every other object. The
# instance variable record at 131 then lists the name under "object_aliases"
# with the objects whose code reaches 131 by it ({"flash_level": [38]}); the
# alias holds for those objects and their descendants, the nearest one first.

def scoped_aliases(data):
    """[(object, name, record)] of the readable object-scoped aliases."""
    out = []
    for r in data["records"]:
        if not isinstance(r, dict) or not isinstance(r.get("index"), int):
            continue
        scoped = r.get("object_aliases")
        if not isinstance(scoped, dict):
            continue
        for name, objects in scoped.items():
            if isinstance(objects, list):
                out += [(o, name, r) for o in objects if isinstance(o, int) and not isinstance(o, bool)]
    return out


def parents_of(catalogue):
    """{object: parent} for the objects that have a parent."""
    return {r["index"]: r["parent"] for r in catalogue["objects"]["records"]
            if isinstance(r, dict) and isinstance(r.get("index"), int)
            and isinstance(r.get("parent"), int) and r["parent"] >= 0}


def resolve_variable(catalogue, obj, name):
    """The instance variable id that `name` reaches in the code of object
    `obj`: an alias scoped to the object or to its nearest ancestor with one,
    else the name or alias of the whole catalogue; None when neither knows
    the name."""
    data = catalogue["instance_variables"]
    scoped = {(o, n): r["index"] for o, n, r in scoped_aliases(data)}
    parents = parents_of(catalogue)
    seen = set()
    node = obj
    while node is not None and node not in seen:
        seen.add(node)
        if (node, name) in scoped:
            return scoped[(node, name)]
        node = parents.get(node)
    for r in data["records"]:
        if isinstance(r, dict) and (r.get("name") == name or name in (r.get("aliases") or [])):
            return r["index"]
    return None


def check_object_aliases(catalogue, objects):
    """Object-scoped aliases are usable names of catalogued objects, each
    (object, name) scoped once, and none repeats a name the slot already
    has everywhere."""
    kind = KIND_BY_KEY["instance_variables"]
    problems = []
    seen = {}
    for r in catalogue["instance_variables"]["records"]:
        if not isinstance(r, dict) or "object_aliases" not in r:
            continue
        who = describe(kind, r)
        scoped = r["object_aliases"]
        if not isinstance(scoped, dict):
            problems.append("%s: object_aliases must map names to lists of objects" % who)
            continue
        own = [r.get("name")] + list(r.get("aliases") or [])
        for name, members in scoped.items():
            if not IDENTIFIER.match(name):
                problems.append("%s: object alias %r is not a usable name" % (who, name))
                continue
            if name in own:
                problems.append("%s: object alias %s is already a name of this slot" % (who, name))
            if not isinstance(members, list) or not members or \
                    not all(isinstance(o, int) and not isinstance(o, bool) for o in members):
                problems.append("%s: object alias %s must list object indexes" % (who, name))
                continue
            for o in members:
                if o not in objects:
                    problems.append("%s: object alias %s names object %d, which has no record" % (who, name, o))
                elif (o, name) in seen and seen[(o, name)] is not r:
                    problems.append("%s: object alias %s of object %d is also an object alias of %s"
                                    % (who, name, o, describe(kind, seen[(o, name)])))
                elif (o, name) in seen:
                    problems.append("%s: object alias %s lists object %d twice" % (who, name, o))
                seen[(o, name)] = r
    return problems


NUMBERED_FILE = "numbered variables"


def load_numbered(path):
    """Reads a table of numbered variable names: {"rows": [[object, name,
    id], ...]}; raises CatalogueError when it cannot be read."""
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except OSError as e:
        raise CatalogueError(["%s: cannot be read (%s)" % (path, e.strerror or e)])
    except ValueError as e:
        raise CatalogueError(["%s: not valid JSON (%s)" % (path, e)])
    if not isinstance(data, dict) or not isinstance(data.get("rows"), list):
        raise CatalogueError(["%s: must be an object with a \"rows\" list" % path])
    return data["rows"]


def check_numbered(catalogue, rows, where=NUMBERED_FILE):
    """Every row (object index, variable name, variable id) holds: the name
    reaches that id in the code of that object. A failure names the row."""
    problems = []
    objects = {r["index"]: r for r in catalogue["objects"]["records"]
               if isinstance(r, dict) and isinstance(r.get("index"), int)}
    variables = {r["index"] for r in catalogue["instance_variables"]["records"]
                 if isinstance(r, dict) and isinstance(r.get("index"), int)}
    for number, row in enumerate(rows, 1):
        if not (isinstance(row, list) and len(row) == 3 and isinstance(row[0], int) and
                isinstance(row[1], str) and isinstance(row[2], int) and
                not isinstance(row[0], bool) and not isinstance(row[2], bool)):
            problems.append("%s: row %d %s: must be [object index, variable name, variable id]"
                            % (where, number, json.dumps(row)))
            continue
        obj, name, slot = row
        what = "%s: row %d (object %d, %s, %d)" % (where, number, obj, name, slot)
        if obj not in objects:
            problems.append("%s: object %d has no record" % (what, obj))
            continue
        if slot not in variables:
            problems.append("%s: variable %d has no record" % (what, slot))
            continue
        reached = resolve_variable(catalogue, obj, name)
        label = "object %d%s" % (obj, " (%s)" % objects[obj]["name"] if objects[obj].get("name") else "")
        if reached is None:
            problems.append("%s: %s is no name of the catalogue for %s" % (what, name, label))
        elif reached != slot:
            problems.append("%s: %s reaches variable %d in the code of %s" % (what, name, reached, label))
    return problems


def check_slot(kind, data, r, who):
    problems = []
    slot = r.get("slot")
    if slot not in ("given", "assigned"):
        problems.append("%s: slot must be \"given\" or \"assigned\"" % who)
        return problems
    if slot == "assigned" and not r.get("name"):
        problems.append("%s: an assigned slot needs a name" % who)
    if kind.key == "instance_variables":
        builtin = r.get("builtin", False)
        if builtin and r["index"] >= FIRST_USER_VARIABLE:
            problems.append("%s: built-in variables have ids below %d" % (who, FIRST_USER_VARIABLE))
        if not builtin and r["index"] < FIRST_USER_VARIABLE:
            problems.append("%s: user variables have ids from %d up" % (who, FIRST_USER_VARIABLE))
    return problems


def check_parents(data, known):
    problems = []
    kind = KIND_BY_KEY["objects"]
    parent_of = {}
    for r in data["records"]:
        if not isinstance(r, dict) or "parent" not in r or not isinstance(r.get("index"), int):
            continue
        p = r["parent"]
        if not isinstance(p, int) or isinstance(p, bool):
            continue
        if p == -1:
            continue
        if p < 0 or p not in known:
            problems.append("%s: parent %d does not exist" % (describe(kind, r), p))
            continue
        parent_of[r["index"]] = p
    by_index = {r["index"]: r for r in data["records"] if isinstance(r, dict) and isinstance(r.get("index"), int)}
    reported = set()
    for start in sorted(parent_of):
        chain = []
        node = start
        while node in parent_of and node not in chain:
            chain.append(node)
            node = parent_of[node]
        if node in chain:
            cycle = chain[chain.index(node):]
            key = frozenset(cycle)
            if key not in reported:
                reported.add(key)
                problems.append("%s: parent cycle %s" % (describe(kind, by_index[min(cycle)]),
                                                         " -> ".join(str(i) for i in cycle + [cycle[0]])))
    return problems


def check_object_references(data, indexes):
    """Every sprite, mask and collision partner an object names has its own
    record."""
    problems = []
    kind = KIND_BY_KEY["objects"]
    for r in data["records"]:
        if not isinstance(r, dict) or not isinstance(r.get("index"), int):
            continue
        for field, key in (("sprite", "sprites"), ("mask", "sprites")):
            value = r.get(field)
            if isinstance(value, int) and not isinstance(value, bool) and value >= 0 \
                    and key in indexes and value not in indexes[key]:
                problems.append("%s: %s %d has no record in %s" % (describe(kind, r), field, value,
                                                                  KIND_BY_KEY[key].file))
        for other in r.get("collisions", []) if isinstance(r.get("collisions"), list) else []:
            if isinstance(other, int) and other not in indexes.get("objects", set()):
                problems.append("%s: collision partner %d has no record" % (describe(kind, r), other))
    return problems


def check_groups(data, known):
    problems = []
    names = set()
    for r in data["records"]:
        if isinstance(r, dict):
            names.update([r.get("name")] + list(r.get("aliases", [])))
    seen = set()
    for g in data.get("groups", []):
        name = g.get("name")
        if not isinstance(name, str) or not IDENTIFIER.match(name):
            problems.append("objects.json: group %r is not a usable name" % (name,))
            continue
        if name in names or name in seen:
            problems.append("objects.json: group %s: name also used by an object or another group" % name)
        seen.add(name)
        for m in g.get("members", []):
            if m not in known:
                problems.append("objects.json: group %s: member %s does not exist" % (name, m))
    return problems


def validate(catalogue):
    problems = check(catalogue)
    if problems:
        raise CatalogueError(problems)
    return catalogue


# ------------------------------------------------------------------ headers

BANNER = "// Written by tools/content/catalogue_tool.py from tools/content/catalogue/*.json.\n// Do not edit: change the catalogue and rebuild.\n"


def enumerators(kind, data):
    """(C++ name, index) for every record: names, aliases, generated names."""
    out = []
    for r in sorted(data["records"], key=lambda r: r["index"]):
        if r.get("name"):
            out.append((cpp_name(r["name"]), r["index"]))
            out += [(cpp_name(a), r["index"]) for a in r.get("aliases", [])]
        else:
            out.append((generated_name(kind, r["index"]), r["index"]))
    return out


def emit_kind(kind, data):
    t = kind.type_name
    recs = sorted(data["records"], key=lambda r: r["index"])
    lines = []
    lines.append("enum class %s : int {" % t)
    for name, index in enumerators(kind, data):
        lines.append("    %s = %d," % (name, index))
    lines.append("};")
    lines.append("")
    lines.append("// Every catalogued %s, ascending." % kind.unnamed)
    if recs:
        lines.append("inline constexpr %s k%sList[] = {" % (t, t))
        for r in recs:
            lines.append("    %s(%d)," % (t, r["index"]))
        lines.append("};")
    else:
        lines.append("inline constexpr std::array<%s, 0> k%sList{};" % (t, t))
    lines.append("inline constexpr int k%sCatalogued = %d;" % (t, len(recs)))
    if data.get("count") is not None:
        lines.append("inline constexpr int k%sCount = %d;" % (t, data["count"]))
    if "constants" in data:
        ranges = parse_ranges(data["constants"])
        lines.append("// The indexes that have a resource constant, as inclusive ranges.")
        lines.append("inline constexpr IndexRange k%sConstants[] = {" % t)
        for a, b in ranges:
            lines.append("    {%d, %d}," % (a, b))
        lines.append("};")
    lines.append("")
    lines.append("constexpr int ToIndex(%s id) { return static_cast<int>(id); }" % t)
    lines.append("// True when the index belongs to a catalogued %s." % kind.unnamed)
    lines.append("constexpr bool Is%sCatalogued(int index)" % t[0:-2] if t.endswith("Id") else
                 "constexpr bool Is%sCatalogued(int index)" % t)
    lines.append("{")
    lines.append("    return detail::Contains(k%sList, index);" % t)
    lines.append("}")
    lines.append("")
    return lines


def emit_names(kind, data):
    t = kind.type_name
    lines = ["inline constexpr CatalogueName<%s> k%sNames[] = {" % (t, t)]
    for name, _index in enumerators(kind, data):
        lines.append("    {\"%s\", %s::%s}," % (name, t, name))
    if not data["records"]:
        lines[0] = "inline constexpr std::array<CatalogueName<%s>, 0> k%sNames{};" % (t, t)
    else:
        lines.append("};")
    return lines


COMMON = """#pragma once
{banner}
#include <array>
#include <cstddef>
#include <iterator>

namespace qwv2::catalogue {{

// An inclusive range of indexes.
struct IndexRange {{
    int first;
    int last;
}};

// A name of the catalogue and the id it stands for (aliases included).
template <typename Id>
struct CatalogueName {{
    const char* name;
    Id id;
}};

namespace detail {{
// Binary search over an ascending list of ids.
template <typename Range>
constexpr bool Contains(const Range& ids, int index)
{{
    std::size_t lo = 0;
    std::size_t hi = std::size(ids);
    while (lo < hi) {{
        std::size_t mid = lo + (hi - lo) / 2;
        int value = static_cast<int>(ids[mid]);
        if (value == index) return true;
        if (value < index) lo = mid + 1;
        else hi = mid;
    }}
    return false;
}}
}}  // namespace detail

}}  // namespace qwv2::catalogue
"""


def headers(catalogue):
    """{relative path: text} of the generated headers."""
    files = {"catalogue/CatalogueCommon.h": COMMON.format(banner=BANNER)}
    grouped = {}
    for kind in KINDS:
        grouped.setdefault(kind.header, []).append(kind)
    intro = {
        "Objects.h": "// Object ids by name. Aliases give the same id; objects known only by\n// their index are named object_<index>.",
        "Resources.h": "// Sprite, background, sound, font, room and path ids by name. Resources\n// known only by their index are named <kind>_<index>.",
        "Globals.h": "// Script global variable slots by name. Slots known only by number are\n// named global_<slot>.",
        "InstanceVariables.h": "// Instance variable ids by name (ids below 48 are the built-in\n// variables). Ids known only by number are named variable_<id>.",
    }
    for header, kinds in grouped.items():
        lines = ["#pragma once", BANNER.rstrip("\n"), intro[header], "",
                 "#include \"catalogue/CatalogueCommon.h\"", "", "namespace qwv2::catalogue {", ""]
        for kind in kinds:
            lines += emit_kind(kind, catalogue[kind.key])
        if header == "Objects.h":
            lines += emit_object_tables(catalogue["objects"])
        lines += ["}  // namespace qwv2::catalogue", ""]
        files["catalogue/" + header] = "\n".join(lines)
    lines = ["#pragma once", BANNER.rstrip("\n"),
             "// Every name of the catalogue with its id, for checks and look-ups by name.", ""]
    for header in grouped:
        lines.append("#include \"catalogue/%s\"" % header)
    lines += ["", "namespace qwv2::catalogue {", ""]
    for kind in KINDS:
        lines += emit_names(kind, catalogue[kind.key]) + [""]
    lines += ["}  // namespace qwv2::catalogue", ""]
    files["catalogue/CatalogueNames.h"] = "\n".join(lines)
    files["catalogue/ObjectVariables.h"] = object_variables_header(catalogue)
    files[creation_code_keys.HEADER] = creation_code_keys.header(catalogue.get("creation_code"), BANNER)
    return files


def emit_object_tables(data):
    lines = ["// Parents where the catalogue gives one (ObjectId(-1): the object has none).",
             "struct ObjectParent {", "    ObjectId object;", "    ObjectId parent;", "};"]
    parents = [r for r in sorted(data["records"], key=lambda r: r["index"]) if "parent" in r]
    if parents:
        lines.append("inline constexpr ObjectParent kObjectParents[] = {")
        for r in parents:
            lines.append("    {ObjectId(%d), ObjectId(%d)}," % (r["index"], r["parent"]))
        lines.append("};")
    else:
        lines.append("inline constexpr std::array<ObjectParent, 0> kObjectParents{};")
    lines.append("")
    lines += ["// The collision event lists the content gives each object (the objects it",
              "// has collision events with, its ancestors' included), as pairs.",
              "struct ObjectCollision {", "    ObjectId object;", "    ObjectId other;", "};"]
    pairs = [(r["index"], o) for r in sorted(data["records"], key=lambda r: r["index"])
             for o in (r.get("collisions") or [])]
    if pairs:
        lines.append("inline constexpr ObjectCollision kObjectCollisions[] = {")
        for index, other in pairs:
            lines.append("    {ObjectId(%d), ObjectId(%d)}," % (index, other))
        lines.append("};")
    else:
        lines.append("inline constexpr std::array<ObjectCollision, 0> kObjectCollisions{};")
    lines.append("")
    groups = data.get("groups", [])
    if groups:
        lines.append("// Objects that share one name as a family.")
        lines.append("namespace object_groups {")
        for g in groups:
            lines.append("inline constexpr ObjectId %s[] = {%s};" % (
                cpp_name(g["name"]), ", ".join("ObjectId(%d)" % m for m in sorted(g["members"]))))
        lines.append("}  // namespace object_groups")
        lines.append("")
    return lines


def object_variables_header(catalogue):
    """catalogue/ObjectVariables.h: the object-scoped instance variable
    names, as a table and as one namespace per object."""
    objects = {r["index"]: r for r in catalogue["objects"]["records"] if isinstance(r.get("index"), int)}
    kind = KIND_BY_KEY["objects"]

    def object_name(index):
        r = objects[index]
        return cpp_name(r["name"]) if r.get("name") else generated_name(kind, index)

    rows = sorted((o, n, r["index"]) for o, n, r in scoped_aliases(catalogue["instance_variables"]))
    lines = ["#pragma once", BANNER.rstrip("\n"),
             "// Instance variable names that reach another id in the code of some",
             "// objects (and their descendants) than everywhere else.", "",
             "#include \"catalogue/InstanceVariables.h\"", "#include \"catalogue/Objects.h\"", "",
             "namespace qwv2::catalogue {", "",
             "struct ObjectVariableName {", "    ObjectId object;", "    const char* name;", "    VariableId id;",
             "};", "// By object, then name."]
    if rows:
        lines.append("inline constexpr ObjectVariableName kObjectVariableNames[] = {")
        lines += ["    {ObjectId(%d), \"%s\", VariableId(%d)}," % row for row in rows]
        lines.append("};")
    else:
        lines.append("inline constexpr std::array<ObjectVariableName, 0> kObjectVariableNames{};")
    lines += ["", "// The code of an object (or of a descendant) names these as",
              "// object_variables::<object>::<name>.", "namespace object_variables {"]
    current = None
    for o, n, index in rows:
        if o != current:
            if current is not None:
                lines.append("}  // namespace %s" % object_name(current))
            lines.append("namespace %s {" % object_name(o))
            current = o
        lines.append("inline constexpr VariableId %s = VariableId(%d);" % (cpp_name(n), index))
    if current is not None:
        lines.append("}  // namespace %s" % object_name(current))
    for o in sorted({row[0] for row in rows}):
        lines += ["namespace %s = %s;" % (cpp_name(a), object_name(o)) for a in objects[o].get("aliases", [])]
    lines += ["}  // namespace object_variables", "", "}  // namespace qwv2::catalogue", ""]
    return "\n".join(lines)


def write_headers(catalogue, out):
    """Writes the headers below `out`; a file whose text is unchanged is left
    alone so that the build does not recompile what includes it."""
    for rel, text in headers(catalogue).items():
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == text:
                    continue
        except OSError:
            pass
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


# ------------------------------------------------------------------ main

def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("command", choices=["check", "assign", "headers"])
    parser.add_argument("--catalogue", default=DEFAULT_DIR, help="folder of the catalogue files")
    parser.add_argument("--out", help="folder for the headers")
    parser.add_argument("--stamp", help="file touched after the headers are written")
    parser.add_argument("--numbered", help="table of numbered variable names to check (check only)")
    args = parser.parse_args(argv)
    if args.command == "headers" and not args.out:
        parser.error("headers needs --out")
    if args.numbered and args.command != "check":
        parser.error("--numbered goes with check")
    try:
        catalogue = load(args.catalogue)
        if args.command == "assign":
            problems = check(assign(catalogue))
            if problems:
                raise CatalogueError(problems)
            save(catalogue, args.catalogue, keys=[k.key for k in KINDS if k.slots])
            return 0
        validate(catalogue)
        if args.numbered:
            problems = check_numbered(catalogue, load_numbered(args.numbered), args.numbered)
            if problems:
                raise CatalogueError(problems)
        if args.command == "headers":
            write_headers(catalogue, args.out)
            if args.stamp:
                with open(args.stamp, "w", encoding="ascii") as f:
                    f.write("catalogue headers\n")
    except CatalogueError as e:
        for p in e.problems:
            sys.stderr.write("catalogue: %s\n" % p)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
