#!/usr/bin/env python3
"""Writes the localisation table "_localization.bin".

Layout (all integers little-endian, 4 bytes, packed):
    int32   languageCount
    languageCount records of:
        int32   id          the language's number
        uint32  nameLength
        bytes   name        the display name, no terminator
        int32   code        the system-language code the table serves
        uint32  count       number of texts
        uint32  offsets[count]
                            start of each text within the text block
        uint32  blobSize    size of the text block
        bytes   blob        the texts, each followed by one zero byte

The first language's texts are the keys of every text, so every language
holds the same number of texts, in the same order.

Texts and names may be str (written as UTF-8) or bytes (written unchanged).

A content description's "localisation" object gives the table the
prepared content carries ("Assets/qwv2_localization.bin"):
    "languages": [{"id", "name", "code", "texts": column}, ...] in table
        order, each naming the column of the texts it takes;
    "texts": [{"id": text number, column: text, ...}, ...].
    "placeholders" (optional): {"ids": "13-14, 20-955, ...", column: text,
        ...}: every id of the ranges that no record gives takes, in each
        column, that column's text with "{id}" replaced by the number (the
        lines that are written but not yet worded).
Every language holds every text number from 0 to the highest one given;
a number no record gives is the empty text, and every record gives a text
for every column the languages name.

Command line:
    localization.py --out FILE SOURCE.json
where SOURCE.json holds a list of languages, each
    {"id": 0, "name": "English", "code": 2, "texts": ["...", ...]}
"""
import argparse
import json
import os
import struct
import sys

INT32_MIN = -(1 << 31)
INT32_MAX = (1 << 31) - 1
UINT32_MAX = (1 << 32) - 1


class Language:
    """One language table: its number, display name, code and texts."""

    def __init__(self, id, name, code, texts):
        self.id = id
        self.name = name
        self.code = code
        self.texts = list(texts)


def _bytes(value):
    if isinstance(value, str):
        return value.encode("utf-8")
    return bytes(value)


def _int32(value, what):
    if not isinstance(value, int) or isinstance(value, bool) or not INT32_MIN <= value <= INT32_MAX:
        raise ValueError("%s must be a 32-bit integer: %r" % (what, value))
    return value


def _language(item):
    if isinstance(item, Language):
        return item
    if isinstance(item, dict):
        return Language(item["id"], item["name"], item["code"], item["texts"])
    return Language(*item)


def build_table(texts):
    """The bytes of one text table: count, offsets, block size, block."""
    encoded = [_bytes(t) for t in texts]
    offsets = []
    blob = bytearray()
    for text in encoded:
        offsets.append(len(blob))
        blob += text
        blob += b"\0"
    if len(blob) > INT32_MAX:
        raise ValueError("text block too large: %d bytes" % len(blob))
    out = [struct.pack("<I", len(encoded))]
    out.extend(struct.pack("<I", o) for o in offsets)
    out.append(struct.pack("<I", len(blob)))
    out.append(bytes(blob))
    return b"".join(out)


def build_localization(languages):
    """Returns the bytes of a localisation table holding `languages` in order.

    Each language is a Language, a dict with the keys id, name, code and
    texts, or an (id, name, code, texts) tuple."""
    items = [_language(item) for item in languages]
    if len(items) > INT32_MAX:
        raise ValueError("too many languages")
    out = [struct.pack("<i", len(items))]
    for number, language in enumerate(items):
        if len(language.texts) != len(items[0].texts):
            raise ValueError("language %d has %d texts, the key table %d"
                             % (number, len(language.texts), len(items[0].texts)))
        name = _bytes(language.name)
        if b"\0" in name:
            raise ValueError("a language name cannot hold a zero byte: %r" % (language.name,))
        out.append(struct.pack("<i", _int32(language.id, "id")))
        out.append(struct.pack("<I", len(name)))
        out.append(name)
        out.append(struct.pack("<i", _int32(language.code, "code")))
        out.append(build_table(language.texts))
    return b"".join(out)


TABLE_ENTRY = "Assets/qwv2_localization.bin"


def id_ranges(text):
    """The numbers of a list of ranges such as "13-14, 20, 22-30"."""
    numbers = []
    for part in text.split(","):
        part = part.strip()
        if not part:
            continue
        first, _, last = part.partition("-")
        try:
            low = int(first)
            high = int(last) if last else low
        except ValueError:
            raise ValueError("localisation: %r is not a range of text ids" % part)
        if low < 0 or high < low:
            raise ValueError("localisation: %r is not a range of text ids" % part)
        numbers.extend(range(low, high + 1))
    return numbers


def _placeholders(given, columns, by_id):
    """Records for the placeholder ids that no record gives."""
    if given is None:
        return {}
    if not isinstance(given.get("ids"), str):
        raise ValueError("localisation: the placeholders name no ids")
    for column in columns:
        if not isinstance(given.get(column), str) or "{id}" not in given[column]:
            raise ValueError("localisation: the placeholders have no %r text showing {id}" % column)
    return {number: {column: given[column].replace("{id}", str(number)) for column in columns}
            for number in id_ranges(given["ids"]) if number not in by_id}


def description_languages(description):
    """The Language tables of a description's "localisation" object; []
    when it has none."""
    given = description.get("localisation")
    if given is None:
        return []
    languages = given.get("languages", [])
    records = given.get("texts", [])
    columns = [language["texts"] for language in languages]
    by_id = {}
    for record in records:
        number = record.get("id")
        if isinstance(number, bool) or not isinstance(number, int) or number < 0:
            raise ValueError("localisation: text id %r is not a whole number of 0 or more" % (number,))
        if number in by_id:
            raise ValueError("localisation: text %d given twice" % number)
        for column in columns:
            if not isinstance(record.get(column), str):
                raise ValueError("localisation: text %d has no %r text" % (number, column))
        by_id[number] = record
    by_id.update(_placeholders(given.get("placeholders"), columns, by_id))
    count = max(by_id) + 1 if by_id else 0
    return [Language(language["id"], language["name"], language["code"],
                     [by_id[n][language["texts"]] if n in by_id else "" for n in range(count)])
            for language in languages]


def build_entries(description):
    """The archive entry of the description's localisation table; none when
    the description has no "localisation"."""
    languages = description_languages(description)
    return [(TABLE_ENTRY, build_localization(languages))] if languages else []


def write_localization(path, languages):
    payload = build_localization(languages)
    directory = os.path.dirname(os.path.abspath(path))
    os.makedirs(directory, exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "wb") as handle:
        handle.write(payload)
    os.replace(temporary, path)


def main(argv):
    parser = argparse.ArgumentParser(description="Writes the localisation table _localization.bin.")
    parser.add_argument("--out", required=True, help="file to write")
    parser.add_argument("source", help="JSON file with the list of languages")
    args = parser.parse_args(argv)
    try:
        with open(args.source, "r", encoding="utf-8") as handle:
            languages = json.load(handle)
        if not isinstance(languages, list):
            raise ValueError("the source must hold a list of languages")
        write_localization(args.out, languages)
    except (OSError, ValueError, KeyError, TypeError) as error:
        print("localization.py: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
