"""Writes assets/levels/DESIGN.md from the sector designs (sectors.json, written by
build.py) and the level bot's figures (bot_figures.json, written by
`level_bot --summary tools/level_design/bot_figures.json --difficulty ...`).

    python3 tools/level_design/design_sheet.py
"""

import json
import os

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
     "long sectors 31 to 35 of a hundred objects and more. The two hardest are Europa Drift "
     "(33), whose ice and slime slow every crossing so the moving rocks and streams leave "
     "little room, and Ganymede Gauntlet (34), whose swinging rock rings close their roads "
     "at the end of every swing: there only a fifth to a third of the runs with presses "
     "2 frames off still finish. No sector needs a frame-perfect press."),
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
    lines = ["# Sector designs", "",
             "One row per sector of the level table. The figures come from the level bot "
             "(`tools/level_bot`): its finishing time on the sector clock, the stars and "
             "medal its script earns, and the difficulty, the share of runs that still "
             "finish when every press comes up to 2, 4 or 8 frames early or late (24 runs "
             "each; a press never comes before the station catch it follows). "
             "The shifts are about the bot's own presses, and the bot presses as soon as "
             "a leg allows: where a moving hazard leaves a sliver of a gap right after the "
             "catch, the figure is low even when a wide gap follows a second later (sector "
             "33's orbit leg: a 5-frame gap at once, then 68 frames after 136). "
             "Regenerate this file with `python3 tools/level_design/design_sheet.py` after "
             "running the bot with `--summary tools/level_design/bot_figures.json "
             "--difficulty`. Pictures of every sector with the bot's flight: "
             "`level_sheet` (see `sheet/index.md`).", ""]
    for title, numbers, text in ARCS:
        lines += ["## " + title, "", text, "",
                  "| sector | name | idea | kinds introduced | objects | bot time (s) | "
                  "limit (s) | stars | medal | finish ±2 / ±4 / ±8 |",
                  "|---|---|---|---|---|---|---|---|---|---|"]
        for n in numbers:
            if n in TUTORIAL:
                name, idea, kinds = TUTORIAL[n]
            elif n in meta:
                name, idea, kinds = meta[n]["name"], meta[n]["idea"], meta[n]["introduces"]
            else:
                continue
            fig = figures.get(n, {})
            if not fig.get("found"):
                lines.append("| %d | %s | %s | %s | | not finished by the bot | | | | |" %
                             (n, name, idea, kinds))
                continue
            d = fig.get("difficulty", {})
            diff = " / ".join("%d %%" % round(100 * d[k]) for k in ("pm2", "pm4", "pm8")) \
                if d else ""
            bonus = n >= 254
            stars = "%d coins of %d" % (fig["coins"], fig["coins_total"]) if bonus \
                else "%d" % fig["stars"]
            seconds = "%.1f" % (fig["frames"] / 60) if bonus else "%d" % fig["seconds"]
            limit = "%d (no clock)" % {254: 50, 255: 50}.get(n, 240) if bonus \
                else "%d" % fig["limit"]
            medal = "" if bonus else MEDAL[fig["medal"]]
            lines.append("| %d | %s | %s | %s | %d | %s | %s | %s | %s | %s |" % (
                n, name, idea, kinds, fig["objects"], seconds, limit, stars, medal, diff))
        lines.append("")
    with open(OUT, "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
