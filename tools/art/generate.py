#!/usr/bin/env python3
"""Writes every sprite of the game as assets/sprites/<name>.svg (or into --out).

The output is deterministic, so the committed files are exactly what this produces.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean when tests run this
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import board  # noqa: E402
import hint  # noqa: E402
import icons  # noqa: E402
import mascot  # noqa: E402
import monsters  # noqa: E402
import promo  # noqa: E402
import ui  # noqa: E402


def all_sprites():
    out = {}
    for module in (board, hint, ui, icons, mascot, monsters, promo):
        for name, svg in module.sprites().items():
            if name in out:
                raise SystemExit(f"sprite {name} is drawn twice")
            out[name] = svg
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "assets", "sprites")
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", default=default, help="folder to write into")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    total = 0
    for name, svg in sorted(all_sprites().items()):
        data = svg.encode("utf-8")
        total += len(data)
        with open(os.path.join(args.out, f"{name}.svg"), "wb") as f:
            f.write(data)
    print(f"{len(all_sprites())} sprites, {total} bytes")


if __name__ == "__main__":
    main()
