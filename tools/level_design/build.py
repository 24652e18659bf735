"""Writes the level files of the designed sectors into assets/levels/ and their names and
ideas into sectors.json beside this script (read by design_sheet.py).

    python3 tools/level_design/build.py [SECTOR ...]
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import mars  # noqa: E402
import jupiter  # noqa: E402
import bonus  # noqa: E402
import saturn  # noqa: E402
import uranus  # noqa: E402

LEVELS = os.path.join(HERE, "..", "..", "assets", "levels")


def main(argv):
    wanted = {int(a) for a in argv}
    meta_file = os.path.join(HERE, "sectors.json")
    meta = {}
    if os.path.exists(meta_file):
        with open(meta_file) as f:
            meta = {int(k): v for k, v in json.load(f).items()}
    for make in mars.SECTORS + jupiter.SECTORS + bonus.SECTORS + saturn.SECTORS + uranus.SECTORS:
        s = make()
        if wanted and s.number not in wanted:
            continue
        s.write(LEVELS)
        kinds = sorted({r[0] for r in s.records})
        meta[s.number] = {"name": s.name, "idea": s.idea, "introduces": s.kinds,
                          "objects": len(s.records), "kinds": kinds}
    with open(meta_file, "w") as f:
        json.dump({str(k): meta[k] for k in sorted(meta)}, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1:])
