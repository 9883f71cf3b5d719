"""scripts/run builds with the parallelism RK_JOBS asks for, and with every
core when it is not set, and writes the Steam stand-in's board list whole:
every level's four boards, then the closing line with their count. The
script runs from a copy of its folder, with a stand-in for the package
check, the content tool and the game's start, and a cmake that notes its
arguments and stops the script at the build when asked to."""
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

CMAKE = """#!/bin/sh
echo "$@" >>"$RK_CMAKE_CALLS"
case "$1" in --build) exit "${RK_BUILD_EXIT:-3}" ;; esac
"""


class RunScriptJobsTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = folder.name
        scripts = os.path.join(self.root, "scripts")
        os.makedirs(scripts)
        for name in ("run", "release-config"):
            shutil.copy(os.path.join(ROOT, "scripts", name), scripts)
        self.write_program(os.path.join(scripts, "setup"), "#!/bin/sh\n")
        self.write_program(os.path.join(scripts, "start-game"), "#!/bin/sh\n")
        os.makedirs(os.path.join(self.root, "tools", "content"))
        self.write_program(os.path.join(self.root, "tools", "content", "prepare.py"), "")
        self.bin = os.path.join(self.root, "bin")
        os.makedirs(self.bin)
        self.write_program(os.path.join(self.bin, "cmake"), CMAKE)
        self.calls = os.path.join(self.root, "cmake-calls")

    @staticmethod
    def write_program(path, text):
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)

    def build_call(self, jobs):
        env = dict(os.environ, PATH=self.bin + os.pathsep + os.environ["PATH"], RK_CMAKE_CALLS=self.calls)
        env.pop("RK_JOBS", None)
        if jobs is not None:
            env["RK_JOBS"] = jobs
        done = subprocess.run([os.path.join(self.root, "scripts", "run")], env=env, capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 3, done.stderr)
        with open(self.calls, encoding="utf-8") as f:
            calls = f.read().splitlines()
        os.remove(self.calls)
        return [c for c in calls if c.startswith("--build")]

    @staticmethod
    def cores():
        return subprocess.run(["nproc"], capture_output=True, text=True, check=True).stdout.strip()

    def test_the_build_uses_rk_jobs_or_every_core(self):
        for jobs, expected in (("2", "2"), ("5", "5"), (None, self.cores())):
            with self.subTest(jobs=jobs):
                self.assertEqual(self.build_call(jobs), ["--build build/release --parallel " + expected])


    def test_the_board_list_ends_with_its_closing_line_and_count(self):
        documents = os.path.join(self.root, "documents")
        env = dict(os.environ, PATH=self.bin + os.pathsep + os.environ["PATH"], RK_CMAKE_CALLS=self.calls,
                   RK_BUILD_EXIT="0", XDG_DOCUMENTS_DIR=documents)
        done = subprocess.run([os.path.join(self.root, "scripts", "run")], env=env, capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        steam = os.path.join(documents, "My Games", "Steam")
        self.assertEqual(sorted(os.listdir(steam)), ["leaderboards.txt"], "no temporary stays")
        with open(os.path.join(steam, "leaderboards.txt"), encoding="utf-8", newline="") as f:
            text = f.read()
        self.assertTrue(text.endswith("\n"))
        *boards, closing = text[:-1].split("\n")
        self.assertEqual(closing, "# boards: %d" % len(boards))
        self.assertEqual(len(boards), 104)
        self.assertEqual(len(set(line.split()[0] for line in boards)), 104, "each board once")
        for line in boards:
            name, order = line.split(" ")
            self.assertEqual(order, "ascending" if "_TIME" in name else "descending", line)
        self.assertIn("THE_CHASM_SCORE_HARD descending", boards)


if __name__ == "__main__":
    unittest.main()
