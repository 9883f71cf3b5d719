"""The keys of the creation-code bodies: tools/content/catalogue/creation_code.json.

One record per body, one body per line:

    {"name": "icc_139_122103", "kind": "instance", "key_count": 1, "keys": [[139, 122103]]}
    {"name": "rcc_65", "kind": "room", "key_count": 4, "keys": [65, 87, 98, 167]}
    {"name": "icc_11_111901", "kind": "instance", "key_count": 0, "keys": [],
     "generated_keys": [[11, 111901]]}

- `kind`: "instance" (keys are [room, placed instance id] pairs) or "room"
  (keys are rooms).
- `keys`: the keys the level data gives the body; `key_count`: how many
  keys the body serves in the level data, at least as many as are given
  (the rest come only with the level data and get no creation code here).
- `generated_keys`: keys that only the generated content's rooms place
  (the demo rooms, the furnished floors and the story road's rooms of the
  map files). The game registers them only over content the content tool
  wrote (the archive holds the entry GENERATED_MARKER); over any other
  archive an instance of such a room with such an id runs nothing. A body
  that only the generated rooms have has no `keys` and a `key_count` of 0.
  A room of the map files that needs creation code of its own gets it here:
  its body (a function of Software/Code/level/creation_code/) and its keys
  under `generated_keys`, never under `keys`.
- `name`: `icc_<room>_<id>` or `rcc_<room>` after the body's lowest key of
  both lists (the lowest room, then the lowest id).

The checks: every key at most once (per kind, over both lists), rooms
among the rooms that have a room constant (rooms.json's "constants"),
placed ids from 100000 to 219999 (the runtime's id table: the level data's
ids and the demo rooms'), names unique and after the lowest key. `header`
writes the key tables as catalogue/CreationCodeKeys.h: the level data's
keys and, apart, the generated content's.
"""
import json
import os

FILE = "creation_code.json"
HEADER = "catalogue/CreationCodeKeys.h"
FIRST_PLACED_ID = 100000
LAST_PLACED_ID = 219999
KINDS = ("instance", "room")
# The archive entry that marks content the content tool wrote; the game
# registers the generated keys only over an archive that holds it.
GENERATED_MARKER = "GL/qwv2_generated_content.txt"
GENERATED_MARKER_TEXT = b"written by tools/content: the generated rooms' creation-code keys apply\n"


def load(folder):
    """The parsed file, or None when the folder has none."""
    path = os.path.join(folder, FILE)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def dumps(data):
    lines = ["{"]
    for key, value in data.items():
        if key != "bodies":
            lines.append("  %s: %s," % (json.dumps(key), json.dumps(value)))
    lines.append('  "bodies": [')
    lines.append(",\n".join("    " + json.dumps(b) for b in data["bodies"]))
    lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


def every_key(body):
    """The level data's keys of the body, then its generated keys."""
    return list(body.get("keys", [])) + list(body.get("generated_keys", []))


def lowest_key(body):
    keys = every_key(body)
    if body["kind"] == "instance":
        return min(tuple(k) for k in keys)
    return min(keys)


def body_name(body):
    low = lowest_key(body)
    if body["kind"] == "instance":
        return "icc_%d_%d" % low
    return "rcc_%d" % low


def _is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def check(data, room_constants):
    """The broken rules, each naming the body. room_constants: the set of
    rooms that have a room constant."""
    problems = []
    if not isinstance(data, dict) or data.get("kind") != "creation_code" or not isinstance(data.get("bodies"), list):
        return ["%s: must be an object of kind \"creation_code\" with a \"bodies\" list" % FILE]
    names = set()
    owners = {}
    for n, body in enumerate(data["bodies"]):
        who = "%s: body %s" % (FILE, body.get("name", "#%d" % n) if isinstance(body, dict) else "#%d" % n)
        if not isinstance(body, dict):
            problems.append("%s: must be an object" % who)
            continue
        kind = body.get("kind")
        keys = body.get("keys")
        generated = body.get("generated_keys", [])
        if kind not in KINDS:
            problems.append("%s: kind must be \"instance\" or \"room\"" % who)
            continue
        if not isinstance(keys, list) or not isinstance(generated, list) or not keys + generated:
            problems.append("%s: needs a \"keys\" list (and a \"generated_keys\" list where it has one), "
                            "not both empty" % who)
            continue
        sound = True
        for key in keys + generated:
            if kind == "instance":
                if not (isinstance(key, list) and len(key) == 2 and all(_is_int(v) for v in key)):
                    problems.append("%s: key %s is not a [room, instance id] pair" % (who, json.dumps(key)))
                    sound = False
                    continue
                room, ident = key
                if not FIRST_PLACED_ID <= ident <= LAST_PLACED_ID:
                    problems.append("%s: key %s: instance id %d is not a placed id (%d to %d)"
                                    % (who, json.dumps(key), ident, FIRST_PLACED_ID, LAST_PLACED_ID))
                    sound = False
                marker = ("instance", room, ident)
            else:
                if not _is_int(key):
                    problems.append("%s: key %s is not a room" % (who, json.dumps(key)))
                    sound = False
                    continue
                room = key
                marker = ("room", room)
            if room not in room_constants:
                problems.append("%s: key %s: room %d has no room constant" % (who, json.dumps(key), room))
                sound = False
            if marker in owners:
                problems.append("%s: key %s is also a key of %s" % (who, json.dumps(key), owners[marker]))
                sound = False
            else:
                owners[marker] = body.get("name")
        count = body.get("key_count")
        if not _is_int(count) or count < len(keys):
            problems.append("%s: key_count must be a whole number of at least the %d keys given" % (who, len(keys)))
        name = body.get("name")
        if not isinstance(name, str):
            problems.append("%s: needs a name" % who)
        elif sound and name != body_name(body):
            problems.append("%s: is named after its lowest key: %s" % (who, body_name(body)))
        if isinstance(name, str):
            if name in names:
                problems.append("%s: name given twice" % who)
            names.add(name)
    return problems


def header(data, banner):
    """The text of catalogue/CreationCodeKeys.h (empty tables without data)."""
    bodies = data["bodies"] if data else []
    lines = ["#pragma once", banner.rstrip("\n"),
             "// The keys of the creation-code bodies by body name, from",
             "// tools/content/catalogue/creation_code.json. The game registers one",
             "// function per body by these names (Software/Code/level/creation_code/);",
             "// the generated content's keys only over content the content tool wrote.", "",
             "#include <array>", "#include <cstdint>", "",
             "#include \"catalogue/Resources.h\"", "", "namespace qwv2::catalogue {", "",
             "// Every body, in the file's order.",
             "enum class CreationCodeBody : int {"]
    for n, body in enumerate(bodies):
        lines.append("    %s = %d," % (body["name"], n))
    lines += ["};", "inline constexpr int kCreationCodeBodyCount = %d;" % len(bodies), "",
              "enum class CreationCodeKind : int { Instance, Room };", "",
              "// A body: its name, its kind and how many keys the level data gives it",
              "// (keyCount; the tables below hold those given here).",
              "struct CreationCodeBodyRecord {", "    const char* name;", "    CreationCodeKind kind;",
              "    int32_t keyCount;", "};"]
    if bodies:
        lines.append("inline constexpr CreationCodeBodyRecord kCreationCodeBodies[] = {")
        for body in bodies:
            lines.append("    {\"%s\", CreationCodeKind::%s, %d}," % (
                body["name"], "Instance" if body["kind"] == "instance" else "Room", body["key_count"]))
        lines.append("};")
    else:
        lines.append("inline constexpr std::array<CreationCodeBodyRecord, 0> kCreationCodeBodies{};")
    lines += ["", "// The keys, ascending by (room, instance id) and by room.",
              "struct InstanceCodeKey {", "    RoomId room;", "    int32_t instanceId;",
              "    CreationCodeBody body;", "};", "struct RoomCodeKey {", "    RoomId room;",
              "    CreationCodeBody body;", "};"]
    for field, prefix, what in (("keys", "k", "The level data's keys."),
                                ("generated_keys", "kGenerated",
                                 "The keys only the generated content's rooms place: registered only over an "
                                 "archive\n// that holds kGeneratedContentMarker.")):
        lines += ["", "// " + what]
        instance_keys = sorted((tuple(k), b["name"]) for b in bodies if b["kind"] == "instance"
                               for k in b.get(field, []))
        room_keys = sorted((k, b["name"]) for b in bodies if b["kind"] == "room" for k in b.get(field, []))
        if instance_keys:
            lines.append("inline constexpr InstanceCodeKey %sInstanceCodeKeys[] = {" % prefix)
            for (room, ident), name in instance_keys:
                lines.append("    {RoomId(%d), %d, CreationCodeBody::%s}," % (room, ident, name))
            lines.append("};")
        else:
            lines.append("inline constexpr std::array<InstanceCodeKey, 0> %sInstanceCodeKeys{};" % prefix)
        if room_keys:
            lines.append("inline constexpr RoomCodeKey %sRoomCodeKeys[] = {" % prefix)
            for room, name in room_keys:
                lines.append("    {RoomId(%d), CreationCodeBody::%s}," % (room, name))
            lines.append("};")
        else:
            lines.append("inline constexpr std::array<RoomCodeKey, 0> %sRoomCodeKeys{};" % prefix)
    lines += ["", "// The archive entry of content the content tool wrote.",
              "inline constexpr const char* kGeneratedContentMarker = \"%s\";" % GENERATED_MARKER]
    lines += ["", "}  // namespace qwv2::catalogue", ""]
    return "\n".join(lines)
