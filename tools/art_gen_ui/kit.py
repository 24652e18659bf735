"""Shared widgets: stroke lettering, buttons, panels, stars, coins and icons."""

import math

from svg import (CREAM, CYAN, GOLD, INK, OUTLINE, PURPLE, PURE_WHITE, arc_d, darken, el, f, g,
                 grey_of, lighten, mix, outlined, poly_d, star_points)

# Stroke lettering on a 10-unit-high grid: (path, advance width).
GLYPHS = {
    "B": ("M0 0V10 M0 0H3.6A2.45 2.45 0 0 1 3.6 4.9H0 M3.6 4.9H4A2.55 2.55 0 0 1 4 10H0", 7.0),
    "R": ("M0 10V0H3.6A2.5 2.5 0 0 1 3.6 5H0 M3.2 5L6.2 10", 6.9),
    "I": ("M0 0V10", 0.6),
    "N": ("M0 10V0L6 10V0", 6.6),
    "D": ("M0 0H2.2A4.6 5 0 0 1 2.2 10H0Z", 7.3),
    "L": ("M0 0V10H5", 5.6),
    "E": ("M5.2 0H0V10H5.2 M0 5H4.2", 5.8),
    "W": ("M0 0L1.9 10L3.8 3.2L5.7 10L7.6 0", 8.2),
    "C": ("M6.4 1.9A4.6 5 0 1 0 6.4 8.1", 6.9),
    "K": ("M0 0V10 M5.6 0L0.4 5.6 M2.3 3.8L6 10", 6.5),
    "0": ("M3 0A3 5 0 1 1 3 10A3 5 0 1 1 3 0Z", 6.6),
    "1": ("M0.8 2.2L3.4 0V10", 6.0),
    "2": ("M0.2 2.6A2.9 2.7 0 0 1 5.9 2.9C5.9 5.2 1.2 7.2 0 10H6", 6.6),
    "3": ("M0.4 1.2A2.9 2.5 0 1 1 2.9 5A3 2.6 0 1 1 0.2 8.9 M2.9 5H2.2", 6.6),
    "4": ("M4.6 10V0L0 7H6.2", 6.8),
    "5": ("M5.6 0H1.1L0.6 4.4A3.1 3 0 1 1 0.2 9.1", 6.6),
    "6": ("M5.2 0.4C2.4 0.8 0 3.6 0 6.8A3 3.2 0 1 0 6 6.8A3 3.2 0 1 0 0 6.8", 6.6),
    "7": ("M0 0H6L2.2 10", 6.4),
    "8": ("M3 4.7A2.55 2.35 0 1 1 3 0A2.55 2.35 0 1 1 3 4.7Z M3 4.7A3 2.65 0 1 1 3 10A3 2.65 0 1 1 3 4.7Z",
          6.6),
    "9": ("M0.8 9.6C3.6 9.2 6 6.4 6 3.2A3 3.2 0 1 0 0 3.2A3 3.2 0 1 0 6 3.2", 6.6),
    " ": ("", 4.0),
}


def word_width(text, size, gap=2.2):
    k = size / 10.0
    return sum((GLYPHS[c][1] + gap) * k for c in text) - gap * k


def word(text, x, y, size, colour, weight, outline=OUTLINE, gap=2.2, ink=INK, anchor="middle",
         opacity=None, per_letter=None):
    """Stroke lettering with a dark outline; x is the anchor, y the top of the letters.

    per_letter(i) may return (opacity, dy, scale) to animate single letters.
    """
    k = size / 10.0
    wdt = word_width(text, size, gap)
    x0 = x - wdt / 2 if anchor == "middle" else x
    back, front = [], []
    cx = x0
    for i, c in enumerate(text):
        d, adv = GLYPHS[c]
        if d:
            op, dy, sc = (1.0, 0.0, 1.0) if per_letter is None else per_letter(i)
            if op > 0.001:
                mx = cx + adv * k / 2
                tr = "translate(%s %s) scale(%s) translate(%s %s)" % (
                    f(mx), f(y + 5 * k + dy), f(k * sc), f(-adv / 2), f(-5.0))
                sw = weight / (k * sc)
                if outline > 0:
                    back.append(el("path", d=d, transform=tr, fill="none", stroke=ink,
                                   stroke_width=sw + 2 * outline / (k * sc),
                                   stroke_linecap="round", stroke_linejoin="round",
                                   opacity=op if op < 1 else None))
                front.append(el("path", d=d, transform=tr, fill="none", stroke=colour,
                                stroke_width=sw, stroke_linecap="round",
                                stroke_linejoin="round", opacity=op if op < 1 else None))
        cx += (adv + gap) * k
    return g(*(back + front), opacity=opacity)


def digit(s, ch, cx, cy, height, colour, weight=None, outline=OUTLINE):
    weight = weight or height * 0.2
    return word(ch, cx, cy - height / 2, height, colour, weight, outline=outline)


def disc_button(s, cx, cy, r, base, state=0, lip=5):
    """A round push button lit from the top-left: frame 0 idle, 1 pressed, 2 unavailable."""
    if state == 2:
        base = grey_of(base, 0.85)
        base = darken(base, 0.25)
    press = 3 if state == 1 else 0
    face_y = cy + press
    lip_col = darken(base, 0.45)
    face = s.rad([(0, lighten(base, 0.45)), (0.55, base), (1, darken(base, 0.18))],
                 cx=0.35, cy=0.3, r=0.8)
    out = [
        outlined("circle", lip_col, cx=cx, cy=cy + lip, r=r),
        el("circle", cx=cx, cy=face_y, r=r, fill=face),
        el("path", d=arc_d(cx, face_y, r - 3.5, 300, 410), fill="none", stroke=PURE_WHITE,
           stroke_width=3, stroke_linecap="round", opacity=0.55 if state != 2 else 0.25),
    ]
    return "".join(out), press


def icon_style(state):
    return PURE_WHITE if state != 2 else "#c9cbe0"


def capsule(s, x, y, w, h, base, state=0, lip=5, light=None):
    """A rounded-bar push button, same lighting as the discs."""
    if state == 2:
        base = darken(grey_of(base, 0.85), 0.2)
    press = 3 if state == 1 else 0
    r = h / 2
    face = s.lin([(0, lighten(base, 0.5 if light is None else light)), (0.5, base),
                  (1, darken(base, 0.15))])
    out = [
        outlined("rect", darken(base, 0.45), x=x, y=y + lip, width=w, height=h, rx=r),
        el("rect", x=x, y=y + press, width=w, height=h, rx=r, fill=face),
        el("path", d="M%s %s H%s" % (f(x + r * 0.9), f(y + press + 6), f(x + w - r * 0.9)),
           stroke=PURE_WHITE, stroke_width=3, stroke_linecap="round",
           opacity=0.55 if state != 2 else 0.25),
    ]
    return "".join(out), press


def panel(s, x, y, w, h, r=28, face_top="#fffaf0", face_bottom="#f3e2ff", frame=PURPLE,
          band=None, band_h=0, band_col=GOLD):
    """A rounded light panel with a coloured frame and an inner highlight."""
    out = []
    out.append(el("rect", x=x + 4, y=y + 8, width=w, height=h, rx=r, fill=INK, opacity=0.45))
    out.append(outlined("rect", frame, x=x, y=y, width=w, height=h, rx=r))
    inset = 9
    face = s.lin([(0, face_top), (1, face_bottom)])
    out.append(el("rect", x=x + inset, y=y + inset, width=w - 2 * inset, height=h - 2 * inset,
                  rx=r - inset, fill=face, stroke=darken(frame, 0.3), stroke_width=2))
    if band_h:
        clipid = s.clip(el("rect", x=x + inset, y=y + inset, width=w - 2 * inset,
                           height=h - 2 * inset, rx=r - inset))
        bf = s.lin([(0, lighten(band_col, 0.35)), (1, band_col)])
        out.append(el("rect", x=x, y=y, width=w, height=inset + band_h, fill=bf,
                      clip_path=clipid))
        out.append(el("path", d="M%s %s H%s" % (f(x + inset), f(y + inset + band_h),
                                                 f(x + w - inset)),
                      stroke=darken(band_col, 0.35), stroke_width=2.5, clip_path=clipid))
    # inner highlight along the top-left
    c = r - inset
    out.append(el("path", d="M%s %s Q%s %s %s %s H%s" % (
        f(x + inset + 5), f(y + inset + c + 14), f(x + inset + 5), f(y + inset + 5),
        f(x + inset + c + 14), f(y + inset + 5), f(x + w * 0.42)), fill="none", stroke=PURE_WHITE,
        stroke_width=4, stroke_linecap="round", opacity=0.75))
    return "".join(out)


def star_shape(s, cx, cy, r, colour=GOLD, outline=OUTLINE, shine=True, opacity=None):
    p = star_points(cx, cy, r, r * 0.5)
    face = s.rad([(0, lighten(colour, 0.6)), (0.6, colour), (1, darken(colour, 0.2))],
                 cx=0.4, cy=0.35, r=0.7)
    parts = [el("path", d=poly_d(p), fill=face, stroke=INK, stroke_width=2 * outline,
                paint_order="stroke", stroke_linejoin="round")]
    if shine:
        hp = star_points(cx - r * 0.08, cy - r * 0.1, r * 0.55, r * 0.26)
        parts.append(el("path", d=poly_d(hp[7:10] + hp[0:1]), fill="none", stroke=PURE_WHITE,
                        stroke_width=max(1.5, r * 0.09), stroke_linecap="round",
                        stroke_linejoin="round", opacity=0.6))
    return g(*parts, opacity=opacity)


def star_slot(cx, cy, r):
    p = star_points(cx, cy, r, r * 0.5)
    return el("path", d=poly_d(p), fill="#2a2458", stroke=INK, stroke_width=2 * OUTLINE,
              paint_order="stroke", stroke_linejoin="round") + \
        el("path", d=poly_d(star_points(cx, cy + 1.5, r * 0.78, r * 0.39)), fill="none",
           stroke="#15123a", stroke_width=2, stroke_linejoin="round", opacity=0.8)


def coin(s, cx, cy, r, squash=1.0):
    """A gold coin with a star stamp; squash < 1 turns it on its vertical axis."""
    rx = max(0.8, r * abs(squash))
    face = s.rad([(0, "#fff1b0"), (0.55, GOLD), (1, "#e59a1c")], cx=0.35, cy=0.3, r=0.8)
    parts = [outlined("ellipse", "#c9781a", cx=cx, cy=cy + 2, rx=rx, ry=r),
             el("ellipse", cx=cx, cy=cy, rx=rx, ry=r, fill=face),
             el("ellipse", cx=cx, cy=cy, rx=rx * 0.72, ry=r * 0.72, fill="none",
                stroke="#e59a1c", stroke_width=max(1.0, r * 0.1))]
    if abs(squash) > 0.3:
        sp = [(cx + (x - cx) * abs(squash), y) for x, y in star_points(cx, cy, r * 0.42,
                                                                       r * 0.2)]
        parts.append(el("path", d=poly_d(sp), fill="#fff6cc", stroke="#d08418",
                        stroke_width=max(1.0, r * 0.06), stroke_linejoin="round"))
    parts.append(el("path", d=arc_d(cx, cy, r * 0.82, 290, 350), fill="none", stroke=PURE_WHITE,
                    stroke_width=max(1.2, r * 0.12), stroke_linecap="round", opacity=0.8,
                    transform="translate(%s 0) scale(%s 1) translate(%s 0)" % (
                        f(cx), f(max(0.05, abs(squash))), f(-cx))))
    return "".join(parts)


def ring_of_sparks(cx, cy, r, n, size, colour=PURE_WHITE, opacity=1.0, rot=0.0):
    out = []
    for i in range(n):
        a = math.radians(rot + 360.0 * i / n)
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r
        out.append(el("path", d=poly_d(star_points(x, y, size, size * 0.3, n=4, rot=0)),
                      fill=colour, opacity=opacity))
    return "".join(out)


def sparkle(cx, cy, size, colour=PURE_WHITE, opacity=1.0):
    return el("path", d=poly_d(star_points(cx, cy, size, size * 0.28, n=4, rot=0)),
              fill=colour, opacity=opacity)


# ---- icons, drawn in white with the house outline, centred on (cx, cy), unit size r ----

def icon_arrow_left(cx, cy, r, col=PURE_WHITE):
    p = [(cx - r, cy), (cx - r * 0.05, cy - r * 0.8), (cx - r * 0.05, cy - r * 0.34),
         (cx + r * 0.85, cy - r * 0.34), (cx + r * 0.85, cy + r * 0.34),
         (cx - r * 0.05, cy + r * 0.34), (cx - r * 0.05, cy + r * 0.8)]
    return outlined("path", col, d=poly_d(p))


def icon_arrow_right(cx, cy, r, col=PURE_WHITE):
    p = [(cx + r, cy), (cx + r * 0.05, cy - r * 0.8), (cx + r * 0.05, cy - r * 0.34),
         (cx - r * 0.85, cy - r * 0.34), (cx - r * 0.85, cy + r * 0.34),
         (cx + r * 0.05, cy + r * 0.34), (cx + r * 0.05, cy + r * 0.8)]
    return outlined("path", col, d=poly_d(p))


def icon_retry(cx, cy, r, col=PURE_WHITE):
    w = r * 0.34
    a0, a1 = 40, 320
    d = arc_d(cx, cy, r * 0.68, a0, a1)
    # arrow head at the end of the arc (a1), pointing clockwise
    t = math.radians(a1 - 90)
    ex, ey = cx + r * 0.68 * math.cos(t), cy + r * 0.68 * math.sin(t)
    tx, ty = math.cos(t + math.pi / 2), math.sin(t + math.pi / 2)
    nx, ny = math.cos(t), math.sin(t)
    hl = r * 0.55
    head = [(ex + tx * hl * 0.75, ey + ty * hl * 0.75), (ex + nx * hl * 0.7 - tx * 0.1,
                                                          ey + ny * hl * 0.7 - ty * 0.1),
            (ex - nx * hl * 0.7, ey - ny * hl * 0.7)]
    return (el("path", d=d, fill="none", stroke=INK, stroke_width=w + 2 * OUTLINE,
               stroke_linecap="round") +
            outlined("path", col, d=poly_d(head)) +
            el("path", d=d, fill="none", stroke=col, stroke_width=w, stroke_linecap="round"))


def icon_pause(cx, cy, r, col=PURE_WHITE):
    return (outlined("rect", col, x=cx - r * 0.62, y=cy - r * 0.72, width=r * 0.44,
                     height=r * 1.44, rx=r * 0.14) +
            outlined("rect", col, x=cx + r * 0.18, y=cy - r * 0.72, width=r * 0.44,
                     height=r * 1.44, rx=r * 0.14))


def icon_play(cx, cy, r, col=PURE_WHITE):
    p = [(cx - r * 0.5, cy - r * 0.75), (cx + r * 0.8, cy), (cx - r * 0.5, cy + r * 0.75)]
    return outlined("path", col, d=poly_d(p))


def icon_speaker(cx, cy, r, on, col=PURE_WHITE):
    body = [(cx - r * 0.85, cy - r * 0.3), (cx - r * 0.45, cy - r * 0.3),
            (cx + r * 0.05, cy - r * 0.75), (cx + r * 0.05, cy + r * 0.75),
            (cx - r * 0.45, cy + r * 0.3), (cx - r * 0.85, cy + r * 0.3)]
    out = [outlined("path", col, d=poly_d(body))]
    if on:
        for k, rr in enumerate((0.42, 0.75)):
            d = arc_d(cx + r * 0.1, cy, r * rr + r * 0.08, 50, 130)
            out.append(el("path", d=d, fill="none", stroke=INK, stroke_width=r * 0.16 + 6,
                          stroke_linecap="round"))
            out.append(el("path", d=d, fill="none", stroke=col, stroke_width=r * 0.16,
                          stroke_linecap="round"))
    else:
        out.append(cross(cx + r * 0.5, cy, r * 0.3, col))
    return "".join(out)


def cross(cx, cy, r, col=PURE_WHITE, w=None):
    w = w or r * 0.45
    d = "M%s %s L%s %s M%s %s L%s %s" % (f(cx - r), f(cy - r), f(cx + r), f(cy + r),
                                          f(cx + r), f(cy - r), f(cx - r), f(cy + r))
    return (el("path", d=d, stroke=INK, stroke_width=w + 6, stroke_linecap="round") +
            el("path", d=d, stroke=col, stroke_width=w, stroke_linecap="round"))


def icon_note(cx, cy, r, on, col=PURE_WHITE):
    out = [
        outlined("ellipse", col, cx=cx - r * 0.42, cy=cy + r * 0.5, rx=r * 0.3, ry=r * 0.23,
                 transform="rotate(-20 %s %s)" % (f(cx - r * 0.42), f(cy + r * 0.5))),
        outlined("ellipse", col, cx=cx + r * 0.42, cy=cy + r * 0.32, rx=r * 0.3, ry=r * 0.23,
                 transform="rotate(-20 %s %s)" % (f(cx + r * 0.42), f(cy + r * 0.32))),
        outlined("path", col, d=poly_d([(cx - r * 0.2, cy + r * 0.5), (cx - r * 0.2, cy - r * 0.55),
                                        (cx + r * 0.66, cy - r * 0.78), (cx + r * 0.66, cy + r * 0.32),
                                        (cx + r * 0.5, cy + r * 0.32), (cx + r * 0.5, cy - r * 0.45),
                                        (cx - r * 0.04, cy - r * 0.3), (cx - r * 0.04, cy + r * 0.5)])),
    ]
    if not on:
        d = "M%s %s L%s %s" % (f(cx - r * 0.85), f(cy + r * 0.85), f(cx + r * 0.85),
                               f(cy - r * 0.85))
        out.append(el("path", d=d, stroke=INK, stroke_width=r * 0.18 + 6,
                      stroke_linecap="round"))
        out.append(el("path", d=d, stroke="#ff8aa0", stroke_width=r * 0.18,
                      stroke_linecap="round"))
    return "".join(out)


def icon_door(cx, cy, r, col=PURE_WHITE):
    frame_ = (el("rect", x=cx - r * 0.8, y=cy - r * 0.85, width=r * 0.95, height=r * 1.7,
                 rx=r * 0.12, fill="none", stroke=INK, stroke_width=r * 0.22 + 6) +
              el("rect", x=cx - r * 0.8, y=cy - r * 0.85, width=r * 0.95, height=r * 1.7,
                 rx=r * 0.12, fill="none", stroke=col, stroke_width=r * 0.22))
    arrow = [(cx + r * 0.95, cy), (cx + r * 0.45, cy - r * 0.5), (cx + r * 0.45, cy - r * 0.2),
             (cx - r * 0.25, cy - r * 0.2), (cx - r * 0.25, cy + r * 0.2),
             (cx + r * 0.45, cy + r * 0.2), (cx + r * 0.45, cy + r * 0.5)]
    return frame_ + outlined("path", col, d=poly_d(arrow))


def icon_bolt(cx, cy, r, col=PURE_WHITE):
    p = [(cx + r * 0.2, cy - r), (cx - r * 0.62, cy + r * 0.12), (cx - r * 0.02, cy + r * 0.12),
         (cx - r * 0.22, cy + r), (cx + r * 0.62, cy - r * 0.18), (cx + r * 0.02, cy - r * 0.18)]
    return outlined("path", col, d=poly_d(p))


def icon_magnet(cx, cy, r, red="#ff5a7a"):
    w = r * 0.5
    d = "M%s %s V%s A%s %s 0 0 0 %s %s V%s" % (
        f(cx - r * 0.62), f(cy - r * 0.75), f(cy + r * 0.05), f(r * 0.62), f(r * 0.62),
        f(cx + r * 0.62), f(cy + r * 0.05), f(cy - r * 0.75))
    tips = "M%s %s V%s M%s %s V%s" % (f(cx - r * 0.62), f(cy - r * 0.8), f(cy - r * 0.42),
                                       f(cx + r * 0.62), f(cy - r * 0.8), f(cy - r * 0.42))
    return (el("path", d=d, fill="none", stroke=INK, stroke_width=w + 6) +
            el("path", d=d, fill="none", stroke=red, stroke_width=w) +
            el("path", d=tips, fill="none", stroke="#eef2ff", stroke_width=w) +
            el("path", d="M%s %s V%s" % (f(cx - r * 0.76), f(cy - r * 0.35), f(cy + r * 0.0)),
               stroke=PURE_WHITE, stroke_width=r * 0.1, stroke_linecap="round", opacity=0.6))



def shadow_of(content, dx=0, dy=4, opacity=0.35):
    return g(content, transform="translate(%s %s)" % (f(dx), f(dy)), opacity=opacity,
             filter=None)
