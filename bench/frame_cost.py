#!/usr/bin/env python3
"""Frame cost of the game's screens on software rendering.

Starts the Release program under an Xvfb of its own (1280x720, no GPU, so
Mesa's software rasteriser draws every pixel) on content the content tool
prepares, goes to each screen of a list (straight to its room with
QWV2_DEMO_ROOM, after the loader's splash), waits for it to settle and measures, for both back-ends (the default device and
"-gl"):

  - CPU ms per presented frame: the CPU time of all the program's threads
    (utime + stime from /proc/PID/stat) over the measured span, divided by
    the frames presented in it;
  - presents per second (the program's frame report, RK_FRAME_REPORT=1,
    counts the presented frames);
  - the game thread's CPU per presented frame and its share of the
    program's (the frame report's figure for the thread that runs the
    game loop).

The software rasteriser's thread count is fixed (LP_NUM_THREADS, by default
the count the program ships with), so that the figures do not depend on the
machine's core count. Each screen is measured --runs times; the table gives
the median and the range. Pin the program with --cpus (taskset) and repeat
on a shared machine: the figures are CPU time, but a loaded machine still
moves them (by a fifth and more within one run at load averages over 10):
compare back-ends with --interleave, and on a loaded machine give the
loader's splash a longer --settle (at a load average of 24 on shared cores
the options screen came after 25 s).

usage (from the project root, after building build/release/qwv2 or
build/release-test/qwv2):
  bench/frame_cost.py [--program P] [--screens menu,level4] [--runs 3]
                      [--seconds 10] [--settle S] [--interleave] [--cpus 0-3]
                      [--shots DIR]
"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The program's own cap on the rasteriser's threads (kSoftwareRendererThreads
# in platform/SoftwareRendererThreads.h).
SHIPPED_RASTERISER_THREADS = 4

# name, description, the room QWV2_DEMO_ROOM goes to, seconds to wait
# before the measured span begins (the loader's splash takes about 8 s under
# load; the room comes right after it).
SCREENS = [
    ("choice", "start-up choice (room 44)", "44", 16),
    ("menu", "main menu (room 0)", "0", 16),
    ("options", "options (room 301)", "301", 16),
    ("select", "level select (room 118)", "118", 16),
    ("level4", "level room 4", "4", 16),
    ("demo179", "demo level 179", "179", 16),
    ("results", "results (room 67)", "67", 16),
    ("restart384", "main menu after a restart (room 384)", "384", 16),
    ("cards", "the credit cards (room 270)", "270", 16),
    ("dockside", "the dockside lot (room 66)", "66", 16),
]


def cpu_ticks(path):
    """utime + stime of a /proc stat file, in clock ticks (None once gone)."""
    try:
        with open(path) as f:
            text = f.read()
    except OSError:
        return None
    # The command name is in parentheses and may hold spaces.
    fields = text[text.rindex(")") + 2:].split()
    return int(fields[11]) + int(fields[12])


REPORT = re.compile(r"frames: (\d+) presented, (\d+) ticks in ([0-9.]+) s; "
                    r"CPU ms per presented frame: process [0-9.]+, game ([0-9.]+)")


class Xvfb:
    def __enter__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise SystemExit("Xvfb did not start")
        self.display = ":" + number
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait()


def prepare(work, room):
    folder = os.path.join(work, "content-" + (room or "game"))
    if not os.path.exists(os.path.join(folder, "qwv2_data_desktop.wad")):
        env = dict(os.environ)
        env.pop("QWV2_DEMO_ROOM", None)
        if room is not None:
            env["QWV2_DEMO_ROOM"] = room
        print(f"preparing content in {folder}", file=sys.stderr)
        subprocess.run([sys.executable, os.path.join(ROOT, "tools/content/prepare.py"), "--out", folder],
                       env=env, check=True, stdout=subprocess.DEVNULL)
    return folder


def launch(args, display, backend, content, report):
    """Starts the program on the display in a home folder of its own with
    the report variable set; its process, its standard error (a file) and
    the home folder."""
    home = tempfile.mkdtemp(prefix="frame-cost-home-")
    env = dict(os.environ, DISPLAY=display, HOME=home, LP_NUM_THREADS=str(args.rasteriser_threads))
    env[report] = "1"
    env.pop("QWV2_DEMO_ROOM", None)
    command = [args.program] + (["-gl"] if backend == "gl" else [])
    if args.cpus:
        command = ["taskset", "-c", args.cpus] + command
    log = open(os.path.join(home, "stderr.log"), "w+")
    proc = subprocess.Popen(command, cwd=content, env=env, stdout=subprocess.DEVNULL, stderr=log)
    return proc, log, home


def finish(proc, log, home):
    """Ends the program (SIGTERM, then a kill after 15 s); its standard
    error."""
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    text = open(log.name).read()
    log.close()
    shutil.rmtree(home, ignore_errors=True)
    return text


def settle_seconds(args, screen):
    """The wait before a screen's measured span: the screen's own, or
    --settle (a loaded machine takes longer over the loader's splash)."""
    return args.settle if args.settle is not None else screen[3]


def measure(args, display, screen, backend, content, shot):
    name = screen[0]
    settle = settle_seconds(args, screen)
    proc, log, home = launch(args, display, backend, content, "RK_FRAME_REPORT")
    try:
        time.sleep(settle)
        stat = f"/proc/{proc.pid}/stat"
        log.flush()
        lines_before = len(REPORT.findall(open(log.name).read()))
        t0, c0 = time.monotonic(), cpu_ticks(stat)
        time.sleep(args.seconds)
        t1, c1 = time.monotonic(), cpu_ticks(stat)
        if shot:
            subprocess.run(["import", "-display", display, "-window", "root", shot], check=False)
    finally:
        text = finish(proc, log, home)
    if None in (c0, c1):
        raise SystemExit(f"{name} ({backend}): the program ended early:\n{text[-2000:]}")
    # The report lines that came within the span: one a second, so the
    # span's presents per second is their frames over their seconds.
    spans = REPORT.findall(text)[lines_before:lines_before + max(1, int(args.seconds) - 1)]
    frames = sum(int(f) for f, _, _, _ in spans)
    seconds = sum(float(s) for _, _, s, _ in spans)
    game_ms = sum(int(f) * float(g) for f, _, _, g in spans) / max(1, frames)
    if frames == 0 or seconds == 0:
        raise SystemExit(f"{name} ({backend}): no frames presented:\n{text[-2000:]}")
    tick = os.sysconf("SC_CLK_TCK")
    wall = t1 - t0
    presents = frames / seconds
    cpu_per_second = (c1 - c0) / tick / wall
    ms = 1000.0 * cpu_per_second / presents
    return {"ms": ms, "fps": presents, "game": 100.0 * game_ms / ms, "game_ms": game_ms}


def run_order(backends, runs, interleave):
    """(run, back-end) in the order they are measured: every run of one
    back-end and then the next, or with interleave each run of every
    back-end in turn, so that a screen's figures of the two come from the
    same minutes of a machine whose load moves."""
    if interleave:
        return [(run, backend) for run in range(runs) for backend in backends]
    return [(run, backend) for backend in backends for run in range(runs)]


def summary(values, digits=1):
    if not values:
        return "-"
    middle = statistics.median(values)
    low, high = min(values), max(values)
    if len(values) == 1 or round(low, digits) == round(high, digits):
        return f"{middle:.{digits}f}"
    return f"{middle:.{digits}f} ({low:.{digits}f}–{high:.{digits}f})"


def stop(signum, frame):
    # SIGTERM ends the benchmark like Ctrl-C: the game and the Xvfb it
    # started are ended on the way out.
    raise KeyboardInterrupt


def main():
    signal.signal(signal.SIGTERM, stop)
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", help="the game (default: build/release/qwv2, else build/release-test/qwv2)")
    parser.add_argument("--screens", help="comma-separated names: " + ",".join(s[0] for s in SCREENS))
    parser.add_argument("--backends", default="default,gl", help="default, gl or both (default,gl)")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=10.0, help="the measured span of each run")
    parser.add_argument("--settle", type=float,
                        help="seconds from the start to the measured span, for every screen (default: each screen's)")
    parser.add_argument("--interleave", action="store_true",
                        help="measure the back-ends in turn run by run instead of all runs of one first")
    parser.add_argument("--cpus", help="taskset core list for the program, e.g. 0-3")
    parser.add_argument("--rasteriser-threads", type=int, default=SHIPPED_RASTERISER_THREADS)
    parser.add_argument("--work", default=os.path.join(tempfile.gettempdir(), "frame-cost"),
                        help="prepared content is kept here between runs")
    parser.add_argument("--shots", help="folder for a screenshot of each screen and back-end (last run)")
    args = parser.parse_args()

    if not args.program:
        for candidate in ("build/release/qwv2", "build/release-test/qwv2"):
            if os.access(os.path.join(ROOT, candidate), os.X_OK):
                args.program = os.path.join(ROOT, candidate)
                break
        else:
            raise SystemExit("no program: build build/release/qwv2 (scripts/run) first")
    args.program = os.path.abspath(args.program)
    for tool in ("Xvfb",) + (("import",) if args.shots else ()):
        if shutil.which(tool) is None:
            raise SystemExit(f"{tool} is needed (Debian: xvfb, imagemagick)")
    wanted = args.screens.split(",") if args.screens else [s[0] for s in SCREENS]
    screens = [s for s in SCREENS if s[0] in wanted]
    unknown = set(wanted) - {s[0] for s in screens}
    if unknown:
        raise SystemExit("unknown screens: " + ", ".join(sorted(unknown)))
    backends = args.backends.split(",")
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    os.makedirs(args.work, exist_ok=True)

    results = {}
    with Xvfb() as x:
        for screen in screens:
            content = prepare(args.work, screen[2])
            for run, backend in run_order(backends, args.runs, args.interleave):
                shot = None
                if args.shots and run == args.runs - 1:
                    shot = os.path.join(args.shots, f"{screen[0]}-{backend}.png")
                r = measure(args, x.display, screen, backend, content, shot)
                results.setdefault((screen[0], backend), []).append(r)
                print(f"{screen[0]:9} {backend:7} run {run + 1}: {r['ms']:.1f} ms a frame, "
                      f"{r['fps']:.1f} presents/s, game thread {r['game']:.0f} %, "
                      f"load {os.getloadavg()[0]:.1f}", file=sys.stderr)

    print(f"CPU ms per presented frame, median (range) of {args.runs} runs of {args.seconds:g} s; "
          f"rasteriser threads {args.rasteriser_threads}; cores {args.cpus or 'all'}")
    head = "| screen |"
    rule = "|---|"
    for backend in backends:
        label = "`-gl`" if backend == "gl" else "default back-end"
        head += f" {label} ms | presents/s | game thread |"
        rule += "---|---|---|"
    print(head)
    print(rule)
    for screen in screens:
        row = f"| {screen[1]} |"
        for backend in backends:
            runs = results[(screen[0], backend)]
            share = statistics.median(r["game"] for r in runs)
            row += (f" {summary([r['ms'] for r in runs])} | {summary([r['fps'] for r in runs], 0)} |"
                    f" {statistics.median(r['game_ms'] for r in runs):.1f} ms ({share:.0f} %) |")
        print(row)


if __name__ == "__main__":
    main()
