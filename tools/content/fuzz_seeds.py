#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets and their regression inputs.

For every target fuzz/<name>_fuzz.cpp the seeds go to fuzz/corpus/<name>/:
small well-formed files in the target's format (written with this tool's
own writers where it has them), a few damaged ones and the edge cases the
readers must refuse. Inputs that once showed a fault go to
fuzz/crashes/<name>/; the regression run of every build replays both.

Some targets take choices from the front of their input before the file
itself (see the comment at the top of each target); the seeds here write
them the same way.

Command line:
    fuzz_seeds.py --out FOLDER      (normally the fuzz/ folder)
Files are named after what they hold. Files of those folders that the tool
does not write (inputs saved from fuzzing runs) are left alone.
"""
import argparse
import os
import struct
import sys

if __package__ in (None, ""):
    sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))

from tools.content import (catalogue_tool, collision_tables, config_table, content_set, fonts,  # noqa: E402
                           localization, pictures, prepare, resource_tables, shaders, sounds, wad)


def u32(value):
    return struct.pack("<I", value & 0xFFFFFFFF)


def i32(value):
    return struct.pack("<i", value)


def f64(value):
    return struct.pack("<d", value)


def _b(text):
    return text.encode("utf-8") if isinstance(text, str) else bytes(text)


# ---------------------------------------------------------------- archives

def archive_seeds():
    config = config_table.build_config(objects=10, variables=48)
    return {
        "empty_file": b"",
        "no_entries": wad.build_wad([]),
        "negative_count": i32(-5),
        "two_entries": wad.build_wad([("a", b"xyz"), ("b", b"uv")]),
        # The tables and shader programs of the prepared content; its sounds
        # add size without adding anything the directory reader sees.
        "game_content": wad.build_wad(content_set.build_tables(content_set.load(prepare.DEMO))
                                      + shaders.build_entries()),
        "config_under_gl": wad.build_wad([("GL/qwv2_config.bin", config), ("GL/other.bin", b"\x01\x02")]),
        "repeated_name": wad.build_wad([("x", b"first"), ("y", b"Y"), ("x", b"second")]),
        "nul_inside_name": wad.build_wad([(b"ab\0cd", b"1"), (b"\0z", b"2")]),
        "backslash_name": wad.build_wad([(b"dir\\file", b"back"), ("dir/file", b"fwd")]),
        "empty_entries": wad.build_wad([("e", b""), ("f", b"")]),
        "truncated": wad.build_wad([("a", b"xyz"), ("b", b"uv")])[:-3],
        "entry_past_the_end": i32(1) + u32(1) + b"a" + struct.pack("<QQ", 10, 0) + b"short",
    }


def archive_regressions():
    # The first record's name is empty: a count of 1, then 20 zero bytes.
    return {"empty_first_name": i32(1) + bytes(20)}


# ---------------------------------------------------------------- save data

def store_seeds():
    return {
        "empty_store": wad.build_store([]),
        "three_files": wad.build_store({"a": b"xyz", "dir/b": b"", "tx/brasswing/leaderboard_store": bytes(8)}.items()),
        "unordered_and_repeated": (u32(1) + b"b" + u32(1) + b"B" + u32(1) + b"a" + u32(1) + b"A"
                                   + u32(1) + b"b" + u32(2) + b"bb" + u32(0xDEADBEEF)),
        "backslash_names": wad.build_store({"x\\y": b"1", "x//z": b"2"}.items()),
        "no_terminator": wad.build_store({"a": b"1"}.items())[:-4],
        "two_records_no_terminator": wad.build_store({"censorship": b"0", "highscore": b"1\n2\n"}.items())[:-4],
        "record_cut_in_its_data": wad.build_store({"a": b"1", "levels.dat": b"1\n1\n0\n"}.items())[:-7],
        "negative_length": u32(1) + b"a" + i32(-1) + u32(0xDEADBEEF),
        "name_too_long": u32(257) + b"n" * 257 + u32(0) + u32(0xDEADBEEF),
        "longest_name": wad.build_store({"n" * 256: b"data"}.items()),
        "zero_name_length": u32(0) + u32(0xDEADBEEF),
    }


def store_regressions():
    # Thousands of small records, and one larger file: saving them, or
    # writing the file a few bytes at a time, must stay linear.
    files = {"r%05d" % i: struct.pack("<I", i) for i in range(4000)}
    files["large"] = bytes(range(256)) * 64
    return {"many_records": wad.build_store(files.items())}


# ---------------------------------------------------------------- configuration

def config_seeds():
    c = config_table.build_config
    return {
        "zeros": c(),
        "game_sizes": c(backgrounds=12, fonts=5, objects=2334, rooms=300, sounds=90, sprites=4000,
                        globals=0, variables=48),
        "variables_at_the_limit": c(variables=65485, globals=65485),
        "variables_past_the_limit": c(variables=65486),
        "resources_at_the_limit": c([1 << 20] * 18),
        "short": c()[:79],
        "longer": c(objects=1) + b"tail",
    }


def config_regressions():
    # Variable counts whose slot-table pool would take 1.3 GB and 4 GiB.
    return {
        "variables_327680": config_table.build_config(variables=327680),
        "variables_2_20": config_table.build_config(variables=1 << 20, globals=1 << 20),
    }


# ---------------------------------------------------------------- localisation

def localization_seeds():
    two = [(0, "English", 2, ["key", "Hello", "Bye"]), (1, "Deutsch", 3, ["Schlüssel", "Hallo", "Tschüss"])]
    table = localization.build_table
    return {
        "two_languages": localization.build_localization(two),
        "no_languages": localization.build_localization([]),
        "empty_texts": localization.build_localization([(0, "A", 2, ["", "", "x"])]),
        "one_language": localization.build_localization([(7, b"Fr", 3, ["k", "v"])]),
        "offsets_not_rising": i32(1) + i32(0) + u32(1) + b"A" + i32(2)
        + u32(2) + u32(2) + u32(0) + u32(4) + b"ab\0\0",
        "offset_past_block": i32(1) + i32(0) + u32(1) + b"A" + i32(2) + u32(1) + u32(9) + u32(2) + b"a\0",
        "truncated": localization.build_localization(two)[:-5],
        "table_only": table(["a", "b"]),
    }


# ---------------------------------------------------------------- leaderboards

def lb_text(text):
    data = _b(text)
    return u32(len(data)) + data + b"\0"


def lb_request(name, score, text, payload, kind):
    return lb_text(name) + struct.pack("<q", score) + lb_text(text) + u32(len(payload)) + payload + i32(kind)


def leaderboard_seeds():
    names = [("level_1", 3), ("level_2", 4)]
    requests = [("level_1", 1200, "", b"", 0), ("level_2", -5, "note", b"\x01\x02\x03", 1)]
    store = (u32(len(names)) + u32(len(requests)) + b"".join(lb_text(n) + i32(v) for n, v in names)
             + b"".join(lb_request(*r) for r in requests))
    return {
        "empty_store": u32(0) + u32(0),
        "names_and_requests": store,
        "requests_only": u32(0) + u32(1) + lb_request("r", 1, "t", b"p", 2),
        "missing_zero_byte": u32(1) + u32(0) + u32(1) + b"ax" + i32(1),
        "bytes_after_the_end": store + b"\0",
        "truncated": store[:-2],
        "count_beyond_the_data": u32(0xFFFFFFFF) + u32(0),
    }


# ---------------------------------------------------------------- Steam stand-in

def stats_file(entries, magic=0x54535751, version=1, count=None):
    body = b"".join(u32(len(_b(n))) + _b(n) + u32(t) for n, t in entries)
    return u32(magic) + u32(version) + u32(len(entries) if count is None else count) + body


def steam_seeds():
    return {
        "no_achievements": stats_file([]),
        "two_achievements": stats_file([("ACH_FIRST", 1700000000), ("ACH_SECOND", 5)]),
        "out_of_order": stats_file([("b", 2), ("a", 1)]),
        "repeated": stats_file([("a", 1), ("a", 2)]),
        "wrong_magic": stats_file([], magic=0x12345678),
        "wrong_version": stats_file([], version=2),
        "empty_name": stats_file([("", 1)]),
        "name_too_long": stats_file([("n" * 129, 1)]),
        "longest_name": stats_file([("n" * 128, 1)]),
        "count_beyond_the_data": stats_file([("a", 1)], count=1000),
        "trailing_byte": stats_file([("a", 1)]) + b"\0",
    }


def u64(value):
    return struct.pack("<Q", value)


def boards_file(users, boards, magic=0x424C5751, version=1, user_count=None):
    """users: [(id, friend flag, name)]; boards: [(name, [(user, score, [details])])]."""
    body = u32(len(users) if user_count is None else user_count)
    for user, flag, name in users:
        body += u64(user) + bytes([flag]) + u32(len(_b(name))) + _b(name)
    body += u32(len(boards))
    for name, entries in boards:
        body += u32(len(_b(name))) + _b(name) + u32(len(entries))
        for user, score, details in entries:
            body += u64(user) + i32(score) + u32(len(details)) + b"".join(i32(d) for d in details)
    return u32(magic) + u32(version) + body


def steam_boards_seeds():
    me, pal = 76561197960265729, 5002
    users = [(me, 0, "Me"), (pal, 1, "Pal#<img>")]
    boards = [("BELOW_DECK_SCORE", [(pal, 900, [3, 90000]), (me, 500, [1, 2])]),
              ("BELOW_DECK_TIME", [(me, 83456, [0, 500])])]
    return {
        "empty": boards_file([], []),
        "two_boards": boards_file(users, boards),
        "no_details": boards_file(users, [("A", [(me, -1, [])])]),
        "most_details": boards_file([], [("A", [(me, 1, list(range(64)))])]),
        "too_many_details": boards_file([], [("A", [(me, 1, list(range(65)))])]),
        "repeated_user": boards_file([(1, 0, "a"), (1, 1, "b")], []),
        "user_twice_on_a_board": boards_file([], [("A", [(1, 1, []), (1, 2, [])])]),
        "repeated_board": boards_file([], [("A", []), ("A", [])]),
        "friend_flag_2": boards_file([(1, 2, "a")], []),
        "wrong_magic": boards_file([], [], magic=0x12345678),
        "wrong_version": boards_file([], [], version=2),
        "count_beyond_the_data": boards_file(users, [], user_count=100000),
        "trailing_byte": boards_file(users, boards) + b"\0",
        "board_list": b"BELOW_DECK_SCORE descending\nBELOW_DECK_TIME ascending\r\n\n# boards: 2\n",
        "board_list_bad_order": b"A sideways\n# boards: 1\n",
        "board_list_cut_at_a_line_end": b"BELOW_DECK_SCORE descending\nBELOW_DECK_TIME ascending\n",
    }


# ---------------------------------------------------------------- window settings

def window_seeds():
    words = lambda *v: b"".join(i32(x) for x in v)  # noqa: E731
    return {
        "windowed_720p": words(1280, 720, 0, 0),
        "borderless_vsync": words(800, 600, 5, 2),
        "size_only": words(1920, 1080),
        "partial_field": bytes([0x00, 0x04, 0x00, 0x00, 0x21, 0x03]),
        "empty": b"",
        "extra_bytes": words(640, 480, 0, 1, 99),
        "unknown_mode": words(1280, 720, 1, 3),
        "negative_mode": words(1280, 720, 1, -7),
        "huge_size": words(100000, 70000, 1, 0),
        "no_size": words(0, -20, 1, 0),
        "extremes": words(-2**31, 2**31 - 1, -2**31, 2**31 - 1),
    }


# ---------------------------------------------------------------- text

def text_seeds():
    return {
        "ascii": b"Hello, World! 0123 ~",
        "latin1_letters": "Grüße, Ærø, façade".encode("utf-8"),
        "greek_cyrillic": "ΑΒΓ αβγ Жизнь".encode("utf-8"),
        "astral": "emoji \U0001F600 and \U00010348".encode("utf-8"),
        "surrogate_encoded": b"\xed\xa0\x80\xed\xb0\x80",
        "overlong": b"\xc0\xaf\xe0\x80\xaf",
        "truncated_sequence": b"ab\xe2\x82",
        "beyond_unicode": b"\xf4\x90\x80\x80\xf8\x88\x80\x80\x80",
        "nul_inside": b"a\0b",
        "lone_continuations": b"\x80\xbf\x80",
        "mixed_case": b"aBcDeFgHiJkLmNoPqRsTuVwXyZ",
    }


def number_seeds():
    return {n: _b(t) for n, t in {
        "integer": "42",
        "decimal": "1.5",
        "spaces_and_sign": " \t-2.5e3xyz",
        "plus_sign": "+.5",
        "comma": "1,5",
        "hex": "0x1p4",
        "hex_without_digits": "0x",
        "infinity": "-Infinity",
        "nan": "nan(123)",
        "overflow": "1e400",
        "underflow": "4.9e-325",
        "subnormal": "2.2250738585072011e-308",
        "long_digits": "0." + "3" * 60,
        "empty": "",
        "words": "one",
        "exponent_without_digits": "7e+",
    }.items()}


# ---------------------------------------------------------------- script values

def value_real(x):
    return u32(1) + f64(x)


def value_string(text):
    data = _b(text)
    return u32(2) + u32(len(data)) + data


def value_array(*elements):
    return u32(3) + u32(len(elements)) + b"".join(elements)


def value_seeds():
    # The first byte chooses the global count (1 + byte % 64); the rest is
    # read both as one value and as a global block.
    nested = value_array(value_real(1.0), value_string("x"), value_array(value_real(2.5), u32(0)))
    globals_block = (u32(0) + value_real(7.0) + u32(2) + value_string("name") + u32(100) + value_real(1.0)
                     + u32(1) + nested + u32(0xDEADBEEF))
    return {
        "real": b"\x02" + value_real(1.5),
        "string": b"\x02" + value_string("abc"),
        "empty_string": b"\x02" + value_string(""),
        "undefined": b"\x02" + u32(0),
        "unknown_tag": b"\x02" + u32(9),
        "nested_array": b"\x02" + nested,
        "empty_array": b"\x02" + value_array(),
        "deep_array": b"\x02" + u32(3) + u32(1) + (u32(3) + u32(1)) * 40 + value_real(3.0),
        "array_count_beyond_the_data": b"\x02" + u32(3) + u32(0x7FFFFFFF) + value_real(1.0),
        "string_past_the_end": b"\x02" + u32(2) + u32(100) + b"abc",
        "globals": b"\x03" + globals_block,
        "globals_without_end": b"\x03" + globals_block[:-4],
        "globals_empty": b"\x00" + u32(0xDEADBEEF),
    }


# ---------------------------------------------------------------- paths and grids

def path_record(total, points):
    return f64(total) + i32(len(points)) + b"".join(f64(x) + f64(y) + f64(s) + f64(v) for x, y, s, v in points)


def grid_record(left, top, columns, rows, width, height, cells):
    return b"".join(i32(v) for v in (left, top, columns, rows, width, height)) + bytes(cells)


def path_seed(kind, precision, samples, record):
    return b"\x00" + bytes([kind, precision]) + f64(samples[0]) + f64(samples[1]) + record


def grid_seed(picks, raw, record):
    return b"\x01" + b"".join(u32(p) for p in picks) + f64(raw[0]) + f64(raw[1]) + record


def paths_grids_seeds():
    square = [(0, 0, 0, 1), (100, 0, 0, 1), (100, 100, 0, 2), (0, 100, 0, 1)]
    maze = [0, 0, 0, 0, 0,
            1, 1, 1, 1, 0,
            0, 0, 0, 1, 0,
            0, 1, 0, 0, 0,
            0, 1, 1, 1, 1]
    return {
        "path_square_straight": path_seed(0, 4, (0.3, 0.9), path_record(0, square)),
        "path_square_smooth_closed": path_seed(3, 8, (0.5, 1.5), path_record(400, square)),
        "path_empty": path_seed(0, 0, (0, 0), path_record(0, [])),
        "path_one_point": path_seed(1, 2, (0.1, -1), path_record(0, [(5, 5, 0, 1)])),
        "path_huge_values": path_seed(1, 8, (1e300, -1e300), path_record(1e308, [(1e308, -1e308, 0, 1e308),
                                                                                 (-1e308, 1e308, 1, 0)])),
        "path_count_beyond_the_data": path_seed(0, 0, (0, 0), f64(0) + i32(1000) + f64(1) * 4),
        "grid_maze": grid_seed([0, 24, 4, 20, 2, 10, 12, 14], (16.0, 16.0), grid_record(0, 0, 5, 5, 32, 32, maze)),
        "grid_open": grid_seed([0, 15, 3, 12, 5, 10, 1, 14], (40.0, 8.0), grid_record(-64, 32, 4, 4, 16, 16,
                                                                                    [0] * 16)),
        "grid_blocked_goal": grid_seed([0, 3, 0, 3, 0, 3, 0, 3], (0, 0), grid_record(0, 0, 2, 2, 8, 8, [0, 1, 1, 1])),
        "grid_zero_cells": grid_seed([0] * 8, (0, 0), grid_record(0, 0, 0, 0, 16, 16, [])),
        "grid_cells_short": grid_seed([0] * 8, (0, 0), grid_record(0, 0, 100, 100, 16, 16, [0] * 10)),
        "grid_negative_count": grid_seed([0] * 8, (0, 0), grid_record(0, 0, -3, 4, 16, 16, [])),
        "grid_odd_cell_size": grid_seed([1, 2, 3, 4, 5, 6, 7, 8], (1.5, 2.5), grid_record(3, -7, 3, 3, 7, 0,
                                                                                       [0, 2, 0, 1, 0, 0, 0, 5, 0])),
    }


# ---------------------------------------------------------------- text files

def text_file_seed(name, contents):
    name = _b(name)
    return bytes([len(name)]) + name + _b(contents)


def text_file_seeds():
    return {
        "two_lines": text_file_seed("save.txt", "first line\nsecond line\n"),
        "crlf_lines": text_file_seed("levels/a.txt", "a\r\nb\r\n\r\n"),
        "no_final_feed": text_file_seed("x", "last"),
        "long_line": text_file_seed("y", "L" * 2100 + "\nshort\n"),
        "empty_file": text_file_seed("", ""),
        "only_crs": text_file_seed("z", "\r\r\r"),
        "system_name": text_file_seed("system:config/options.ini", "k=v\n"),
        "parent_name": text_file_seed("..\\outside", "x\n"),
        "dot_names": text_file_seed("a..b/.../.", "x\n"),
    }


def text_file_regressions():
    # A NUL cut the name after the containment check had passed it.
    return {"nul_in_system_name": text_file_seed(b"system:..\0/x", "x\n")}


# ---------------------------------------------------------------- input and collision tables

_DEMO = {}


def demo_tables():
    """{name: bytes} of the demo content's tables, and the game's counts."""
    if not _DEMO:
        _DEMO["tables"] = dict(content_set.build_tables(content_set.load(prepare.DEMO)))
        _DEMO["counts"] = content_set.game_counts(catalogue_tool.load())
    return _DEMO["tables"], _DEMO["counts"]


def words(*values):
    return b"".join(i32(v) for v in values)


def table_count(count):
    """The two bytes that choose the object or sprite count."""
    return struct.pack("<H", count)


def input_mapping_seeds():
    tables, counts = demo_tables()
    small = words(2, 2, 65, 68, 1, 0, 9, 0, 0, 2, 1, 2)
    return {
        "game_mappings": table_count(counts["objects"]) + tables[content_set.table_name("input_mappings")],
        "small": table_count(5) + small,
        "empty": table_count(5),
        "no_objects": table_count(0) + small,
        "negative_counts": table_count(5) + words(1, -5, -7, 3, 0),
        "key_count_past_the_end": table_count(5) + words(1, 0x7FFFFFFF, 65, 0),
        "button_count_past_the_end": table_count(5) + words(1, 1, 65, 1000000),
        "record_cut_short": table_count(5) + small[:-6],
        "repeated_object": table_count(5) + words(1, 1, 65, 0, 1, 0, 1, 2),
    }


def collision_event_seeds():
    tables, counts = demo_tables()
    two = collision_tables.build_events([{"index": 0, "collisions": [1, 2]}, {"index": 3, "collisions": [0]}], 5)
    return {
        "demo_events": table_count(counts["objects"]) + tables[content_set.table_name("collision_events")],
        "two_records": table_count(5) + two,
        "empty": table_count(5),
        "no_records": table_count(5) + words(0),
        "object_outside": table_count(5) + words(2, 9, 1, 0, 0, 1, 4),
        "listed_outside": table_count(5) + words(1, 2, 3, 7, -1, 4),
        "negative_list": table_count(5) + words(2, 1, -3, 2, 1, 0),
        "list_past_the_end": table_count(5) + words(2, 1, 1, 0, 2, 400, 1),
        "more_records_than_written": table_count(5) + words(1000, 1, 1, 0),
        "cut_short": table_count(5) + two[:-3],
    }


def mask_header(sprite, stride, width, height, frames):
    return words(sprite, stride, width, height, frames)


def collision_mask_seeds():
    tables, counts = demo_tables()
    small = collision_tables.build_masks([
        {"index": 0, "width": 10, "height": 2, "frames": 1},
        {"index": 2, "width": 3, "height": 2, "frames": 2, "bbox_left": 1},
    ])
    return {
        "demo_masks": table_count(counts["sprites"]) + tables[content_set.table_name("collision_masks")],
        "two_sprites": table_count(4) + small,
        "empty": table_count(4),
        "no_records": table_count(4) + words(0),
        "sprite_outside": table_count(4) + words(2) + mask_header(9, 1, 8, 1, 1) + b"\xff"
        + mask_header(1, 1, 8, 1, 1) + b"\x01",
        "stride_below_the_width": table_count(4) + words(1) + mask_header(0, 1, 9, 1, 1) + b"\xff\xff",
        "negative_size": table_count(4) + words(1) + mask_header(0, 1, 8, -1, 1),
        "bits_past_the_end": table_count(4) + words(1) + mask_header(0, 1, 8, 1000, 1000) + b"\xff",
        "huge_sizes": table_count(4) + words(1) + mask_header(0, 0x7FFFFFFF, 8, 0x7FFFFFFF, 0x7FFFFFFF),
        "no_pixels": table_count(4) + words(2) + mask_header(0, 0, 0, 0, 0) + mask_header(1, 5, 0, 3, 0),
        "cut_short": table_count(4) + small[:-1],
    }


def collision_mask_regressions():
    # Sizes whose product wraps to 0 in 64 bits: the record took no bytes
    # yet answered for pixels far outside them.
    return {"sizes_product_wraps": table_count(4) + words(1) + mask_header(0, 0x40000000, 8, 0x40000000, 16)}


def controls_file(keys, mouse, pads):
    return b"".join(u32(len(values)) + words(*values) for values in (keys, mouse, pads))


def controls_edits(*edits):
    """Edits as the target reads them: (setter 0 key, 1 mouse, 2 pad; slot; value)."""
    return b"".join(bytes([setter, slot, value + 1]) for setter, slot, value in edits)


def controls_regressions():
    # Saved, then loaded over the factory slots one slot at a time: a swap
    # through a spare key came back as the factory keys, and a slot emptied
    # of its button got the factory button back.
    return {
        "keys_swapped_through_a_spare": controls_edits((0, 0, 69), (0, 1, 87), (0, 0, 65)),
        "slot_emptied_of_its_button": controls_edits((1, 0, 2), (0, 0, 69)),
    }


def controls_seeds():
    keys = [87, 65, 83, 68, -1, -1, 31, 160, -1]
    mouse = [-1, -1, -1, -1, 0, 2, -1, -1, 1]
    pads = [-1, -1, -1, -1, 1, 0, 7, 12, 13]
    defaults = controls_file(keys, mouse, pads)
    return {
        "defaults": defaults,
        "attack_on_a_key": controls_file([87, 65, 83, 68, 69], [], []),
        "keys_swapped": controls_file([68, 65, 83, 87], [], []),
        "mouse_traded": controls_file([], [-1, -1, -1, -1, 2, 0], []),
        "pads_traded": controls_file([], [], [-1, -1, -1, -1, 0, 1, 13, 12, 7]),
        "mouse_on_a_moving_slot": controls_file([], [1], []),
        "outside_the_ranges": controls_file([-7, 300], [3, -2], [18, -1, 17]),
        "empty": b"",
        "zero_counts": controls_file([], [], []),
        "more_than_nine_slots": controls_file(list(range(100, 112)), [0, 1, 2] * 4, list(range(12))),
        "count_past_the_end": u32(0xFFFFFFFF) + words(90, 91),
        "cut_short": defaults[:-5],
    }


# ---------------------------------------------------------------- saved game state

# The fuzz target's world: 16 globals, 64 user variables (ids 48 to 111),
# six objects (object 2 persistent), twelve rooms (1 and 3 to 11
# persistent).
STATE_GLOBALS = 16
ROOM_STATE_VALUES = 7 + 21
BUILTIN_SLOTS = 47
STATE_END = 0xDEADBEEF


def value_undefined():
    return u32(0)


def state_globals(values):
    """The global block: {index: value bytes}, the others Undefined."""
    return b"".join(u32(i) + values.get(i, value_undefined()) for i in range(STATE_GLOBALS)) + u32(STATE_END)


def room_state(width=800):
    return value_real(width) + b"".join(value_real(0) for _ in range(6)) + \
        b"".join(value_array(value_real(0), value_real(1)) for _ in range(21))


def tile_layers(tiles=(), depths=()):
    """The saved tile layers: tiles (id = slot) of 9 values after the id."""
    out = u32(len(tiles)) + i32(0)
    for slot, tile in enumerate(tiles):
        out += i32(slot) + b"".join(i32(v) for v in tile[:8]) + struct.pack("<f", tile[8])
    out += u32(len(depths)) + b"".join(i32(d) + b"\0" for d in depths)
    return out


def saved_instance(obj, ident, user=(), alarms=(), builtin=None):
    """A core and its script record: user is [(variable id, value bytes)]."""
    slots = builtin if builtin is not None else [value_real(0) if i % 3 == 0 else value_undefined()
                                                 for i in range(BUILTIN_SLOTS)]
    out = words(obj, ident, 0, 0, 1) + words(ident, obj, 7)
    out += b"".join(slots)
    out += b"".join(i32(v) + value for v, value in user) + u32(STATE_END)
    out += u32(ident) + b"".join(u32(n) + u32(steps) for n, steps in alarms) + u32(STATE_END)
    return out


def saved_room(index, persistent, instances, state=None, layers=None):
    state = room_state() + tile_layers() + i32(0) if state is None else state
    out = u32(index) + i32(index) + bytes([persistent, 0]) + i32(0) + i32(len(state)) + state
    out += tile_layers() if layers is None else layers
    return out + i32(len(instances)) + b"".join(instances)


def game_state(rooms, current, globals_=None, requests=None, next_id=100500):
    """A whole saved state: globals, room state, the room, its persistent
    flag and the two requests, eight empty handle pools, the next id and the
    rooms."""
    requests = requests or [value_real(0)] * 3
    out = state_globals(globals_ or {3: value_real(31), 5: value_string("kept")})
    out += room_state() + value_real(current) + b"".join(requests)
    out += b"".join(i32(0) for _ in range(8)) + i32(next_id)
    return out + i32(current) + b"".join(rooms) + u32(STATE_END)


def state_world():
    """The world the target starts from: room 1 kept, room 2 current."""
    kept = saved_room(1, 1, [saved_instance(3, 100010, user=[(48, value_real(31))]), saved_instance(4, 100011)])
    current = saved_room(2, 0, [saved_instance(2, 100003), saved_instance(3, 100020, user=[(48, value_real(20))],
                                                                         alarms=[(0, 5), (3, 1)])])
    return [kept, current]


def game_state_seeds():
    world = state_world()
    whole = game_state(world, 2)
    return {
        "world": whole,
        "one_room": game_state([world[1]], 2),
        "no_room": game_state([], -1),
        "three_kept_rooms": game_state(world + [saved_room(r, 1, [saved_instance(5, 100100 + r)]) for r in (3, 4)],
                                       2),
        "tiles_and_layers": game_state([saved_room(2, 0, [], layers=tile_layers(
            [(16, 32, 0, 0, 0, 16, 16, 10, 1.0)], [10, -5]))], 2),
        "strings_and_arrays": game_state([world[1]], 2, globals_={
            0: value_array(value_string("a"), value_array(value_real(1.5))), 15: value_string("x" * 40)}),
        "many_user_variables": game_state([saved_room(2, 0, [saved_instance(
            3, 100020, user=[(v, value_real(v)) for v in range(48, 112)])])], 2),
        "requests_set": game_state(world, 2, requests=[value_real(1), value_undefined(), value_string("end")]),
        "current_not_resident": game_state([world[0]], 7),
        "cut_short": whole[:-9],
        "object_unknown": game_state([saved_room(2, 0, [saved_instance(9, 100020)])], 2),
    }


def game_state_regressions():
    # A user variable id near -2^31 wrapped while its slot was looked up.
    lowest_id = game_state([saved_room(2, 0, [saved_instance(3, 100020, user=[(-2**31, value_real(1))])])], 2)
    # Undefined values read over live ones left them as they were: the load
    # then depended on what the world held before it.
    undefined = game_state([saved_room(2, 0, [saved_instance(3, 100020)], state=room_state() + tile_layers() +
                                       i32(0))], 2, requests=[value_undefined()] * 3)
    # The current room's instances stay while a later parked room is read:
    # 1993 + 101 passed the per-room bound and emptied the world.
    small = [value_undefined()] * BUILTIN_SLOTS
    current = saved_room(1, 1, [saved_instance(3, 101000 + i, builtin=small) for i in range(1993)])
    parked = saved_room(3, 1, [saved_instance(5, 105000 + i, builtin=small) for i in range(101)])
    return {
        "user_variable_id_lowest_int32": lowest_id,
        "undefined_requests_and_room_state": undefined,
        "instances_beyond_the_pools_in_load_order": game_state([current, parked], 1),
    }


# ---------------------------------------------------------------- resource tables

RESOURCE_KINDS = ("backgrounds", "sprites", "objects", "fonts", "sounds", "rooms")


def table_seed(kind, count, data):
    """The target's choices (table kind, configured count), then the file."""
    return bytes([RESOURCE_KINDS.index(kind)]) + table_count(count) + data


def resource_table_seeds():
    tables, counts = demo_tables()
    seeds = {}
    for kind in RESOURCE_KINDS:
        seeds["game_" + kind] = table_seed(kind, counts[kind] % 4096, tables[content_set.table_name(kind)])
    seeds.update({
        "small_backgrounds": table_seed("backgrounds", 6, resource_tables.build_backgrounds(
            [{"index": 1, "width": 64, "height": 32, "name": "bgA"}, {"index": 4, "width": 8, "height": 8}], 6)),
        "small_sprites": table_seed("sprites", 4, resource_tables.build_sprites(
            [{"index": 0, "width": 16, "height": 16, "name": "spr"}, {"index": 3, "width": 2, "height": 2}], 4)),
        "small_objects": table_seed("objects", 5, resource_tables.build_objects(
            [{"index": 0, "name": "objA"}, {"index": 2, "parent": 0, "name": "objB"}], 5)),
        "small_fonts": table_seed("fonts", 3, resource_tables.build_fonts(
            [{"index": 2, "name": "fnt", "data": "extra"}], 3)),
        "small_sounds": table_seed("sounds", 3, resource_tables.build_sounds([{"index": 1, "name": "snd"}], 3)),
        "small_rooms": table_seed("rooms", 4, resource_tables.build_rooms(
            [{"index": 0, "name": "rmA", "instances": [{"id": 100001, "object": 1, "x": 3, "y": 4}]},
             {"index": 2, "name": "rmB"}], 4)),
        "empty_file": table_seed("sprites", 4, b""),
        "index_longer_than_the_count": table_seed("sounds", 1, words(2, -1, -1, 0) + words(0)),
        "backgrounds_without_records": table_seed("backgrounds", 2, words(1, -1, 0) + words(0)),
    })
    return seeds


def resource_table_regressions():
    # -2 taken as the backgrounds' mark in every table: one sprite record
    # stood for both index entries.
    sprite = words(-2) + bytes(52) + words(0, 0)
    return {"sprite_record_index_minus_two": table_seed("sprites", 2, words(2, 0, 0) + words(1) + sprite +
                                                        words(2) + b"s\0")}


# ---------------------------------------------------------------- fonts and text layout

def font_seed(override, font, text=b""):
    """The line-height choice, the font file, a NUL, the text laid out."""
    return bytes([override]) + _b(font) + b"\0" + _b(text)


SMALL_FONT = ('<?xml version="1.0"?><font><info face="f" size="12" padding="1,1,1,1" spacing="2,2"/>'
              '<common lineHeight="12" base="10" scaleW="64" scaleH="64" pages="1"/>'
              '<pages><page id="0" file="f_0.png"/></pages><chars count="3">'
              '<char id="65" x="0" y="0" width="5" height="9" xoffset="0" yoffset="1" xadvance="6"/>'
              '<char id="66" x="6" y="0" width="5" height="9" xoffset="0" yoffset="1" xadvance="6"/>'
              '<char id="37" x="12" y="0" width="5" height="9" xoffset="0" yoffset="1" xadvance="6"/></chars>'
              '<kernings count="1"><kerning first="65" second="66" amount="-1"/></kernings></font>')


def font_layout_seeds():
    seeds = {
        "small_font": font_seed(1, SMALL_FONT, "AB#BA\nA<img>btn</img>B"),
        "override_twelve": font_seed(3, SMALL_FONT, "ABAB\\#A"),
        "comment_and_cdata": font_seed(0, SMALL_FONT.replace("<chars", "<!-- <a> --><![CDATA[<b>]]><chars"), "A"),
        "empty_font": font_seed(0, "", "text"),
        "no_text": font_seed(0, SMALL_FONT),
        "counts_too_large": font_seed(0, '<font><chars count="99999999"><char id="65"/></chars></font>', "AAA"),
        "cut_short": font_seed(0, SMALL_FONT[:150], "A"),
    }
    glyphs = fonts.load_unifont()
    fnt, _ = fonts.build_font("fuzz", glyphs, [(32, 127)], 1, [(65, 86, -1)])
    seeds["unifont_ascii"] = font_seed(1, fnt, "AVA#Quillwave <img>x</img>")
    return seeds


def font_layout_regressions():
    return {
        # Advances past int32 when summed.
        "advance_of_int32_max": font_seed(0, '<font><chars count="1"><char id="65" xadvance="2147483647"/>'
                                             '</chars></font>', "AA"),
        # Line heights of the int32 limit over two lines.
        "line_height_sum": font_seed(5, "<font/>", "##"),
        # 2000 nested elements: the parser ran off the loader thread's stack.
        "nested_two_thousand": font_seed(0, "<a>" * 2000),
        # A UTF-8 lead byte just before the end: the parser stepped over the
        # text's terminating NUL and read on past its end (found by fuzzing).
        "lead_byte_before_the_end": font_seed(0, b"<?xml><o>\xd7"),
    }


# ---------------------------------------------------------------- images

def bmp(width, height, data_bytes):
    """A 32-bit BMP of that size whose pixel data holds data_bytes bytes."""
    pixels = width * height * 4
    return b"BM" + struct.pack("<IHHI", 54 + pixels, 0, 0, 54) + \
        struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, pixels & 0xFFFFFFFF, 2835, 2835, 0, 0) + \
        b"\x7f" * data_bytes


def image_seeds():
    rgba = bytes((x * 16) & 0xFF for x in range(8 * 4 * 4))
    return {
        "png_8x4": pictures.encode_png(8, 4, rgba),
        "png_1x1": pictures.encode_png(1, 1, b"\xff\0\0\x80"),
        "bmp_16x8": bmp(16, 8, 16 * 8 * 4),
        "bmp_cut_short": bmp(16, 8, 20),
        "tga_2x2": struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, 2, 2, 32, 8) + b"\x10" * 16,
        "pnm_2x2": b"P6\n2 2\n255\n" + bytes(range(12)),
        "not_an_image": b"hello",
        "empty": b"",
    }


def image_regressions():
    # 55 bytes claiming 14100 x 14100 pixels: 795 MB were allocated before
    # the size was checked.
    return {"bmp_header_of_a_huge_image": bmp(14100, 14100, 1)}


# ---------------------------------------------------------------- WAV

def wav_chunks(*chunks):
    body = b"".join(name + u32(len(data) if size is None else size) + data + (b"\0" if len(data) % 2 else b"")
                    for name, data, size in chunks)
    return b"RIFF" + u32(4 + len(body)) + b"WAVE" + body


def wav_format(tag, channels, rate, bits):
    block = channels * bits // 8
    return struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)


def wav_seeds():
    mono = sounds.wav_bytes(sounds.tone(8000, 1, 0.01, [440], 0.5), 8000, 1)
    stereo = sounds.wav_bytes(sounds.tone(11025, 2, 0.01, [440, 660], 0.5), 11025, 2)
    return {
        "mono_16": mono,
        "stereo_16": stereo,
        "unsigned_8": wav_chunks((b"fmt ", wav_format(1, 1, 8000, 8), None), (b"data", b"\x80\xc0\x40\x00", None)),
        "float_32": wav_chunks((b"fmt ", wav_format(3, 1, 8000, 32), None),
                               (b"data", struct.pack("<2f", 0.5, -1), None)),
        "list_before_data": wav_chunks((b"fmt ", wav_format(1, 1, 8000, 16), None), (b"LIST", b"abc", None),
                                       (b"data", words(1, 2), None)),
        "four_channels": wav_chunks((b"fmt ", wav_format(1, 4, 8000, 16), None), (b"data", bytes(16), None)),
        "no_data": wav_chunks((b"fmt ", wav_format(1, 1, 8000, 16), None)),
        "cut_short": mono[:50],
        "empty": b"",
    }


def wav_regressions():
    # 48 bytes declaring a 4 GB data chunk: 4 GB were allocated for it.
    return {"data_chunk_of_4_gb": wav_chunks((b"fmt ", wav_format(1, 1, 8000, 16), None),
                                             (b"data", b"\0\0\0\0", 0xFFFFFFF0))}


# ---------------------------------------------------------------- settings of the save store

def language_seeds():
    """language.dat: a table's id, the fallback, damaged ones."""
    return {
        "french": i32(2),
        "german": i32(5),
        "english": i32(0),
        "fallback_italian": i32(1),
        "longer_than_its_int": i32(5) + b"tail",
        "empty": b"",
        "cut_short": b"\x05\x00",
        "no_such_table": i32(7),
        "negative": i32(-2),
    }


def language_regressions():
    # A damaged file was written over with the system's language without
    # its bytes kept aside.
    return {"damaged_file_not_kept": b"\x05\x00"}


# The target's file choice, in its order.
OPTION_FILES = ("volume", "gamepad", "sensitivity", "movement", "autosync")


def option_seed(name, data):
    return bytes([OPTION_FILES.index(name)]) + _b(data)


def option_seeds():
    return {
        "volumes": option_seed("volume", i32(80) + i32(50)),
        "volumes_off": option_seed("volume", i32(0) + i32(0)),
        "volume_that_saves_one_lower": option_seed("volume", i32(29) + i32(58)),
        "volume_cut_in_music": option_seed("volume", i32(10) + b"\x05"),
        "volume_above_full": option_seed("volume", i32(101) + i32(100)),
        "volume_empty": option_seed("volume", b""),
        "gamepad_off": option_seed("gamepad", i32(0)),
        "gamepad_two": option_seed("gamepad", i32(2)),
        "gamepad_cut": option_seed("gamepad", b"\x01"),
        "sensitivity_75": option_seed("sensitivity", i32(75)),
        "sensitivity_negative": option_seed("sensitivity", i32(-1)),
        "sensitivity_long": option_seed("sensitivity", i32(100) + b"x"),
        "movement_one": option_seed("movement", "1"),
        "movement_words": option_seed("movement", "fast\n2\n"),
        "movement_fraction": option_seed("movement", "0.5\r\n"),
        "autosync_zero": option_seed("autosync", "0"),
        "autosync_huge": option_seed("autosync", "1e999"),
        "autosync_empty": option_seed("autosync", ""),
    }


def option_regressions():
    # A damaged option file was written over with its fallback without its
    # bytes kept aside.
    return {
        "damaged_volume_not_kept": option_seed("volume", i32(101)),
        "damaged_sensitivity_not_kept": option_seed("sensitivity", i32(-1)),
    }


CLOUD_RECORD_VALUES = 273


def cloud_record(values=None):
    record = [0] * CLOUD_RECORD_VALUES
    for index, value in (values or {}).items():
        record[index] = value
    return b"".join(i32(v) for v in record)


def cloud_seed(forced, local, cloud):
    return bytes([1 if forced else 0]) + local + cloud


def cloud_seeds():
    """A choice (merge or forced), the local record, then the cloud copy."""
    local = cloud_record({0: 1, 158: 4000, 185: 500, 267: 15, 270: 5, 157: 1, 266: 30})
    cloud = cloud_record({1: 1, 158: 3000, 159: -1, 185: 900, 267: 10, 270: 10, 212: 7000, 266: 20})
    return {
        "merge": cloud_seed(False, local, cloud),
        "forced": cloud_seed(True, local, cloud),
        "no_cloud_copy": cloud_seed(False, local, b""),
        "cloud_copy_cut_short": cloud_seed(False, local, cloud[:-5]),
        "cloud_copy_too_long": cloud_seed(False, local, cloud + b"\x00"),
        "counters_at_the_edge": cloud_seed(False, cloud_record({267: 2**31 - 1, 270: -2**31, 268: -5, 271: 3}),
                                           cloud_record({267: 2**31 - 1, 268: 2**31 - 1, 271: -1})),
        "times_none_and_negative": cloud_seed(False, cloud_record({160: -1, 161: -7, 162: 0}),
                                              cloud_record({160: 5, 161: -1, 162: -3})),
    }


# ---------------------------------------------------------------- progress files

# The target's file choice is the index in this order (the game's table).
PROGRESS_FILES = ("highscore", "hardscore", "besttime", "hardtime", "levels.dat", "hardlevels.dat",
                  "achievement9", "achievement10", "achievement11", "achievement12", "achievement13",
                  "achievement14", "achievements.dat", "crew.dat", "viper.dat", "trooper.dat", "heir.dat",
                  "money.dat", "ending.dat")


def progress_seed(name, text):
    return bytes([PROGRESS_FILES.index(name)]) + _b(text)


def progress_seeds():
    return {
        "scores": progress_seed("highscore", "".join("%d\n" % (i * 1000) for i in range(27))),
        "times_unset": progress_seed("besttime", "-1\n" * 27),
        "levels": progress_seed("levels.dat", "1\n1\n1\n" + "0\n" * 24),
        "crew_fixed": progress_seed("crew.dat", "0\n1\n0\n1\n"),
        "money_without_line_end": progress_seed("money.dat", "1234"),
        "fractions_and_exponents": progress_seed("hardscore", "1.5e3\n-0.25\n 7\n12345abc\n.5\n+3\n"),
        "damaged_lines": progress_seed("achievements.dat", "x\n\n\r\n2\n"),
        "doubles": progress_seed("achievement9", f64(2147483648.0) + f64(0.1) + f64(-1e300) + f64(float("inf"))),
        "empty": progress_seed("ending.dat", ""),
    }


def progress_regressions():
    # Rewritten with six significant digits: 2147483648 came back as
    # 2147480000, and 1e999 (infinity) was written "inf", which the next
    # load took for damage.
    return {
        "score_past_int32": progress_seed("highscore", "2147483648\n"),
        "score_of_infinity": progress_seed("highscore", "1e999\n"),
    }


def testplay_lines(*records):
    return _b("".join("".join("%s\n" % v for v in record) for record in records))


def testplay_instance_seeds():
    return {
        "player_and_walls": testplay_lines((0, 100, 100, 3, -90, 0), (9, 64, 32, 2, 0, 1), (9, 96, 32, 2, 90, 0)),
        "unknown_object_and_sprite": testplay_lines((99999, 10, 10, 1, 0, 0), (0, 10, 10, 5000, 0, 0)),
        "word_and_cut_record": _b("0\nleft\n1\n1\n0\n0\n9\n64\n"),
        "crlf_no_last_feed": _b("9\r\n64\r\n32\r\n-1\r\n180\r\n0"),
        "empty": b"",
    }


def testplay_instance_regressions():
    # Indices past what a 32-bit integer holds: converting them unchecked was
    # undefined; the records are refused instead.
    return {
        "object_past_int32": testplay_lines((1e10, 10, 10, 1, 0, 0), (-1e10, 10, 10, 1, 0, 0)),
        "sprite_past_int32": testplay_lines((0, 10, 10, 1e10, 0, 0), (0, 10, 10, -2147483649, 0, 0)),
    }


def testplay_tile_regressions():
    return {"background_past_int32": testplay_lines((1e10, 0, 0, 0, 0, 0), (-1e10, 0, 0, 0, 0, 0))}


def testplay_tile_seeds():
    return {
        "tiles_and_joints": testplay_lines((0, 16, 0, 16, 64, 1000), (1, 0, 16, 40, 40, -99), (2, 8, 8, 0, 0, -98)),
        "unknown_background": testplay_lines((77, 0, 0, 0, 0, 0), (-1, 0, 0, 0, 0, 0)),
        "not_numbers": _b("x\n\n1e999\nnan\n0\n0\n"),
        "cut_record": _b("0\n16\n0\n16\n64\n1000\n1\n0\n"),
        "empty": b"",
    }


def level_file(kind, text):
    # The first byte chooses the file: 0 markers, 1 tiles, 2 walls, 3 header.
    return bytes([kind]) + _b(text)


def level_file_seeds():
    return {
        "markers": level_file(0, "1582\n200\n210\n1\n90\n0\n0\n10\n300\n310\n2\n270\n50\n0\n11\n22.5\n40\n3\n45\n0\n3\n"),
        "tiles": level_file(1, "2\n16\n32\n64\n80\n1001\n1\n8\n0\n96\n96\n-99\n"),
        "walls_and_doors": level_file(2, "7\n64\n32\n5\n0\n25\n96\n60\n6\n0\n26\n100\n56\n7\n90\n"),
        "header": level_file(3, "HARBOUR\n2\n7\n3\n1"),
        "header_with_records": level_file(3, "EXTRA\n3\n1\n0\n0\n1582\n10\n20\n1\n0\n0\n1583\n30\n40\n2\n0\n0\n11\n50\n60\n3\n0\n0\n"),
        "cut_record": level_file(2, "7\n64\n32\n5\n0\n7\n64\n"),
        "not_numbers": level_file(1, "x\n\n1e999\nnan\n0\n0\n"),
        "wrong_kinds": level_file(0, "7\n1\n1\n1\n0\n0\n0\n"),
        "empty": level_file(2, ""),
    }


def cloud_regressions():
    # A damaged cloud copy was copied over the earlier damaged copy, with no
    # word on standard error.
    return {"damaged_copy": cloud_seed(False, cloud_record({185: 3}), b"cut")}


def level_load(header="", markers="", tiles="", walls=""):
    """The four files of a level, each ended by a NUL: header, markers, tiles, walls."""
    return b"".join(_b(part) + b"\0" for part in (header, markers, tiles, walls))


LEVEL_MARKERS = "1582\n200\n210\n1\n90\n0\n0\n10\n300\n310\n2\n270\n50\n0\n11\n22.5\n40\n3\n45\n0\n3\n"
LEVEL_TILES = "2\n16\n32\n64\n80\n1001\n1\n8\n0\n96\n96\n-99\n"
LEVEL_WALLS = "7\n64\n32\n5\n0\n25\n96\n60\n6\n0\n26\n100\n56\n7\n90\n"


def level_load_seeds():
    return {
        "whole_level": level_load("HARBOUR\n2\n7\n3\n1", LEVEL_MARKERS, LEVEL_TILES, LEVEL_WALLS),
        "no_header": level_load("", LEVEL_MARKERS, LEVEL_TILES, LEVEL_WALLS),
        "header_with_records": level_load("EXTRA\n3\n1\n0\n0\n1582\n10\n20\n1\n0\n0\n", LEVEL_MARKERS),
        "damaged_walls": level_load("HARBOUR\n2\n7\n3\n1", LEVEL_MARKERS, LEVEL_TILES, "7\n64\n32\n5\n0\n7\n64\n"),
        "damaged_header": level_load("HARBOUR\n2\nx\n3\n1", LEVEL_MARKERS, LEVEL_TILES, LEVEL_WALLS),
        "carriage_returns": level_load("HARBOUR\r\n2\r\n7\r\n3\r\n1", "", LEVEL_TILES.replace("\n", "\r\n")),
        "empty": b"",
    }


def level_load_regressions():
    return {
        # A tile at a depth off the editor's layers stayed through the next
        # load, and its save wrote it again.
        "tile_above_the_floor_layer": level_load("", "", "2\n16\n32\n64\n80\n1002\n"),
        "tile_below_the_joint_layer": level_load("", "", "2\n16\n32\n64\n80\n-990\n"),
        # A level's name that reads as a number word is no number shown.
        "level_named_info": level_load("info\n0\n0\n0\n0"),
    }


def workshop_package(entries, count=None):
    """A Workshop level package: [(name, data)] as the unpacker reads it."""
    data = bytes([len(entries) if count is None else count])
    for name, body in entries:
        data += name.encode() + b"\0" + u32(len(body))
    for _, body in entries:
        data += body
    return data


def workshop_package_seeds():
    level = [("ROAD.qwv", b"ROAD\n1\n0\n0\n0"), ("ROAD_0.obj", b"1582\n224\n224\n1243\n0\n763\n0\n"),
             ("ROAD_0.tls", b"2\n0\n0\n128\n128\n1001\n"), ("ROAD_0.wll", b"7\n128\n128\n62\n0\n")]
    return {
        "level": workshop_package(level),
        "empty": workshop_package([]),
        "five_entries": workshop_package(level, count=5),
        "cut": workshop_package(level)[:-3],
        "same_ending": workshop_package([("a.obj", b"1"), ("b.obj", b"2")]),
    }


def workshop_items_seeds():
    """The Steam stand-in's Workshop item list, as tools/workshop.py writes it."""
    own, other = 76561197960265729, 76561197960265730
    return {
        "items": b"# id owner subscribed file\n1001 %d 0 1\n1002 %d 1 2\n# items: 2\n" % (own, other),
        "crlf_and_tabs": b"#  7\n  7\t%d 1 70\r\n\n#\n8 %d 0 80\r\n# items: 2\r\n" % (own, other),
        "cut_at_a_line_end": b"# id owner subscribed file\n1001 %d 0 1\n" % own,
        "count_too_high": b"# id owner subscribed file\n1001 %d 0 1\n# items: 2\n" % own,
        "empty": b"",
        "twice": b"5 1 1 1\n5 2 0 2\n",
        "too_many_fields": b"5 1 1 1 9\n",
        "past_64_bits": b"18446744073709551616 1 1 1\n",
    }


def rename_record_seeds():
    """The record of the renames a level's save still has to do, as the
    editor writes it beside the level's header."""
    level = ["HARBOUR.qwv", "HARBOUR_0.tls", "HARBOUR_0.obj", "HARBOUR_0.wll"]
    whole = ("qwv2 renames %d\n" % len(level) + "".join(name + "\n" for name in level)).encode()
    return {
        "level_save": whole,
        "one_file": b"qwv2 renames 1\nA_10.wll\n",
        "cut": whole[:-3],
        "count_too_high": b"qwv2 renames 3\nA.qwv\nA_0.obj\n",
        "folder_above": b"qwv2 renames 1\n../A.qwv\n",
        "twice": b"qwv2 renames 2\nA.qwv\nA.qwv\n",
        "empty": b"",
    }


TARGETS = {
    "archive_file": (archive_seeds, archive_regressions),
    "archive_memory": (archive_seeds, archive_regressions),
    "savedata_store": (store_seeds, store_regressions),
    "config_table": (config_seeds, config_regressions),
    "localization": (localization_seeds, None),
    "leaderboard_store": (leaderboard_seeds, None),
    "steam_stats": (steam_seeds, None),
    "steam_boards": (steam_boards_seeds, None),
    "window_settings": (window_seeds, None),
    "text_convert": (text_seeds, None),
    "number_parse": (number_seeds, None),
    "saved_values": (value_seeds, None),
    "paths_grids": (paths_grids_seeds, None),
    "text_file": (text_file_seeds, text_file_regressions),
    "input_mappings": (input_mapping_seeds, None),
    "collision_events": (collision_event_seeds, None),
    "collision_masks": (collision_mask_seeds, collision_mask_regressions),
    "controls_file": (controls_seeds, controls_regressions),
    "game_state": (game_state_seeds, game_state_regressions),
    "resource_tables": (resource_table_seeds, resource_table_regressions),
    "font_layout": (font_layout_seeds, font_layout_regressions),
    "image_decode": (image_seeds, image_regressions),
    "wav_file": (wav_seeds, wav_regressions),
    "progress_files": (progress_seeds, progress_regressions),
    "testplay_instances": (testplay_instance_seeds, testplay_instance_regressions),
    "testplay_tiles": (testplay_tile_seeds, testplay_tile_regressions),
    "level_files": (level_file_seeds, None),
    "workshop_package": (workshop_package_seeds, None),
    "workshop_items": (workshop_items_seeds, None),
    "rename_record": (rename_record_seeds, None),
    "language_file": (language_seeds, language_regressions),
    "option_files": (option_seeds, option_regressions),
    "cloud_merge": (cloud_seeds, cloud_regressions),
    "level_load": (level_load_seeds, level_load_regressions),
}


def all_files():
    """{relative path: bytes} of every seed and regression input."""
    files = {}
    for target, (seeds, regressions) in TARGETS.items():
        for name, data in seeds().items():
            files[os.path.join("corpus", target, name)] = data
        if regressions:
            for name, data in regressions().items():
                files[os.path.join("crashes", target, name)] = data
    return files


def write_all(out):
    files = all_files()
    for relative, data in files.items():
        path = os.path.join(out, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    return files


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True, help="the fuzz/ folder")
    args = parser.parse_args(argv)
    write_all(args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
