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
    s = Sector(22, "Glacier", "Ice breaks where rock kills: smash through the ice walls, but "
               "each block takes speed, and a big block almost stops the rocket.", 80,
               "o_3 .. o_8 as ice (frame 1)")
    t = Track(s, 448, 5632)
    x, y = t.at(5)
    s.wall(x - 64, y, 64, 0, 3, 4, ice=True)
    t.leg(9, "station", "R", stars=[7], coins=[2, 3])
    x, y = t.at(4)
    s.wall(x, y - 64, 0, 64, 3, 3, ice=True)
    x, y = t.at(7)
    s.rock(x, y, 5, ice=True)
    s.rock(x, y - 96, 4)
    s.rock(x, y + 96, 4)
    t.leg(10, "station", "U", coins=[2, 8, 9])
    x, y = t.at(4)
    s.wall(x - 64, y, 64, 0, 3, 6, ice=True)
    t.leg(9, "station", "L", stars=[7])
    x, y = t.at(3)
    s.rock(x, y, 7, ice=True)
    s.rock(x, y - 96, 3)
    s.rock(x, y + 96, 3)
    t.leg(9, "station", "U", coins=[5, 6, 7])
    x, y = t.at(4)
    s.wall(x - 64, y, 64, 0, 3, 8, ice=True)
    x, y = t.at(7)
    s.wall(x - 64, y, 64, 0, 3, 4, ice=True)
    t.leg(10, "exit", stars=[9], coins=[2, 3, 5, 6])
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
# Sectors 31 to 35 are long runs that snake up the sector, up, right, up, left, each leg
# one theme taught earlier. A theme lays its hazards on the leg ahead of the cursor; the
# leg itself then ends at a station turned to the next leg (or at the exit).

def th_plain(s, t, n):
    pass


def th_pulse(s, t, n):
    t.hazard(n // 2, "o_100")


def th_pulse2(s, t, n):
    t.hazard(3, "o_100")
    t.hazard(n - 3, "o_100")


def th_laser(s, t, n):
    if t.dir in "UD":
        laser_across(s, t, n // 2)
    else:
        t.hazard(n // 2, "o_122")


def th_mire(s, t, n):
    t.hazard(n // 2, "o_102")


def th_flicker(s, t, n):
    t.hazard(3, "o_122")
    t.across(n - 3, "o_122", 3, 0.4)


def th_slime(s, t, n):
    t.hazard(3, "o_119")
    t.hazard(n - 3, "o_120")


def th_ice(s, t, n):
    x, y = t.at(n // 2)
    if t.dir in "UD":
        s.wall(x - 64, y, 64, 0, 3, 4, ice=True)
    else:
        s.wall(x, y - 64, 0, 64, 3, 4, ice=True)


def th_rocks(s, t, n):
    t.across(n // 2, "o_4", 2.5, 0.2 * (n % 5))


def th_rocks2(s, t, n):
    t.across(3, "o_3", 3, 0.1)
    t.across(n - 3, "o_7", 2.5, 0.6)


def th_debris(s, t, n):
    t.beside(2, 96, "o_103")
    t.across(n // 2, "o_106" if t.dir in "UD" else "o_105", 2.5, 0.3)
    t.beside(n - 2, -96, "o_103")


def th_orbit(s, t, n):
    x, y = t.at(n // 2)
    dx, dy = (96, 0) if t.dir in "UD" else (0, 96)
    s.orbit("o_126", x + dx, y + dy, 128, True, 0.3, 2)


def th_heap(s, t, n):
    if t.dir in "UD":
        heap_across(s, t, n // 2, "o_2")
    else:
        th_rocks(s, t, n)


def th_stream(s, t, n):
    x, y = t.at(n // 2)
    if t.dir in "UD":
        for k in range(3):
            s.add("o_8", x - 512, y, "26", k / 3, 1.5)
    else:
        for k in range(2):
            s.add("o_4", x, y - 512, "25", k / 2, 1.5)


THEMES = {
    "plain": th_plain, "pulse": th_pulse, "pulse2": th_pulse2, "laser": th_laser,
    "mire": th_mire, "flicker": th_flicker, "slime": th_slime, "ice": th_ice,
    "rocks": th_rocks, "rocks2": th_rocks2, "debris": th_debris, "orbit": th_orbit,
    "heap": th_heap, "stream": th_stream,
}
SNAKE = ["U", "R", "U", "L"]


def long_sector(number, name, idea, themes, stars, rests=(), x0=640, width=10, up=9):
    """A snake of legs. `themes` names one theme per leg; `stars` maps a leg to the step
    of its star; legs in `rests` end at a ring-free station with a long coin trail."""
    s = Sector(number, name, idea, 240, "none new")
    t = Track(s, x0, 448 + up * G * ((len(themes) + 1) // 2) + 64)
    for i, theme in enumerate(themes):
        d = SNAKE[i % 4]
        n = up if d == "U" else width
        THEMES[theme](s, t, n)
        coins = list(range(1, n)) if i in rests else [2, n - 2]
        star = [stars[i]] if i in stars else []
        coins = [c for c in coins if c not in star]
        if i == len(themes) - 1:
            t.leg(n, "exit", stars=star, coins=coins)
        else:
            t.leg(n, "station", SNAKE[(i + 1) % 4], stars=star, coins=coins)
    return s


def s31():
    return long_sector(
        31, "Great Red Spot", "The first long run: the Mars moves and the Jupiter fields in "
        "turn, gentle at first, with coin-lined rests between the hard legs.",
        ["plain", "rocks", "pulse", "plain", "laser", "ice", "orbit", "plain", "mire",
         "rocks2", "slime", "plain", "pulse2", "debris", "flicker", "plain", "rocks", "ice",
         "laser", "plain"],
        {2: 6, 9: 5, 17: 7}, rests=(3, 7, 11, 15))


def s32():
    return long_sector(
        32, "Io Run", "Heat: fields, lasers and flickers back to back, with a moving field "
        "or a rock on every other leg.",
        ["pulse", "flicker", "laser", "rocks", "pulse2", "mire", "laser", "flicker", "pulse",
         "plain", "laser", "rocks2", "mire", "flicker", "pulse2", "plain", "laser", "debris",
         "pulse", "flicker", "laser", "plain"],
        {4: 4, 10: 3, 20: 5}, rests=(9, 15))


def s33():
    return long_sector(
        33, "Europa Drift", "Cold: ice walls and slime slow every leg, while rocks and "
        "streams keep moving; a star sits behind each of three ice walls.",
        ["ice", "slime", "stream", "ice", "rocks", "slime", "ice", "orbit", "plain", "ice",
         "stream", "slime", "rocks2", "ice", "plain", "slime", "ice", "stream", "rocks", "ice",
         "slime", "plain"],
        {3: 6, 9: 7, 19: 7}, rests=(8, 14))


def s34():
    return long_sector(
        34, "Ganymede Gauntlet", "Metal and stone: debris, swinging rock rings and orbits on "
        "every leg, the timing puzzles of Mars at Jupiter's length.",
        ["debris", "heap", "orbit", "rocks2", "heap", "debris", "orbit", "heap", "plain",
         "rocks", "heap", "debris", "orbit", "rocks2", "heap", "plain", "debris", "heap",
         "orbit", "rocks", "heap", "debris", "plain"],
        {4: 5, 12: 6, 20: 4}, rests=(8, 15))


def s35():
    return long_sector(
        35, "Callisto Crown", "Everything Jupiter taught, mixed on the longest run; three "
        "rests, and the hardest legs at the end.",
        ["plain", "pulse", "ice", "heap", "laser", "slime", "debris", "plain", "flicker",
         "orbit", "stream", "mire", "rocks2", "ice", "plain", "pulse2", "heap", "laser",
         "debris", "flicker", "slime", "plain", "rocks", "pulse2", "laser", "flicker"],
        {5: 4, 13: 6, 24: 3}, rests=(7, 14, 21))


SECTORS = [s16, s17, s18, s19, s20, s21, s22, s23, s24, s25, s26, s27, s28, s29, s30,
           s31, s32, s33, s34, s35]
