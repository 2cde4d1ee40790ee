#!/usr/bin/env python3
"""Plays level 1 of the real program in its window, as a player would: past the splash, Play on the menu, level 1
on the map, Play on the level's popup, then chains found by looking at the screen until an end screen shows. The
window is closed, the game launched again on the same documents, and what the level stored must still be there.

    play_level_one.py GAME [--screen 640x960] [--artifacts DIR]

Exits 77 (skipped) when Xvfb is not installed."""

import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402

# Where each layout puts what the player touches, in window pixels of a window the canvas's own size.
LAYOUTS = {
    "640x960": dict(menu_play=(320, 535), level1=(250, 889), level2=(370, 800), map_home=(590, 900),
                    info_play=(320, 830), row_offset=100, end_buttons={"won": 835, "lost": 855}),
    "640x1136": dict(menu_play=(320, 623), level1=(250, 1079), level2=(370, 990), map_home=(590, 1076),
                     info_play=(320, 958), row_offset=200, end_buttons={"won": 970, "lost": 990}),
}

BEARS = {"yellow": (248, 204, 71), "green": (126, 198, 107), "blue": (102, 175, 239), "violet": (174, 128, 233),
         "red": (239, 112, 105)}
BUTTON_GREEN = (79, 193, 42)
ORANGE_BUTTON = (206, 149, 87)
BLUE_BUTTON = (195, 200, 205)
POPUP_CREAM = (253, 239, 216)
LEVEL_ONE_GOAL = 10000
LEVEL_ONE_MOVES = 15
END_TEST_WAIT = 1.2  # seconds
# The end screens' buttons, left of their pictures: home, replay and next on a win; home and replay when lost.
HOME_BLUE = (45, 144, 232)
REPLAY_ORANGE = (255, 169, 28)
ENDINGS = {"won": [(170, HOME_BLUE), (290, REPLAY_ORANGE), (410, BUTTON_GREEN)],
           "lost": [(230, HOME_BLUE), (360, REPLAY_ORANGE)]}


class Screens:
    def __init__(self, layout):
        self.l = layout

    def menu(self, picture):
        x, y = self.l["menu_play"]
        return desktop.near(picture.at(x - 90, y), BUTTON_GREEN) and desktop.near(picture.at(x + 90, y), BUTTON_GREEN)

    def level_map(self, picture):
        return (desktop.near(picture.at(*self.l["level1"]), ORANGE_BUTTON)
                and desktop.near(picture.at(*self.l["map_home"]), BLUE_BUTTON))

    def info_popup(self, picture):
        x, y = self.l["info_play"]
        mx, my = self.l["menu_play"]
        return desktop.near(picture.at(x - 70, y), (78, 191, 41)) and desktop.near(picture.at(mx - 90, my), POPUP_CREAM)

    def cell(self, column, row):
        """The centre of a board cell, columns 1..6 and rows 1..7."""
        return 105 * column - 48, 105 * row + self.l["row_offset"]

    def board(self, picture):
        """The colour of every bear, by the forehead above the eyes; None for a cell that shows no bear."""
        grid = {}
        for column in range(1, 7):
            for row in range(1, 8):
                x, y = self.cell(column, row)
                colour = picture.at(x, y - 15, radius=3)
                grid[(column, row)] = next((name for name, ref in BEARS.items() if desktop.near(colour, ref, 20)), None)
        return grid

    def ending(self, picture):
        """"won" or "lost" while an end screen shows its buttons, else None."""
        for ending, buttons in ENDINGS.items():
            y = self.l["end_buttons"][ending]
            if all(desktop.near(picture.at(x, y), colour) for x, colour in buttons):
                return ending
        return None


def chains(grid, budget=200_000):
    """The paths through same-coloured neighbours (diagonals too) that never cross themselves: the longest and
    the shortest of three or more."""
    best = []
    shortest = []
    steps = 0

    def grow(path, used, midpoints):
        nonlocal best, steps
        steps += 1
        if len(path) > len(best):
            best = list(path)
        if len(path) == 3 and not shortest:
            shortest.extend(path)
        if steps > budget:
            return
        column, row = path[-1]
        for dc in (-1, 0, 1):
            for dr in (-1, 0, 1):
                nxt = (column + dc, row + dr)
                if nxt == (column, row) or nxt in used or grid.get(nxt) != grid[path[0]]:
                    continue
                middle = (2 * column + dc, 2 * row + dr)  # doubled, so that it stays whole
                if dc and dr and middle in midpoints:
                    continue
                path.append(nxt)
                used.add(nxt)
                if dc and dr:
                    midpoints.add(middle)
                grow(path, used, midpoints)
                if dc and dr:
                    midpoints.discard(middle)
                used.discard(nxt)
                path.pop()

    for start, colour in grid.items():
        if colour:
            grow([start], {start}, set())
    return best, shortest


def stored(folder, key):
    path = os.path.join(folder, key)
    if not os.path.exists(path):
        return None
    with open(path) as file:
        return file.read().strip()


def launch(display, game, screen, data, log):
    window = desktop.Window(display, [game, "--screen", screen, "--data-dir", data], log)
    window.find()
    return window


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def play(window, screens, to_win, artifacts):
    """Plays the level to its end screen, by the longest chain to win or the shortest to lose; returns the
    number of chains drawn and the end screen's name."""
    drawn = 0
    last_board = None
    deadline = time.monotonic() + 60
    while True:
        picture = window.screenshot()
        ending = screens.ending(picture)
        if ending:
            return drawn, ending
        grid = screens.board(picture)
        # The board is still when every cell shows a bear, and the same bear twice in a row.
        if not (all(grid.values()) and grid == last_board):
            last_board = grid
            check(time.monotonic() < deadline, "the board never came to rest, and no end screen showed")
            time.sleep(0.15)
            continue
        longest, shortest = chains(grid)
        chain = longest if to_win else shortest
        check(len(chain) >= 3, f"no chain of three on a still board: {grid}")
        window.drag([screens.cell(*cell) for cell in chain])
        drawn += 1
        if artifacts:
            window.save(os.path.join(artifacts, f"chain-{drawn}.png"))
        check(drawn <= 30, "thirty chains and no end screen")
        last_board = None
        deadline = time.monotonic() + 60
        # A still board does not yet mean the move is over: the game judges the end a moment after the pieces
        # land, and a chain drawn before that would be one too many.
        time.sleep(END_TEST_WAIT)


def run(game, screen, to_win, artifacts, debug):
    layout = LAYOUTS[screen]
    screens = Screens(layout)
    data = tempfile.mkdtemp(prefix="quobbly-window-")
    log = os.path.join(artifacts, f"game-{screen}.log")
    with desktop.VirtualDisplay() as display:
        window = launch(display, game, screen, data, log)
        try:
            window.wait_for(screens.menu, "the main menu after the splash")
            window.tap(*layout["menu_play"])
            before = window.wait_for(screens.level_map, "the level map", still=True)
            x, y = layout["level2"]
            level2_before = before.region(x - 40, y - 40, 80, 80)
            window.tap(*layout["level1"])
            window.wait_for(screens.info_popup, "level 1's information popup")
            window.tap(*layout["info_play"])
            window.wait_for(lambda p: all(screens.board(p).values()), "the board of bears")
            chains, ending = play(window, screens, to_win, debug and artifacts)
            window.save(os.path.join(artifacts, f"end-{screen}.png"))
            print(f"level 1 {ending} after {chains} chains")
        except Exception:
            window.save(os.path.join(artifacts, f"failed-{screen}.png"))
            window.kill()
            raise
        trouble = window.close()
        check(trouble is None, f"closing the window: {trouble}")

        check(chains == LEVEL_ONE_MOVES, f"{chains} chains used the level's {LEVEL_ONE_MOVES} moves")
        # Only a win keeps its score; fifteen chains of three score 15 * 3 * 200 = 9000, short of the goal.
        score = stored(data, "score1.txt")
        won = ending == "won"
        check(won == to_win, f"the level was {ending} playing the {'longest' if to_win else 'shortest'} chains")
        if won:
            check(score is not None and score.isdigit() and int(score) >= LEVEL_ONE_GOAL, f"a win stored {score!r}")
        else:
            check(score == "0", f"a loss stored the best score {score!r}")
        print(f"best score {score}")

        window = launch(display, game, screen, data, log)
        try:
            window.wait_for(screens.menu, "the main menu after the second splash")
            check(stored(data, "score1.txt") == score, f"score1.txt went from {score} to {stored(data, 'score1.txt')}")
            if won:
                rating = stored(data, "win1.txt")
                check(rating in [str(n) for n in range(1, 8)], f"a win stored the rating {rating!r}")
                check(stored(data, "level2.txt") == "1", f"level2.txt holds {stored(data, 'level2.txt')!r}")
                check(stored(data, "lives.txt") == "6", f"a win changed lives.txt to {stored(data, 'lives.txt')!r}")
            else:
                check(stored(data, "lives.txt") == "5", f"a loss left lives.txt at {stored(data, 'lives.txt')!r}")
                check(stored(data, "level2.txt") != "1", "a loss unlocked level 2")
            window.tap(*layout["menu_play"])
            after = window.wait_for(screens.level_map, "the level map after the relaunch", still=True)
            unlocked = after.region(x - 40, y - 40, 80, 80) != level2_before
            check(unlocked == won, f"level 2's button {'changed' if unlocked else 'stayed'} after a "
                                   f"{'win' if won else 'loss'}")
        except Exception:
            window.save(os.path.join(artifacts, f"failed-relaunch-{screen}.png"))
            window.kill()
            raise
        trouble = window.close()
        check(trouble is None, f"closing the relaunched game's window: {trouble}")
    shutil.rmtree(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("--screen", default="640x960", choices=sorted(LAYOUTS))
    parser.add_argument("--lose", action="store_true", help="play the shortest chains, to run out of moves")
    parser.add_argument("--artifacts", default=tempfile.gettempdir())
    parser.add_argument("--debug", action="store_true", help="keep a screenshot after every chain")
    options = parser.parse_args()
    os.makedirs(options.artifacts, exist_ok=True)
    try:
        run(os.path.abspath(options.game), options.screen, not options.lose, options.artifacts, options.debug)
    except desktop.Missing as missing:
        if str(missing) == "Xvfb":
            print("SKIPPED: Xvfb is not installed (apt-get install xvfb)")
            return 77
        raise
    except (Failure, TimeoutError, RuntimeError) as failure:
        print(f"FAILED: {failure} (screenshots and the game's log in {options.artifacts})")
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
