"""Bonus sectors 254 to 257: coin runs without stars or a clock."""

from forge import Sector, Track, G
from jupiter import laser_across


def b254():
    s = Sector(254, "Coin Comet", "A long coin tail round arrow corners: one press sweeps up "
               "almost all of it; the last few coins sit on a spur past a station.", 50,
               "bonus: coins only")
    t = Track(s, 448, 3840)
    t.leg(10, "arrow", "R", coins=range(1, 10))
    t.leg(8, "arrow", "U", coins=range(1, 8))
    t.leg(8, "arrow", "L", coins=range(1, 8))
    t.leg(8, "station", "U", coins=range(1, 8))
    t.leg(6, "station", "R", coins=range(1, 6))
    t.leg(8, "exit", coins=range(1, 8))
    return s


def b255():
    s = Sector(255, "Treasure Belt", "Coins strung between shuttling rocks, and a booster run "
               "that pays for the risk.", 50, "bonus: coins only")
    t = Track(s, 512, 4608)
    t.across(5, "o_4", 2.5, 0.0)
    t.leg(9, "station", "R", coins=[1, 2, 3, 4, 6, 7, 8])
    t.across(4, "o_7", 3, 0.5)
    t.leg(8, "booster", "U", coins=[1, 2, 3, 5, 6, 7])
    t.leg(12, "station", "L", coins=range(1, 12))
    t.across(5, "o_3", 3, 0.3)
    t.leg(9, "station", "U", coins=[1, 2, 3, 4, 6, 7, 8])
    for k in range(8):
        s.orbit("o_30", t.x, t.y - 5 * G, 128, True, k / 8, 2)
    t.leg(10, "exit", coins=[1, 2, 8, 9])
    return s


def b256():
    s = Sector(256, "Vault", "Turbo throws between coin vaults: rings turn round the stations "
               "that hold the biggest piles.", 240, "bonus: coins only")
    t = Track(s, 512, 6400)
    t.leg(4, "turbo", "U")
    t.leg(18, "station", "R", coins=range(2, 17))
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 6, 7, 3, 9], spin=3)
    for dx, dy in ((-64, -64), (64, -64), (-64, 64), (64, 64)):
        s.coin(t.x + dx, t.y + dy)
    t.leg(10, "station", "U", coins=range(4, 9))
    t.leg(4, "turbo", "U")
    t.leg(16, "station", "L", coins=range(2, 15))
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 6, 7, 3, 9], spin=4)
    t.leg(10, "station", "U", coins=range(4, 9))
    t.hazard(5, "o_100")
    t.leg(9, "station", "R", coins=[1, 2, 3, 7, 8])
    t.leg(10, "exit", coins=range(1, 10))
    return s


def b257():
    s = Sector(257, "Mint", "Coins circling in flocks over the Jupiter hazards: each flock "
               "crosses the road, and the press decides how much of it is caught.", 240,
               "bonus: coins only")
    t = Track(s, 640, 6656)
    t.leg(8, "station", "R", coins=range(1, 8))
    for k in range(6):
        s.orbit("o_30", t.x + 5 * G, t.y, 128, True, k / 6, 2)
    t.hazard(8, "o_122")
    t.leg(10, "station", "U", coins=[1, 2, 9])
    laser_across(s, t, 5)
    for k in range(6):
        s.orbit("o_30", t.x, t.y - 7 * G, 128, False, k / 6, 2.5)
    t.leg(11, "station", "L", coins=[1, 2, 3, 4, 9])
    x, y = t.at(5)
    s.wall(x, y - 64, 0, 64, 3, 4, ice=True)
    t.leg(10, "station", "U", coins=[1, 2, 3, 7, 8, 9])
    t.hazard(4, "o_119")
    for k in range(8):
        s.orbit("o_30", t.x, t.y - 7 * G, 256, True, k / 8, 2)
    t.leg(12, "station", "R", coins=[1, 2, 10, 11])
    t.across(5, "o_4", 2.5, 0.4)
    t.leg(10, "exit", coins=range(1, 10))
    return s


SECTORS = [b254, b255, b256, b257]
