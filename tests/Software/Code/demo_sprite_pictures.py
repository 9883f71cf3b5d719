#!/usr/bin/env python3
"""Prints, for each sprite index given, the picture the content tool draws
for it into the demo content's atlases, one line per sprite: the index, its
frame count and the opaque pixels of its emptiest frame ("N 0 0" for a
sprite without a picture).

    python3 tests/Software/Code/demo_sprite_pictures.py 1070 2444
"""
import os
import sys

sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..")))

from tools.content import catalogue_tool, content_set, pictures, prepare  # noqa: E402


def main(argv):
    description = content_set.load(prepare.DEMO)
    # The sprites the atlases are drawn from, as the content is prepared:
    # the description's own and the catalogued ones it gives a size.
    records = list(description.get("sprites", [])) + content_set.described_records(
        description, "sprites", catalogue_tool.load())
    by_index = {r["index"]: r for r in records}
    for arg in argv:
        record = by_index.get(int(arg))
        frames = pictures.record_frames(record) if record else []
        opaque = min((sum(1 for alpha in rgba[3::4] if alpha) for _, _, rgba in frames), default=0)
        print(int(arg), len(frames), opaque)


if __name__ == "__main__":
    main(sys.argv[1:])
