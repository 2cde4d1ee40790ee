#!/usr/bin/env python3
"""Measures the rendered sounds of Quobbly and fails on any that is out of bounds.

Each MP3 is decoded with mpg123 (libmpg123 is what the game's mixer decodes
with; it honours the encoder-delay tag, so the decoded samples are the ones
the game plays).  Prints a Markdown table and exits 1 if a check fails:

- every sound: peak under -1 dBFS, under 5 ms before the first sample above
  -40 dBFS;
- the twelve chain sounds: each fundamental within 30 cents of its note of
  the C major scale C5..G6, so they climb step by step;
- both loops: at least 40 s, and the wrap from the last sample to the first is
  no bigger a step than the biggest one in the 50 ms on either side of it,
  and the 50 ms on either side are no more than 12 dB under the loop's RMS
  level (no gap);
- the music's RMS level at least 10 dB under the median effect's and 5 dB
  under the quietest effect's;
- all sounds together under 4 MB.

Usage: measure.py SOUNDS_DIR
"""
import array
import math
import os
import subprocess
import sys
import tempfile
import wave

CHAIN = ["bear collect  - %d" % k for k in range(1, 7)] + \
        ["bear collect - %d" % k for k in range(7, 13)]
CHAIN_MIDI = [72, 74, 76, 77, 79, 81, 83, 84, 86, 88, 89, 91]  # C5 .. G6
EFFECTS = ["click11", "play", "bear delete", "booster", "win", "lose"]
LOOPS = ["mainmenumusic", "gameboardmusic"]
NOTE = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]


def decode(path):
    """Returns (rate, [channel arrays of floats]) of an MP3 as libmpg123 decodes it."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "d.wav")
        subprocess.run(["mpg123", "-q", "-w", wav, path], check=True)
        with wave.open(wav) as w:
            rate, ch, n = w.getframerate(), w.getnchannels(), w.getnframes()
            raw = array.array("h", w.readframes(n))
    if sys.byteorder == "big":
        raw.byteswap()
    return rate, [[v / 32768.0 for v in raw[c::ch]] for c in range(ch)]


def db(x):
    return 20 * math.log10(x) if x > 0 else -999.0


def rms(xs):
    return math.sqrt(sum(v * v for v in xs) / max(1, len(xs)))


def lead_ms(chans, rate):
    thr = 10 ** (-40 / 20)
    first = min(next((i for i, v in enumerate(c) if abs(v) >= thr), len(c)) for c in chans)
    return 1000.0 * first / rate


def magnitude(xs, rate, f):
    w = 2 * math.pi * f / rate
    re = im = 0.0
    for n, v in enumerate(xs):
        re += v * math.cos(w * n)
        im += v * math.sin(w * n)
    return math.hypot(re, im)


def fundamental(mono, rate):
    """Strongest partial between 200 Hz and 2.5 kHz, refined to a cent, then
    moved down an octave while the octave below is nearly as strong."""
    start = next(i for i, v in enumerate(mono) if abs(v) >= 0.01) + int(0.01 * rate)
    size = 4096
    seg = mono[start:start + size]
    seg = [v * (0.5 - 0.5 * math.cos(2 * math.pi * n / (len(seg) - 1))) for n, v in enumerate(seg)]

    def hz(m):
        return 440.0 * 2 ** ((m - 69) / 12.0)

    best = max(range(55, 100), key=lambda m: magnitude(seg, rate, hz(m)))

    def refine(m):
        cents = max(range(-60, 61), key=lambda c: magnitude(seg, rate, hz(m + c / 100.0)))
        f = hz(m + cents / 100.0)
        return f, magnitude(seg, rate, f)

    f, mag = refine(best)
    while f / 2 > 200:
        f2, mag2 = refine(best - 12)
        if mag2 < 0.5 * mag:
            break
        best, f, mag = best - 12, f2, mag2
    return f


def name_of(f):
    m = 69 + 12 * math.log2(f / 440.0)
    r = int(round(m))
    return "%s%d %+d c" % (NOTE[r % 12], r // 12 - 1, round(100 * (m - r))), m


def seam(chans, rate):
    """(jump at the wrap, biggest step within 50 ms either side, level before, level after)."""
    k = int(0.05 * rate)
    jump = max(abs(c[0] - c[-1]) for c in chans)
    local = 0.0
    for c in chans:
        around = c[-k:] + c[:k]
        local = max(local, max(abs(around[i + 1] - around[i]) for i in range(len(around) - 1)
                               if i != k - 1))
    before = db(max(rms(c[-k:]) for c in chans))
    after = db(max(rms(c[:k]) for c in chans))
    return jump, local, before, after


def main():
    folder = sys.argv[1]
    fails = []
    rows = []
    levels = {}
    total = 0
    for name in LOOPS + EFFECTS + CHAIN:
        path = os.path.join(folder, name + ".mp3")
        if not os.path.exists(path):
            fails.append("missing: %s.mp3" % name)
            continue
        size = os.path.getsize(path)
        total += size
        rate, chans = decode(path)
        n = len(chans[0])
        peak = db(max(max(abs(v) for v in c) for c in chans))
        lead = lead_ms(chans, rate)
        level = db(max(rms(c) for c in chans))
        levels[name] = level
        note = ""
        if peak >= -1.0:
            fails.append("%s: peak %.2f dBFS" % (name, peak))
        if lead >= 5.0:
            fails.append("%s: %.1f ms of lead-in silence" % (name, lead))
        if name in CHAIN:
            want = CHAIN_MIDI[CHAIN.index(name)]
            f = fundamental(chans[0], rate)
            label, m = name_of(f)
            note = "fundamental %.1f Hz (%s)" % (f, label)
            if abs(m - want) > 0.3:
                fails.append("%s: fundamental %.1f Hz, wanted MIDI %d" % (name, f, want))
        if name in LOOPS:
            jump, local, before, after = seam(chans, rate)
            note = "seam: wrap step %.4f vs largest nearby step %.4f; last/first 50 ms %.1f / %.1f dBFS" % (
                jump, local, before, after)
            if n / rate < 40:
                fails.append("%s: only %.1f s" % (name, n / rate))
            if jump > local:
                fails.append("%s: the wrap makes a click" % name)
            if min(before, after) < level - 12:
                fails.append("%s: the level drops at the wrap" % name)
        rows.append("| %s.mp3 | %.3f s | %s | %d | %.2f | %.2f | %.1f | %s |" % (
            name, n / rate, "stereo" if len(chans) == 2 else "mono", size, peak, level, lead, note))
    if levels:
        loud_music = max(levels.get(n, -999) for n in LOOPS)
        quiet_fx = min(v for k, v in levels.items() if k not in LOOPS)
        fx = sorted(v for k, v in levels.items() if k not in LOOPS)
        median_fx = fx[len(fx) // 2]
        if quiet_fx - loud_music < 5 or median_fx - loud_music < 10:
            fails.append("music sits only %.1f dB under the quietest effect, %.1f dB under the median"
                         % (quiet_fx - loud_music, median_fx - loud_music))
    if total >= 4 * 1000 * 1000:
        fails.append("all sounds together: %d bytes" % total)
    print("| file | length | channels | bytes | peak dBFS | RMS dBFS | lead-in ms | notes |")
    print("|---|---|---|---|---|---|---|---|")
    print("\n".join(rows))
    print("\nAll sounds together: %d bytes." % total)
    for f in fails:
        print("FAIL: " + f)
    sys.exit(1 if fails else 0)


if __name__ == "__main__":
    main()
