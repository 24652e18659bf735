"""Uranus, sectors 51 to 65: mastery. Every move and every hazard met so far comes back,
combined on one leg where Mars and Jupiter kept them apart: routing kinds beside hazards,
rings round the stations the hazards guard, long sideways runs across the planet's tilt.
The windows narrow from about 25 frames to about 12 across the planet, with a rest every
four or five sectors, and sector 65, the last reachable one, is the finale."""

from forge import Sector, Track, G


def s51():
    s = Sector(51, "Tilt", "Uranus lies on its side, and so does its first sector: four long "
               "sideways crossings of the planet, a shuttling rock on every straight, and a "
               "booster shortcut over the middle of the second.", 240, "none new")
    t = Track(s, 320, 3328)
    # Up from the start, then the first crossing, left to right.
    t.across(4, "o_4", 2.5, 0.1)
    t.leg(6, "station", "R", coins=[2])
    t.across(4, "o_7", 3, 0.3)
    t.leg(12, "station", "R", stars=[9], coins=[2, 3])
    t.across(3, "o_3", 2.5, 0.35)
    t.leg(12, "station", "R", coins=[5, 6])
    t.across(5, "o_8", 3, 0.5, span=512)
    t.leg(10, "arrow", "U", coins=[2, 3])
    t.leg(4, "station", "R")
    t.across(4, "o_5", 2.5, 0.2)
    t.leg(11, "station", "R", coins=[2, 8])
    t.across(3, "o_4", 3, 0.7)
    t.leg(12, "station", "R", coins=[2, 5, 9])
    t.across(4, "o_7", 3, 0.4)
    t.leg(12, "station", "R", coins=[2, 6])
    t.across(3, "o_5", 3, 0.15)
    t.leg(11, "station", "U", coins=[2, 8])
    # The far end: up and over, then the way back to the left, a booster taking the
    # middle of it at double speed between two long shuttles.
    t.across(4, "o_4", 3, 0.9)
    t.leg(7, "station", "L", stars=[5], coins=[2])
    t.across(4, "o_8", 3, 0.2)
    t.leg(12, "station", "L", coins=[2, 3, 9])
    t.across(4, "o_3", 3, 0.6)
    t.leg(8, "booster", "L", coins=[6])
    t.across(8, "o_4", 3, 0.1, span=512)
    t.across(16, "o_7", 3, 0.5, span=512)
    t.leg(22, "station", "L", coins=[4, 5, 6, 18, 19, 20])
    t.across(4, "o_5", 3, 0.8)
    t.leg(12, "station", "L", coins=[2, 9])
    t.across(4, "o_4", 3, 0.35)
    t.leg(12, "station", "L", coins=[2, 3])
    t.across(3, "o_7", 3, 0.1)
    t.leg(11, "station", "U", coins=[2, 8])
    # Up again, and the third crossing, shorter, to the exit on the right.
    t.across(4, "o_3", 3, 0.25)
    t.leg(7, "station", "R", coins=[2])
    t.across(4, "o_4", 3, 0.65)
    t.leg(12, "station", "R", stars=[8], coins=[3, 6, 9])
    t.across(3, "o_8", 3, 0.85)
    t.leg(12, "station", "R", coins=[4, 7, 10])
    t.across(4, "o_4", 3, 0.5)
    t.leg(12, "station", "R", coins=[2, 8])
    t.across(3, "o_5", 3, 0.4)
    t.leg(12, "station", "R", coins=[2, 5, 8])
    t.across(4, "o_8", 3, 0.2)
    t.leg(12, "station", "U", coins=[2, 8])
    t.across(4, "o_7", 3, 0.7)
    t.leg(7, "station", "L", coins=[3])
    t.across(5, "o_4", 3, 0.3)
    t.leg(12, "station", "L", coins=[2, 3, 8])
    t.across(4, "o_8", 2.5, 0.6)
    t.leg(12, "station", "L", coins=[4, 7, 10])
    t.across(5, "o_5", 3, 0.15)
    t.leg(12, "station", "L", coins=[2, 5, 8])
    t.across(4, "o_7", 2.5, 0.55)
    t.leg(11, "station", "U", coins=[7, 8])
    t.across(4, "o_3", 3, 0.45)
    t.leg(7, "exit", coins=[2, 3])
    return s


def thirteen_ring(s, x, y, gaps, spin=4.0, rot=0.0):
    """A thirteen-piece ring about (x, y) without the pieces listed in `gaps` (0 to 12)."""
    return s.ring(x, y, ["o_%03d" % (61 + i) for i in range(13) if i not in gaps], spin, rot)


def s52():
    s = Sector(52, "Ring Plane", "The rings of Uranus: every other station turns inside a ring "
               "of its own, each with another pattern of gaps, and the rocks on the road to it "
               "decide when the rocket arrives at the gap.", 240, "o_061 .. o_073")
    t = Track(s, 384, 3200)
    # Rocks keep four steps from a ring's centre: a ring's pieces knock a rock off its path.
    t.across(2, "o_4", 2.5, 0.3)
    t.leg(7, "station", "R", coins=[2, 3])
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 6, 7], spin=3)
    # Two opposite gaps of two, turned a quarter from Mars's rings.
    t.across(5, "o_7", 3.0, 0.2)
    t.leg(10, "station", "R", stars=[8], coins=[2, 3])
    s.twelve_ring(t.x, t.y, gaps=[2, 3, 8, 9], spin=4, rot=15)
    t.across(4, "o_3", 3.25, 0.6)
    t.across(8, "o_5", 2.5, 0.1)
    t.leg(11, "station", "R", coins=[2, 6, 10])
    t.across(5, "o_8", 3.0, 0.7)
    t.leg(10, "station", "U", coins=[3, 4])
    thirteen_ring(s, t.x, t.y, gaps=[0, 1, 6, 7, 8], spin=3.5)
    t.across(4, "o_4", 3.0, 0.4)
    t.leg(8, "station", "L", coins=[2, 6])
    t.across(5, "o_7", 3.25, 0.9)
    t.leg(10, "station", "L", coins=[2, 3, 8])
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 3, 4, 6, 7, 9, 10], spin=2.5)
    t.across(4, "o_3", 3.5, 0.15)
    t.across(8, "o_4", 2.5, 0.55)
    t.leg(11, "station", "L", coins=[2, 10])
    t.across(5, "o_5", 3.0, 0.35)
    t.leg(10, "station", "U", stars=[7], coins=[2, 3])
    t.across(4, "o_8", 3.0, 0.55)
    t.leg(8, "station", "R", coins=[2, 6])
    thirteen_ring(s, t.x, t.y, gaps=[0, 1, 2, 6, 7, 8], spin=3, rot=40)
    t.across(5, "o_7", 3.0, 0.05)
    t.leg(10, "station", "R", coins=[2, 3, 8])
    t.across(4, "o_4", 3.25, 0.45)
    t.across(7, "o_3", 3.0, 0.9)
    t.leg(11, "station", "R", coins=[2, 6, 10])
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 6, 7], spin=3.5, rot=30)
    t.across(5, "o_5", 2.5, 0.6)
    t.leg(10, "station", "U", coins=[3, 4])
    t.across(4, "o_4", 3.0, 0.2)
    t.leg(8, "station", "L", coins=[2, 6])
    thirteen_ring(s, t.x, t.y, gaps=[0, 1, 2, 6, 7, 8], spin=4, rot=10)
    t.across(5, "o_8", 3.5, 0.3)
    t.leg(10, "station", "L", coins=[2, 3, 8])
    t.across(4, "o_7", 3.0, 0.75)
    t.leg(9, "station", "U", coins=[2, 7])
    s.twelve_ring(t.x, t.y, gaps=[4, 5, 10, 11], spin=3.5, rot=0)
    t.across(5, "o_3", 3.0, 0.5)
    t.leg(9, "station", "R", stars=[7], coins=[2, 3])
    t.across(5, "o_4", 2.5, 0.5)
    t.leg(10, "exit", coins=[2, 3, 8])
    return s


def s53():
    s = Sector(53, "Miranda Cliffs", "The long way down: off the top of the sector and down "
               "the cliff face, where the down-facing arrow, booster and turbo station carry "
               "the rocket past the wreckage of the cliff, and a rotating arrow that points up "
               "or down decides whether the drop goes on.", 240,
               "o_14, o_25, o_27, o_201, o_032, o_104, o_115, o_131 .. o_142")
    t = Track(s, 640, 448)
    t.leg(3, "station", "D", coins=[1, 2])
    t.across(5, "o_104", 2.5, 0.2)
    t.leg(10, "station", "R", coins=[3, 8])
    t.across(4, "o_115", 2.5, 0.5)
    # A down arrow takes the rocket off the ledge without stopping it.
    t.leg(8, "arrow", "D", coins=[2, 6])
    t.across(5, "o_131", 2.5, 0.1)
    t.leg(10, "station", "D", stars=[8], coins=[2, 3])
    thirteen_ring(s, t.x, t.y, gaps=[3, 4, 5, 10, 11, 12], spin=2.5)
    t.across(5, "o_132", 2.5, 0.3)
    t.leg(9, "booster", "D", coins=[2, 3])
    # The booster doubles the drop's speed past two shuttling wrecks.
    t.across(6, "o_133", 2.5, 0.6)
    t.beside(12, 192, "o_134")
    t.leg(16, "station", "L", coins=[3, 4, 9, 10, 14])
    t.across(4, "o_135", 2.5, 0.4)
    t.leg(8, "station", "D", coins=[2, 6])
    s.ring(t.x, t.y, ["o_032"], spin=1.5)
    t.across(5, "o_4", 2.0, 0.7)
    t.beside(7, 224, "o_136")
    t.leg(10, "turbo", "D", coins=[2, 3])
    # The turbo station throws the rocket down the tallest face of the cliff.
    t.across(8, "o_137", 2.0, 0.5)
    t.beside(16, -224, "o_138")
    t.leg(22, "station", "R", stars=[12], coins=[4, 5, 19, 20])
    t.across(4, "o_4", 2.5, 0.05)
    t.beside(6, -160, "o_139")
    # The rotating arrow points up or down by turns; up is a wall.
    t.leg(9, "o_201", "D", coins=[2, 3])
    s.rock(t.x, t.y - 2 * G, 6)
    s.rock(t.x + 2 * G, t.y, 4)
    t.beside(5, 224, "o_140")
    t.leg(10, "station", "L", coins=[2, 8])
    t.across(4, "o_3", 2.5, 0.2)
    t.beside(6, 224, "o_141")
    t.leg(9, "station", "D", coins=[2, 3, 7])
    t.across(5, "o_142", 2.5, 0.8)
    t.leg(10, "station", "R", coins=[2, 8])
    t.across(4, "o_104", 3.0, 0.5)
    t.leg(8, "station", "D", coins=[2, 6])
    t.across(5, "o_7", 2.5, 0.35)
    t.beside(3, -192, "o_115")
    # At the foot of the cliff, a last zigzag to the exit.
    t.leg(10, "station", "R", stars=[7], coins=[2, 3])
    t.across(5, "o_4", 2.5, 0.15)
    t.leg(16, "station", "U", coins=[2, 3, 9, 13])
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 4, 5, 8, 9], spin=2, rot=20)
    t.across(5, "o_8", 2.5, 0.7)
    t.leg(10, "station", "R", coins=[2])
    t.across(5, "o_3", 2.5, 0.2)
    t.across(11, "o_7", 2.0, 0.6)
    t.leg(16, "station", "D", coins=[2])
    s.twelve_ring(t.x, t.y, gaps=[2, 3, 6, 7, 10, 11], spin=2)
    t.across(4, "o_5", 2.5, 0.55)
    t.leg(8, "exit", coins=[2, 3])
    return s


# Sectors 52 and 53 are drafts: they finish with every star and gold, but the rules test
# refuses them (their rings do not narrow the legs they stand on, 53's careful run is short
# of the gold line's 70 %), so they are not written into the level table yet.
SECTORS = [s51]
