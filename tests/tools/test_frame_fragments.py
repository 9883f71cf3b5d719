"""bench/frame_fragments.py reads the program's fragment reports: the groups
and the draws of each full report, and not the last one when the program's
end cut it."""
import importlib.util
import os
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def load():
    path = os.path.join(ROOT, "bench", "frame_fragments.py")
    spec = importlib.util.spec_from_file_location("frame_fragments", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


LOG = """frames: 60 presented, 60 ticks in 1.00 s
fragments a frame over 60 frames: 1382400 (1.50 screens of 1280x720), 3.0 draws
      921600  1.00 screens    1.0 draws  background | frame 1280x720 | opaque | window
      460800  0.50 screens    2.0 draws  sprite | page_3.png 1024x1024 | src*srcA + dst*1 | window
draws of the last frame:
     0     921600  background | frame 1280x720 | opaque | window
     1     230400  sprite | page_3.png 1024x1024 | src*srcA + dst*1 | window
     2     230400  sprite | page_3.png 1024x1024 | src*srcA + dst*1 | window
some other line
fragments a frame over 60 frames: 921600 (1.00 screens of 1280x720), 1.0 draws
      921600  1.00 screens    1.0 draws  background | frame 1280x720 | opaque | window
draws of the last frame:
     0     921600  background | frame 1280x720 | opaque | window
fragments a frame over 60 frames: 5 (0.00 screens of 1280x720), 1.0 draws
         5  0.00 scr"""


class FragmentReportTest(unittest.TestCase):
    def test_full_reports_are_read_and_a_cut_last_one_is_not(self):
        reports = load().parse_reports(LOG)
        self.assertEqual([r["total"] for r in reports], [1382400, 921600])
        first = reports[0]
        self.assertEqual(first["frames"], 60)
        self.assertEqual(first["screens"], 1.5)
        self.assertEqual(first["draws"], 3.0)
        self.assertEqual(first["groups"][1],
                         (460800, 0.5, 2.0, "sprite | page_3.png 1024x1024 | src*srcA + dst*1 | window"))
        self.assertEqual([f for f, _ in first["frame"]], [921600, 230400, 230400])
        self.assertEqual(reports[1]["frame"], [(921600, "background | frame 1280x720 | opaque | window")])

    def test_a_log_without_a_report_gives_none(self):
        self.assertEqual(load().parse_reports("frames: 60 presented\n"), [])


if __name__ == "__main__":
    unittest.main()
