#!/usr/bin/env python3
"""Writes the SVG sources of the hero, object and effect pictures into assets/art/.

Run from anywhere: python3 tools/art_gen/generate.py [--check] [group ...]
The SVGs it writes are committed; the build renders them, not this script. --check writes
nothing: it fails when a committed picture differs from what the script makes now.
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import Writer  # noqa: E402
import hero  # noqa: E402
import objects  # noqa: E402
import hazards  # noqa: E402
from generated import compare, report  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                     "assets", "art"))
GROUPS = {"hero": hero.make, "objects": objects.make, "hazards": hazards.make}


def make(root, wanted):
    w = Writer(root)
    for g in wanted:
        if g not in GROUPS:
            raise SystemExit("art_gen: unknown group %s (known: %s)" % (g, ", ".join(GROUPS)))
        GROUPS[g](w)
    return w


def main(argv):
    wanted = [a for a in argv if not a.startswith("--")] or list(GROUPS)
    if "--check" in argv:
        with tempfile.TemporaryDirectory() as tmp:
            make(tmp, wanted)
            return report("generate.py", compare(tmp, ROOT))
    w = make(ROOT, wanted)  # writes picture by picture; pictures it does not make stay
    for name in sorted(w.made):
        group, frames, width, height, aliases = w.made[name]
        extra = (" (also " + ", ".join(aliases) + ")") if aliases else ""
        print("%-8s %-28s %3d frame%s %dx%d%s" % (group, name, frames, "" if frames == 1 else "s",
                                                  width, height, extra))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
