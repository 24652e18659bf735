#!/usr/bin/env python3
"""Renders pictures to PNG with rsvg-convert and lays their frames out on a sheet.

Usage: preview.py OUTDIR group[/name] ...
"""

import os
import subprocess
import sys

from out import ROOT


def frames_of(group, name):
    p = os.path.join(ROOT, group, name)
    if os.path.isdir(p):
        return sorted(os.path.join(p, x) for x in os.listdir(p) if x.endswith(".svg"))
    return [p + ".svg"]


def main(outdir, targets):
    os.makedirs(outdir, exist_ok=True)
    for t in targets:
        group, _, only = t.partition("/")
        names = sorted({x[:-4] if x.endswith(".svg") else x
                        for x in os.listdir(os.path.join(ROOT, group)) if not x.endswith(".json")})
        for name in names:
            if only and name != only:
                continue
            pngs = []
            for i, svgf in enumerate(frames_of(group, name)):
                png = os.path.join(outdir, "%s_%02d.png" % (name, i))
                subprocess.run(["rsvg-convert", "-o", png, svgf], check=True)
                pngs.append(png)
            sheet = os.path.join(outdir, "sheet_%s.png" % name)
            cols = min(len(pngs), 8)
            subprocess.run(["montage", *pngs, "-background", "#2a2d55", "-geometry", "+4+4",
                            "-tile", "%dx" % cols, sheet], check=True)
            print(sheet)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
