#!/usr/bin/env python3
"""Generates the backdrop, HUD, interface, menu, splash and galaxy map pictures as SVG.

Usage: gen.py [--check] [--force] [group ...]   (default: every group). Output is
deterministic. Each group folder belongs to this script whole: a regeneration rewrites it,
and refuses (without --force) while the folder holds files the script does not make.
--check writes nothing: it fails when a committed picture differs from what the script
makes now, or a group folder holds files it does not make.
"""

import os
import shutil
import sys
import tempfile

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
from out import ROOT, Writer  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art_common"))
from generated import compare, report  # noqa: E402

GROUPS = {"backdrop": backdrop, "hud": hud, "ui": ui, "menu": menu, "splash": splash,
          "shop": shop, "settings": settings, "intro": intro, "map": galaxy_map}


def make(root, chosen):
    w = Writer(root)
    for name in chosen:
        if name not in GROUPS:
            raise SystemExit("gen.py: unknown group %s (known: %s)" % (name, ", ".join(GROUPS)))
        w.reset_group(name)
        GROUPS[name].build(w)
    return w


def main(argv):
    check = "--check" in argv
    force = "--force" in argv
    chosen = [a for a in argv if not a.startswith("--")] or list(GROUPS)
    # Made once, into a scratch folder: the groups share drawing state (the ship embeds
    # number their ids), so a second run in the same process would not repeat the first.
    with tempfile.TemporaryDirectory() as tmp:
        w = make(tmp, chosen)
        faults = compare(tmp, ROOT, chosen)
        if check:
            return report("gen.py", faults)
        strays = [f for f in faults if f.startswith("not made by")]
        if strays and not force:
            report("gen.py", strays)
            print("gen.py: these would be removed; move them out of the generated folders, "
                  "or run again with --force")
            return 1
        for name in chosen:
            shutil.rmtree(os.path.join(ROOT, name), ignore_errors=True)
        # Groups also write pictures into folders they do not own (the shop's ships into
        # garage/); those are replaced picture by picture.
        shutil.copytree(tmp, ROOT, dirs_exist_ok=True)
    for group, name, frames, wd, ht in w.written:
        print("%-9s %-26s %3d frame%s %4dx%d" % (group, name, frames,
                                                  " " if frames == 1 else "s", wd, ht))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
