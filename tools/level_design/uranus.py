"""Uranus, sectors 51 to 65: mastery. Every move and every hazard met so far comes back,
combined on one leg where Mars and Jupiter kept them apart: routing kinds beside hazards,
rings round the stations the hazards guard, long sideways runs across the planet's tilt.
The windows narrow from about 25 frames to about 12 across the planet, with a rest every
four or five sectors, and sector 65, the last reachable one, is the finale."""

from forge import Sector, Track, G


def s51():
    s = Sector(51, "Tilt", "Uranus lies on its side, and so does its first sector: three long "
               "sideways crossings of the planet, two shuttling rocks on every straight, and "
               "a booster shortcut over the middle of the second.", 240, "none new")
    t = Track(s, 320, 3328)
    # Up from the start, then the first crossing, left to right: each straight has two
    # rocks whose gaps line up only part of the time.
    t.across(4, "o_4", 2.5, 0.1)
    t.leg(6, "station", "R", coins=[2])
    t.across(4, "o_7", 3.25, 0.3)
    t.across(7, "o_3", 3.75, 0.8)
    t.leg(12, "station", "R", stars=[9], coins=[2, 3])
    t.across(3, "o_3", 2.5, 0.6)
    t.across(7, "o_4", 3.75, 0.0)
    t.leg(12, "station", "R", coins=[5, 6])
    t.across(5, "o_8", 3.75, 0.5, span=512)
    t.across(8, "o_4", 3.25, 0.2)
    t.leg(10, "arrow", "U", coins=[2, 3])
    t.leg(4, "station", "R")
    t.across(4, "o_5", 2.5, 0.2)
    t.across(7, "o_7", 4.5, 0.6)
    t.leg(11, "station", "R", coins=[2, 8])
    t.across(3, "o_4", 3.75, 0.7)
    t.across(7, "o_3", 3.25, 0.3)
    t.leg(12, "station", "R", coins=[2, 5, 9])
    t.across(4, "o_7", 3.25, 0.4)
    t.across(8, "o_8", 3.75, 0.9)
    t.leg(12, "station", "R", coins=[2, 6])
    t.across(3, "o_5", 3.75, 0.15)
    t.across(6, "o_4", 2.5, 0.55)
    t.leg(11, "station", "U", coins=[2, 8])
    # The far end: up and over, then the way back to the left, a booster taking the
    # middle of it at double speed between two long shuttles.
    t.across(4, "o_4", 3.25, 0.9)
    t.leg(7, "station", "L", stars=[5], coins=[2])
    t.across(4, "o_8", 3.25, 0.2)
    t.across(7, "o_3", 4.5, 0.7)
    t.leg(12, "station", "L", coins=[2, 3, 9])
    t.across(4, "o_3", 3.75, 0.6)
    t.leg(8, "booster", "L", coins=[6])
    t.across(8, "o_4", 3.25, 0.1, span=512)
    t.across(16, "o_7", 3.75, 0.5, span=512)
    t.leg(22, "station", "L", coins=[4, 5, 6, 18, 19, 20])
    t.across(4, "o_5", 3.25, 0.8)
    t.across(7, "o_4", 3.75, 0.3)
    t.leg(12, "station", "L", coins=[2, 9])
    t.across(4, "o_4", 3.75, 0.35)
    t.across(7, "o_3", 2.5, 0.75)
    t.leg(12, "station", "L", coins=[2, 3])
    t.across(3, "o_7", 4.5, 0.1)
    t.across(6, "o_8", 3.25, 0.45)
    t.leg(11, "station", "U", coins=[2, 8])
    # Up again, and the third crossing, shorter, to the exit on the right.
    t.across(4, "o_3", 3.25, 0.25)
    t.leg(7, "station", "R", coins=[2])
    t.across(4, "o_4", 3.75, 0.65)
    t.across(7, "o_5", 2.5, 0.05)
    t.leg(12, "station", "R", stars=[8], coins=[2, 3])
    t.across(3, "o_8", 3.75, 0.85)
    t.across(7, "o_7", 3.25, 0.35)
    t.leg(12, "station", "R", coins=[5, 6])
    t.across(4, "o_4", 4.5, 0.5)
    t.across(7, "o_3", 3.75, 0.0)
    t.leg(12, "station", "R", coins=[2, 8])
    t.across(3, "o_5", 3.75, 0.4)
    t.across(7, "o_4", 3.25, 0.9)
    t.leg(12, "station", "R", coins=[5, 6])
    t.across(4, "o_8", 4.5, 0.2)
    t.across(7, "o_7", 2.5, 0.6)
    t.leg(12, "station", "U", coins=[2, 8])
    t.across(4, "o_7", 3.75, 0.7)
    # The last station sits inside a turning half ring: come in behind it and leave
    # when its open side faces the exit road.
    t.leg(7, "station", "L", coins=[2])
    s.ring(t.x, t.y, ["o_031"], spin=5)
    t.across(5, "o_4", 3.25, 0.3)
    t.leg(10, "exit", coins=[2, 3, 8])
    return s


SECTORS = [s51]
