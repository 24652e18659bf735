"""Saturn, sectors 36 to 50: rings, mines and lasers in earnest, and the long sectors.

Rings turn round stations and across the roads (36), mine chains burn through rock (37),
lasers fence the roads of a wide sector (38); from 40 on the sectors run to 150, 180 and
240 seconds, and every fourth or fifth one is a rest.
"""

from forge import Sector, Track, G


def ring13(s, x, y, gaps, spin=4.0, rot=0.0):
    """A thirteen-piece ring with the pieces in `gaps` left out."""
    keep = ["o_%03d" % (61 + i) for i in range(13) if i not in gaps]
    return s.ring(x, y, keep, spin, rot)


ROT36 = 56


def s36():
    s = Sector(36, "Cassini Division", "Saturn's rings: stations sit in turning rings and the "
               "straights cross them. Read where the gap is, count it round, go.",
               90, "o_061 .. o_073, o_031")
    t = Track(s, 640, 7040)
    # The road up runs into a station inside a ring open left and right: come in through
    # a gap as it passes below, and leave when one faces right.
    t.leg(8, "station", "R", coins=[2, 3, 4])
    s.twelve_ring(t.x, t.y, gaps=[2, 3, 8, 9], spin=4)
    t.leg(10, "station", "U", stars=[6], coins=[4, 8])
    # A thirteen-piece ring stands across the road: fly through its middle.
    x, y = t.at(7)
    ring13(s, x, y, gaps=[0, 1, 2, 6, 7, 8, 9], spin=5, rot=100)
    t.leg(14, "station", "L", coins=[2, 3, 12])
    # Left past a ring turning beside the road: its open half sweeps across the way.
    x, y = t.at(6)
    s.twelve_ring(x, y + 160, gaps=[0, 1, 2, 3, 4, 5], spin=6, rot=324)
    t.leg(12, "station", "U", coins=[2, 10])
    # Half a two-piece ring round the next corner: in past it, out when it has turned.
    t.leg(9, "station", "R", stars=[5])
    s.ring(t.x, t.y, ["o_031"], spin=10, rot=290)
    t.leg(10, "station", "U", coins=[4, 5, 6, 7])
    # Two rings across one straight, turning together: both gaps line up only for a
    # rocket that left at the right moment.
    x, y = t.at(5)
    s.twelve_ring(x, y, gaps=[0, 1, 5, 6, 7, 11], spin=4, rot=296)
    x, y = t.at(12)
    ring13(s, x, y, gaps=[0, 1, 6, 7, 8], spin=4, rot=ROT36)
    t.leg(17, "station", "R", coins=[8])
    t.leg(8, "station", "U", coins=[2, 3, 4, 5, 6])
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 6, 7], spin=5, rot=190)
    t.leg(9, "exit", stars=[6], coins=[2, 3])
    return s


def chain(s, points):
    """Mines every 64 units along a line of grid points (each step straight)."""
    x, y = points[0]
    s.add("o_121", x, y)
    for nx, ny in points[1:]:
        while (x, y) != (nx, ny):
            x += (nx > x) * G - (nx < x) * G
            y += (ny > y) * G - (ny < y) * G
            s.add("o_121", x, y)
    return s


ROT37 = 80


def s37():
    s = Sector(37, "Long Fuse", "Mine chains burn through rock: light the fuse on the way in, "
               "wait at the station for the rock to turn to dust, and go between the rocks "
               "and rings that still cross the road. Mines on the road only arm: keep "
               "moving and the blast comes behind you.", 90, "mine chains that clear the road")
    t = Track(s, 640, 7040)
    # The road up crosses the first mine: its fuse runs right under the next road and up
    # to the rock that blocks it.
    t.across(5, "o_5", 2.5, 0.0)
    t.leg(10, "station", "R", coins=[2, 3, 7])
    sx, sy = t.x, t.y
    chain(s, [(sx, sy + 2 * G), (sx + 4 * G, sy + 2 * G), (sx + 4 * G, sy + G)])
    s.rock(sx + 4 * G, sy, 4)
    t.across(8, "o_7", 3, 0.3)
    t.leg(11, "station", "U", stars=[10], coins=[5, 6])
    # A row of mines across the road: fly through, and the blasts go off behind.
    x, y = t.at(3)
    chain(s, [(x - G, y), (x + G, y)])
    t.across(6, "o_4", 2.5, 0.6)
    t.leg(9, "station", "L", coins=[1, 5])
    # The fuse lit on this road runs up to the rock on the road above the next station;
    # a ring turns across that road further on.
    x4, y4 = t.at(10)
    chain(s, [(x4 + 3 * G, y4), (x4 + 3 * G, y4 - 2 * G), (x4 + G, y4 - 2 * G)])
    t.across(6, "o_6", 3, 0.2)
    t.leg(10, "station", "U", coins=[2, 4])
    s.rock(t.x, t.y - 2 * G, 3)
    x, y = t.at(9)
    s.twelve_ring(x, y, gaps=[0, 1, 2, 6, 7, 8], spin=5, rot=ROT37)
    t.leg(14, "station", "R", stars=[6], coins=[5, 12])
    # A mine field: mines on both sides and a few on the road, a coin trail through it and
    # a rock drifting across the far end.
    for c, side in ((2, -1), (3, 1), (4, 0), (5, -1), (6, 1), (7, 0)):
        x, y = t.at(c)
        s.add("o_121", x, y + side * 96 if side else y)
    t.across(9, "o_8", 3, 0.1)
    t.leg(11, "station", "U", coins=[2, 3, 5, 6])
    # The last road: a row of mines round the star, a rock shuttling after it.
    x, y = t.at(4)
    chain(s, [(x - G, y), (x + G, y)])
    t.across(7, "o_3", 3.5, 0.5)
    t.leg(10, "station", "L", stars=[5], coins=[2, 8])
    # Home through a ringed station.
    t.leg(8, "station", "U", coins=[2, 3, 4])
    s.twelve_ring(t.x, t.y, gaps=[2, 3, 8, 9], spin=6)
    t.leg(8, "exit", coins=[3, 4, 5])
    return s


def laser_on(s, t, cells, path="24", pos=0.0, speed=2.0, dy=0):
    """A laser centred on the road `cells` ahead: across a road up or down, along a road
    left or right (its beam runs from 32 units left of its place to 226 right of it)."""
    x, y = t.at(cells)
    s.add("o_101", x - 97, y + dy, path, pos, speed)
    return s


def corridor(s, t, cells):
    """Lasers end to end along the road ahead, one every four steps from `cells[0]`: the
    corridor burns whole while they fire, so the run through it must fit one charge."""
    for c in cells:
        laser_on(s, t, c)
    return s


def s38():
    s = Sector(38, "Laser Fence", "A wide sector of lasers, all firing on one beat: they fence "
               "the short roads up and down, lie end to end along the long roads across, and "
               "ride across them on rails. The run through a corridor must fit one charge.",
               120, "lasers along the road, riding lasers")
    t = Track(s, 192, 3520)
    t.across(2, "o_4", 2.5, 0.3)
    t.leg(5, "station", "R", coins=[3])
    corridor(s, t, [3, 7])
    t.leg(12, "station", "U", coins=[1, 10])
    laser_on(s, t, 3)
    t.across(5, "o_7", 3, 0.5)
    t.leg(7, "station", "R", stars=[6])
    corridor(s, t, [3, 7, 11])
    t.leg(15, "station", "D", coins=[1, 14])
    laser_on(s, t, 3)
    t.across(5, "o_4", 2.5, 0.0)
    t.leg(7, "station", "R", coins=[1, 6])
    # A laser riding up and down across the road, and one lying along it.
    laser_on(s, t, 4, "2", 0.0, 2.5, dy=-128)
    corridor(s, t, [9, 13])
    t.leg(17, "station", "U", stars=[16], coins=[7])
    laser_on(s, t, 3)
    laser_on(s, t, 5)
    t.across(6, "o_5", 2.5, 0.4)
    t.leg(8, "station", "R", coins=[1, 7])
    corridor(s, t, [3, 7, 11])
    t.leg(15, "station", "D", coins=[1, 14])
    laser_on(s, t, 3)
    t.across(5, "o_8", 3, 0.7)
    t.leg(7, "station", "R", coins=[2, 3, 4, 5])
    laser_on(s, t, 4, "2", 0.5, 3, dy=-128)
    laser_on(s, t, 8, "2", 0.0, 3, dy=-128)
    t.across(6, "o_4", 3, 0.6)
    t.leg(12, "exit", stars=[10], coins=[3])
    return s

def drift(s, t, near=1.75, far=8.0):
    """Two flickers on one beat, `far - near` steps apart: at full thrust the rocket meets
    the second one burning whenever it slipped through the first, so it must let go after
    the first and drift into the second's dark beat."""
    t.hazard(near, "o_122")
    t.hazard(far, "o_122")
    return s


ROT39 = 0
ROT39B = 240
ROT39C = 264


def s39():
    s = Sector(39, "Slow Hand", "Let go: flickers on one beat stand twice on a road, and the "
               "rocket that holds on meets the second one burning. Slip through the first, "
               "release, and drift into the dark beat of the second; rings and mines between.",
               120, "coasting between hazards on one beat")
    t = Track(s, 640, 6976)
    x, y = t.at(5)
    s.twelve_ring(x + 160, y, gaps=[0, 1, 2, 3, 4, 5], spin=6, rot=ROT39)
    t.leg(9, "station", "R", coins=[2, 3])
    drift(s, t)
    t.leg(11, "station", "U", stars=[10], coins=[4, 5, 6])
    x, y = t.at(3)
    chain(s, [(x - G, y), (x + G, y)])
    x, y = t.at(8)
    ring13(s, x, y, gaps=[0, 1, 2, 6, 7, 8, 9], spin=5)
    t.leg(12, "station", "L", coins=[1, 5, 11])
    t.hazard(3, "o_122")
    t.across(7, "o_8", 2.5, 0.5)
    t.leg(11, "station", "U", coins=[4, 5, 6, 10])
    t.across(4, "o_5", 2.5, 0.2)
    t.across(7, "o_4", 3, 0.7)
    t.leg(10, "station", "R", stars=[9], coins=[2, 5])
    corridor(s, t, [3, 7])
    t.leg(12, "station", "U", coins=[1, 10])
    x, y = t.at(5)
    s.twelve_ring(x - 160, y, gaps=[6, 7, 8, 9, 10, 11], spin=6, rot=ROT39C)
    t.leg(11, "station", "L", coins=[2, 8, 9])
    # The fuse lit on the way into the corner burns to the rock on the road ahead.
    sx, sy = t.x, t.y
    chain(s, [(sx, sy + 2 * G), (sx - 2 * G, sy + 2 * G), (sx - 2 * G, sy + G)])
    s.rock(sx - 2 * G, sy, 4)
    t.across(5, "o_4", 2.5, 0.4)
    t.leg(11, "station", "U", coins=[6, 7])
    s.twelve_ring(t.x, t.y, gaps=[2, 3, 8, 9], spin=5, rot=ROT39B)
    t.leg(9, "station", "R", stars=[6], coins=[2, 3])
    # Home past a row of mines and two rocks out of step.
    x, y = t.at(3)
    chain(s, [(x, y - G), (x, y + G)])
    t.across(5, "o_3", 3, 0.1)
    t.across(8, "o_6", 2.5, 0.6)
    t.leg(11, "exit", coins=[2, 6, 7])
    return s


def s40():
    s = Sector(40, "Titan Haze", "A rest on Saturn's moon: one of each thing met so far, slow "
               "and spaced out, coins on every straight, and a turbo throw down the longest "
               "straight.", 150, "none new")
    t = Track(s, 512, 7168)
    t.leg(8, "station", "R", coins=[1, 2, 3, 4, 5, 6])
    t.across(5, "o_4", 1.5, 0.2)
    t.leg(10, "station", "U", stars=[8], coins=[1, 2, 3, 7])
    x, y = t.at(6)
    s.twelve_ring(x + 160, y, gaps=[0, 1, 2, 3, 4, 5, 6], spin=3)
    t.leg(12, "station", "L", coins=[1, 2, 3, 9, 10, 11])
    x, y = t.at(4)
    chain(s, [(x, y - G), (x, y + G)])
    t.leg(9, "station", "U", coins=[1, 2, 6, 7, 8])
    laser_on(s, t, 5)
    t.leg(9, "station", "R", coins=[1, 2, 3, 7, 8])
    t.leg(3, "turbo", "R")
    t.leg(24, "station", "U", stars=[12], coins=[4, 5, 6, 7, 16, 17, 18, 19])
    t.across(6, "o_7", 1.5, 0.5)
    t.leg(10, "station", "L", coins=[1, 2, 3, 8, 9])
    s.twelve_ring(t.x, t.y, gaps=[1, 2, 3, 7, 8, 9], spin=3)
    t.leg(12, "station", "U", coins=[3, 4, 5, 6, 7, 8])
    t.hazard(5, "o_100")
    t.leg(10, "station", "R", coins=[1, 2, 3, 7, 8])
    t.across(5, "o_8", 1.5, 0.0)
    t.leg(11, "station", "U", coins=[1, 2, 8, 9])
    t.across(4, "o_5", 1.5, 0.6)
    t.leg(9, "station", "L", coins=[1, 2, 6, 7, 8])
    corridor(s, t, [4])
    t.leg(10, "station", "U", coins=[1, 2, 7, 8, 9])
    x, y = t.at(3)
    chain(s, [(x - G, y), (x + G, y)])
    t.leg(9, "station", "R", coins=[1, 2, 5, 6, 7, 8])
    x, y = t.at(6)
    ring13(s, x, y, gaps=[0, 1, 2, 3, 6, 7, 8, 9, 10], spin=3, rot=12)
    t.leg(12, "exit", stars=[10], coins=[1, 2, 3])
    return s


# ---------------------------------------------------------------- bonus sectors

def ferry(s, t, cells, rock, speed, pos, lead=0.1, trail=0.1, span=256):
    """A rock shuttling across the road `cells` ahead with a coin riding its path a little
    in front of it and one a little behind: the press picks which of them the rocket meets
    where the path crosses the road."""
    t.across(cells, rock, speed, pos, span)
    if lead:
        t.across(cells, "o_30", speed, (pos + lead) % 1.0, span)
    if trail:
        t.across(cells, "o_30", speed, (pos - trail) % 1.0, span)
    return s


def b258():
    s = Sector(258, "Ferrymen", "Coins ride with the rocks: every rock that shuttles across the "
               "road carries a coin a step ahead of it and one a step behind, and the press "
               "picks which of them the rocket meets.", 240,
               "bonus: coins riding the rocks' own paths")
    t = Track(s, 640, 6912)
    t.leg(8, "station", "R", coins=[1, 2, 3, 4, 5])
    ferry(s, t, 5, "o_4", 2, 0.0)
    t.leg(10, "station", "U", coins=[1, 2, 8, 9])
    ferry(s, t, 4, "o_7", 2.5, 0.3, lead=0.12, trail=0.12)
    ferry(s, t, 8, "o_4", 2, 0.6)
    t.leg(11, "station", "L", coins=[1, 2, 10])
    ferry(s, t, 5, "o_5", 1.5, 0.5, lead=0.1, trail=0.15, span=512)
    t.leg(10, "station", "U", coins=[1, 2, 8, 9])
    t.leg(4, "turbo", "U")
    ferry(s, t, 9, "o_3", 3, 0.2)
    ferry(s, t, 14, "o_8", 2.5, 0.7)
    t.leg(18, "station", "R", coins=[3, 4, 5, 6, 11, 12, 16, 17])
    ferry(s, t, 5, "o_4", 2.5, 0.4, lead=0.08, trail=0.16)
    t.leg(10, "station", "U", coins=[1, 2, 8])
    ferry(s, t, 4, "o_6", 2, 0.1)
    t.leg(9, "exit", coins=[1, 2, 6, 7, 8])
    return s


SECTORS = [s36, s37, s38, s39, s40, b258]
