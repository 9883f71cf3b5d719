#!/usr/bin/env python3
"""Fragments per frame of the game's screens: a figure that does not depend
on the machine.

Runs each screen of frame_cost.py (the same rooms, the same Xvfb of
1280x720 on Mesa's software rasteriser) for both back-ends with
RK_FRAGMENT_REPORT=1: the render thread then puts an occlusion query
(GL_SAMPLES_PASSED) around every draw and writes, every 60 frames, the
fragments a frame of each group of draws (the draw's program, texture,
blend and target) and of each draw of the last frame. This script waits for
the screen to settle, takes the last full report and prints, per screen and
back-end, the total in fragments and in screens (1280x720 = one screen),
the groups that draw them, and with --draws the draws of one frame.

usage (from the project root, after building build/release-test/qwv2):
  bench/frame_fragments.py [--program P] [--screens menu,level4]
                           [--backends default,gl] [--settle S] [--top 12] [--draws]
"""

import argparse
import os
import re
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frame_cost  # noqa: E402  (the screens, the Xvfb and the content)

HEAD = re.compile(r"^fragments a frame over (\d+) frames: (\d+) \(([0-9.]+) screens of 1280x720\), ([0-9.]+) draws$")
GROUP = re.compile(r"^\s+(\d+)\s+([0-9.]+) screens\s+([0-9.]+) draws  (.*)$")
DRAW = re.compile(r"^\s+(\d+)\s+(\d+)  (.*)$")


def parse_reports(text):
    """The complete reports of a log: dicts of total, screens, draws, groups
    [(fragments, screens, draws, label)] and frame [(fragments, label)]."""
    reports = []
    current = None
    section = None
    for line in text.splitlines():
        head = HEAD.match(line)
        if head:
            current = {"frames": int(head.group(1)), "total": int(head.group(2)),
                       "screens": float(head.group(3)), "draws": float(head.group(4)), "groups": [], "frame": []}
            reports.append(current)
            section = "groups"
            continue
        if current is None:
            continue
        if line == "draws of the last frame:":
            section = "frame"
            continue
        if section == "groups":
            group = GROUP.match(line)
            if group:
                current["groups"].append((int(group.group(1)), float(group.group(2)), float(group.group(3)),
                                          group.group(4)))
                continue
        if section == "frame":
            draw = DRAW.match(line)
            if draw:
                current["frame"].append((int(draw.group(2)), draw.group(3)))
                continue
        section = None
    # The last may have been cut by the program's end.
    return reports[:-1] if len(reports) > 1 else reports


def count(args, display, screen, backend, content):
    name = screen[0]
    proc, log, home = frame_cost.launch(args, display, backend, content, "RK_FRAGMENT_REPORT")
    try:
        time.sleep(frame_cost.settle_seconds(args, screen) + args.seconds)
    finally:
        text = frame_cost.finish(proc, log, home)
    reports = parse_reports(text)
    if not reports:
        raise SystemExit(f"{name} ({backend}): no fragment report:\n{text[-2000:]}")
    return reports[-1]


def main():
    signal.signal(signal.SIGTERM, frame_cost.stop)
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", help="the game (default: build/release/qwv2, else build/release-test/qwv2)")
    parser.add_argument("--screens", help="comma-separated names: " + ",".join(s[0] for s in frame_cost.SCREENS))
    parser.add_argument("--backends", default="default,gl", help="default, gl or both (default,gl)")
    parser.add_argument("--seconds", type=float, default=6.0, help="how long to count after the screen settles")
    parser.add_argument("--settle", type=float,
                        help="seconds from the start to the count, for every screen (default: each screen's)")
    parser.add_argument("--cpus", help="taskset core list for the program, e.g. 0-3")
    parser.add_argument("--rasteriser-threads", type=int, default=frame_cost.SHIPPED_RASTERISER_THREADS)
    parser.add_argument("--work", default=os.path.join(tempfile.gettempdir(), "frame-cost"),
                        help="prepared content is kept here between runs")
    parser.add_argument("--top", type=int, default=12, help="groups listed per screen")
    parser.add_argument("--draws", action="store_true", help="also list the draws of one frame")
    args = parser.parse_args()

    if not args.program:
        for candidate in ("build/release/qwv2", "build/release-test/qwv2"):
            if os.access(os.path.join(frame_cost.ROOT, candidate), os.X_OK):
                args.program = os.path.join(frame_cost.ROOT, candidate)
                break
        else:
            raise SystemExit("no program: build build/release/qwv2 (scripts/run) first")
    args.program = os.path.abspath(args.program)
    if shutil.which("Xvfb") is None:
        raise SystemExit("Xvfb is needed (Debian: xvfb)")
    wanted = args.screens.split(",") if args.screens else [s[0] for s in frame_cost.SCREENS]
    screens = [s for s in frame_cost.SCREENS if s[0] in wanted]
    unknown = set(wanted) - {s[0] for s in screens}
    if unknown:
        raise SystemExit("unknown screens: " + ", ".join(sorted(unknown)))
    backends = args.backends.split(",")
    os.makedirs(args.work, exist_ok=True)

    results = {}
    with frame_cost.Xvfb() as x:
        for screen in screens:
            content = frame_cost.prepare(args.work, screen[2])
            for backend in backends:
                report = count(args, x.display, screen, backend, content)
                results[(screen[0], backend)] = report
                print(f"{screen[0]:10} {backend:7} {report['total'] / 1e6:.2f} M fragments a frame "
                      f"({report['screens']:.2f} screens)", file=sys.stderr)

    for screen in screens:
        for backend in backends:
            report = results[(screen[0], backend)]
            label = "-gl" if backend == "gl" else "default back-end"
            print(f"## {screen[1]}, {label}: {report['total'] / 1e6:.2f} M fragments a frame "
                  f"({report['screens']:.2f} screens), {report['draws']:.1f} draws, mean of {report['frames']} frames")
            print("| fragments | screens | draws | program, texture, blend, target |")
            print("|---|---|---|---|")
            for fragments, screens_, draws, what in report["groups"][:args.top]:
                print(f"| {fragments} | {screens_:.2f} | {draws:.1f} | {what} |")
            rest = report["groups"][args.top:]
            if rest:
                print(f"| {sum(g[0] for g in rest)} | {sum(g[1] for g in rest):.2f} | "
                      f"{sum(g[2] for g in rest):.1f} | {len(rest)} other groups |")
            if args.draws:
                print("draws of one frame:")
                for index, (fragments, what) in enumerate(report["frame"]):
                    print(f"  {index:4} {fragments:9}  {what}")
            print()

    print("| screen |" + "".join(f" {'`-gl`' if b == 'gl' else 'default'} M (screens) |" for b in backends))
    print("|---|" + "---|" * len(backends))
    for screen in screens:
        row = f"| {screen[1]} |"
        for backend in backends:
            report = results[(screen[0], backend)]
            row += f" {report['total'] / 1e6:.2f} ({report['screens']:.2f}) |"
        print(row)


if __name__ == "__main__":
    main()
