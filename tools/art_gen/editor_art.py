#!/usr/bin/env python3
"""Draws the level editor's and the exhaust editor's pictures into assets/art/editor/.

The path palette is drawn from the path files themselves, so it always shows the shapes the
game moves objects along. Run from the repository root: python3 tools/art_gen/editor_art.py [--check]
"""
import json
import math
import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "art", "editor")
PATHS = os.path.join(ROOT, "assets", "paths")

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art_common"))

from palette import CORAL, CYAN, GOLD, INK, LILAC, MINT, NAVY, ORANGE, PLUM, STEEL, WHITE  # noqa: E402,F401
from generated import generated_by  # noqa: E402

GENERATED_BY = generated_by("tools/art_gen/editor_art.py")


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return GENERATED_BY + (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{d}{body}</svg>\n')


def write(name, text):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def frames(name, bodies, w, h, defs=""):
    folder = os.path.join(OUT, name)
    shutil.rmtree(folder, ignore_errors=True)
    for i, b in enumerate(bodies):
        write(f"{name}/{i:02d}.svg", svg(w, h, b, defs))


def grad(id_, a, b):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="1" y2="1">'
            f'<stop offset="0" stop-color="{a}"/><stop offset="1" stop-color="{b}"/>'
            f'</linearGradient>')


# ---------------------------------------------------------------- cell mask

def cell():
    write("s_le_cell.svg", svg(32, 32, f'<rect x="0.5" y="0.5" width="31" height="31" '
                                       f'fill="none" stroke="{INK}" stroke-width="1"/>'))
    write("s_le_cell.json", json.dumps({"origin": [0, 0], "bbox": [0, 0, 32, 32]}) + "\n")


# ---------------------------------------------------------------- paths

def path_frames():
    bodies = []
    for n in range(30):
        with open(os.path.join(PATHS, f"{n:02d}.json")) as f:
            data = json.load(f)
        pts = data["points"]
        closed = data.get("closed", False)
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        w = max(xs) - min(xs)
        h = max(ys) - min(ys)
        k = 22 / max(w, h, 1)
        ox = 16 - (min(xs) + w / 2) * k
        oy = 16 - (min(ys) + h / 2) * k
        q = [(p[0] * k + ox, p[1] * k + oy) for p in pts]
        body = ""
        if len(q) > 1 and max(w, h) > 0:
            d = "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in q)
            if closed:
                d += " Z"
            body += (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="4" '
                     f'stroke-linejoin="round" stroke-linecap="round"/>')
            body += (f'<path d="{d}" fill="none" stroke="{CYAN}" stroke-width="2" '
                     f'stroke-linejoin="round" stroke-linecap="round"/>')
            ex, ey = q[-1] if not closed else q[len(q) // 2]
            body += f'<circle cx="{ex:.2f}" cy="{ey:.2f}" r="2.2" fill="{CORAL}" stroke="{INK}" stroke-width="1"/>'
        else:
            # A path that holds its follower still: a pin.
            body += f'<circle cx="16" cy="16" r="6" fill="none" stroke="{INK}" stroke-width="3"/>'
            body += f'<circle cx="16" cy="16" r="6" fill="none" stroke="{STEEL}" stroke-width="1.5"/>'
        sx, sy = q[0]
        body += f'<circle cx="{sx:.2f}" cy="{sy:.2f}" r="2.6" fill="{MINT}" stroke="{INK}" stroke-width="1"/>'
        bodies.append(body)
    frames("s_le_path", bodies, 32, 32)


# ---------------------------------------------------------------- speeds

def speed_frames():
    speeds = [0.5, 2, 3, 4, 5, 6, 7, 8, 9, 15, 22]
    bodies = []
    for s in speeds:
        t = math.log(s / 0.5) / math.log(44)
        a0, a1 = math.radians(200), math.radians(-20)
        cx, cy, r = 16, 17, 11

        def pt(a, rr):
            return cx + rr * math.cos(a), cy - rr * math.sin(a)
        x0, y0 = pt(a0, r)
        x1, y1 = pt(a1, r)
        body = (f'<path d="M{x0:.2f} {y0:.2f} A{r} {r} 0 1 1 {x1:.2f} {y1:.2f}" fill="none" '
                f'stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
        body += (f'<path d="M{x0:.2f} {y0:.2f} A{r} {r} 0 1 1 {x1:.2f} {y1:.2f}" fill="none" '
                 f'stroke="{STEEL}" stroke-width="3" stroke-linecap="round"/>')
        an = a0 + (a1 - a0) * t
        xe, ye = pt(an, r)
        large = 1 if (a0 - an) > math.pi else 0
        colour = MINT if t < 0.4 else GOLD if t < 0.75 else CORAL
        body += (f'<path d="M{x0:.2f} {y0:.2f} A{r} {r} 0 {large} 1 {xe:.2f} {ye:.2f}" fill="none" '
                 f'stroke="{colour}" stroke-width="3" stroke-linecap="round"/>')
        nx, ny = pt(an, r - 3)
        body += (f'<line x1="{cx}" y1="{cy}" x2="{nx:.2f}" y2="{ny:.2f}" stroke="{INK}" '
                 f'stroke-width="2.2" stroke-linecap="round"/>')
        body += f'<circle cx="{cx}" cy="{cy}" r="2.4" fill="{CORAL}" stroke="{INK}" stroke-width="1"/>'
        bodies.append(body)
    frames("s_le_hiz", bodies, 32, 32)


# ---------------------------------------------------------------- commands

def outline(d, fill, width=2):
    return (f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def arrow_h(y, x0, x1, colour):
    return (outline(f"M{x0} {y} L{x0+6} {y-5} L{x0+6} {y-2} L{x1-6} {y-2} L{x1-6} {y-5} L{x1} {y} "
                    f"L{x1-6} {y+5} L{x1-6} {y+2} L{x0+6} {y+2} L{x0+6} {y+5} Z", colour, 1.5))


def command_frames():
    tray = "M5 19 L5 27 L27 27 L27 19"
    icons = [
        # 0 new level: a sheet with a plus
        outline("M8 4 L20 4 L25 9 L25 28 L8 28 Z", WHITE) + outline("M20 4 L20 9 L25 9", "none", 1.5)
        + outline("M16.5 12 L16.5 24 M10.5 18 L22.5 18", "none", 3) +
        f'<path d="M16.5 12 L16.5 24 M10.5 18 L22.5 18" stroke="{MINT}" stroke-width="1.6" stroke-linecap="round"/>',
        # 1 import a level file: an arrow down into a tray
        outline(tray, "none", 3) + outline("M16 3 L16 17", "none", 3) +
        outline("M10 12 L16 19 L22 12 Z", MINT, 1.5) +
        f'<path d="M16 3 L16 14" stroke="{MINT}" stroke-width="1.6" stroke-linecap="round"/>',
        # 2 load: an open folder
        outline("M3 9 L12 9 L14 12 L27 12 L27 26 L3 26 Z", "url(#g_gold)") +
        outline("M6 16 L30 16 L26 26 L3 26 Z", GOLD),
        # 3 save: a floppy disk
        outline("M5 5 L24 5 L28 9 L28 28 L5 28 Z", "url(#g_navy)") +
        outline("M10 5 L10 12 L22 12 L22 5", STEEL, 1.5) + outline("M9 18 L24 18 L24 28 L9 28 Z", WHITE, 1.5),
        # 4 test-play: a play triangle on a coral disc
        f'<circle cx="16" cy="16" r="13" fill="url(#g_coral)" stroke="{INK}" stroke-width="2"/>' +
        outline("M12.5 9.5 L23 16 L12.5 22.5 Z", WHITE, 1.5),
        # 5 shift horizontally
        arrow_h(16, 3, 29, CYAN) + f'<rect x="14" y="6" width="4" height="20" fill="{STEEL}" stroke="{INK}" stroke-width="1"/>',
        # 6 shift vertically
        f'<g transform="rotate(90 16 16)">{arrow_h(16, 3, 29, CYAN)}</g>' +
        f'<rect x="6" y="14" width="20" height="4" fill="{STEEL}" stroke="{INK}" stroke-width="1"/>',
        # 7 export to a level file: an arrow up out of a tray
        outline(tray, "none", 3) + outline("M16 19 L16 6", "none", 3) +
        outline("M10 10 L16 3 L22 10 Z", ORANGE, 1.5) +
        f'<path d="M16 18 L16 8" stroke="{ORANGE}" stroke-width="1.6" stroke-linecap="round"/>',
        # 8 reset the zoom: a magnifier
        f'<circle cx="13" cy="13" r="8.5" fill="{CYAN}" fill-opacity="0.35" stroke="{INK}" stroke-width="3"/>' +
        outline("M19.5 19.5 L28 28", "none", 5) +
        f'<path d="M19.5 19.5 L28 28" stroke="{STEEL}" stroke-width="2.4" stroke-linecap="round"/>' +
        f'<path d="M9 11 L17 11 M9 15 L17 15" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>',
        # 9 exit: a door and an arrow
        outline("M6 4 L20 4 L20 28 L6 28 Z", "url(#g_plum)") +
        f'<circle cx="17" cy="16.5" r="1.3" fill="{GOLD}"/>' + arrow_h(16, 12, 30, CORAL),
        # 10 time limit: a clock
        f'<circle cx="16" cy="16" r="12.5" fill="{WHITE}" stroke="{INK}" stroke-width="2.5"/>' +
        f'<circle cx="16" cy="16" r="10" fill="none" stroke="{LILAC}" stroke-width="1.5"/>' +
        f'<path d="M16 9 L16 16 L21 19" fill="none" stroke="{INK}" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>',
    ]
    defs = (grad("g_gold", "#ffe08a", "#e0a52a") + grad("g_navy", "#3a4290", NAVY) +
            grad("g_coral", "#ff8fa6", "#e0405f") + grad("g_plum", "#6a58b0", PLUM))
    frames("s_le_komut", icons, 32, 32, defs)


# ---------------------------------------------------------------- slot cells

def slot_frames():
    fills = [("#c6cbe8", "#8a93c4"), ("#ffb070", "#e06a20"), ("#9cf0ff", "#2ab8dc")]
    bodies = []
    for i, (a, b) in enumerate(fills):
        body = (f'<rect x="4" y="6" width="52" height="52" rx="9" fill="{INK}" opacity="0.45"/>'
                f'<rect x="3" y="3" width="52" height="52" rx="9" fill="url(#s{i})" stroke="{INK}" stroke-width="3"/>'
                f'<path d="M10 9 L46 9" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.5"/>')
        if i == 2:
            body += f'<rect x="7" y="7" width="44" height="44" rx="6" fill="none" stroke="{WHITE}" stroke-width="2"/>'
        bodies.append((body, grad(f"s{i}", a, b)))
    folder = os.path.join(OUT, "s_le_slot")
    shutil.rmtree(folder, ignore_errors=True)
    for i, (body, defs) in enumerate(bodies):
        write(f"s_le_slot/{i:02d}.svg", svg(60, 60, body, defs))


# ---------------------------------------------------------------- exhaust editor buttons

def preset_frames():
    fills = [("#c8ffd0", "#56d86a"), ("#e2ccff", "#9460f0")]
    folder = os.path.join(OUT, "pe_cikar")
    shutil.rmtree(folder, ignore_errors=True)
    for i, (a, b) in enumerate(fills):
        body = (f'<rect x="4" y="6" width="48" height="48" rx="10" fill="{INK}" opacity="0.4"/>'
                f'<rect x="3" y="3" width="48" height="48" rx="10" fill="url(#p{i})" stroke="{INK}" stroke-width="3"/>'
                f'<path d="M10 9 L40 9" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.55"/>'
                f'<rect x="7" y="36" width="42" height="10" rx="3" fill="{NAVY}" stroke="{INK}" stroke-width="1.5"/>')
        write(f"pe_cikar/{i:02d}.svg", svg(56, 56, body, grad(f"p{i}", a, b)))


def back_frames():
    folder = os.path.join(OUT, "pe_geri")
    shutil.rmtree(folder, ignore_errors=True)
    for i, (a, b) in enumerate([("#ff9ab0", "#e0405f"), ("#e0607a", "#b02a48")]):
        dy = 0 if i == 0 else 2
        body = (f'<circle cx="32" cy="35" r="27" fill="#a02848" stroke="{INK}" stroke-width="3"/>'
                f'<circle cx="32" cy="{31 + dy}" r="27" fill="url(#b{i})" stroke="{INK}" stroke-width="3"/>'
                f'<path d="M14 {20 + dy} A22 22 0 0 1 44 {11 + dy}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.5"/>'
                + outline(f"M16 {31 + dy} L30 {19 + dy} L30 {26 + dy} L47 {26 + dy} L47 {36 + dy} L30 {36 + dy} L30 {43 + dy} Z", WHITE, 3))
        write(f"pe_geri/{i:02d}.svg", svg(64, 68, body, grad(f"b{i}", a, b)))


def make_all():
    os.makedirs(OUT, exist_ok=True)
    cell()
    path_frames()
    speed_frames()
    command_frames()
    slot_frames()
    preset_frames()
    back_frames()


if __name__ == "__main__":
    # --check writes nothing: it fails when a committed picture differs from what this
    # script makes now, or the editor folder holds files it does not make.
    if "--check" in sys.argv[1:]:
        import tempfile
        from generated import compare, report
        committed = os.path.dirname(OUT)
        with tempfile.TemporaryDirectory() as tmp:
            OUT = os.path.join(tmp, "editor")
            make_all()
            sys.exit(report("editor_art.py", compare(tmp, committed, ["editor"])))
    make_all()
