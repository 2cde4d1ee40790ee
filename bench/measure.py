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


def main_thread_seconds(pid):
    """The processor seconds of the main thread alone, which runs the game's loop."""
    with open(f"/proc/{pid}/task/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


class Counted(desktop.Window):
    """A program started with the frame probe preloaded: it counts the frames presented and the loop's wakes, times
    each mouse move from the moment the program takes it to the next present, and notes when it first presented."""

    def __init__(self, display, command, log, probe, work):
        self.count_file = tempfile.mktemp(dir=work, suffix=".presents")
        self.wakes_file = tempfile.mktemp(dir=work, suffix=".wakes")
        self.delays_file = tempfile.mktemp(dir=work, suffix=".delays")
        self.first_present_file = tempfile.mktemp(dir=work, suffix=".first")
        env = dict(display.env, LD_PRELOAD=probe, PRESENT_COUNT_FILE=self.count_file, WAKE_COUNT_FILE=self.wakes_file,
                   MOVE_DELAYS_FILE=self.delays_file, FIRST_PRESENT_FILE=self.first_present_file)
        super().__init__(display, command, log, env=env)

    @staticmethod
    def _count(path):
        try:
            with open(path) as file:
                return int(file.read().strip() or 0)
        except (FileNotFoundError, ValueError):
            return 0

    def presents(self):
        return self._count(self.count_file)

    def wakes(self):
        return self._count(self.wakes_file)

    def move_delays(self):
        """For each move, oldest first: microseconds from its receipt to the start of drawing the frame after it,
        and to that frame's present."""
        try:
            with open(self.delays_file) as file:
                return [tuple(int(n) for n in line.split()) for line in file if line.strip()]
        except FileNotFoundError:
            return []

    def first_present(self):
        """The moment, in seconds of the monotonic clock, that the program's first present returned; None before."""
        try:
            with open(self.first_present_file) as file:
                text = file.read()
        except FileNotFoundError:
            return None
        return int(text) / 1e6 if text.endswith("\n") else None  # a line the probe has not finished is not read


def launch_time(window, timeout=30):
    """Seconds from just before the program was started to its first present, as the probe noted it inside the
    program. Nothing watches the window meanwhile, so nothing competes with the program that is timed."""
    while (presented := window.first_present()) is None:
        if window.process.poll() is not None:
            raise RuntimeError(f"the program ended with {window.process.returncode} before its first present")
        if time.monotonic() - window.started > timeout:
            raise TimeoutError(f"no present within {timeout} s")
        time.sleep(0.01)
    window.find()  # to close it as a window manager would
    return presented - window.started


def at_rest(window, seconds):
    """Over `seconds`: the process's and its main thread's processor use as % of one core, the frames presented
    and the wakes of the program's loop."""
    pid = window.process.pid
    cpu0, main0, frames0, wakes0 = cpu_seconds(pid), main_thread_seconds(pid), window.presents(), window.wakes()
    t0 = time.monotonic()
    time.sleep(seconds)
    cpu1, main1, frames1, wakes1 = cpu_seconds(pid), main_thread_seconds(pid), window.presents(), window.wakes()
    t1 = time.monotonic()
    span = t1 - t0
    return dict(cpu=100 * (cpu1 - cpu0) / span, main=100 * (main1 - main0) / span, frames=frames1 - frames0,
                wakes=wakes1 - wakes0, seconds=span)


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5


def look(picture, cell):
    """The mean colour of the middle of a cell."""
    x, y = SCREENS.cell(*cell)
    return picture.at(x, y, radius=30)


def finger_to_picture(window, repeats=6):
    """For moves onto the chain's next bear: the frames from the program taking the move to the start of the frame
    drawn after it and to that frame's present, as the probe timed them inside the program, and whether that bear
    then shows chosen, that is nearer to the chosen first bear's picture than to any plain bear's."""
    results = []
    for _ in range(repeats):
        picture = window.wait_for(lambda p: all(SCREENS.board(p).values()), "a still board")
        grid = SCREENS.board(picture)
        longest, _ = player.chains(grid)
        if len(longest) < 2:
            continue
        cells = [SCREENS.cell(*cell) for cell in longest]
        window.xdotool("mousemove", "--window", window.id, *cells[0])
        window.xdotool("mousedown", 1)
        time.sleep(0.3)
        before = window.screenshot()
        chosen_look = look(before, longest[0])
        plain_looks = [look(before, cell) for cell in grid if cell != longest[0]]
        timed = len(window.move_delays())
        window.xdotool("mousemove", "--window", window.id, *cells[1])
        deadline = time.monotonic() + 2
        while len(window.move_delays()) == timed and time.monotonic() < deadline:
            time.sleep(0.005)
        delays = window.move_delays()[timed:]
        after = look(window.screenshot(), longest[1])
        chosen = distance(after, chosen_look) < min(distance(after, plain) for plain in plain_looks)
        if delays:
            drawn, presented = delays[0]
            results.append((drawn / 1e6 * 30, presented / 1e6 * 30, chosen))
        # Back onto the first bear and off the board: a chain of one clears nothing.
        window.xdotool("mousemove", "--window", window.id, *cells[0])
        time.sleep(0.1)
        window.xdotool("mousemove", "--window", window.id, 20, 20)
        window.xdotool("mouseup", 1)
        time.sleep(0.8)
    return results


def played_move(window, seconds=1.5):
    """Frames presented in the `seconds` after a chain of three or more is lifted, while its bears clear and the
    ones above fall; none when no such chain was on the board."""
    picture = window.wait_for(lambda p: all(SCREENS.board(p).values()), "a still board")
    longest, _ = player.chains(SCREENS.board(picture))
    if len(longest) < 3:
        return None
    window.drag([SCREENS.cell(*cell) for cell in longest[:3]], step=0.05)
    before = window.presents()
    time.sleep(seconds)
    return window.presents() - before


def go_to_level(window):
    """From the level map to level 1's board."""
    window.tap(*LAYOUT["level1"])
    window.wait_for(SCREENS.info_popup, "the information popup")
    window.tap(*LAYOUT["info_play"])
    window.wait_for(lambda p: all(SCREENS.board(p).values()), "the board")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--launches", type=int, default=9, help="launches of each program, at least 9")
    options = parser.parse_args()
    if options.launches < 9:
        parser.error("--launches takes 9 or more, so that a median stands for a launch")
    build = os.path.abspath(options.build)
    game = os.path.join(build, "quobbly")
    bare = os.path.join(build, "bench", "bare_window")
    probe = os.path.join(build, "bench", "libframe_probe.so")
    work_program = os.path.join(build, "bench", "game_work")
    splash = os.path.join(ROOT, "assets", "splash.png")
    work = tempfile.mkdtemp(prefix="quobbly-bench-")
    log = os.path.join(work, "programs.log")
    seconds = options.seconds
    rows = []

    def game_command(lives=None):
        data = tempfile.mkdtemp(dir=work)
        if lives is not None:
            with open(os.path.join(data, "lives.txt"), "w") as file:
                file.write(str(lives))
        return [game, "--screen", SCREEN, "--data-dir", data]

    bare_command = [bare, splash, SCREEN]

    with desktop.VirtualDisplay() as display:
        # Launch to first present, alternating the two programs so that neither has the warmer caches.
        launch = {"game": [], "bare": []}
        for _ in range(options.launches):
            for name, command in (("game", game_command()), ("bare", bare_command)):
                window = Counted(display, command, log, probe, work)
                launch[name].append(launch_time(window))
                window.close()
        game_launch, bare_launch = statistics.median(launch["game"]), statistics.median(launch["bare"])

        bare_window = Counted(display, bare_command, log, probe, work)
        bare_window.find()
        time.sleep(2)
        bare_rest = at_rest(bare_window, seconds)
        bare_rss = rss_mb(bare_window.process.pid)
        bare_window.close()

        window = Counted(display, game_command(), log, probe, work)
        window.find()
        window.wait_for(SCREENS.menu, "the main menu")
        time.sleep(1)
        menu = at_rest(window, seconds)
        window.tap(*LAYOUT["menu_play"])
        window.wait_for(SCREENS.level_map, "the level map")
        time.sleep(2)
        level_map = at_rest(window, seconds)
        go_to_level(window)
        time.sleep(3)  # the pieces settle
        board = at_rest(window, seconds)
        board_rss = rss_mb(window.process.pid)
        fingers = finger_to_picture(window)
        move_frames = played_move(window)
        window.close()

        window = Counted(display, game_command(lives=5), log, probe, work)
        window.find()
        window.wait_for(SCREENS.menu, "the main menu")
        window.tap(*LAYOUT["menu_play"])
        window.wait_for(SCREENS.level_map, "the level map")
        go_to_level(window)
        time.sleep(3)
        counting = at_rest(window, seconds)
        window.close()

    work_out = subprocess.run([work_program, "100"], capture_output=True, text=True, check=True).stdout
    numbers = {}
    paced = {}
    for line in work_out.splitlines():
        parts = line.split()
        if parts and parts[0] in ("double_blast", "level_build"):
            numbers[parts[0]] = {k: float(v) for k, v in (p.split("=") for p in parts[1:])}
        elif parts and parts[0] == "paced":
            paced[parts[1]] = {k: int(v) for k, v in (p.split("=") for p in parts[2:])}
        elif len(parts) == 2 and parts[0].startswith("rss_kb"):
            numbers[parts[0]] = int(parts[1])

    def row(what, measured, target, ok):
        """`ok` None: not measured, and said so rather than called missed."""
        rows.append((what, measured, target, "not measured" if ok is None else "yes" if ok else "MISSED"))

    def rest(numbers):
        return (f"{numbers['cpu']:.2f}% of a core (main thread {numbers['main']:.2f}%), {numbers['frames']} frames, "
                f"{numbers['wakes']} wakes in {numbers['seconds']:.0f} s")

    def paced_row(what, name, target, check):
        got = paced.get(name)
        if got is None:
            row(what, "the in-process run printed nothing for it", target, None)
        else:
            row(what, f"{got['wakes']} wakes, {got['frames']} frames computed in {got['seconds']} s", target,
                check(got))

    row("launch: process start to first present", f"median {game_launch * 1000:.0f} ms (fastest "
        f"{min(launch['game']) * 1000:.0f}) vs bare median {bare_launch * 1000:.0f} ms (fastest "
        f"{min(launch['bare']) * 1000:.0f}) = {game_launch / bare_launch:.2f}x, {options.launches} launches each",
        "median <= 1.3x bare", game_launch <= 1.3 * bare_launch)
    row("still board, six lives", rest(board), "no frame; <= 0.1% of a core",
        board["frames"] == 0 and board["cpu"] <= 0.1)
    row("still board, five lives", rest(counting), "no frame; a wake a second",
        counting["frames"] == 0 and counting["wakes"] <= 1.5 * counting["seconds"])
    row("level map at rest", rest(level_map), "<= 3%", level_map["cpu"] <= 3)
    row("menu with bees", f"{rest(menu)} vs bare {bare_rest['cpu']:.2f}% ({bare_rest['frames']} frames) = "
        f"{menu['cpu'] / bare_rest['cpu']:.2f}x", "<= 0.5x bare", menu["cpu"] <= 0.5 * bare_rest["cpu"])
    if move_frames is None:
        row("a played move", "no chain of three on the board seen", "the fall drawn", None)
    else:
        row("a played move", f"{move_frames} frames presented in the 1.5 s after the chain", "the fall drawn",
            move_frames > 0)
    if fingers:
        drawn = [f for f, _, _ in fingers]
        presented = [p for _, p, _ in fingers]
        shown = sum(1 for _, _, chosen in fingers if chosen)
        row("finger to picture", f"median {statistics.median(drawn):.2f}, worst {max(drawn):.2f} frames from the "
            f"move's receipt to the drawing of the frame after it, and to its present median "
            f"{statistics.median(presented):.2f}, worst {max(presented):.2f}, timed inside ({len(fingers)} moves); the "
            f"bear shows chosen after {shown} of {len(fingers)}", "drawn in the next frame (<= 1), showing it",
            max(drawn) <= 1 and shown == len(fingers))
    else:
        row("finger to picture", "no move was timed (no chain of two on the boards seen)", "the next frame (<= 1)",
            None)
    paced_row("paced in-process: still board, six lives", "still_board_full_lives", "no wake, no frame",
              lambda got: got["wakes"] == 0 and got["frames"] == 0)
    paced_row("paced in-process: still board, five lives", "still_board_five_lives", "a wake a second, no frame",
              lambda got: got["wakes"] == got["seconds"] and got["frames"] == 0)
    paced_row("paced in-process: a played move", "played_move", "every frame of the fall",
              lambda got: got["frames"] > 0)
    paced_row("paced in-process: menu", "menu", "a frame at every frame", lambda got: got["frames"] == 30 * got["seconds"])
    paced_row("paced in-process: level map", "level_map", "a wake a frame for its refresh, no frame computed",
              lambda got: got["wakes"] <= 30 * got["seconds"] and got["frames"] == 0)
    blast, build_level = numbers.get("double_blast"), numbers.get("level_build")
    for what, got in (("heaviest frame: honey blast", blast), ("heaviest frame: level build", build_level)):
        if got is None:
            row(what, "the in-process run printed nothing for it", "<= 2 ms", None)
        else:
            row(what, f"median {got['median_us'] / 1000:.2f} ms, worst {got['worst_us'] / 1000:.2f} ms", "<= 2 ms",
                got["worst_us"] <= 2000)
    row("memory at 640x960 (board)", f"{board_rss:.1f} MB vs bare {bare_rss:.1f} MB = +{board_rss - bare_rss:.1f} MB",
        "<= +40 MB", board_rss - bare_rss <= 40)
    r10, r200 = numbers.get("rss_kb_after_10_entries"), numbers.get("rss_kb_after_200_entries")
    if r10 is None or r200 is None:
        row("memory over 200 level entries (headless)", "the in-process run printed nothing for it", "flat", None)
    else:
        row("memory over 200 level entries (headless)", f"{r10 / 1024:.2f} MB after 10, {r200 / 1024:.2f} MB after "
            "200", "flat", r200 <= r10 * 1.02 + 256)

    widths = [max(len(str(r[i])) for r in rows + [("what", "measured", "target", "met")]) for i in range(4)]
    for r in [("what", "measured", "target", "met")] + rows:
        print(" | ".join(str(c).ljust(w) for c, w in zip(r, widths)))
    print(f"(launches: game {[round(t * 1000) for t in launch['game']]} ms, bare "
          f"{[round(t * 1000) for t in launch['bare']]} ms; program logs in {log})")


if __name__ == "__main__":
    main()
