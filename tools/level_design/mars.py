"""Mars, sectors 6 to 15: the moves. Stations, arrows, boosters, turbo stations, rings and
rocks, one new idea a sector, each resting on the ones before."""

from forge import Sector, Track, G


def s06():
    s = Sector(6, "Switchback", "Turn arrows keep the speed: one press carries the rocket "
               "round a chain of corners, right, down and up again, and a rock drifting "
               "across one straight of each chain says when to go.", 30,
               "o_11, o_12, o_13, o_14")
    t = Track(s, 192, 1728)
    # The first chain: up, right, down, right to a station; a slow rock on the way down.
    t.leg(3, "arrow", "R").guard(2, 6)
    t.leg(4, "arrow", "D", stars=[2]).guard(2, 7)
    t.across(2, "o_4", 1.5, 0.0)
    t.leg(4, "arrow", "R").guard(2, 3)
    t.leg(3, "station", "U")
    # The second chain: up, left, up to a station, a rock drifting across the climb.
    t.across(3, "o_3", 1.5, 0.5)
    t.leg(6, "arrow", "L", stars=[5]).guard(2, 8)
    t.leg(4, "arrow", "U").guard(2, 6)
    t.leg(3, "station", "R")
    # Last: right, up to the exit past a rock on the way.
    t.leg(3, "arrow", "U", stars=[2])
    t.across(3, "o_7", 1.5, 0.25)
    t.leg(5, "exit")
    return s


def s07():
    s = Sector(7, "Afterburner", "Boosters double the speed: a booster flings the rocket "
               "past a rock it could not outrun, another drops it down a shaft past two more, "
               "and a detour up over the top by side stations carries a star.", 50,
               "o_22, o_23, o_24, o_25")
    t = Track(s, 320, 2624)
    t.across(2, "o_3", 1.5, 0.0)
    t.leg(4, "station", "R")
    # 1: a booster right, then a rock shuttling across the fast stretch.
    t.leg(3, "booster", "R")
    t.across(5, "o_4", 2.0, 0.0)
    t.leg(9, "station", "U", stars=[7])
    # 2: up through a rock the booster outruns, to a corner.
    t.leg(2, "booster", "U")
    t.across(5, "o_7", 2.0, 0.5)
    t.leg(10, "station", "L")
    # 3: the detour over the top to the star, and down to the shaft's booster.
    t.across(2, "o_4", 1.5, 0.5)
    t.leg(3, "station", "U")
    t.across(2, "o_6", 1.5, 0.5)
    t.leg(5, "station", "L", stars=[3])
    t.across(2, "o_3", 1.5, 0.0)
    t.leg(4, "station", "D")
    t.leg(5, "booster", "D")
    # 4: the booster drops the rocket down a shaft past two rocks.
    t.across(4, "o_3", 2.0, 0.2)
    t.across(8, "o_4", 2.0, 0.7)
    t.leg(11, "station", "L", stars=[6])
    t.leg(2, "booster", "L")
    t.across(4, "o_5", 1.5, 0.3)
    t.leg(8, "exit")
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
    s = Sector(10, "Slingshot", "Turbo stations throw the rocket hard and catch it again: a "
               "wide sector of long throws east and west over streams of rock, each throw "
               "timed to the gap, and a down throw to the exit.", 66,
               "o_26, o_27, o_28, o_29")
    t = Track(s, 256, 2560)
    t.across(2, "o_3", 1.5, 0.0)
    t.leg(4, "turbo", "R")
    # 1: the first throw east, over one column of rocks flowing down.
    for k in range(2):
        s.add("o_4", t.x + 10 * G, t.y - 512, "25", k / 2, 1.5)
    t.leg(22, "turbo", "U", stars=[11])
    # 2: a throw up past a rock shuttling across.
    t.across(6, "o_7", 2.0, 0.0)
    t.leg(12, "station", "R")
    t.across(2, "o_6", 2.0, 0.5)
    t.leg(3, "turbo", "R")
    # 3: east again over two rocks shuttling across.
    t.across(11, "o_4", 1.5, 0.0)
    t.leg(24, "turbo", "U", stars=[12])
    # 4: a short hop up past a quick rock.
    t.across(2, "o_3", 2.5, 0.5)
    t.leg(4, "turbo", "L")
    # 5: the long throw back west, over two rocks shuttling across.
    t.across(12, "o_3", 1.5, 0.0)
    t.leg(30, "turbo", "D", stars=[15])
    # The down throw passes west of the first climb.
    t.across(6, "o_5", 1.5, 0.25, span=128)
    t.leg(12, "station", "L")
    # 6: a last walk home past a rock circling over the road.
    x, y = t.at(3)
    s.orbit("o_5", x, y, 128, True, 0.0, 2.0)
    t.leg(6, "exit")
    return s


SECTORS = [s06, s07, s08, s09, s10]


def s11():
    s = Sector(11, "Gold Rush", "Coins: trails along the road, and a side spur of coins and a "
               "star that costs a detour out and back.", 60, "o_30")
    t = Track(s, 448, 5120)
    t.leg(8, "station", "R", stars=[5], coins=[2, 3, 4])
    t.leg(8, "station", "U", coins=[2, 3, 4, 5, 6])
    t.leg(6, "arrow", "R", coins=[2, 4])
    # The spur: out to a station that sends the rocket back the way it came.
    t.leg(6, "station", "L", stars=[4], coins=[1, 2, 3, 5])
    t.leg(11, "station", "U", coins=[8, 9])
    t.leg(9, "exit", stars=[5], coins=[2, 3, 7])
    # The spur's far side is walled so that the turn back reads as a dead end.
    s.wall(t.x + 16 * G, t.y + 9 * G - G, 0, G, 3, 3)
    s.rock(t.x + 3 * G, t.y + 5 * G, 6)
    return s


def s12():
    s = Sector(12, "Fork", "A rotating arrow splits the road: its left branch is safe and "
               "paid in coins, its right branch carries a star past a shuttling rock; the "
               "press at the station before decides which.", 60, "o_200")
    cx, top = 896, 1600
    t = Track(s, cx, 4736)
    t.leg(6, "station", "U", stars=[3], coins=[1, 2, 4, 5])
    t.leg(8, "o_200")
    fork_y = t.y
    # Left branch: coins, no danger.
    s.add("o_17", cx - 6 * G, fork_y)
    for c in range(1, 6):
        s.coin(cx - c * G, fork_y)
    s.add("o_15", cx - 6 * G, top)
    for c in range(2, 8, 2):
        s.coin(cx - 6 * G, fork_y - c * 3 * G // 2)
    # Right branch: a star behind a shuttling rock.
    s.add("o_17", cx + 6 * G, fork_y)
    s.star(cx + 3 * G, fork_y)
    s.add("o_4", cx + 6 * G - 128, fork_y - 8 * G, "0", 0.3, 3)
    s.add("o_18", cx + 6 * G, top)
    # Both branches meet at the exit between their last stations.
    s.add("o_21", cx, top)
    s.star(cx + 3 * G, top)
    # The fork's far side is closed.
    s.rock(cx, fork_y - 3 * G, 6)
    return s


def s13():
    s = Sector(13, "Rock Garden", "Rocks circle beside every road: each station is a place to "
               "watch the garden turn and pick the moment.", 60, "o_5, o_6, o_8 on circle paths")
    t = Track(s, 512, 5248)
    s.orbit("o_5", 512 + 96, 5248 - 5 * G, 128, True, 0.0, 2.5)
    t.leg(9, "station", "R", stars=[6], coins=[2, 3])
    s.orbit("o_8", 512 + 5 * G, 5248 - 9 * G - 96, 128, False, 0.5, 3)
    s.orbit("o_6", 512 + 9 * G, 5248 - 9 * G + 128, 128, True, 0.25, 2)
    t.leg(12, "station", "U", coins=[7, 8, 9])
    s.orbit("o_5", t.x - 96, t.y - 4 * G, 128, True, 0.6, 3)
    s.orbit("o_8", t.x + 96, t.y - 8 * G, 128, False, 0.1, 3)
    t.leg(11, "station", "L", stars=[6])
    s.orbit("o_6", t.x - 6 * G, t.y + 160, 128, True, 0.4, 2.5)
    t.leg(12, "station", "U", coins=[3, 4, 9, 10])
    s.orbit("o_5", t.x + 96, t.y - 5 * G, 128, False, 0.8, 3.5)
    t.leg(9, "exit", stars=[7])
    return s


def s14():
    s = Sector(14, "Orbit", "Stars ride circles across the road: catch each as it swings "
               "through, then a booster run through a turning ring.", 72,
               "o_19 on circle paths, o_041 .. o_052 round a booster run")
    t = Track(s, 448, 5760)
    t.leg(8, "station", "U", coins=[2, 3, 4, 5])
    s.orbit("o_19", t.x, t.y - 5 * G, 256, True, 0.2, 2)
    t.leg(10, "station", "R")
    s.orbit("o_19", t.x + 5 * G, t.y, 256, False, 0.6, 2.5)
    t.leg(10, "station", "U", coins=[2, 3, 7, 8])
    t.leg(2, "booster", "U")
    s.twelve_ring(t.x, t.y - 7 * G, gaps=[0, 1, 6, 7], spin=4)
    t.leg(12, "station", "L")
    s.orbit("o_19", t.x - 6 * G, t.y, 128, True, 0.0, 3)
    t.leg(11, "station", "U", coins=[1, 2, 3])
    t.leg(8, "exit", coins=[3, 4, 5])
    return s


def s15():
    s = Sector(15, "Red Gate", "Mars in one run: a turbo throw, a ring round a station, a "
               "rotating arrow, boosters and a gate of shuttling rocks before the exit.", 90,
               "all of Mars together")
    t = Track(s, 512, 7040)
    t.leg(4, "turbo", "U")
    t.leg(20, "station", "R", stars=[10], coins=[5, 6, 14, 15])
    s.ring(t.x, t.y, ["o_081"], spin=5)
    t.leg(9, "booster", "U", coins=[3, 4, 5])
    t.leg(12, "station", "R", coins=[4, 5, 8, 9])
    t.across(5, "o_7", 3, 0.2)
    t.leg(10, "station", "U", stars=[7])
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 3, 4, 6, 7, 9, 10], spin=3)
    t.leg(9, "station", "L", coins=[3, 4, 5, 6])
    t.leg(7, "station", "U")
    t.leg(6, "o_200")
    # Both ways out of the rotating arrow come back to the road above.
    s.add("o_17", t.x - 4 * G, t.y)
    s.add("o_17", t.x + 4 * G, t.y)
    s.add("o_15", t.x - 4 * G, t.y - 8 * G)
    s.add("o_18", t.x + 4 * G, t.y - 8 * G)
    s.coin(t.x - 4 * G, t.y - 4 * G)
    s.coin(t.x + 4 * G, t.y - 4 * G)
    s.add("o_28", t.x, t.y - 8 * G)
    s.rock(t.x, t.y - 3 * G, 6)
    t.x, t.y, t.dir = t.x, t.y - 8 * G, "U"
    # The gate: three rocks shuttling across the last straight.
    t.across(6, "o_4", 3, 0.0)
    t.across(10, "o_3", 4, 0.5)
    t.across(14, "o_7", 2.5, 0.3)
    t.leg(18, "exit", stars=[16], coins=[3, 4, 8, 12])
    return s


SECTORS += [s11, s12, s13, s14, s15]
