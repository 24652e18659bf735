"""Writes pictures in the art layout: <group>/<name>.svg or <group>/<name>/NN.svg."""

import json
import os
import shutil

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art"))


class Writer:
    def __init__(self, root=ROOT):
        self.root = root
        self.written = []  # (group, name, frames, w, h)

    def reset_group(self, group):
        path = os.path.join(self.root, group)
        if os.path.isdir(path):
            shutil.rmtree(path)
        os.makedirs(path)

    def save(self, group, name, frames, origin=None, bbox=None):
        if not isinstance(frames, (list, tuple)):
            frames = [frames]
        w, h = frames[0].w, frames[0].h
        for fr in frames:
            if (fr.w, fr.h) != (w, h):
                raise ValueError("%s: frames differ in size" % name)
        gdir = os.path.join(self.root, group)
        if len(frames) == 1:
            with open(os.path.join(gdir, name + ".svg"), "w") as fh:
                fh.write(frames[0].text())
        else:
            pdir = os.path.join(gdir, name)
            os.makedirs(pdir, exist_ok=True)
            digits = 3 if len(frames) > 100 else 2
            for i, fr in enumerate(frames):
                with open(os.path.join(pdir, "%0*d.svg" % (digits, i)), "w") as fh:
                    fh.write(fr.text())
        if origin is not None or bbox is not None:
            side = {"origin": list(origin) if origin else [w / 2, h / 2],
                    "bbox": list(bbox) if bbox else [0, 0, w, h]}
            with open(os.path.join(gdir, name + ".json"), "w") as fh:
                json.dump(side, fh)
                fh.write("\n")
        self.written.append((group, name, len(frames), w, h))
