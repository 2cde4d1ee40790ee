#!/usr/bin/env python3
"""Measures the release game beside a bare SDL window, in one run under a virtual X display, and prints a table
of what was measured against its target. Every number comes from this run; ratios compare the two programs
measured side by side."""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "window"))
import desktop  # noqa: E402
import play_level_one as player  # noqa: E402

SCREEN = "640x960"
LAYOUT = player.LAYOUTS[SCREEN]
SCREENS = player.Screens(LAYOUT)
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime and stime of every thread


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


class Counted(desktop.Window):
    """A program started with the frame counter preloaded."""

    def __init__(self, display, command, log, shim, work):
        self.count_file = tempfile.mktemp(dir=work, suffix=".presents")
        env = dict(display.env, LD_PRELOAD=shim, PRESENT_COUNT_FILE=self.count_file)
        super().__init__(display, command, log, env=env)

    def presents(self):
        try:
            with open(self.count_file) as file:
                return int(file.read().strip() or 0)
        except (FileNotFoundError, ValueError):
            return 0


def first_picture(window):
    """Seconds from the start to the first screenshot of the window that is not one flat colour."""
    window.find()
    while True:
        shot = window.screenshot()
        now = time.monotonic()
        if len(set(shot.pixels[i : i + 3] for i in range(0, len(shot.pixels), 3 * 997))) > 1:
            return now - window.started
        if time.monotonic() - window.started > 30:
            raise TimeoutError("no picture within 30 s")


def at_rest(window, seconds):
    """Processor use as % of one core, and frames presented, over `seconds`."""
    cpu0, frames0, t0 = cpu_seconds(window.process.pid), window.presents(), time.monotonic()
    time.sleep(seconds)
    cpu1, frames1, t1 = cpu_seconds(window.process.pid), window.presents(), time.monotonic()
    return 100 * (cpu1 - cpu0) / (t1 - t0), frames1 - frames0


def finger_to_picture(window, repeats=6):
    """Frames from a mouse move onto the chain's next bear to the next frame presented, which must show it
    picked; the present counter is polled from outside."""
    results = []
    for _ in range(repeats):
        picture = window.wait_for(lambda p: all(SCREENS.board(p).values()), "a still board")
        longest, _ = player.chains(SCREENS.board(picture))
        if len(longest) < 2:
            continue
        cells = [SCREENS.cell(*cell) for cell in longest]
        window.xdotool("mousemove", "--window", window.id, *cells[0])
        window.xdotool("mousedown", 1)
        time.sleep(0.3)
        before = window.presents()
        window.xdotool("mousemove", "--window", window.id, *cells[1])
        moved = time.monotonic()
        while window.presents() == before and time.monotonic() - moved < 2:
            time.sleep(0.0005)
        shown = time.monotonic()
        picked = SCREENS.board(window.screenshot())[longest[1]] is None  # the picked bear shows its highlight
        results.append(((shown - moved) * 30, picked))
        # Lift back on the first bear's neighbour chain: the chain of two clears nothing.
        window.xdotool("mousemove", "--window", window.id, *cells[0])
        time.sleep(0.1)
        window.xdotool("mousemove", "--window", window.id, 20, 20)
        window.xdotool("mouseup", 1)
        time.sleep(0.8)
    return results


def go_to_board(window):
    window.wait_for(SCREENS.menu, "the main menu")
    window.tap(*LAYOUT["menu_play"])
    window.wait_for(SCREENS.level_map, "the level map")
    window.tap(*LAYOUT["level1"])
    window.wait_for(SCREENS.info_popup, "the information popup")
    window.tap(*LAYOUT["info_play"])
    window.wait_for(lambda p: all(SCREENS.board(p).values()), "the board")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--launches", type=int, default=5)
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    game = os.path.join(build, "quobbly")
    bare = os.path.join(build, "bench", "bare_window")
    shim = os.path.join(build, "bench", "libpresent_counter.so")
    work_program = os.path.join(build, "bench", "game_work")
    splash = os.path.join(ROOT, "assets", "splash.png")
    work = tempfile.mkdtemp(prefix="quobbly-bench-")
    log = os.path.join(work, "programs.log")
    seconds = options.seconds
    rows = []

    def game_command():
        return [game, "--screen", SCREEN, "--data-dir", tempfile.mkdtemp(dir=work)]

    bare_command = [bare, splash, SCREEN]

    with desktop.VirtualDisplay() as display:
        # Launch to first picture, alternating the two programs so that neither has the warmer caches.
        launch = {"game": [], "bare": []}
        for _ in range(options.launches):
            for name, command in (("game", game_command()), ("bare", bare_command)):
                window = Counted(display, command, log, shim, work)
                launch[name].append(first_picture(window))
                window.close()
        game_launch, bare_launch = statistics.median(launch["game"]), statistics.median(launch["bare"])

        bare_window = Counted(display, bare_command, log, shim, work)
        bare_window.find()
        time.sleep(2)
        bare_cpu, bare_frames = at_rest(bare_window, seconds)
        bare_rss = rss_mb(bare_window.process.pid)
        bare_window.close()

        window = Counted(display, game_command(), log, shim, work)
        window.find()
        window.wait_for(SCREENS.menu, "the main menu")
        time.sleep(1)
        menu_cpu, menu_frames = at_rest(window, seconds)
        window.tap(*LAYOUT["menu_play"])
        window.wait_for(SCREENS.level_map, "the level map")
        time.sleep(2)
        map_cpu, map_frames = at_rest(window, seconds)
        window.tap(*LAYOUT["level1"])
        window.wait_for(SCREENS.info_popup, "the information popup")
        window.tap(*LAYOUT["info_play"])
        window.wait_for(lambda p: all(SCREENS.board(p).values()), "the board")
        time.sleep(3)  # the pieces settle
        board_cpu, board_frames = at_rest(window, seconds)
        board_rss = rss_mb(window.process.pid)
        fingers = finger_to_picture(window)
        window.close()

    work_out = subprocess.run([work_program, "100"], capture_output=True, text=True, check=True).stdout
    numbers = {}
    for line in work_out.splitlines():
        parts = line.split()
        if parts and parts[0] in ("double_blast", "level_build"):
            numbers[parts[0]] = {k: float(v) for k, v in (p.split("=") for p in parts[1:])}
        elif len(parts) == 2 and parts[0].startswith("rss_kb"):
            numbers[parts[0]] = int(parts[1])

    def row(what, measured, target, ok):
        rows.append((what, measured, target, "yes" if ok else "MISSED"))

    row("launch to first picture", f"{game_launch * 1000:.0f} ms vs bare {bare_launch * 1000:.0f} ms = "
        f"{game_launch / bare_launch:.2f}x", "<= 1.3x bare", game_launch <= 1.3 * bare_launch)
    row("still board: frames drawn", f"{board_frames} in {seconds:.0f} s", "none", board_frames == 0)
    row("still board: processor", f"{board_cpu:.2f}% of a core", "<= 1%", board_cpu <= 1)
    row("level map at rest", f"{map_cpu:.2f}% ({map_frames} frames)", "<= 3%", map_cpu <= 3)
    row("menu with bees", f"{menu_cpu:.2f}% ({menu_frames} frames) vs bare {bare_cpu:.2f}% ({bare_frames} "
        f"frames) = {menu_cpu / bare_cpu:.2f}x", "<= 0.5x bare", menu_cpu <= 0.5 * bare_cpu)
    if fingers:
        worst = max(f for f, _ in fingers)
        picked = all(p for _, p in fingers)
        row("finger to picture", f"median {statistics.median(f for f, _ in fingers):.2f}, worst {worst:.2f} frames "
            f"({len(fingers)} moves; picked bear shown: {'all' if picked else 'NOT all'})", "the next frame (<= 1)",
            worst <= 1 and picked)
    blast, build_level = numbers.get("double_blast", {}), numbers.get("level_build", {})
    row("heaviest frame: honey blast", f"median {blast.get('median_us', 0) / 1000:.2f} ms, worst "
        f"{blast.get('worst_us', 0) / 1000:.2f} ms", "<= 2 ms", blast.get("worst_us", 1e9) <= 2000)
    row("heaviest frame: level build", f"median {build_level.get('median_us', 0) / 1000:.2f} ms, worst "
        f"{build_level.get('worst_us', 0) / 1000:.2f} ms", "<= 2 ms", build_level.get("worst_us", 1e9) <= 2000)
    row("memory at 640x960 (board)", f"{board_rss:.1f} MB vs bare {bare_rss:.1f} MB = +{board_rss - bare_rss:.1f} MB",
        "<= +40 MB", board_rss - bare_rss <= 40)
    r10, r200 = numbers.get("rss_kb_after_10_entries", 0), numbers.get("rss_kb_after_200_entries", 0)
    row("memory over 200 level entries (headless)", f"{r10 / 1024:.2f} MB after 10, {r200 / 1024:.2f} MB after 200",
        "flat", r200 <= r10 * 1.02 + 256)

    widths = [max(len(str(r[i])) for r in rows + [("what", "measured", "target", "met")]) for i in range(4)]
    for r in [("what", "measured", "target", "met")] + rows:
        print(" | ".join(str(c).ljust(w) for c, w in zip(r, widths)))
    print(f"(launches: game {[round(t * 1000) for t in launch['game']]} ms, bare "
          f"{[round(t * 1000) for t in launch['bare']]} ms; program logs in {log})")


if __name__ == "__main__":
    main()
