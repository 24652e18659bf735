"""The settings, info and reset screens: preference cards, header, panels and answers."""

import math

from kit import capsule, cross, disc_button, icon_arrow_left, icon_note, icon_speaker, panel, word
from svg import (CORAL, CYAN, GOLD, INK, MINT, PURPLE, PURE_WHITE, Svg, arc_d, darken, el, f, g,
                 grey_of, lighten, mix, outlined, poly_d)

from palette import BLUE, PLATE, VIOLET  # noqa: E402
CARD_W, CARD_H = 140, 166
ORIGIN = [70, 60]  # the caption is drawn 40 below it, on the card's lower plate


def card(colour, on=True):
    """A settings card: light panel, a coloured badge for the icon, the caption plate."""
    s = Svg(CARD_W, CARD_H)
    s.add(panel(s, 4, 2, 130, 154, r=22))
    s.add(el("rect", x=16, y=94, width=108, height=56, rx=14, fill=PLATE))
    base = colour if on else darken(grey_of(colour, 0.9), 0.1)
    face = s.lin([(0, lighten(base, 0.35)), (0.55, base), (1, darken(base, 0.2))], x2=1, y2=1)
    s.add(el("rect", x=22, y=19, width=100, height=74, rx=14, fill=INK, opacity=0.3))
    s.add(outlined("rect", face, ow=2.5, x=20, y=15, width=100, height=74, rx=14))
    s.add(el("path", d="M28 40 Q28 22 46 22 H76", fill="none", stroke=PURE_WHITE, stroke_width=3,
             stroke_linecap="round", opacity=0.5))
    return s


def battery(cx, cy, on):
    w, h = 58, 32
    x, y = cx - w / 2 - 3, cy - h / 2
    out = [outlined("rect", "#2a2450", ow=2.5, x=x, y=y, width=w, height=h, rx=7),
           outlined("rect", "#2a2450", ow=2.5, x=x + w + 1, y=cy - 7, width=7, height=14, rx=2)]
    cells = 3 if on else 1
    col = MINT if on else CORAL
    for i in range(cells):
        out.append(el("rect", x=x + 5 + i * 17.3, y=y + 5, width=14, height=h - 10, rx=3,
                      fill=col))
        out.append(el("rect", x=x + 7 + i * 17.3, y=y + 7, width=5, height=h - 18, rx=2,
                      fill=PURE_WHITE, opacity=0.55))
    if on:  # a leaf over the cells: the gentle mode
        lx, ly = cx + 14, cy - 20
        leaf = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %sZ" % (
            f(lx - 12), f(ly + 12), f(lx - 12), f(ly - 4), f(lx + 2), f(ly - 12), f(lx + 14),
            f(ly - 12), f(lx + 14), f(ly + 2), f(lx + 2), f(ly + 14), f(lx - 12), f(ly + 12))
        out.append(outlined("path", "#4fd36a", ow=2, d=leaf))
        out.append(el("path", d="M%s %s Q%s %s %s %s" % (f(lx - 10), f(ly + 10), f(lx),
                                                        f(ly - 2), f(lx + 10), f(ly - 8)),
                      fill="none", stroke="#1d6b33", stroke_width=2, stroke_linecap="round"))
    return "".join(out)


def fps_screen(cx, cy, mode):
    """A little screen with the green counter in the corner of the mode (0: none)."""
    w, h = 46, 62
    x, y = cx - w / 2, cy - h / 2
    out = [outlined("rect", "#1b1f4b", ow=2.5, x=x, y=y, width=w, height=h, rx=8),
           el("rect", x=x + 4, y=y + 5, width=w - 8, height=h - 10, rx=4, fill="#0b0e2a"),
           el("circle", cx=cx, cy=y + h - 2.6, r=1.4, fill="#8a93c4")]
    if mode == 0:
        out.append(el("path", d="M%s %s L%s %s" % (f(x + 10), f(y + h - 12), f(x + w - 10),
                                                   f(y + 12)),
                      stroke="#4a5080", stroke_width=4, stroke_linecap="round"))
        return "".join(out)
    left = mode in (1, 4)
    top = mode in (1, 2)
    tx = x + 7 if left else x + w - 7
    ty = y + 9 if top else y + h - 17
    anchor = "start" if left else "end"
    wdt = 15.5
    wx = tx if left else tx - wdt
    out.append(el("rect", x=wx - 2, y=ty - 2, width=wdt + 4, height=12, rx=3, fill="#7cff8a",
                  opacity=0.25))
    out.append(word("60", wx, ty, 8, "#7cff8a", 1.8, outline=0, gap=1.4, anchor="start"))
    # arrow round the corners, showing the order the counter takes
    del anchor
    return "".join(out)


def info_icon(cx, cy):
    return (outlined("circle", PURE_WHITE, ow=2.5, cx=cx, cy=cy, r=25) +
            el("circle", cx=cx, cy=cy - 12, r=4.6, fill="#2f6bd8") +
            el("rect", x=cx - 4.2, y=cy - 3, width=8.4, height=21, rx=3, fill="#2f6bd8"))


def reset_icon(cx, cy):
    r = 21
    d = arc_d(cx, cy, r, 40, 320)
    a = math.radians(40 - 90)
    ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
    head = [(ex - 4, ey - 13), (ex + 11, ey + 3), (ex - 9, ey + 7)]
    return (el("path", d=d, fill="none", stroke=INK, stroke_width=15, stroke_linecap="round") +
            el("path", d=d, fill="none", stroke=PURE_WHITE, stroke_width=9, stroke_linecap="round") +
            outlined("path", PURE_WHITE, ow=2.5, d=poly_d(head)) +
            el("circle", cx=cx, cy=cy, r=5, fill=PURE_WHITE, stroke=INK, stroke_width=2.5))


def person(cx, cy, k, col):
    return (outlined("circle", col, ow=2.2, cx=cx, cy=cy - 9 * k, r=8 * k) +
            outlined("path", col, ow=2.2, d="M%s %s Q%s %s %s %s Q%s %s %s %sZ" % (
                f(cx - 15 * k), f(cy + 17 * k), f(cx - 15 * k), f(cy + 1 * k), f(cx), f(cy + 1 * k),
                f(cx + 15 * k), f(cy + 1 * k), f(cx + 15 * k), f(cy + 17 * k))))


def social_icon(cx, cy, on):
    out = [person(cx - 13, cy + 2, 0.85, "#dfe4ff"), person(cx + 8, cy - 1, 1.05, PURE_WHITE)]
    if on:
        bx, by = cx + 27, cy + 16
        out.append(outlined("circle", MINT, ow=2, cx=bx, cy=by, r=10))
        out.append(el("path", d="M%s %s L%s %s L%s %s" % (f(bx - 5), f(by), f(bx - 1), f(by + 4),
                                                        f(bx + 5), f(by - 4)),
                      fill="none", stroke=INK, stroke_width=2.6, stroke_linecap="round",
                      stroke_linejoin="round"))
    else:
        bx, by = cx + 27, cy + 16
        out.append(outlined("circle", "#c9cbe0", ow=2, cx=bx, cy=by, r=10))
        out.append(el("path", d="M%s %s H%s M%s %s V%s" % (f(bx - 5), f(by), f(bx + 5), f(bx),
                                                         f(by - 5), f(by + 5)),
                      stroke=INK, stroke_width=2.6, stroke_linecap="round"))
    return "".join(out)


def gear(cx, cy, ro, ri, teeth, hole):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = ro if (i % 4) in (1, 2) else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = poly_d(pts) + " M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0Z" % (
        f(cx - hole), f(cy), f(hole), f(hole), f(2 * hole), f(hole), f(hole), f(-2 * hole))
    return d


def header():
    """The settings header: a gear medallion on a ribbon, stars at its ends."""
    s = Svg(340, 130)
    rib = s.lin([(0, lighten(PURPLE, 0.3)), (1, darken(PURPLE, 0.15))])
    for side in (-1, 1):
        x0 = 170 + side * 70
        x1 = 170 + side * 160
        p = [(x0, 44), (x1, 50), (x1 - side * 16, 68), (x1, 86), (x0, 92)]
        s.add(outlined("path", darken(PURPLE, 0.2), d=poly_d(p)))
        p2 = [(x0, 50), (x1 - side * 10, 54), (x1 - side * 22, 68), (x1 - side * 10, 82),
              (x0, 86)]
        s.add(el("path", d=poly_d(p2), fill=rib))
        from kit import star_shape
        s.add(star_shape(s, 170 + side * 118, 68, 11))
    face = s.rad([(0, "#aea5ee"), (0.55, VIOLET), (1, "#5c4fbf")], cx=0.35, cy=0.3, r=0.8)
    s.add(outlined("circle", "#443b8f", cx=170, cy=69, r=56))
    s.add(el("circle", cx=170, cy=63, r=56, fill=face))
    s.add(el("path", d=arc_d(170, 63, 51, 300, 410), fill="none", stroke=PURE_WHITE, stroke_width=3,
             stroke_linecap="round", opacity=0.55))
    s.add(outlined("path", PURE_WHITE, d=gear(170, 63, 33, 25, 10, 11), fill_rule="evenodd"))
    s.add(outlined("path", "#ffc94a", ow=2, d=gear(170, 63, 14.5, 11, 8, 0.01)))
    return s


def pref_back():
    s = Svg(80, 80)
    body, press = disc_button(s, 40, 37, 31, CORAL, 0)
    s.add(body)
    s.add(icon_arrow_left(38, 37 + press, 19))
    return s


def big_panel(w, h, band_col=None):
    s = Svg(w + 10, h + 14)
    s.add(panel(s, 2, 2, w, h, r=30, band=None, band_h=34 if band_col else 0,
                band_col=band_col or GOLD))
    return s


def answer(colour, state):
    s = Svg(160, 80)
    body, press = capsule(s, 5, 4, 150, 62, colour, state, lip=6, light=0.75)
    s.add(body)
    return s


def language_choice(idx):
    """The settings screen's language card: the flag of the language in use."""
    from ui import flag_badge
    s = Svg(CARD_W, CARD_H)
    s.add(panel(s, 4, 2, 130, 154, r=22))
    s.add(el("rect", x=16, y=94, width=108, height=56, rx=14, fill=PLATE))
    s.add(flag_badge(s, idx, 20, 17, 100, 70))
    return s


def build(w):
    G = "settings"
    w.save(G, "o_language_sec", [language_choice(k) for k in range(10)], origin=ORIGIN)
    frames = []
    for on in (False, True):
        c = card(CYAN, on)
        c.add(icon_speaker(70, 52, 26, on))
        frames.append(c)
    w.save(G, "o_pref_sound", frames, origin=ORIGIN)
    frames = []
    for on in (False, True):
        c = card(VIOLET, on)
        c.add(icon_note(70, 52, 26, on))
        frames.append(c)
    w.save(G, "o_pref_music", frames, origin=ORIGIN)
    frames = []
    for on in (False, True):
        c = card("#3fbf7f", True)
        c.add(battery(70, 54, on))
        frames.append(c)
    w.save(G, "o_pref_pil", frames, origin=ORIGIN)
    frames = []
    for mode in range(5):
        c = card("#2bb0a0", mode != 0)
        c.add(fps_screen(70, 52, mode))
        frames.append(c)
    w.save(G, "o_fps_button", frames, origin=ORIGIN)
    c = card(BLUE)
    c.add(info_icon(70, 52))
    w.save(G, "o_pref_info", c, origin=ORIGIN)
    c = card(CORAL)
    c.add(reset_icon(70, 52))
    w.save(G, "o_pref_reset_data", c, origin=ORIGIN)
    frames = []
    for on in (False, True):
        c = card("#5a6fe0", on)
        c.add(social_icon(66, 50, on))
        frames.append(c)
    w.save(G, "o_pref_facebook", frames, origin=ORIGIN)
    w.save(G, "s_pref_header", header())
    w.save(G, "o_pref_back", pref_back(), origin=[40, 37])
    w.save(G, "s_info_panel", big_panel(500, 680), origin=[252, 342])
    w.save(G, "s_reset_panel", big_panel(460, 320, band_col=CORAL), origin=[232, 162])
    w.save(G, "o_reset_ok", [answer(MINT, k) for k in range(3)], origin=[80, 35])
    w.save(G, "o_reset_cancel", [answer(CORAL, k) for k in range(3)], origin=[80, 35])
