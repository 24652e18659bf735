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
               90, "o_061 .. o_073, o_031, o_032")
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


SECTORS = [s36]
