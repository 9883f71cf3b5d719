import os
import struct
import tempfile
import unittest
import zlib

from tools.content import atlases, pictures


def parse_meta(blob):
    """Independent reader of the page description layout."""
    header = blob[:16]
    unread, width, height = struct.unpack_from("<III", blob, 16)
    at = 28
    entries = []
    while at < len(blob):
        n = blob[at]
        at += 1
        if n == 0:
            continue
        name = blob[at:at + n].decode()
        at += n
        (count,) = struct.unpack_from("<I", blob, at)
        at += 4
        frames = [struct.unpack_from("<IIIIffff", blob, at + 32 * k) for k in range(count)]
        at += 32 * count
        entries.append((name, frames))
    return header, unread, width, height, entries


def parse_names(blob, at):
    (count,) = struct.unpack_from("<i", blob, at)
    offsets = struct.unpack_from("<%di" % count, blob, at + 4)
    at += 4 + 4 * count
    (size,) = struct.unpack_from("<i", blob, at)
    names_blob = blob[at + 4:at + 4 + size]
    names = [names_blob[o:names_blob.index(b"\0", o)].decode() for o in offsets]
    return names, at + 4 + size


def parse_atlas_table(blob):
    pages, at = parse_names(blob, 0)
    tables = []
    for _ in range(2):
        (count,) = struct.unpack_from("<i", blob, at)
        refs = [struct.unpack_from("<ii", blob, at + 4 + 8 * k) for k in range(count)]
        at += 4 + 8 * count
        tables.append(refs)
    assert at == len(blob)
    return pages, tables[0], tables[1]


def parse_level_table(blob):
    levels, at = parse_names(blob, 0)
    (rooms,) = struct.unpack_from("<i", blob, at)
    room_levels = list(struct.unpack_from("<%di" % rooms, blob, at + 4))
    at += 4 + 4 * rooms
    sc, gc = struct.unpack_from("<ii", blob, at)
    at += 8
    rows = []
    for _ in levels:
        s = list(struct.unpack_from("<%di" % sc, blob, at))
        b = list(struct.unpack_from("<%di" % gc, blob, at + 4 * sc))
        at += 4 * (sc + gc)
        rows.append((s, b))
    assert at == len(blob)
    return levels, room_levels, rows


def pixel(picture, x, y):
    width, _, data = picture
    return tuple(data[(y * width + x) * 4:(y * width + x) * 4 + 4])


class PictureTest(unittest.TestCase):
    def test_pngs_come_back_as_written(self):
        frame = pictures.draw_frame(7, 5, {"fill": 0x102030, "outline": 0xFFEE00, "number": True}, 3)
        width, height, data = pictures.decode_png(pictures.encode_png(*frame))
        self.assertEqual((width, height, data), frame)
        self.assertEqual(pixel(frame, 0, 0), (0xFF, 0xEE, 0x00, 255), "outline")
        self.assertEqual(pixel(frame, 3, 3), (0x10, 0x20, 0x30, 255), "fill inside the outline")

    def test_marks_are_drawn_over_the_outline_and_clipped_at_the_edges(self):
        recipe = {"fill": 0x102030, "outline": 0xFFFFFF, "marks": [[5, 2, 4, 2, 0xFFE000], [0, 0, 1, 1, 0x00FF00]]}
        frame = pictures.draw_frame(7, 5, recipe, 0)
        # pixel, colour: the first mark runs past the right edge, the second
        # covers the outline's corner
        cases = [((5, 2), (0xFF, 0xE0, 0x00, 255)), ((6, 3), (0xFF, 0xE0, 0x00, 255)),
                 ((4, 2), (0x10, 0x20, 0x30, 255)), ((6, 1), (0xFF, 0xFF, 0xFF, 255)),
                 ((0, 0), (0x00, 0xFF, 0x00, 255)), ((1, 0), (0xFF, 0xFF, 0xFF, 255))]
        for (x, y), colour in cases:
            with self.subTest(x=x, y=y):
                self.assertEqual(pixel(frame, x, y), colour)
        for mark in ([1, 2, 3], [0, 0, 1, "2", 0], [0, 0, True, 1, 0], "mark"):
            with self.subTest(mark=mark):
                with self.assertRaises(pictures.PictureError):
                    pictures.draw_frame(4, 4, {"fill": 0, "marks": [mark]}, 0)

    def test_row_filters_are_undone(self):
        # Two RGBA rows of 2 pixels, each row written with another filter.
        rows = [bytes([10, 20, 30, 40, 15, 25, 35, 45]), bytes([11, 21, 31, 41, 17, 27, 37, 47])]
        for kind in range(5):
            raw = bytearray()
            previous = bytes(8)
            for row in rows:
                out = bytearray()
                for i, v in enumerate(row):
                    left = row[i - 4] if i >= 4 else 0
                    up = previous[i]
                    corner = previous[i - 4] if i >= 4 else 0
                    predictor = [0, left, up, (left + up) >> 1, pictures._paeth(left, up, corner)][kind]
                    out.append((v - predictor) & 0xFF)
                raw += bytes([kind]) + out
                previous = row
            png = pictures.PNG_SIGNATURE + pictures._chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 6, 0, 0, 0)) + \
                pictures._chunk(b"IDAT", zlib.compress(bytes(raw))) + pictures._chunk(b"IEND", b"")
            self.assertEqual(pictures.decode_png(png), (2, 2, rows[0] + rows[1]), "filter %d" % kind)

    def test_every_truncation_of_a_png_is_refused_cleanly(self):
        png = pictures.encode_png(*pictures.draw_frame(4, 4, {"fill": 0x445566}, 0))
        for length in range(len(png)):
            try:
                pictures.decode_png(png[:length])
            except pictures.PictureError:
                pass

    def test_frames_come_from_the_art_strip_or_the_recipe(self):
        with tempfile.TemporaryDirectory() as art:
            strip = bytearray()
            for y in range(2):
                for x in range(6):
                    strip += bytes([x, y, 0, 255])
            with open(os.path.join(art, "sprStrip.png"), "wb") as f:
                f.write(pictures.encode_png(6, 2, bytes(strip)))
            frames = pictures.record_frames({"name": "sprStrip", "width": 3, "height": 2, "frames": 3}, art)
            self.assertEqual([pixel(f, 0, 1) for f in frames], [(0, 1, 0, 255), (3, 1, 0, 255), (3, 1, 0, 255)],
                             "the strip holds two frames; the third repeats the last")
            drawn = pictures.record_frames({"name": "sprDrawn", "width": 8, "height": 8, "frames": 2}, art)
            self.assertEqual(len(drawn), 2)
            self.assertNotEqual(drawn[0], drawn[1], "the frame number is drawn on each frame")
            self.assertEqual(pictures.record_frames({"name": "sprNoSize"}, art), [])


class PackerTest(unittest.TestCase):
    def check_pages(self, sizes, pages):
        placed = sorted(i for _, spots in pages for i, _, _ in spots)
        self.assertEqual(placed, list(range(len(sizes))), "every image once")
        for side, spots in pages:
            self.assertLessEqual(side, atlases.MAX_PAGE)
            self.assertEqual(side & (side - 1), 0, "a power of two")
            for a, (i, x, y) in enumerate(spots):
                w, h = sizes[i]
                self.assertLessEqual(x + w, side)
                self.assertLessEqual(y + h, side)
                for j, u, v in spots[a + 1:]:
                    bw, bh = sizes[j]
                    apart = (x + w + atlases.PADDING <= u or u + bw + atlases.PADDING <= x or
                             y + h + atlases.PADDING <= v or v + bh + atlases.PADDING <= y)
                    self.assertTrue(apart, "images %d and %d are less than the padding apart" % (i, j))

    def test_images_are_packed_apart_on_pages_of_at_most_2048(self):
        cases = [
            ("one image", [(16, 16)]),
            ("mixed sizes", [(32, 16), (5, 40), (64, 64), (3, 3), (100, 7)] * 7),
            ("more than a page holds", [(1000, 1000)] * 5),
            ("a full-page image", [(2048, 2048), (8, 8)]),
        ]
        for what, sizes in cases:
            with self.subTest(what):
                pages = atlases.pack(sizes)
                self.check_pages(sizes, pages)
        self.assertEqual(len(atlases.pack([(1000, 1000)] * 5)), 2)

    def test_a_page_ends_only_where_an_item_starts(self):
        # Four 1000-pixel images fill a page; the item of three that would
        # straddle the page's end goes whole onto the next page.
        sizes = [(1000, 1000)] * 6
        starts = {0, 1, 2, 5}
        pages = atlases.pack(sizes, starts)
        self.check_pages(sizes, pages)
        self.assertEqual([[i for i, _, _ in placed] for _, placed in pages], [[0, 1], [2, 3, 4, 5]])
        self.assertEqual([[i for i, _, _ in placed] for _, placed in atlases.pack(sizes)], [[0, 1, 2, 3], [4, 5]])

    def test_an_image_larger_than_a_page_is_refused(self):
        with self.assertRaises(atlases.AtlasError):
            atlases.pack([(2049, 4)])


class AtlasContentTest(unittest.TestCase):
    DESCRIPTION = {
        "sprites": [
            {"index": 3, "name": "sprA", "width": 8, "height": 8, "frames": 3},
            {"index": 5, "name": "sprB", "width": 4, "height": 6, "page": "second"},
            {"index": 6, "name": "sprLevel", "width": 4, "height": 4},
            {"index": 7, "name": "sprNoPicture"},
        ],
        "backgrounds": [{"index": 1, "name": "bgA", "width": 16, "height": 8}],
        "level_atlases": [{"name": "lvOne", "rooms": [2], "sprites": [6], "backgrounds": [1]}],
    }

    def test_tables_name_each_image_on_its_page(self):
        files = dict(atlases.build_entries(self.DESCRIPTION, 10, 4, 3))
        pages, sprite_refs, background_refs = parse_atlas_table(files["GL/qwv2_atlases.bin"])
        self.assertEqual(pages, ["main", "second"])
        self.assertEqual(len(sprite_refs), 10)
        self.assertEqual(len(background_refs), 4)
        for sprite, page, frames in ((3, "main", 3), (5, "second", 1)):
            ref_page, entry = sprite_refs[sprite]
            self.assertEqual(pages[ref_page], page)
            _, unread, width, height, entries = parse_meta(files["Atlases/%s.meta" % page])
            self.assertEqual(len(entries[entry][1]), frames)
            for w, h, x, y, left, top, right, bottom in entries[entry][1]:
                self.assertEqual((left, top), (x / width, y / height))
                self.assertAlmostEqual(right, (x + w) / width)
                self.assertAlmostEqual(bottom, (y + h) / height)
        for sprite in (0, 6, 7, 9):
            self.assertEqual(sprite_refs[sprite], (-1, -1), sprite)
        self.assertEqual(background_refs[1], (-1, -1), "only in the level atlas")

        header, unread, width, height, entries = parse_meta(files["Atlases/main.meta"])
        self.assertEqual((header, unread), (bytes(16), 0), "unread header words are zero")
        page = pictures.decode_png(files["Atlases/main.png"])
        self.assertEqual(page[:2], (width, height))
        w, h, x, y = entries[sprite_refs[3][1]][1][1][:4]
        frame1 = pictures.record_frames(self.DESCRIPTION["sprites"][0])[1]
        for py in range(h):
            for px in range(w):
                self.assertEqual(pixel(page, x + px, y + py), pixel(frame1, px, py))

        levels, room_levels, rows = parse_level_table(files["GL/qwv2_level_atlases.bin"])
        self.assertEqual(levels, ["lvOne"])
        self.assertEqual(room_levels, [-1, -1, 0])
        sprite_row, background_row = rows[0]
        _, _, _, _, level_entries = parse_meta(files["Atlases/Levels/lvOne.meta"])
        self.assertEqual(len(level_entries), 2)
        self.assertGreaterEqual(sprite_row[6], 0)
        self.assertGreaterEqual(background_row[1], 0)
        self.assertEqual(sprite_row[3], -1)

    def test_broken_descriptions_are_refused(self):
        cases = [
            ("a sprite beyond the table", {"sprites": [{"index": 12, "width": 2, "height": 2}]}),
            ("a level image without a picture", {"level_atlases": [{"name": "lv", "sprites": [1]}]}),
            ("a level room outside the rooms", {"level_atlases": [{"name": "lv", "rooms": [3]}]}),
        ]
        for what, description in cases:
            with self.subTest(what):
                with self.assertRaises(atlases.AtlasError):
                    atlases.build_entries(description, 10, 4, 3)

    def test_button_pictures_hold_every_name_in_both_sizes(self):
        files = dict(atlases.button_entries())
        _, _, width, height, entries = parse_meta(files["Atlases/button_images_meta.bin"])
        names = {name: frames for name, frames in entries}
        for name in atlases.BUTTON_NAMES:
            for suffix, side in (("-16", 16), ("-11", 11)):
                self.assertIn(name + suffix, names)
                self.assertEqual(names[name + suffix][0][:2], (side, side))
        self.assertEqual(pictures.decode_png(files["Atlases/button_images.png"])[:2], (width, height))
        self.assertIn("Touchpad-11", names)
        self.assertIn("ps4-options-16", names)


if __name__ == "__main__":
    unittest.main()
