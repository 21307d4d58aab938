"""The one palette every sprite draws from, and the colour arithmetic shading uses.

Light comes from the upper left: `light` and `dark` give the lit and the shaded side of a
base colour, `outline` the 2 px edge drawn around props.
"""


def _rgb(colour):
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02X}" for v in rgb)


def mix(a, b, t):
    """Colour a moved a fraction t toward colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(x + (y - x) * t for x, y in zip(ra, rb))


def light(colour, t=0.25):
    return mix(colour, "#FFFFFF", t)


def dark(colour, t=0.2):
    # Shadows lean warm-purple rather than grey, which keeps the set soft.
    return mix(colour, "#2A1C3A", t)


def outline(colour):
    return dark(colour, 0.45)


def grey(colour):
    r, g, b = _rgb(colour)
    v = 0.3 * r + 0.59 * g + 0.11 * b
    return _hex((v, v, v))


# --- structure ---------------------------------------------------------------------------------
INK = "#3B2A33"            # darkest outline and text-plate colour
CREAM = "#FFF4E0"
WALL = "#F6E2C4"           # warm plaster of built rooms
WALL_WARM = "#FAD7A8"      # the same wall under lamp light
SKIRTING = "#FFFFFF"
FLOOR = "#D59A62"          # floor boards
BRICK = "#DA8760"          # the tower's terracotta facade
BRICK_DARK = "#B9664A"
TRIM = "#FBE7CB"           # cornices, window frames
CONCRETE = "#BEB8AF"
STEEL = "#8F9BAA"
STEEL_DARK = "#5C6878"
ROOF = "#6E5A6E"

# --- materials ---------------------------------------------------------------------------------
WOOD_LIGHT = "#E7B57F"
WOOD = "#C98A55"
WOOD_DARK = "#8D5834"
WALNUT = "#7A4A33"
PORCELAIN = "#F7F9FB"
CHROME = "#C9D3DE"
GOLD = "#F2B632"
MARBLE = "#EEEAE6"
GLASS = "#BFE7F7"
TILE = "#D6EEF0"

# --- accents -----------------------------------------------------------------------------------
RED = "#EE5A52"
CORAL = "#F47C6A"
ORANGE = "#FF9D42"
YELLOW = "#FFD24D"
GREEN = "#5CC45A"
LEAF = "#5DB548"
LEAF_DARK = "#3A8A3C"
GRASS = "#86CC5A"
TEAL = "#3DB7AE"
BLUE = "#4A9EEA"
NAVY = "#2F4A7A"
PURPLE = "#9A7BD6"
PINK = "#F5A6C0"
WINE = "#A8344A"
GREY = "#A9B0BA"
GREY_DARK = "#6F7682"
WATER = "#4FC3F7"
ELECTRIC = "#FFC83D"
LAMP = "#FFE39C"           # lamp light and lit windows

# --- sky ---------------------------------------------------------------------------------------
SKY_DAY_TOP = "#58B2EA"
SKY_DAY_LOW = "#D3F1FF"
SKY_NIGHT_TOP = "#121840"
SKY_NIGHT_LOW = "#4A3F80"
DUSK_LOW = "#FFB37A"
CLOUD = "#FFFFFF"
MOON = "#FFF3C4"

# --- interface ---------------------------------------------------------------------------------
UI_PANEL = "#FFF5E4"
UI_RIM = "#EFA04E"
UI_RIM_DARK = "#A55A2A"
UI_CARD = "#FFFDF8"
UI_SHADOW = "#2A1C3A"
UI_DIM = "#14122A"
