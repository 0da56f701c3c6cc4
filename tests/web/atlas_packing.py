#!/usr/bin/env python3
"""The site's atlas packer: every picture inside its sheet, apart from every other by the
gap (lossy blocks bleed into a neighbour that touches), for sheets of different shapes.

usage: atlas_packing.py SOURCE_DIR
"""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(sys.argv[1]) / "tools/web"))
import build_site  # noqa: E402

GAP = build_site.ATLAS_GAP
CASES = {
    # the board's pictures: a small one once ended just left of a taller one, touching it
    "board": {"bg": (270, 480), "ball": (288, 288), "band": (256, 256), "ramp": (256, 256),
              **{f"icon{i}": (192, 192) for i in range(4)}, **{f"cell{i}": (128, 128) for i in range(6)}},
    "one wider than the row": {"wide": (3000, 10), "small": (10, 10)},
    "one": {"only": (5, 7)},
    "equal squares": {f"s{i}": (64, 64) for i in range(40)},
}


class AtlasPacking(unittest.TestCase):
    def test_pictures_inside_and_apart(self):
        for case, sizes in CASES.items():
            with self.subTest(case):
                placed, width, height = build_site.pack(sizes)
                self.assertEqual(set(placed), set(sizes))
                rects = list(placed.items())
                for i, (name, (x, y, w, h)) in enumerate(rects):
                    self.assertEqual((w, h), sizes[name])
                    self.assertTrue(0 <= x and x + w <= width and 0 <= y and y + h <= height, name)
                    for other, (ox, oy, ow, oh) in rects[i + 1:]:
                        apart = x + w + GAP <= ox or ox + ow + GAP <= x or y + h + GAP <= oy or oy + oh + GAP <= y
                        self.assertTrue(apart, f"{name} {placed[name]} and {other} {placed[other]}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
