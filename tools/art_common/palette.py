"""The one palette of the art generators (assets/art/README.md shows it).

Every generator takes its colours from here, so a colour has one value wherever it is drawn.
"""

INK = "#14122b"      # outline ink
SPACE = "#0b0e2a"    # deep space, backgrounds
NAVY = "#1b1f4b"     # panels, plates
PLUM = "#3a2e6e"     # dark fills
CORAL = "#ff5a7a"    # danger, stations, hero 0
GOLD = "#ffc94a"     # stars, coins, boosters
CYAN = "#4ae3ff"     # glass, energy, rotating arrows
MINT = "#7cff8a"     # turn arrows, slime
STEEL = "#8a93c4"    # metal
LILAC = "#b07cff"    # electric, wormhole
ORANGE = "#ff8a3d"   # fire, hauler
ICE = "#bff3ff"
ROCK = "#8d6e63"
WHITE = "#f4f6ff"    # highlights and cores of the sector art
PURE_WHITE = "#ffffff"  # interface strokes and lettering, and the target of lightening
CREAM = "#fff4e2"    # light faces of interface plates
SILVER = "#d6dcf0"
BRONZE = "#e08a4a"
GREY = "#7a7f9e"
VIOLET = "#6c5ce0"   # interface accents
BLUE = "#4a7dff"
PLATE = "#efe0ff"    # light settings plates
ROCK_FACE = "#8a7a9e"  # the faces of rocks
# Deeper shades of the accents, for the dark side of interface buttons.
MINT_D = "#2fbf6a"
CYAN_D = "#1fa8d6"
GOLD_D = "#f0a020"
TEXT1 = "#593041"    # panel text
TEXT2 = "#98327f"

# The interface kit's names for two of the colours above.
DEEP = SPACE
PURPLE = PLUM

OUTLINE = 3.0        # outline width around every foreground shape
