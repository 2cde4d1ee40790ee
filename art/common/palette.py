"""The game's colours, and small helpers to shade them."""

HONEY_LIGHT = "#ffd84a"
HONEY_DARK = "#f08c00"
WOOD_LIGHT = "#c98a4b"
WOOD_DARK = "#96592a"
OUTLINE = "#6b3a10"
CREAM = "#fff4e2"
LEAF_LIGHT = "#a5e84f"
LEAF_DARK = "#3f9e1c"
SKY = "#7ccdf5"
WHITE = "#ffffff"
INK = "#3a1f08"          # eyes, nose, dark lettering

# Bears 1 to 5, in the order of the game's pieces.
BEARS = {
    1: "#f5b800",   # yellow, flower
    2: "#4caf32",   # green, leaf sprout
    3: "#2b8fe8",   # blue, glasses
    4: "#8f4fe0",   # violet, crown
    5: "#e8382f",   # red, bow tie
}
BEAR_NAMES = {1: "yellow", 2: "green", 3: "blue", 4: "violet", 5: "red"}

# Button colours: name -> base colour.
BUTTONS = {
    "green": "#4fc22a",
    "orange": "#ffa81a",
    "blue": "#2b8fe8",
    "red": "#e8382f",
    "violet": "#8f4fe0",
    "wood": "#b8793e",
    "grey": "#a9a39b",
}


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """The colour t of the way from a to b (0 gives a, 1 gives b)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


def lighten(c, t):
    """Towards white by t (0..1)."""
    return mix(c, "#ffffff", t)


def darken(c, t):
    """Towards a warm black by t (0..1)."""
    return mix(c, "#1a0c00", t)


def outline_of(c):
    """The dark shade of a colour used for its outline."""
    return mix(darken(c, 0.48), OUTLINE, 0.3)


def grey(c):
    """The same lightness, without colour (for locked things)."""
    r, g, b = _rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    return _hex((y, y, y * 0.97))
