"""Writes assets/levels/DESIGN.md from the sector designs (sectors.json, written by
build.py), the level bot's figures (bot_figures.json, written by
`level_bot --summary tools/level_design/bot_figures.json ...` and
`level_bot --measure --summary tools/level_design/bot_figures.json ...`) and the rules file
(rules.json: rest sectors, decoy coins, sectors awaiting rework).

    python3 tools/level_design/design_sheet.py              # the whole sheet
    python3 tools/level_design/design_sheet.py 36-50 258    # only these sectors' rows

With sectors named, only their rows are written again and every other row of DESIGN.md
stays as it is, so several designers can each refresh their own sectors.
"""

import json
import os
import re
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "levels", "DESIGN.md")

TUTORIAL = {
    1: ("First Flight", "Hold to fly straight up through three stars to the exit.", "o_19, o_21"),
    2: ("Docking", "Stations catch the rocket and turn it; press again to leave.", "o_15, o_17, o_18"),
    3: ("Arrows", "Turn arrows turn the rocket without stopping it.", "o_11, o_12"),
    4: ("Boost", "Boosters turn the rocket and double its speed.", "o_22, o_23"),
    5: ("Drifter", "A rock shuttles across the road: time the press.", "o_4 on a path"),
}

ARCS = [
    ("Tutorial (sectors 1 to 5)", range(1, 6),
     "The tutorial run: one move a sector, each taught in the open with nothing that can "
     "kill the rocket but a rock placed to be seen."),
    ("Mars (sectors 6 to 15)", range(6, 16),
     "Mars teaches the moves. Arrows chain corners without a stop (6), boosters double the "
     "speed across a long run (7), rocks shuttle across the road so a press must wait for "
     "the gap (8), rings turn round stations and open and close the way (9), turbo stations "
     "throw the rocket over empty space (10). Coins start in 11 on a route that is otherwise "
     "a rest; rotating arrows make the first real fork (12), a rock garden of circling rocks "
     "asks for patience (13), stars ride circle paths across the road (14), and the Red Gate "
     "(15) puts all of it in one longer sector."),
    ("Jupiter (sectors 16 to 35)", range(16, 36),
     "Jupiter brings the hazards one at a time and then mixes them: pulsing fields (16), "
     "lasers (17), burning fields that also slow (18), fast flickers (19), a rest with a "
     "little of each (20); slime that drags (21); ice that breaks and slows, first alone "
     "(22) then after boosters (23); metal debris, spinning and drifting (24, 25); rocks that "
     "burst into fast-moving parts (26); mines whose blasts clear a way (27). From 28 on the "
     "sectors combine what came before in longer runs, with a rest in 30 before the five "
     "long sectors 31 to 35 of a hundred objects and more. "
     "Measured as a person plays them, most Jupiter legs are free or wide and the clock "
     "leaves half its gold line unused; the rules column says what each sector awaits."),
    ("Bonus sectors (254 to 257)", range(254, 258),
     "Bonus sectors are coin runs without stars or a clock: trails to sweep up in one go, "
     "with some coins placed off the easy line for a player who takes a risk."),
]

MEDAL = {3: "gold", 2: "silver", 1: "bronze", 0: "none"}


def main():
    with open(os.path.join(HERE, "sectors.json")) as f:
        meta = {int(k): v for k, v in json.load(f).items()}
    with open(os.path.join(HERE, "bot_figures.json")) as f:
        figures = {int(j["sector"]): j for j in json.load(f)}
    with open(os.path.join(HERE, "rules.json")) as f:
        rules = json.load(f)
    rests = set(rules.get("rests", []))
    awaiting = {int(k): v for k, v in rules.get("awaiting_rework", {}).items()}
    decoys = {int(k): v for k, v in rules.get("decoys", {}).items()}
    lines = ["# Sector designs", "",
             "One row per sector of the level table. The figures come from the level bot "
             "(`tools/level_bot`): the bot's own run (its time on the sector clock, stars, "
             "medal) and its measure of what each leg asks of a person (`level_bot "
             "--measure`, see `assets/levels/README.md`). A leg's window is the widest run "
             "of press times after the catch, searched over 6 s, that still reaches the next "
             "station with the leg's stars. *narrowest* and *median* are the narrowest leg's "
             "window and the median window of the timed (not free) legs, in frames; *free* "
             "counts the legs any press gets through; *release* the legs only a release "
             "finishes (with the release window); *clean run* is the modelled chance of a "
             "first run without a mistake (each press aimed at its window's middle with a "
             "timing error of 4 frames, the product over the legs); *human-like* is the "
             "clock time of a run that presses as a person would, against the gold line; "
             "*coins* are the coins some flight reaches against those placed (decoys are "
             "counted apart); *alike* names legs that share a layout. *rules*: the rules "
             "the sector breaks while it awaits rework (`tools/level_design/rules.json`); "
             "the CTest `LevelRules.*` checks every rule on every shipped sector. "
             "Regenerate with `python3 tools/level_design/design_sheet.py [SECTOR ...]` "
             "after running the bot. Pictures of every sector with the human-like flight, "
             "its free legs and each leg's window: `level_sheet` (see `sheet/index.md`).", ""]
    header = ("| sector | name | idea | kinds introduced | objects | bot time (s) | limit (s) "
              "| stars | medal | legs | narrowest / median (frames) | free | release "
              "| clean run | human-like / gold (s) | coins | alike | rules |")
    rows = {}
    for n in sorted(set(meta) | set(TUTORIAL)):
        rows[n] = row(n, meta, figures, rests, awaiting, decoys)
    wanted = sectors_of(sys.argv[1:])
    if wanted is not None and os.path.exists(OUT):
        # Only the named sectors' rows change.
        with open(OUT) as f:
            old = f.read().split("\n")
        out = []
        for line in old:
            m = re.match(r"^\| (\d+) \|", line)
            if m and int(m.group(1)) in wanted and int(m.group(1)) in rows:
                out.append(rows[int(m.group(1))])
            else:
                out.append(line)
        missing = [n for n in wanted if n in rows and not any(
            re.match(r"^\| %d \|" % n, line) for line in old)]
        if missing:
            sys.exit("design_sheet: no row for sectors %s in DESIGN.md yet; run it without "
                     "sectors once" % ", ".join(map(str, missing)))
        with open(OUT, "w") as f:
            f.write("\n".join(out))
        return
    for title, numbers, text in ARCS:
        lines += ["## " + title, "", text, "", header,
                  "|" + "---|" * header.count(" | ") + "---|"]
        for n in numbers:
            if n in rows:
                lines.append(rows[n])
        lines.append("")
    with open(OUT, "w") as f:
        f.write("\n".join(lines))


def sectors_of(args):
    """The sectors named on the command line ("12", "36-50"), or None for all."""
    if not args:
        return None
    out = set()
    for a in args:
        m = re.match(r"^(\d+)(?:-(\d+))?$", a)
        if not m:
            sys.exit("design_sheet: not a sector or range: " + a)
        first = int(m.group(1))
        out.update(range(first, int(m.group(2) or first) + 1))
    return out


def row(n, meta, figures, rests, awaiting, decoys):
    if n in TUTORIAL:
        name, idea, kinds = TUTORIAL[n]
    else:
        name, idea, kinds = meta[n]["name"], meta[n]["idea"], meta[n]["introduces"]
    if n in rests:
        name += " (rest)"
    fig = figures.get(n, {})
    if not fig.get("found"):
        return "| %d | %s | %s | %s | | not finished by the bot |%s" % (
            n, name, idea, kinds, " |" * 12)
    bonus = n >= 254
    stars = "%d coins of %d" % (fig["coins"], fig["coins_total"]) if bonus \
        else "%d" % fig["stars"]
    seconds = "%.1f" % (fig["frames"] / 60) if bonus else "%d" % fig["seconds"]
    limit = "%d (no clock)" % fig["limit"] if bonus else "%d" % fig["limit"]
    medal = "" if bonus else MEDAL[fig["medal"]]
    cells = [str(n), name, idea, kinds, "%d" % fig["objects"], seconds, limit, stars, medal]
    m = fig.get("measure")
    if not m or m.get("error"):
        cells += ["not measured" if not m else m["error"]] + [""] * 8
    else:
        legs = m["legs"]
        timed = [l["widest"] for l in legs if not l["free"]]
        free = [i + 1 for i, l in enumerate(legs) if l["free"]]
        narrowest = min((l["widest"] for l in legs), default=0)
        median = statistics.median(timed) if timed else None
        release = ["leg %d: %d-%d" % (i + 1, l["release"][0], l["release"][1])
                   for i, l in enumerate(legs) if l["needs_release"] and l["release"]]
        h = m["human"]
        if bonus:
            human = "%.1f s%s" % (h["seconds"], "" if h["cleared"] else ", lost")
        else:
            human = "%.1f / %.1f (%d %%)%s" % (h["seconds"], h["gold_line"],
                                                round(100 * h["gold_share"]),
                                                "" if h["cleared"] else ", lost")
        c = m["coins"]
        coins = "%d of %d" % (c["collectable"], c["placed"]) if c["placed"] else ""
        if decoys.get(n):
            coins += " (%d decoys)" % len(decoys[n])
        layouts = {}
        for i, l in enumerate(legs):
            if l.get("layout"):
                layouts.setdefault(l["layout"], []).append(i + 1)
        alike = ", ".join("=".join(map(str, v)) for v in layouts.values() if len(v) > 1)
        cells += ["%d" % len(legs),
                  "%d / %s" % (narrowest, "%g" % median if median is not None else "none timed"),
                  "%d of %d" % (len(free), len(legs)),
                  "; ".join(release) if release else "none",
                  "%.2f" % m["chance"], human, coins, alike,
                  awaiting.get(n, "")]
    return "| " + " | ".join(cells) + " |"


if __name__ == "__main__":
    main()
