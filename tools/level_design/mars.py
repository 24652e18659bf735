"""Mars, sectors 6 to 15: the moves. Stations, arrows, boosters, turbo stations, rings and
rocks, one new idea a sector, each resting on the ones before."""

from forge import Sector, Track, G


def s06():
    s = Sector(6, "Switchback", "Turn arrows keep the speed: one long press carries the rocket "
               "round four corners; a star waits at each straight.", 30, "o_11, o_12, o_13")
    t = Track(s, 320, 3136)
    # The corners are guarded from outside: a rock stands where a missed turn would go.
    t.leg(10, "arrow", "R", stars=[6]).guard(2, 6)
    t.leg(9, "arrow", "U").guard(2, 7)
    t.leg(8, "arrow", "L", stars=[4]).guard(2, 3)
    t.leg(9, "arrow", "U").guard(2, 8)
    t.leg(7, "exit", stars=[4])
    return s


def s07():
    s = Sector(7, "Afterburner", "Boosters double the speed: two in a row fling the rocket "
               "across a long gap; a star hides on a short detour by a side station.", 50,
               "o_22, o_23, o_24")
    t = Track(s, 384, 4736)
    t.leg(6, "station", "R", stars=[3])
    t.leg(5, "booster", "U")
    t.leg(12, "booster", "L", stars=[7])
    t.leg(9, "station", "U")
    t.leg(6, "station", "R")
    t.leg(8, "booster", "U", stars=[4])
    t.leg(12, "exit")
    # Rocks line the long booster run so that it reads as a corridor.
    for i in range(2, 12, 3):
        s.rock(704 - 2 * G, 4352 - i * G, 4)
        s.rock(704 + 2 * G, 4352 - i * G, 3)
    return s


def s08():
    s = Sector(8, "Drift Lane", "Rocks shuttle across the road: wait at each station for the "
               "gap, then go.", 50, "o_3, o_4, o_7 on shuttle paths")
    t = Track(s, 448, 4480)
    t.across(5, "o_4", 2.5, 0.0)
    t.leg(9, "station", "R", stars=[2])
    t.across(4, "o_7", 3.0, 0.5)
    t.leg(8, "station", "U", stars=[6])
    t.across(3, "o_3", 3.0, 0.25)
    t.across(6, "o_4", 2.0, 0.75)
    t.leg(9, "station", "L")
    t.across(4, "o_4", 3.5, 0.4)
    t.leg(8, "station", "U", stars=[6])
    t.across(4, "o_3", 4.0, 0.1)
    t.leg(8, "exit")
    return s


def s09():
    s = Sector(9, "Turnstile", "A ring turns round a station: fly in through its gap, wait for "
               "the far gap to come round, and leave.", 60, "o_081, o_082, o_041 .. o_052")
    t = Track(s, 512, 4608)
    t.leg(9, "station", "U", stars=[5])
    # A two-piece ring round the first station: leave when its open side faces up.
    s.ring(512, 4032, ["o_081"], spin=6)
    t.leg(10, "station", "R", stars=[])
    # A twelve-piece ring with two opposite gaps round the second station.
    s.twelve_ring(512, 3392, gaps=[0, 1, 6, 7], spin=3)
    t.leg(9, "station", "U", stars=[5])
    t.leg(9, "station", "L")
    s.twelve_ring(1088, 2816, gaps=[0, 1, 6, 7], spin=5, rot=45)
    t.leg(9, "exit", stars=[5])
    return s


def s10():
    s = Sector(10, "Slingshot", "Turbo stations throw the rocket hard: long throws over empty "
               "space, and a star on a stretch only a throw reaches in time.", 66,
               "o_26, o_28, o_29")
    t = Track(s, 448, 6400)
    t.leg(5, "turbo", "U")
    t.leg(22, "station", "R", stars=[11])
    t.leg(6, "turbo", "R")
    t.leg(20, "station", "U", stars=[10])
    t.leg(4, "turbo", "U")
    t.leg(24, "turbo", "L", stars=[12])
    t.leg(18, "exit")
    # A rock field the throws pass over.
    for i, (dx, dy) in enumerate([(-3, 8), (3, 14), (-3, 19), (4, 24)]):
        s.rock(448 + dx * G, 6400 - dy * G, 3 + i % 4)
    return s


SECTORS = [s06, s07, s08, s09, s10]
