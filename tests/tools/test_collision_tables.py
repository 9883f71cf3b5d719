import struct
import unittest

from tools.content import catalogue_tool, collision_tables, content_set, prepare
from tools.content.resource_tables import TableError


def mask_bit(bits, stride, height, frame, x, y):
    return (bits[(frame * height + y) * stride + (x >> 3)] >> (x & 7)) & 1


class EventsTableTest(unittest.TestCase):
    def test_records_of_the_objects_with_lists_in_index_order(self):
        data = collision_tables.build_events(
            [{"index": 5, "collisions": [1, 2]}, {"index": 1}, {"index": 3, "collisions": []},
             {"index": 2, "collisions": [5]}], object_count=6)
        expected = struct.pack("<i", 2) + struct.pack("<iii", 2, 1, 5) + struct.pack("<iiii", 5, 2, 1, 2)
        self.assertEqual(data, expected)
        self.assertEqual(collision_tables.dump("events", data), ["2 records", "object 2: 5", "object 5: 1 2"])

    def test_listed_objects_must_lie_in_the_table(self):
        for listed in ([6], [-1], [True], ["a"]):
            with self.subTest(listed=listed), self.assertRaises(TableError):
                collision_tables.build_events([{"index": 0, "collisions": listed}], object_count=6)


class MasksTableTest(unittest.TestCase):
    def test_the_box_is_filled_in_every_frame_with_rows_padded_to_the_stride(self):
        data = collision_tables.build_masks([{"index": 7, "width": 10, "height": 4, "frames": 2,
                                              "bbox_left": 1, "bbox_right": 8, "bbox_top": 1, "bbox_bottom": 2}])
        n, sprite, stride, width, height, frames = struct.unpack_from("<6i", data, 0)
        self.assertEqual((n, sprite, stride, width, height, frames), (1, 7, 2, 10, 4, 2))
        bits = data[24:]
        self.assertEqual(len(bits), stride * height * frames)
        for frame in range(frames):
            drawn = ["".join("#" if mask_bit(bits, stride, height, frame, x, y) else "." for x in range(width))
                     for y in range(height)]
            self.assertEqual(drawn, ["..........", ".########.", ".########.", ".........."], frame)
        # The padding bits of each row stay clear.
        self.assertEqual(bits[1] & 0xFC, 0)

    def test_boxes_are_taken_within_the_image_and_sizeless_sprites_have_no_mask(self):
        cases = [
            ("whole image by default", {"width": 9, "height": 2}, 18),
            ("box past the image", {"width": 4, "height": 4, "bbox_left": -3, "bbox_right": 40,
                                    "bbox_top": 2, "bbox_bottom": 9}, 8),
            ("box the wrong way round", {"width": 4, "height": 4, "bbox_left": 3, "bbox_right": 1}, 0),
            ("no frames count as one", {"width": 2, "height": 2, "frames": 0}, 4),
        ]
        for name, record, solid in cases:
            with self.subTest(name):
                data = collision_tables.build_masks([dict(record, index=0)])
                self.assertEqual(collision_tables.dump("masks", data)[1].split()[-1], str(solid))
        self.assertEqual(collision_tables.build_masks([{"index": 0, "width": 0, "height": 5}]), struct.pack("<i", 0))
        with self.assertRaises(TableError):
            collision_tables.build_masks([{"index": 0, "width": -1, "height": 5}])


class ContentCollisionTablesTest(unittest.TestCase):
    def test_the_content_carries_both_tables_from_its_objects_and_sprites(self):
        entries = dict(content_set.build_tables(content_set.load(prepare.DEMO)))
        events = collision_tables.dump("events", entries["GL/qwv2_collision_events.bin"])
        self.assertIn("object 611: 610", events)
        masks = collision_tables.dump("masks", entries["GL/qwv2_collision_masks.bin"])
        self.assertIn("sprite 560: 32x32 stride 4 frames 2 solid 2048", masks)
        self.assertIn("sprite 564: 32x32 stride 4 frames 1 solid 1024", masks)

    def test_catalogue_objects_may_list_their_collisions(self):
        catalogue = catalogue_tool.load()
        for listed, fine in (([1, 2], True), ([True], False), (3, False)):
            with self.subTest(listed=listed):
                objects = catalogue["objects"]["records"]
                first = dict(objects[0], collisions=listed)
                changed = dict(catalogue, objects=dict(catalogue["objects"], records=[first] + objects[1:]))
                problems = [p for p in catalogue_tool.check(changed) if "collisions" in p]
                self.assertEqual(not problems, fine, problems)


if __name__ == "__main__":
    unittest.main()
