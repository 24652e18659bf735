"""Bonus sectors 254 to 257: coin runs without stars or a clock."""

from forge import Sector, Track, G
from jupiter import laser_across


def coin_stream(s, x, y, direction, coins=4, speed=2.0):
    """Coins flowing along a stream path (25 down, 26 right, 27 up, 28 left) from (x, y),
    evenly spaced over its 1024 units."""
    path = {"D": "25", "R": "26", "U": "27", "L": "28"}[direction]
    for k in range(coins):
        s.coin(x, y, path, k / coins, speed)


def b254():
    s = Sector(254, "Coin Comet", "Coins that flow: the comet's tail streams down the roads "
               "towards the rocket and along them, so when to press decides how much of each "
               "stream the rocket meets.", 50, "bonus: streams of coins")
    t = Track(s, 448, 3712)
    # 1: a stream of coins falls down the first road into the rocket's face.
    x, y = t.at(10)
    coin_stream(s, x, y - 64, "D", coins=5, speed=2.0)
    t.leg(10, "station", "R", coins=[2, 3])
    # 2: a stream flowing right along the road, faster than the rocket at first.
    coin_stream(s, t.x + 64, t.y, "R", coins=3, speed=1.5)
    t.leg(10, "arrow", "U", coins=[8])
    t.leg(8, "station", "L", coins=[2, 3, 4, 5, 6])
    # 3: a stream flowing left along the road, and one rising through it.
    coin_stream(s, t.x, t.y, "L", coins=4, speed=1.5)
    x, y = t.at(5)
    coin_stream(s, x, y + 512, "U", coins=4, speed=2.0)
    t.leg(9, "station", "U")
    # 4: the last climb with a stream falling through its whole length, and a spur.
    x, y = t.at(9)
    coin_stream(s, x, y, "D", coins=6, speed=2.5)
    t.leg(9, "station", "R", coins=[])
    t.leg(5, "exit", coins=[1, 2, 3, 4])
    return s


def b255():
    s = Sector(255, "Treasure Belt", "No station at all: one press, and only arrows and "
               "boosters steer the rocket round the belt; the start is the one choice, timed "
               "to the rocks drifting across, and letting go early leaves the rocket "
               "coasting slow enough to meet them.", 50, "bonus: a sector without stations")
    t = Track(s, 320, 3968)
    t.across(5, "o_4", 1.5, 0.0)
    t.leg(9, "arrow", "R", coins=[1, 2, 3, 4, 6, 7, 8]).guard(2, 6)
    t.leg(8, "booster", "U", coins=[1, 2, 3, 4, 5, 6, 7]).guard(2, 7)
    t.leg(12, "arrow", "L", coins=range(1, 12)).guard(2, 3)
    t.across(5, "o_3", 1.5, 0.5)
    t.leg(9, "arrow", "U", coins=[1, 2, 3, 4, 6, 7, 8]).guard(2, 8)
    t.leg(8, "arrow", "R", coins=range(1, 8)).guard(2, 6)
    t.leg(6, "booster", "U", coins=range(1, 6))
    t.leg(10, "exit", coins=[2, 3, 4, 5, 6, 7, 8])
    return s


def b256():
    s = Sector(256, "Vault", "Turbo throws between coin vaults: each vault is two rings "
               "turning at different speeds round a station, and the rocket gets in and out "
               "only when both gaps meet.", 240, "bonus: rings inside rings")
    t = Track(s, 512, 6400)
    t.leg(4, "turbo", "U")
    t.leg(18, "station", "R", coins=range(2, 17))
    # The first vault: a twelve-piece ring inside a thirteen-piece one.
    s.twelve_ring(t.x, t.y, gaps=[2, 3, 8, 9], spin=3)
    s.ring(t.x, t.y, ["o_%03d" % (61 + i) for i in range(13) if i not in (0, 1, 6, 7)],
           spin=5)
    t.leg(10, "station", "U", coins=range(4, 9))
    t.leg(4, "turbo", "U")
    t.leg(16, "station", "L", coins=range(2, 15))
    # The second vault: the rings faster, and a field beside it.
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 5, 6, 9], spin=4)
    s.ring(t.x, t.y, ["o_%03d" % (61 + i) for i in range(13) if i not in (2, 3, 8, 9)],
           spin=6.5)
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
