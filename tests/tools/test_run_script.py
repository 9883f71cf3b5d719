"""scripts/run builds with the parallelism RK_JOBS asks for, and with every
core when it is not set. The script runs from a copy of its folder, with a
stand-in for the package check and a cmake that notes its arguments and
stops the script at the build."""
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

CMAKE = """#!/bin/sh
echo "$@" >>"$RK_CMAKE_CALLS"
case "$1" in --build) exit 3 ;; esac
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


if __name__ == "__main__":
    unittest.main()
