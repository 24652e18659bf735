"""Helpers for laying out sectors by hand on the 64-unit grid.

A sector is drawn as a track: a cursor that starts at the hero start facing up and is
moved leg by leg (`leg`), leaving at the end of each leg a station, arrow, booster, turbo
station or the exit. Everything else (rocks, rings, hazards, stars off the track) is
placed with `add` at positions taken from the track. `write` turns a sector into its level
file: one 18-field object record per line, joined by "#".
"""

import os

G = 64

STATION = {"R": "o_15", "D": "o_16", "U": "o_17", "L": "o_18"}
TURBO = {"R": "o_26", "D": "o_27", "U": "o_28", "L": "o_29"}
ARROW = {"R": "o_11", "U": "o_12", "L": "o_13", "D": "o_14"}
BOOSTER = {"U": "o_22", "R": "o_23", "L": "o_24", "D": "o_25"}
STEP = {"U": (0, -1), "D": (0, 1), "L": (-1, 0), "R": (1, 0)}

# Paths (assets/paths): shuttles 0 right, 1 left, 2 down, 3 up (256 units), 4 right and
# 5 down (512), 6 right and 7 down (128); 24 holds still.
STILL = "24"


def num(v):
    if abs(v - round(v)) < 1e-9:
        return str(int(round(v)))
    return "%.2f" % v


class Sector:
    def __init__(self, number, name, idea, time, kinds=""):
        self.number = number
        self.name = name
        self.idea = idea
        self.time = time
        self.kinds = kinds
        self.records = []

    def add(self, kind, x, y, path=STILL, pos=0.0, speed=2.0, spin=2.0, rot=0.0, frame=0):
        self.records.append((kind, x, y, path, pos, speed, spin, rot, frame))
        return self

    def text(self):
        lines = []
        for kind, x, y, path, pos, speed, spin, rot, frame in self.records:
            f = [kind, num(x), num(y), "0", "0", str(path), num(pos), num(speed), num(spin),
                 num(rot), num(x), num(y), "0", "0", "0", "0", num(self.time), num(frame)]
            lines.append("|".join(f))
        return "#\n".join(lines) + "\n"

    def write(self, folder):
        path = os.path.join(folder, "%03d.lvl" % self.number)
        with open(path, "w") as out:
            out.write(self.text())
        return path

    # ------------------------------------------------------------------ helpers

    def star(self, x, y, path=STILL, pos=0.0, speed=2.0):
        return self.add("o_19", x, y, path, pos, speed)

    def coin(self, x, y, path=STILL, pos=0.0, speed=2.0):
        return self.add("o_30", x, y, path, pos, speed)

    def rock(self, x, y, shape=4, path=STILL, pos=0.0, speed=2.0, ice=False):
        return self.add("o_%d" % shape, x, y, path, pos, speed, frame=1 if ice else 0)

    def ring(self, x, y, pieces, spin=4.0, rot=0.0):
        """A ring of pieces turning together about (x, y); `pieces` lists the kinds kept."""
        frames = {}
        for i in range(12):
            frames["o_%03d" % (41 + i)] = i + 1
        for i in range(13):
            frames["o_%03d" % (61 + i)] = i + 1
        frames.update({"o_031": 1, "o_032": 2, "o_081": 2, "o_082": 1})
        for k in pieces:
            self.add(k, x, y, "", 0, 2, spin, rot, frames[k])
        return self

    def twelve_ring(self, x, y, gaps, spin=4.0, rot=0.0):
        keep = ["o_%03d" % (41 + i) for i in range(12) if i not in gaps]
        return self.ring(x, y, keep, spin, rot)

    def orbit(self, kind, cx, cy, radius=128, clockwise=True, pos=0.0, speed=2.0, frame=0):
        """Something circling (cx, cy): the circle paths start at their top point."""
        path = {(128, True): "10", (128, False): "11", (256, True): "12",
                (256, False): "13", (64, True): "14"}[(radius, clockwise)]
        return self.add(kind, cx, cy - radius, path, pos, speed, frame=frame)

    def wall(self, x0, y0, dx, dy, n, shape=4, ice=False):
        for i in range(n):
            self.rock(x0 + i * dx, y0 + i * dy, shape, ice=ice)
        return self


class Track:
    """The hero's road through a sector, built leg by leg from the hero start."""

    def __init__(self, sector, x, y):
        self.s = sector
        self.x, self.y = x, y
        self.dir = "U"
        sector.add("o_20", x, y)

    def at(self, cells):
        """The point `cells` grid steps ahead of the cursor along its direction."""
        dx, dy = STEP[self.dir]
        return self.x + dx * cells * G, self.y + dy * cells * G

    def leg(self, cells, end, turn=None, stars=(), coins=()):
        """Flies `cells` steps on and places `end` ('station', 'turbo', 'arrow', 'booster',
        'exit' or None for a bare corner) turning to `turn`; stars and coins go at the
        given steps along the way."""
        for c in stars:
            self.s.star(*self.at(c))
        for c in coins:
            self.s.coin(*self.at(c))
        self.x, self.y = self.at(cells)
        if end == "station":
            self.s.add(STATION[turn], self.x, self.y)
        elif end == "turbo":
            self.s.add(TURBO[turn], self.x, self.y)
        elif end == "arrow":
            self.s.add(ARROW[turn], self.x, self.y)
        elif end == "booster":
            self.s.add(BOOSTER[turn], self.x, self.y)
        elif end == "exit":
            self.s.add("o_21", self.x, self.y)
        elif end:
            self.s.add(end, self.x, self.y)
        self.came = self.dir
        if turn:
            self.dir = turn
        return self

    def guard(self, cells=2, shape=4):
        """A rock `cells` steps past the last corner, in the way the rocket came: a rocket
        that missed the corner would meet it."""
        dx, dy = STEP[self.came]
        self.s.rock(self.x + dx * cells * G, self.y + dy * cells * G, shape)
        return self

    def across(self, cells, kind="o_4", speed=2.0, pos=0.0, span=256):
        """A rock (or hazard) shuttling across the road `cells` ahead, centred on it."""
        x, y = self.at(cells)
        if self.dir in "UD":
            path = {256: "0", 512: "4", 128: "6"}[span]
            self.s.add(kind, x - span / 2, y, path, pos, speed)
        else:
            path = {256: "2", 512: "5", 128: "7"}[span]
            self.s.add(kind, x, y - span / 2, path, pos, speed)
        return self

    def beside(self, cells, offset, kind="o_4", path=STILL, pos=0.0, speed=2.0, frame=0):
        """Something `offset` units to the right of the road (negative: left)."""
        x, y = self.at(cells)
        dx, dy = STEP[self.dir]
        rx, ry = -dy, dx  # the right-hand side of the direction of flight
        self.s.add(kind, x + rx * offset, y + ry * offset, path, pos, speed, frame=frame)
        return self

    def hazard(self, cells, kind, path=STILL, pos=0.0, speed=2.0, dx=0, dy=0):
        x, y = self.at(cells)
        self.s.add(kind, x + dx, y + dy, path, pos, speed)
        return self
