#!/usr/bin/env python3
"""Generates the backdrop, HUD, interface, menu, splash and galaxy map pictures as SVG.

Usage: gen.py [group ...]   (default: every group). Output is deterministic.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backdrop  # noqa: E402
import hud  # noqa: E402
import intro  # noqa: E402
import map as galaxy_map  # noqa: E402
import menu  # noqa: E402
import settings  # noqa: E402
import shop  # noqa: E402
import splash  # noqa: E402
import ui  # noqa: E402
from out import Writer  # noqa: E402

GROUPS = {"backdrop": backdrop, "hud": hud, "ui": ui, "menu": menu, "splash": splash,
          "shop": shop, "settings": settings, "intro": intro, "map": galaxy_map}


def main(argv):
    chosen = argv or list(GROUPS)
    w = Writer()
    for name in chosen:
        w.reset_group(name)
        GROUPS[name].build(w)
    for group, name, frames, wd, ht in w.written:
        print("%-9s %-26s %3d frame%s %4dx%d" % (group, name, frames,
                                                  " " if frames == 1 else "s", wd, ht))


if __name__ == "__main__":
    main(sys.argv[1:])
