#!/usr/bin/env python3
"""Render every picture of the game into ../assets at 1x and 2x.

Each module in pictures/ has a function pictures() returning a list of
(asset name, width, height, make) where make() returns the SVG text of a
width x height canvas. This script renders each one with rsvg-convert at 1x
(name) and 2x (name with "@2x" before ".png"), shrinks both with pngquant and
checks every file against the size listed in assets.tsv: a mismatch stops
the build.

    python3 build.py                 render what changed
    python3 build.py --force         render everything again
    python3 build.py --only Bear pot render the assets whose name holds a word
    python3 build.py --strict        also fail when a listed picture is missing
"""

import hashlib
import importlib
import os
import shutil
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "assets"))
OUT = os.path.join(HERE, "out")
sys.path.insert(0, HERE)

PNGQUANT = ["pngquant", "--quality=80-99", "--speed=1", "--strip", "--force"]


def twin(name):
    base, ext = os.path.splitext(name)
    return base + "@2x" + ext


def png_size(path):
    with open(path, "rb") as fh:
        head = fh.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit("not a PNG: %s" % path)
    return struct.unpack(">II", head[16:24])


def listed_sizes():
    sizes = {}
    with open(os.path.join(HERE, "assets.tsv"), encoding="utf-8") as fh:
        next(fh)
        for line in fh:
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 3 and parts[1] and parts[0].endswith(".png"):
                sizes[parts[0]] = (int(parts[1]), int(parts[2]))
    return sizes


def collect():
    found = {}
    folder = os.path.join(HERE, "pictures")
    for fn in sorted(os.listdir(folder)):
        if not fn.endswith(".py") or fn.startswith("_"):
            continue
        mod = importlib.import_module("pictures." + fn[:-3])
        for item in mod.pictures():
            name, w, h, make = item[:4]
            if name in found:
                raise SystemExit("%s is made twice (%s and %s)" % (name, found[name][0], fn))
            found[name] = (fn, w, h, make)
    return found


def render_one(name, w, h, svg_text, force):
    key = hashlib.sha256((" ".join(PNGQUANT) + "|%d|%d|" % (w, h) + svg_text).encode()).hexdigest()
    stamp = os.path.join(OUT, "cache", name + ".sha")
    outs = [(os.path.join(ASSETS, name), 1), (os.path.join(ASSETS, twin(name)), 2)]
    if not force and os.path.exists(stamp) and all(os.path.exists(p) for p, _ in outs):
        with open(stamp) as fh:
            if fh.read() == key:
                return name, False
    svg_path = os.path.join(OUT, "svg", name[:-4] + ".svg")
    os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    with open(svg_path, "w", encoding="utf-8") as fh:
        fh.write(svg_text)
    for dest, k in outs:
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with tempfile.TemporaryDirectory() as tmp:
            raw = os.path.join(tmp, "raw.png")
            subprocess.run(["rsvg-convert", "-w", str(w * k), "-h", str(h * k), "-o", raw, svg_path],
                           check=True)
            small = os.path.join(tmp, "small.png")
            r = subprocess.run(PNGQUANT + ["--output", small, raw])
            if r.returncode == 0 and os.path.getsize(small) < os.path.getsize(raw):
                shutil.copyfile(small, dest)
            elif r.returncode in (0, 98, 99):
                # Too many colours for the quality asked (a smooth sky): keep it whole.
                shutil.copyfile(raw, dest)
            else:
                raise SystemExit("pngquant failed on %s" % name)
    os.makedirs(os.path.dirname(stamp), exist_ok=True)
    with open(stamp, "w") as fh:
        fh.write(key)
    return name, True


def main(argv):
    force = "--force" in argv
    strict = "--strict" in argv
    only = []
    if "--only" in argv:
        only = [a for a in argv[argv.index("--only") + 1:] if not a.startswith("--")]
    sizes = listed_sizes()
    found = collect()
    errors = []
    for name, (mod, w, h, _) in sorted(found.items()):
        if name not in sizes:
            errors.append("%s (%s) is not in assets.tsv" % (name, mod))
        elif sizes[name] != (w, h):
            errors.append("%s is declared %dx%d in %s but listed %dx%d" % ((name, w, h, mod) + sizes[name]))
    if errors:
        raise SystemExit("\n".join(["SIZE MISMATCH:"] + errors))
    todo = [n for n in sorted(found) if not only or any(o in n for o in only)]
    jobs = []
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for name in todo:
            mod, w, h, make = found[name]
            jobs.append(pool.submit(render_one, name, w, h, make(), force))
        done = [j.result() for j in jobs]
    made = sum(1 for _, m in done if m)
    print("rendered %d of %d pictures (%d unchanged)" % (made, len(todo), len(todo) - made))
    # Every file on disk must have its listed size, and its twin twice that.
    bad, missing = [], []
    for name, (w, h) in sorted(sizes.items()):
        p1, p2 = os.path.join(ASSETS, name), os.path.join(ASSETS, twin(name))
        if not os.path.exists(p1) or not os.path.exists(p2):
            missing.append(name)
            continue
        if png_size(p1) != (w, h):
            bad.append("%s is %dx%d, should be %dx%d" % ((name,) + png_size(p1) + (w, h)))
        if png_size(p2) != (2 * w, 2 * h):
            bad.append("%s is %dx%d, should be %dx%d" % ((twin(name),) + png_size(p2) + (2 * w, 2 * h)))
    if bad:
        raise SystemExit("\n".join(["SIZE MISMATCH:"] + bad))
    total = 0
    for root, _, files in os.walk(ASSETS):
        for fn in files:
            if fn.endswith(".png"):
                total += os.path.getsize(os.path.join(root, fn))
    print("pictures in assets: %.1f MB" % (total / 1e6))
    if missing:
        msg = "%d listed pictures not made yet: %s" % (len(missing), ", ".join(missing))
        if strict:
            raise SystemExit(msg)
        print(msg)


if __name__ == "__main__":
    main(sys.argv[1:])
