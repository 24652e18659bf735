"""Interface pieces shared by several screens: loading spinner, back control and the
language emblems."""

import math

from kit import disc_button, icon_arrow_left, panel
from svg import (CYAN, GOLD, INK, MINT, PURPLE, PURE_WHITE, Svg, el, f, g, lighten, mix, outlined,
                 poly_d, star_points)

from palette import VIOLET  # noqa: E402


def spinner():
    s = Svg(80, 80)
    n = 10
    for i in range(n):
        t = i / (n - 1.0)
        a = math.radians(i * 360.0 / n - 90)
        x, y = 40 + 28 * math.cos(a), 40 + 28 * math.sin(a)
        col = mix(mix(CYAN, MINT, t), PURE_WHITE, max(0.0, t - 0.7) * 2)
        s.add(outlined("circle", col, ow=2.5, cx=x, cy=y, r=2.4 + 5.2 * t,
                       opacity=0.35 + 0.65 * t))
    return s


def back_control():
    s = Svg(96, 96)
    body, press = disc_button(s, 48, 44, 38, VIOLET, 0)
    s.add(body)
    s.add(icon_arrow_left(46, 44 + press, 23))
    return s


# ---------------------------------------------------------------- flags

def stripes_h(w, h, cols, weights=None):
    weights = weights or [1] * len(cols)
    tot = float(sum(weights))
    out, y = [], 0.0
    for c, k in zip(cols, weights):
        hh = h * k / tot
        out.append(el("rect", x=0, y=y, width=w, height=hh + 0.5, fill=c))
        y += hh
    return "".join(out)


def stripes_v(w, h, cols, weights=None):
    weights = weights or [1] * len(cols)
    tot = float(sum(weights))
    out, x = [], 0.0
    for c, k in zip(cols, weights):
        ww = w * k / tot
        out.append(el("rect", x=x, y=0, width=ww + 0.5, height=h, fill=c))
        x += ww
    return "".join(out)


def flag(idx, w, h):
    """Flag-like emblem for language idx drawn into a w x h box at the origin."""
    if idx == 0:  # English
        blue, red = "#23408e", "#d8283c"
        d1 = "M0 0 L%s %s M%s 0 L0 %s" % (f(w), f(h), f(w), f(h))
        return (el("rect", x=0, y=0, width=w, height=h, fill=blue) +
                el("path", d=d1, stroke=PURE_WHITE, stroke_width=h * 0.2) +
                el("path", d=d1, stroke=red, stroke_width=h * 0.07) +
                el("rect", x=w / 2 - h * 0.17, y=0, width=h * 0.34, height=h, fill=PURE_WHITE) +
                el("rect", x=0, y=h * 0.33, width=w, height=h * 0.34, fill=PURE_WHITE) +
                el("rect", x=w / 2 - h * 0.1, y=0, width=h * 0.2, height=h, fill=red) +
                el("rect", x=0, y=h * 0.4, width=w, height=h * 0.2, fill=red))
    if idx == 1:  # Russian
        return stripes_h(w, h, [PURE_WHITE, "#1f5ac8", "#d8283c"])
    if idx == 2:  # Spanish
        return stripes_h(w, h, ["#c8102e", "#ffc400", "#c8102e"], [1, 2, 1])
    if idx == 3:  # German
        return stripes_h(w, h, ["#26232e", "#dd1f26", "#ffcc00"])
    if idx == 4:  # French
        return stripes_v(w, h, ["#1f4aa8", PURE_WHITE, "#ec3b3b"])
    if idx == 5:  # Italian
        return stripes_v(w, h, ["#12914a", PURE_WHITE, "#d62c3a"])
    if idx == 6:  # Portuguese
        cx, cy, r = w * 0.4, h / 2, h * 0.27
        return (stripes_v(w, h, ["#0f6b3a", "#d8283c"], [2, 3]) +
                el("circle", cx=cx, cy=cy, r=r, fill="none", stroke="#ffcc00",
                   stroke_width=h * 0.07) +
                el("path", d="M%s %s H%s V%s Q%s %s %s %s Q%s %s %s %sZ" % (
                    f(cx - r * 0.5), f(cy - r * 0.55), f(cx + r * 0.5), f(cy + r * 0.1),
                    f(cx + r * 0.5), f(cy + r * 0.6), f(cx), f(cy + r * 0.7),
                    f(cx - r * 0.5), f(cy + r * 0.6), f(cx - r * 0.5), f(cy + r * 0.1)),
                   fill=PURE_WHITE, stroke="#d8283c", stroke_width=h * 0.04))
    if idx == 7:  # Turkish
        cx, cy = w * 0.38, h / 2
        return (el("rect", x=0, y=0, width=w, height=h, fill="#e30a17") +
                el("circle", cx=cx, cy=cy, r=h * 0.25, fill=PURE_WHITE) +
                el("circle", cx=cx + h * 0.06, cy=cy, r=h * 0.2, fill="#e30a17") +
                el("path", d=poly_d(star_points(cx + h * 0.26, cy, h * 0.11, h * 0.045,
                                                rot=180)), fill=PURE_WHITE))
    if idx == 8:  # Chinese
        out = [el("rect", x=0, y=0, width=w, height=h, fill="#de2910"),
               el("path", d=poly_d(star_points(w * 0.17, h * 0.27, h * 0.15, h * 0.06)),
                  fill="#ffde00")]
        for k, (x, y) in enumerate(((0.34, 0.1), (0.4, 0.2), (0.4, 0.35), (0.34, 0.45))):
            out.append(el("path", d=poly_d(star_points(w * x, h * y, h * 0.05, h * 0.02,
                                                       rot=-90 + 20 * k)), fill="#ffde00"))
        return "".join(out)
    # Klingon: an emblem of our own, a gold rune of four blades on dark crimson
    cx, cy = w / 2, h / 2
    r = h * 0.36
    rune = []
    for k in range(4):
        a = math.radians(45 + 90 * k)
        b = math.radians(45 + 90 * k + 28)
        rune.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        rune.append((cx + r * 0.32 * math.cos(b), cy + r * 0.32 * math.sin(b)))
    return (el("rect", x=0, y=0, width=w, height=h, fill="#5a0c1a") +
            el("path", d="M0 %s L%s 0 H%s L0 %sZ" % (f(h * 0.75), f(w * 0.45), f(w * 0.62),
                                                      f(h * 1.1)),
               fill="#2a0610") +
            el("circle", cx=cx, cy=cy, r=r * 1.12, fill="none", stroke="#c8902a",
               stroke_width=h * 0.035) +
            el("path", d=poly_d(rune), fill="#ffc94a", stroke="#7a4a10",
               stroke_width=h * 0.025, stroke_linejoin="round"))


def flag_badge(s, idx, x, y, w, h):
    clip = s.clip(el("rect", x=x, y=y, width=w, height=h, rx=h * 0.16))
    gloss = s.lin([(0, PURE_WHITE, 0.45), (0.45, PURE_WHITE, 0.08), (0.5, PURE_WHITE, 0), (1, INK, 0.15)])
    return (el("rect", x=x + 2, y=y + 5, width=w, height=h, rx=h * 0.16, fill=INK,
               opacity=0.35) +
            el("rect", x=x, y=y, width=w, height=h, rx=h * 0.16, fill=INK, stroke=INK,
               stroke_width=6) +
            g(g(flag(idx, w, h), transform="translate(%s %s)" % (f(x), f(y))),
              el("rect", x=x, y=y, width=w, height=h, fill=gloss), clip_path=clip))


def language_card(idx, big):
    if big:
        s = Svg(220, 180)
        s.add(panel(s, 4, 2, 210, 170, r=26))
        s.add(el("rect", x=40, y=104, width=140, height=34, rx=17, fill="#efe0ff"))
        s.add(flag_badge(s, idx, 30, 16, 160, 90))
    else:
        s = Svg(140, 140)
        s.add(panel(s, 4, 2, 130, 130, r=22))
        s.add(el("rect", x=18, y=96, width=104, height=30, rx=15, fill="#efe0ff"))
        s.add(flag_badge(s, idx, 20, 16, 100, 62))
    return s


def build(w):
    G = "ui"
    w.save(G, "o_loading_anim", spinner())
    w.save(G, "o_geri", back_control())
    # the caption is drawn 40 units below the position, onto the card's lower plate
    w.save(G, "o_language", [language_card(k, False) for k in range(10)], origin=[70, 68])
    w.save(G, "o_language_title", [language_card(k, True) for k in range(10)],
           origin=[110, 81])
