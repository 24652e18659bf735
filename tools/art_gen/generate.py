#!/usr/bin/env python3
"""Writes the SVG sources of the hero, object and effect pictures into assets/art/.

Run from anywhere: python3 tools/art_gen/generate.py [group ...]
The SVGs it writes are committed; the build renders them, not this script.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import Writer  # noqa: E402
import hero  # noqa: E402
import objects  # noqa: E402
import hazards  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                     "assets", "art"))
GROUPS = {"hero": hero.make, "objects": objects.make, "hazards": hazards.make}


def main(argv):
    wanted = argv or list(GROUPS)
    w = Writer(ROOT)
    for g in wanted:
        if g not in GROUPS:
            raise SystemExit("art_gen: unknown group %s (known: %s)" % (g, ", ".join(GROUPS)))
        GROUPS[g](w)
    for name in sorted(w.made):
        group, frames, width, height, aliases = w.made[name]
        extra = (" (also " + ", ".join(aliases) + ")") if aliases else ""
        print("%-8s %-28s %3d frame%s %dx%d%s" % (group, name, frames, "" if frames == 1 else "s",
                                                  width, height, extra))


if __name__ == "__main__":
    main(sys.argv[1:])
