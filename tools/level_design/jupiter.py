"""Jupiter, sectors 16 to 35: the hazards. Timed fields, lasers, slime, ice, debris,
compound rocks and mines come one at a time, then mix, in longer and longer runs."""

from forge import Sector, Track, G


def laser_across(s, t, cells):
    """A laser whose beam crosses the road `cells` ahead (the beam reaches right)."""
    x, y = t.at(cells)
    if t.dir in "UD":
        s.add("o_101", x - 97, y)
    return s


def s16():
    s = Sector(16, "Pulse", "Pulsing fields stand across the road: they burn only while they "
               "glow, so each press waits for the dark beat.", 78, "o_100")
    t = Track(s, 512, 5376)
    t.leg(8, "station", "R", coins=[2, 3])
    t.hazard(5, "o_100")
    t.leg(9, "station", "U", stars=[7], coins=[2, 3])
    t.hazard(4, "o_100")
    t.hazard(8, "o_100")
    t.leg(11, "station", "L", stars=[6], coins=[2, 10])
    t.hazard(3, "o_100")
    t.hazard(4, "o_100")
    t.leg(8, "station", "U", coins=[6, 7])
    # A field that drifts across the last straight.
    t.across(6, "o_100", 2.5, 0.0)
    t.leg(10, "exit", stars=[8], coins=[3, 4])
    return s


def s17():
    s = Sector(17, "Beam", "Lasers charge, then fire across the road: go while they charge, "
               "and watch two beams that fire together.", 81, "o_101")
    t = Track(s, 640, 5632)
    laser_across(s, t, 5)
    t.leg(9, "station", "R", coins=[2, 7])
    t.leg(7, "station", "U", stars=[4])
    laser_across(s, t, 4)
    laser_across(s, t, 9)
    t.leg(12, "station", "L", stars=[11], coins=[2, 6, 7])
    t.leg(7, "station", "U", coins=[3, 4])
    laser_across(s, t, 3)
    t.leg(8, "station", "R", stars=[6])
    t.leg(6, "station", "U")
    laser_across(s, t, 4)
    # The last laser rides up and down beside the road, so its beam sweeps along it.
    x, y = t.at(7)
    s.add("o_101", x - 97, y, "5", 0.3, 1.5)
    t.leg(12, "exit", coins=[2, 6, 11])
    return s


def s18():
    s = Sector(18, "Mire", "Burning fields that drag the rocket: outside their flare they only "
               "slow it down, so keep pushing through and time the flare.", 80, "o_102")
    t = Track(s, 448, 5632)
    t.leg(7, "station", "R", coins=[2, 3, 4])
    t.hazard(5, "o_102")
    t.leg(10, "station", "U", stars=[8])
    t.hazard(4, "o_102", dy=0)
    t.hazard(6, "o_102")
    t.leg(10, "station", "R", stars=[8], coins=[2, 8])
    t.hazard(3, "o_102")
    t.hazard(5, "o_102")
    t.leg(8, "station", "U", coins=[6, 7])
    t.across(5, "o_102", 2.0, 0.5)
    t.leg(10, "exit", stars=[8], coins=[2, 3])
    return s


def s19():
    s = Sector(19, "Flicker", "Small hazards that flash fast: the safe beat is short but comes "
               "often; some drift across the road on their own rhythm.", 80, "o_122")
    t = Track(s, 512, 5888)
    t.hazard(5, "o_122")
    t.leg(9, "station", "R", coins=[2, 3])
    t.across(4, "o_122", 3, 0.0)
    t.hazard(7, "o_122")
    t.leg(10, "station", "U", stars=[9], coins=[2, 5])
    t.hazard(3, "o_122")
    t.hazard(5, "o_122")
    t.hazard(7, "o_122")
    t.leg(10, "station", "L", stars=[9])
    t.across(4, "o_122", 4, 0.25)
    t.across(7, "o_122", 3, 0.75)
    t.leg(10, "station", "U", coins=[2, 3, 9])
    t.hazard(4, "o_122")
    t.leg(9, "exit", stars=[7], coins=[2, 6])
    return s


def s20():
    s = Sector(20, "Rest Stop", "A breather: one of each hazard met so far, spaced out, with "
               "coins on every straight.", 80, "none new")
    t = Track(s, 512, 5120)
    t.leg(7, "station", "R", coins=[1, 2, 3, 4, 5, 6])
    t.hazard(5, "o_100")
    t.leg(9, "station", "U", stars=[7], coins=[1, 2, 3, 8])
    laser_across(s, t, 5)
    t.leg(9, "arrow", "L", coins=[1, 2, 3, 7, 8])
    t.leg(8, "station", "U", stars=[4], coins=[1, 2, 6, 7])
    t.hazard(4, "o_102")
    t.leg(8, "booster", "R", coins=[1, 2, 6])
    t.leg(10, "station", "U", coins=[2, 3, 4, 5, 6, 7, 8])
    t.hazard(4, "o_122")
    t.leg(8, "exit", stars=[6], coins=[1, 2, 3])
    return s




def s21():
    s = Sector(21, "Goo", "Slime drags the rocket almost to a stop and bursts a moment after "
               "it is touched: push through, and mind what the slow crossing does to the "
               "timing of the rock behind it.", 80, "o_119, o_120")
    t = Track(s, 512, 5632)
    t.hazard(5, "o_119")
    t.leg(9, "station", "R", coins=[2, 3, 7])
    t.hazard(3, "o_120")
    t.hazard(5, "o_120")
    t.leg(9, "station", "U", stars=[7])
    t.hazard(4, "o_119")
    t.across(7, "o_4", 2.5, 0.0)
    t.leg(10, "station", "L", stars=[8], coins=[2, 3])
    # A star kept inside a ring of small slime.
    t.hazard(4, "o_120", dx=0, dy=-64)
    t.hazard(4, "o_120", dx=0, dy=64)
    t.hazard(4, "o_119")
    t.leg(9, "station", "U", coins=[1, 2, 6, 7])
    t.hazard(3, "o_120")
    t.hazard(6, "o_119")
    t.leg(10, "exit", stars=[6], coins=[2, 8])
    return s


def s22():
    s = Sector(22, "Glacier", "Ice breaks where rock kills, but each block takes speed: a "
               "rock shuttles just past every ice wall, so the slowed crossing decides when "
               "to go; at the fork the ice road is slow and safe, the open road fast and "
               "timed.", 80, "o_3 .. o_8 as ice (frame 1)")
    t = Track(s, 960, 5632)
    # 1: a first wall of ice, nothing behind it: feel the slowing.
    x, y = t.at(4)
    s.wall(x - 64, y, 64, 0, 3, 4, ice=True)
    t.across(6, "o_3", 1.5, 0.0)
    t.leg(8, "station", "R", stars=[7], coins=[2])
    # 2: ice, then a rock shuttling across just behind it.
    x, y = t.at(3)
    s.wall(x, y - 64, 0, 64, 3, 3, ice=True)
    t.across(6, "o_4", 1.5, 0.0)
    t.leg(9, "station", "U", coins=[2, 8])
    # 3: a big block almost stops the rocket in front of a slow rock.
    x, y = t.at(3)
    s.rock(x, y, 5, ice=True)
    s.rock(x - 96, y, 4)
    s.rock(x + 96, y, 4)
    t.across(5, "o_7", 1.5, 0.5)
    t.leg(8, "station", "L", coins=[2])
    # 4: the fork: a rotating arrow sends the rocket up the ice road or down the open one.
    t.leg(5, "o_201")
    fx, fy = t.x, t.y
    s.add("o_13", fx, fy - 4 * G)
    s.add("o_13", fx, fy + 4 * G)
    s.wall(fx - 64, fy - 2 * G, 64, 0, 3, 6, ice=True)
    s.coin(fx, fy - 3 * G)
    s.add("o_4", fx - 3 * G, fy + 4 * G - 128, "2", 0.0, 2.0)
    s.star(fx - 5 * G, fy + 4 * G)
    s.rock(fx - 2 * G, fy, 6)
    s.add("o_16", fx - 8 * G, fy - 4 * G)
    s.add("o_17", fx - 8 * G, fy + 4 * G)
    s.add("o_122", fx - 8 * G, fy + 2 * G)
    for c in (1, 2, 3):
        s.coin(fx - c * 2 * G, fy - 4 * G)
    # Both roads meet at the station between them, which sends the rocket on west.
    s.add("o_18", fx - 8 * G, fy)
    t.x, t.y, t.dir = fx - 8 * G, fy, "L"
    t.across(3, "o_4", 2.0, 0.5)
    t.leg(5, "station", "U", coins=[1, 2])
    # 5: north through a shuttling ice block with a rock shuttling behind it.
    x, y = t.at(4)
    s.add("o_4", x - 128, y, "0", 0.0, 2.0, frame=1)
    t.across(7, "o_3", 1.5, 0.5)
    t.leg(10, "station", "R", coins=[2, 9])
    x, y = t.at(4)
    s.wall(x, y - 64, 0, 64, 3, 8, ice=True)
    t.across(6, "o_4", 1.5, 0.5)
    t.leg(8, "station", "U", coins=[7])
    x, y = t.at(3)
    s.wall(x - 64, y, 64, 0, 3, 4, ice=True)
    t.across(6, "o_4", 1.5, 0.25)
    t.leg(9, "exit", stars=[8], coins=[2])
    return s


def s23():
    s = Sector(23, "Thaw", "Boosters before ice: double the speed, then let the ice take it "
               "back; a shuttling ice block guards the second star.", 80,
               "ice on shuttle paths, boosters into ice")
    t = Track(s, 448, 5888)
    t.leg(6, "station", "R", coins=[2, 3])
    t.leg(4, "booster", "U")
    x, y = t.at(5)
    s.wall(x - 64, y, 64, 0, 3, 5, ice=True)
    t.leg(11, "station", "L", stars=[8], coins=[2, 3])
    t.leg(8, "booster", "U", coins=[3, 4])
    x, y = t.at(4)
    s.add("o_4", x - 128, y, "0", 0.0, 3, frame=1)
    s.add("o_7", x - 128, y - 3 * G, "0", 0.5, 2.5, frame=1)
    t.leg(9, "station", "R", stars=[2])
    t.across(5, "o_8", 3, 0.2)
    t.leg(10, "booster", "U", coins=[2, 3, 8])
    x, y = t.at(6)
    s.rock(x, y, 5, ice=True)
    t.leg(11, "station", "L", coins=[3, 8, 9])
    t.leg(8, "station", "U", stars=[4])
    x, y = t.at(5)
    s.wall(x - 64, y, 64, 0, 3, 3, ice=True)
    t.leg(9, "exit", coins=[2, 3, 7])
    return s


def s24():
    s = Sector(24, "Scrapyard", "Metal debris: spinning blades stand beside the road and bars "
               "sweep across it on their paths.", 80, "o_103 .. o_118")
    t = Track(s, 512, 5760)
    t.beside(4, 96, "o_103")
    t.beside(6, -96, "o_103")
    t.leg(9, "station", "R", coins=[2, 3, 7])
    t.across(4, "o_106", 2.5, 0.0)
    t.across(7, "o_108", 3, 0.5)
    t.leg(10, "station", "U", stars=[6])
    t.across(3, "o_105", 2.0, 0.3)
    t.beside(6, 96, "o_110")
    t.beside(6, -96, "o_111")
    t.across(8, "o_107", 3.0, 0.8)
    t.leg(11, "station", "L", stars=[9], coins=[2, 3, 5])
    t.beside(4, 96, "o_112")
    t.beside(4, -96, "o_113")
    t.across(6, "o_118", 2.5, 0.1)
    t.leg(9, "station", "U", coins=[2, 7])
    t.across(4, "o_109", 2.5, 0.6)
    t.across(7, "o_114", 3.0, 0.2)
    t.beside(9, 128, "o_117")
    t.beside(9, -128, "o_116")
    t.leg(11, "exit", stars=[10], coins=[2, 5, 6])
    return s


def s25():
    s = Sector(25, "Junk Orbit", "Wreckage circles in slow orbits over the roads: every station "
               "is a lookout, and the stars ride the orbits too.", 80, "o_123 .. o_142")
    t = Track(s, 640, 5888)
    s.orbit("o_123", 640 + 128, 5888 - 5 * G, 128, True, 0.0, 2)
    t.leg(9, "station", "R", coins=[2, 3])
    s.orbit("o_124", t.x + 5 * G, t.y, 128, False, 0.3, 2.5)
    s.orbit("o_19", t.x + 5 * G, t.y, 256, True, 0.5, 2)
    t.leg(10, "station", "U", coins=[2, 8])
    s.orbit("o_126", t.x - 128, t.y - 4 * G, 128, True, 0.6, 2)
    s.orbit("o_125", t.x + 128, t.y - 8 * G, 128, False, 0.1, 2.5)
    t.leg(11, "station", "L", stars=[10], coins=[2, 3])
    s.orbit("o_127", t.x - 5 * G, t.y + 160, 128, True, 0.2, 2)
    t.beside(6, 160, "o_129")
    t.leg(10, "station", "U", coins=[7, 8])
    s.orbit("o_19", t.x, t.y - 6 * G, 128, False, 0.0, 2.5)
    s.orbit("o_128", t.x + 192, t.y - 5 * G, 128, True, 0.4, 2)
    t.beside(3, -192, "o_130")
    t.leg(10, "exit", coins=[2, 3])
    return s


def heap_across(s, t, cells, kind):
    """A compound rock beside a road going up or down, placed so that its parts' swing
    (256 units right and back, twice a second) just closes the road at the end of each
    swing."""
    offset = {"o_1": 96, "o_2": 128, "o_9": 192, "o_10": 224}[kind] + 252
    x, y = t.at(cells)
    s.add(kind, x - offset, y)


def s26():
    s = Sector(26, "Rubble", "Rocks that burst into rings of parts as the sector starts; each "
               "ring swings across its road and back twice a second, so the press must slip "
               "through behind a swing.", 102, "o_1, o_2, o_9, o_10")
    t = Track(s, 640, 6400)
    heap_across(s, t, 5, "o_1")
    t.leg(9, "station", "R", coins=[2, 3, 7])
    t.leg(8, "station", "U", stars=[4], coins=[2, 6])
    heap_across(s, t, 5, "o_2")
    t.leg(10, "station", "L", stars=[], coins=[2, 8])
    t.leg(8, "station", "U", stars=[4])
    heap_across(s, t, 6, "o_9")
    t.leg(11, "station", "R", coins=[2, 3, 9])
    t.leg(8, "station", "U", coins=[3, 4])
    heap_across(s, t, 6, "o_10")
    t.leg(12, "station", "L", coins=[2, 10])
    t.leg(6, "station", "U", stars=[3])
    heap_across(s, t, 4, "o_1")
    heap_across(s, t, 8, "o_2")
    t.leg(11, "exit", coins=[2, 6, 10])
    return s


def s27():
    s = Sector(27, "Fuse", "Mines: a touch lights one, its blast sets off the next and turns "
               "rock to dust. Light the fuse on the way in, wait at the station while the "
               "chain burns down to the wall, then fly through the gap.", 90, "o_121")
    t = Track(s, 512, 5760)
    for gate in range(2):
        # The road up passes a mine; the chain runs right and up along the wall.
        t.leg(3, None, "U", coins=[1, 2])
        mx, my = t.x, t.y
        s.add("o_121", mx, my)
        t.leg(5, "station", "R", stars=[3] if gate == 0 else [])
        sx, sy = t.x, t.y
        for i in range(1, 7):
            s.add("o_121", mx + i * G, my)
        for j in range(1, 5):
            s.add("o_121", mx + 6 * G, my - j * G)
        s.add("o_121", mx + 6 * G, sy - G)
        for k in (-1, 0, 1):
            s.rock(sx + 5 * G, sy + k * G, 4)
        s.add("o_121", sx + 6 * G, sy)
        t.leg(10, "station", "U", stars=[8] if gate == 1 else [], coins=[2, 3])
    t.leg(3, None, "U")
    t.leg(6, "exit", stars=[3], coins=[1, 2])
    return s


def s28():
    s = Sector(28, "Storm Front", "The hazards together: fields, lasers and flickers on one "
               "road, with slime to slow the way in.", 90, "none new")
    t = Track(s, 448, 6272)
    t.hazard(4, "o_100")
    laser_across(s, t, 7)
    t.leg(10, "station", "R", coins=[2, 9])
    t.hazard(3, "o_120")
    t.hazard(6, "o_122")
    t.leg(9, "station", "U", stars=[8])
    t.hazard(3, "o_102")
    laser_across(s, t, 6)
    t.hazard(9, "o_100")
    t.leg(12, "station", "L", stars=[11], coins=[2, 5])
    t.hazard(4, "o_119")
    t.across(7, "o_122", 3, 0.3)
    t.leg(10, "station", "U", coins=[2, 9])
    t.hazard(3, "o_122")
    t.hazard(5, "o_100")
    laser_across(s, t, 8)
    t.leg(11, "station", "R", coins=[2, 10])
    t.across(5, "o_100", 2.5, 0.6)
    t.leg(9, "station", "U", stars=[7])
    t.hazard(4, "o_102")
    t.leg(9, "exit", coins=[2, 6, 7])
    return s


def s29():
    s = Sector(29, "Crossing", "Ice, debris and rings on one long crossing: break through, slip "
               "past the bars, and wait for the ring to open.", 120, "none new")
    t = Track(s, 512, 6912)
    x, y = t.at(4)
    s.wall(x - 64, y, 64, 0, 3, 4, ice=True)
    t.leg(9, "station", "R", stars=[7], coins=[2, 3])
    t.across(5, "o_106", 2.5, 0.4)
    t.leg(9, "station", "U", coins=[2, 7])
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 6, 7, 3, 9], spin=3)
    t.beside(4, 96, "o_103")
    t.beside(7, -96, "o_103")
    t.leg(11, "station", "L", stars=[9], coins=[2, 3])
    x, y = t.at(4)
    s.wall(x, y - 64, 0, 64, 3, 7, ice=True)
    t.across(7, "o_108", 3, 0.0)
    t.leg(10, "booster", "U", coins=[2, 3])
    x, y = t.at(6)
    s.rock(x, y, 5, ice=True)
    t.leg(12, "station", "R", coins=[8, 9, 10])
    s.ring(t.x, t.y, ["o_081"], spin=5)
    t.across(5, "o_105", 3, 0.7)
    t.leg(10, "station", "U", coins=[2, 8])
    t.beside(3, 96, "o_110")
    t.beside(6, -96, "o_112")
    x, y = t.at(8)
    s.wall(x - 64, y, 64, 0, 3, 3, ice=True)
    t.leg(11, "exit", stars=[10], coins=[2, 5])
    return s


def s30():
    s = Sector(30, "Deep Current", "A breather before the long sectors: streams of rock flow "
               "across the roads at an even beat, and each station is a place to count it.",
               120, "o_4, o_8 on stream paths")
    t = Track(s, 448, 6400)
    t.leg(5, "station", "U", coins=[1, 2, 3])
    x, y = t.at(6)
    for k in range(3):
        s.add("o_8", x - 512, y, "26", k / 3, 1.5)
    t.leg(10, "station", "R", stars=[8], coins=[2, 3, 4])
    x, y = t.at(5)
    for k in range(2):
        s.add("o_4", x, y - 512, "25", k / 2, 1.5)
    t.leg(10, "station", "U", coins=[2, 3, 7, 8])
    x, y = t.at(5)
    for k in range(3):
        s.add("o_8", x + 512, y, "28", k / 3, 2)
    t.leg(10, "station", "L", stars=[8], coins=[2, 3])
    x, y = t.at(5)
    for k in range(2):
        s.add("o_4", x, y + 512, "27", k / 2, 1.5)
    t.leg(9, "station", "U", coins=[2, 3, 7])
    t.leg(9, "exit", stars=[6], coins=[2, 3, 4, 7])
    return s


# ---------------------------------------------------------------- the long sectors
#
# Sectors 31 to 35 are the long runs, each with an idea of its own: a wide run flown east,
# a descent, a field of frozen rings, a yard of metal on new orbits, and the crown.


def stream_down(s, x, y, rocks=2, speed=2.0, kind="o_8", phase=0.0):
    """A column of rocks flowing down through the point (x, y), `rocks` evenly spaced."""
    for k in range(rocks):
        s.add(kind, x, y - 512, "25", (phase + k / rocks) % 1.0, speed)


def stream_right(s, x, y, rocks=2, speed=2.0, kind="o_4", phase=0.0):
    """A row of rocks flowing right through the point (x, y)."""
    for k in range(rocks):
        s.add(kind, x - 512, y, "26", (phase + k / rocks) % 1.0, speed)


def s31():
    s = Sector(31, "Great Red Spot", "The first wide sector, flown east across the storm: rock "
               "streams fall through the roads, and the Mars kinds come back beside them: a "
               "booster flings the rocket into a pulsing field, a turbo throws it over two "
               "streams at once.", 240, "wide, eastward")
    t = Track(s, 192, 2240)
    t.hazard(2, "o_122")
    t.leg(4, "station", "R")
    # 1: a stream across the first straight.
    t.across(6, "o_8", 2.0, 0.0)
    t.leg(11, "station", "R", coins=[2, 3, 9])
    # 2: a booster, and a field just past it: the doubled speed changes the beat.
    t.leg(3, "booster", "R")
    t.hazard(6, "o_100")
    t.leg(10, "station", "D", stars=[3], coins=[8])
    # 3: down a short jog past a flicker, then east again.
    t.hazard(3, "o_122")
    t.leg(5, "station", "R", coins=[1])
    stream_down(s, *t.at(4), rocks=3, speed=1.5, kind="o_4")
    t.leg(8, "station", "R", coins=[2, 6])
    # 4: a turbo throw over two streams.
    t.hazard(2, "o_122")
    t.leg(4, "turbo", "R")
    stream_down(s, *t.at(6), rocks=2, speed=2.5)
    stream_down(s, *t.at(12), rocks=2, speed=2.5, kind="o_7", phase=0.5)
    t.leg(18, "station", "U", coins=[3, 9, 15])
    # 5: up past a laser, and east through two shuttling rocks.
    laser_across(s, t, 3)
    t.leg(6, "station", "R", stars=[5])
    t.across(4, "o_3", 3.0, 0.0)
    t.across(8, "o_4", 2.5, 0.5)
    t.leg(11, "station", "R", coins=[2, 6, 10])
    # 6: an arrow corner down into a mire, then east along the bottom of the storm.
    t.leg(5, "arrow", "D", coins=[2, 3])
    t.hazard(3, "o_102")
    t.leg(7, "station", "R", coins=[5])
    stream_down(s, *t.at(5), rocks=3, speed=2.0)
    t.hazard(8, "o_100")
    t.leg(11, "station", "U", coins=[2, 10])
    # 7: at the east edge, the climb to the upper road beside a field that drifts across.
    t.across(4, "o_100", 2.0, 0.3)
    laser_across(s, t, 9)
    t.leg(13, "station", "L", coins=[2, 7, 11])
    # 8: home along the upper road, westward, the streams now flowing up through it.
    x, y = t.at(5)
    for k in range(2):
        s.add("o_8", x, y + 512, "27", k / 2, 2.0)
    t.leg(10, "station", "L", coins=[2, 8])
    t.leg(3, "booster", "L")
    t.hazard(5, "o_122")
    t.across(10, "o_4", 3.0, 0.0)
    t.leg(14, "station", "U", coins=[12])
    # 9: a short hop up and down over a stream, past a mire.
    t.hazard(2, "o_102")
    t.leg(4, "station", "L")
    x, y = t.at(5)
    for k in range(3):
        s.add("o_3", x, y + 512, "27", k / 3, 1.5)
    t.leg(9, "station", "D", stars=[7], coins=[2])
    t.hazard(2, "o_100")
    t.leg(4, "station", "L")
    # 10: a turbo throw west through a stream, a field and a flicker.
    t.hazard(2, "o_102")
    t.leg(3, "turbo", "L")
    stream_down(s, *t.at(5), rocks=2, speed=2.5, kind="o_7")
    t.hazard(10, "o_100")
    t.hazard(15, "o_122")
    t.leg(19, "station", "L", coins=[3, 7, 13])
    # 11: two rocks shuttling across the road, then a last stream before the exit.
    t.across(4, "o_4", 3.0, 0.0)
    t.across(8, "o_3", 3.0, 0.5)
    t.leg(11, "station", "L", coins=[2, 6, 10])
    t.across(3, "o_4", 2.5, 0.0)
    t.across(6, "o_3", 2.5, 0.5)
    t.leg(9, "station", "U", coins=[2, 8])
    # 12: out of the storm to the north, and a last dash east over three streams.
    t.hazard(4, "o_100")
    t.leg(7, "station", "R", coins=[2])
    t.hazard(4, "o_122")
    t.leg(8, "station", "R", coins=[6])
    t.hazard(2, "o_100")
    t.leg(4, "turbo", "R")
    # (Rocks shuttling, not streams: the road below runs close.)
    t.across(5, "o_8", 3.0, 0.0)
    t.across(10, "o_4", 3.0, 0.3)
    t.across(15, "o_3", 3.0, 0.6)
    t.leg(19, "station", "U", coins=[3, 8, 13])
    laser_across(s, t, 3)
    t.leg(6, "station", "R", coins=[2])
    # 13: above the storm, east along its top edge to the exit.
    t.hazard(4, "o_100")
    t.hazard(7, "o_100")
    t.leg(10, "station", "R", coins=[2, 9])
    t.across(5, "o_122", 3.0, 0.4)
    t.leg(10, "station", "R", coins=[2, 8])
    t.across(3, "o_4", 3.0, 0.0)
    t.across(7, "o_7", 2.5, 0.5)
    t.leg(10, "exit", coins=[5])
    return s


def s32():
    s = Sector(32, "Io Run", "A descent into the heat, the first run flown downwards: "
               "down-facing stations, arrows, a booster and a turbo throw carry the rocket "
               "past lasers and fields; a rotating arrow halfway down sends it up or down.",
               240, "o_14, o_16, o_25, o_27, o_201")
    t = Track(s, 448, 576)
    t.hazard(2, "o_122")
    t.leg(4, "station", "D")
    # 1: the first drop, past a pulsing field.
    t.hazard(5, "o_100")
    t.leg(9, "station", "R", coins=[2, 3, 7])
    t.hazard(4, "o_122")
    t.leg(7, "station", "D", coins=[2, 6])
    # 2: a laser across the drop; a down arrow at the corner keeps the speed.
    laser_across(s, t, 4)
    t.leg(8, "station", "L", coins=[2, 6])
    t.hazard(4, "o_122")
    t.leg(7, "arrow", "D", coins=[2])
    t.hazard(5, "o_100")
    t.leg(9, "station", "R", coins=[3, 7])
    # 3: a booster down into two lasers that fire together.
    t.across(3, "o_4", 2.5, 0.0)
    t.leg(6, "station", "D")
    t.leg(2, "booster", "D")
    laser_across(s, t, 5)
    laser_across(s, t, 9)
    t.leg(12, "station", "R", coins=[3, 7, 11])
    # 4: the rotating arrow: up to a star, or down to the coins; both roads meet below.
    t.leg(6, "o_201")
    fx, fy = t.x, t.y
    s.add("o_15", fx, fy - 4 * G)
    s.star(fx, fy - 2 * G)
    s.add("o_122", fx + 3 * G, fy - 4 * G)
    s.add("o_16", fx + 6 * G, fy - 4 * G)
    s.add("o_15", fx, fy + 4 * G)
    for c in (1, 2, 3):
        s.coin(fx, fy + c * G)
    for c in (1, 2, 3, 4, 5):
        s.coin(fx + c * G, fy + 4 * G)
    s.add("o_16", fx + 6 * G, fy + 4 * G)
    s.rock(fx + 3 * G, fy, 6)
    s.rock(fx + 6 * G, fy - 6 * G, 4)
    # The upper road drops through the lower station's row to the same station below.
    s.add("o_4", fx + 6 * G - 128, fy, "0", 0.0, 3)
    t.x, t.y, t.dir = fx + 6 * G, fy + 4 * G, "D"
    # 5: a turbo throw down a long shaft of fields.
    t.hazard(2, "o_100")
    t.leg(3, "station", "L")
    t.hazard(2, "o_100")
    t.leg(4, "turbo", "D")
    t.hazard(6, "o_100")
    t.hazard(12, "o_102")
    t.across(17, "o_122", 3, 0.2)
    t.leg(22, "station", "R", stars=[9], coins=[3, 15, 20])
    # 6: a drifting field, then a second shaft: two down stations in a row under lasers.
    t.across(4, "o_100", 2.5, 0.0)
    t.leg(8, "station", "D", coins=[2, 6])
    laser_across(s, t, 4)
    t.leg(7, "station", "D", coins=[2])
    t.hazard(3, "o_122")
    laser_across(s, t, 6)
    t.leg(9, "station", "L", coins=[8])
    # 7: west along the floor of the run, a mire and a field on the way.
    t.hazard(4, "o_102")
    t.hazard(8, "o_100")
    t.leg(11, "station", "D", stars=[10])
    t.across(3, "o_122", 3, 0.5)
    t.leg(6, "station", "L", coins=[2, 3])
    t.leg(3, "arrow", "D")
    laser_across(s, t, 3)
    t.leg(6, "station", "R", coins=[5])
    # 8: the last straight east, with a booster into two fields that pulse together.
    t.leg(3, "booster", "R")
    t.hazard(6, "o_100")
    t.hazard(9, "o_100")
    t.leg(13, "station", "D", coins=[11, 12])
    t.across(2, "o_4", 3.0, 0.2)
    t.leg(4, "station", "L")
    # 9: back west along the bottom, a stream rising through the road and two flickers.
    x, y = t.at(5)
    for k in range(3):
        s.add("o_8", x, y + 512, "27", k / 3, 2.0)
    t.leg(10, "station", "L", coins=[2, 8])
    t.hazard(3, "o_122")
    t.across(7, "o_122", 3.0, 0.5)
    t.leg(10, "station", "U", coins=[5])
    laser_across(s, t, 3)
    t.leg(5, "station", "L")
    t.across(4, "o_100", 2.5, 0.5)
    t.leg(8, "station", "U", coins=[2, 6])
    # 10: out of the heat, up the west side past two lasers and a drifting flicker.
    laser_across(s, t, 3)
    laser_across(s, t, 6)
    t.leg(8, "station", "R", coins=[2, 5])
    t.across(4, "o_122", 3.0, 0.0)
    t.leg(8, "station", "U", coins=[2, 6])
    t.hazard(3, "o_102")
    t.leg(6, "exit", coins=[5])
    return s


def s33():
    s = Sector(33, "Europa Drift", "Frozen rings: stations sit inside the rings the sector "
               "has not shown yet, the thirteen-piece ring and the second two-piece ring, and "
               "ice and slime on the way in change when the rocket arrives at their gaps.",
               240, "o_031, o_032, o_061 .. o_073, 12-piece gap patterns")
    t = Track(s, 512, 6912)
    t.leg(6, "station", "R", coins=[2, 3, 4])
    # 1: a two-piece ring B round the first station.
    s.ring(t.x, t.y, ["o_031"], spin=6)
    x, y = t.at(4)
    s.wall(x, y - 64, 0, 64, 3, 4, ice=True)
    t.leg(9, "station", "U", stars=[6], coins=[2])
    # 2: a thirteen-piece ring with three gaps round the station at the end of a slow climb.
    t.hazard(4, "o_119")
    t.leg(9, "station", "L", coins=[2, 6, 7])
    s.ring(t.x, t.y, ["o_%03d" % (61 + i) for i in range(13) if i not in (0, 1, 6, 7, 10)],
           spin=4)
    t.leg(9, "station", "U", coins=[3, 4])
    # 3: a twelve-piece ring with one wide gap, round a station past an ice wall.
    x, y = t.at(4)
    s.wall(x - 64, y, 64, 0, 3, 6, ice=True)
    t.leg(9, "station", "R", coins=[6, 7])
    s.twelve_ring(t.x, t.y, gaps=[2, 3, 4], spin=5)
    t.hazard(4, "o_120")
    t.hazard(6, "o_120")
    t.leg(9, "station", "U", stars=[8], coins=[2, 3])
    # 4: a shuttling ice block and a rock behind it.
    t.across(3, "o_4", 3.0, 0.0)
    x, y = t.at(6)
    s.rock(x, y, 5, ice=True)
    t.leg(9, "station", "L", coins=[2])
    s.ring(t.x, t.y, ["o_032"], spin=5)
    t.leg(9, "station", "U", coins=[2, 3, 7])
    # 5: two rings in a row round the last two stations.
    t.hazard(3, "o_119")
    t.leg(8, "station", "R")
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 4, 5, 8, 9], spin=3)
    x, y = t.at(4)
    s.wall(x, y - 64, 0, 64, 3, 3, ice=True)
    t.leg(8, "station", "U", coins=[2, 6])
    s.ring(t.x, t.y, ["o_%03d" % (61 + i) for i in range(13) if i not in (3, 4, 9)],
           spin=4, rot=30)
    # 6: out of the last ring past a shuttling rock, through an ice wall, and home.
    t.across(6, "o_4", 2.0, 0.0)
    t.leg(9, "station", "L", stars=[7], coins=[2])
    x, y = t.at(4)
    s.wall(x, y - 64, 0, 64, 3, 7, ice=True)
    t.across(6, "o_3", 2.0, 0.5)
    t.leg(8, "station", "U", coins=[2])
    t.hazard(5, "o_120")
    t.across(7, "o_122", 3.0, 0.0)
    t.leg(9, "exit", coins=[2, 3])
    return s


def s34():
    s = Sector(34, "Ganymede Gauntlet", "A yard of metal on new orbits: wreckage the sector "
               "has not shown yet rides squares, figure eights and ellipses across a snaking "
               "road, each leg a shape to read before the press.", 240,
               "o_104, o_115, o_131 .. o_142")
    t = Track(s, 384, 6912)
    t.leg(5, "station", "R", coins=[2, 3])
    # 1: a square orbit (path 8) across the first straight.
    x, y = t.at(5)
    s.add("o_131", x - 128, y - 128, "8", 0.0, 2.5)
    t.leg(9, "station", "U", coins=[7])
    # 2: a figure eight standing across the climb.
    x, y = t.at(4)
    s.add("o_132", x, y - 32, "18", 0.0, 2.0)
    t.leg(9, "station", "R", stars=[7])
    # 3: a lying figure eight and a diamond.
    t.across(3, "o_133", 2.5, 0.25)
    t.across(7, "o_134", 2.0, 0.5)
    t.leg(10, "station", "U", coins=[2, 5, 9])
    # 4: an ellipse sweeping the road and a bar on a flat rectangle.
    x, y = t.at(4)
    s.add("o_104", x - 256, y - 128, "23", 0.0, 2.0)
    t.leg(8, "station", "L", coins=[2, 3])
    x, y = t.at(5)
    s.add("o_135", x, y - 64, "22", 0.3, 2.5)
    t.leg(9, "station", "U", coins=[7, 8])
    # 5: a triangle and a diagonal shuttle.
    x, y = t.at(3)
    s.add("o_139", x - 128, y - 128, "20", 0.0, 2.5)
    x, y = t.at(7)
    s.add("o_137", x - 128, y - 128, "16", 0.5, 3.0)
    t.leg(10, "station", "R", stars=[9], coins=[2])
    # 6: a wave across the road, and two squares turning opposite ways.
    x, y = t.at(4)
    s.add("o_115", x, y - 192, "7", 0.0, 3.0)
    t.leg(8, "station", "U", coins=[6, 7])
    x, y = t.at(3)
    s.add("o_138", x - 128, y - 128, "8", 0.0, 3.0)
    t.leg(8, "station", "L", coins=[2, 6])
    # 7: a flat rectangle under the road and a diagonal shuttle over it.
    t.across(5, "o_140", 2.0, 0.0)
    t.leg(9, "station", "U", coins=[2, 3])
    x, y = t.at(4)
    s.add("o_141", x + 128, y - 128, "17", 0.2, 2.5)
    x, y = t.at(7)
    s.add("o_142", x - 64, y - 64, "14", 0.0, 3.0)
    t.leg(10, "station", "R", stars=[8], coins=[2, 5])
    # 8: the yard's top: blades turning beside a road a bar sweeps, then the big shapes.
    t.beside(3, 96, "o_110")
    t.beside(3, -96, "o_111")
    t.across(6, "o_105", 3.0, 0.4)
    t.leg(9, "station", "U", coins=[2, 8])
    x, y = t.at(4)
    s.add("o_131", x - 256, y - 64, "21", 0.5, 2.5)
    t.leg(8, "station", "L", coins=[2, 6])
    x, y = t.at(5)
    s.add("o_104", x - 64, y - 128, "22", 0.0, 2.5)
    t.leg(9, "station", "U", coins=[2])
    # 9: the last climb: a square and a diamond turning on one road, then the exit.
    x, y = t.at(3)
    s.add("o_136", x - 128, y - 128, "9", 0.25, 2.0)
    x, y = t.at(7)
    s.add("o_115", x, y - 128, "15", 0.75, 3.0)
    t.leg(10, "station", "R", coins=[5])
    t.across(4, "o_140", 3.5, 0.0)
    t.leg(7, "exit", coins=[2])
    return s


def s35():
    s = Sector(35, "Callisto Crown", "The finale: up the left side, across the crown and down "
               "the right, every Jupiter hazard beside the Mars kinds, and the tightest legs "
               "last.", 240, "everything")
    t = Track(s, 320, 6976)
    # The climb: gentle, coins everywhere.
    t.leg(6, "station", "U", coins=[2, 3, 4])
    t.hazard(5, "o_100")
    t.leg(10, "station", "R", coins=[2, 8])
    t.across(4, "o_4", 2.5, 0.0)
    t.leg(7, "station", "U", stars=[5])
    laser_across(s, t, 4)
    t.hazard(8, "o_122")
    t.leg(11, "station", "L", coins=[2, 6, 10])
    x, y = t.at(3)
    s.wall(x, y - 64, 0, 64, 3, 4, ice=True)
    t.across(5, "o_3", 3, 0.5)
    t.leg(7, "station", "U", coins=[1])
    # Higher up: slime before a shuttling rock, an orbit, a bar and a mire.
    t.hazard(3, "o_119")
    t.across(6, "o_4", 2.5, 0.4)
    t.leg(9, "station", "R", coins=[2])
    s.orbit("o_126", t.x + 5 * G, t.y + 96, 128, True, 0.3, 2.5)
    t.leg(9, "station", "U", coins=[7])
    t.across(4, "o_108", 3.0, 0.0)
    t.hazard(7, "o_102")
    t.leg(10, "station", "L", coins=[2, 9])
    t.hazard(3, "o_100")
    t.across(6, "o_122", 3, 0.3)
    t.leg(9, "station", "U", coins=[2])
    t.leg(2, "booster", "U")
    t.hazard(6, "o_102")
    heap_across(s, t, 10, "o_2")
    t.leg(14, "station", "R", coins=[3, 12])
    # The crown: east across the top, streams falling, a turbo throw.
    stream_down(s, *t.at(5), rocks=3, speed=2.0)
    t.leg(9, "station", "R", coins=[2, 7])
    t.leg(2, "turbo", "R")
    stream_down(s, *t.at(6), rocks=2, speed=3.0, kind="o_7")
    t.hazard(11, "o_100")
    stream_down(s, *t.at(15), rocks=2, speed=3.0, phase=0.5)
    t.leg(19, "station", "D", stars=[13], coins=[3, 9])
    # The fall: down the right side, the tightest legs.
    laser_across(s, t, 4)
    t.across(7, "o_122", 3.5, 0.0)
    t.leg(10, "station", "L", coins=[2])
    s.twelve_ring(t.x, t.y, gaps=[0, 1, 3, 4, 6, 7, 9, 10], spin=3)
    t.leg(7, "station", "D", coins=[2, 5])
    t.leg(2, "booster", "D")
    t.hazard(7, "o_122")
    t.across(12, "o_4", 2.5, 0.3)
    t.leg(15, "station", "R", coins=[3, 7])
    t.across(3, "o_122", 4.0, 0.6)
    t.hazard(6, "o_102")
    t.leg(8, "station", "D")
    # Lower down: an ice wall, a swinging rock ring, two fields and a ring round a station.
    x, y = t.at(3)
    s.wall(x - 64, y, 64, 0, 3, 4, ice=True)
    heap_across(s, t, 6, "o_1")
    t.leg(9, "station", "L", coins=[2])
    t.hazard(3, "o_100")
    t.hazard(6, "o_100")
    t.leg(9, "station", "D", coins=[8])
    s.twelve_ring(t.x, t.y, gaps=[1, 2, 7, 8], spin=5)
    t.across(4, "o_122", 3.5, 0.5)
    laser_across(s, t, 7)
    t.leg(10, "station", "R", coins=[2])
    t.across(4, "o_3", 3.5, 0.0)
    t.across(7, "o_4", 3.5, 0.5)
    t.leg(9, "station", "D", coins=[2])
    t.across(4, "o_3", 4.5, 0.1)
    t.across(8, "o_7", 4.0, 0.6)
    t.hazard(11, "o_122")
    t.leg(13, "exit", stars=[10], coins=[2, 6])
    return s


SECTORS = [s16, s17, s18, s19, s20, s21, s22, s23, s24, s25, s26, s27, s28, s29, s30,
           s31, s32, s33, s34, s35]
