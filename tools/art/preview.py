#!/usr/bin/env python3
"""Puts drawings side by side in one picture. Usage: preview.py OUT.png NAME_OR_FOLDER..."""

import sys
import xml.etree.ElementTree as ET
from pathlib import Path

import drawing

WIDTH, GAP, DENSITY = 1000, 12, 1.6


def sheet(names):
    root = ET.Element(f"{{{drawing.SVG}}}svg", width=str(WIDTH))
    ET.SubElement(root, f"{{{drawing.SVG}}}rect", width="100%", height="100%", fill="#9fd36a")
    x = y = bottom = GAP
    for number, name in enumerate(names):
        picture = drawing.load(name)
        drawing.prefix_ids(picture, f"p{number}-")
        width, height = drawing.size(picture)
        scale = min(1, (WIDTH - 2 * GAP) / width)
        if x + width * scale > WIDTH:
            x, y = GAP, bottom
        ET.SubElement(root, f"{{{drawing.SVG}}}g", transform=f"translate({x} {y}) scale({scale})").append(picture)
        x += width * scale + GAP
        bottom = max(bottom, y + height * scale + GAP)
    root.set("height", str(bottom))
    return ET.tostring(root)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    chosen = [name for each in sys.argv[2:] for name in (drawing.names(each) if (drawing.ART / each).is_dir() else [each])]
    Path(sys.argv[1]).write_bytes(drawing.render(sheet(chosen), DENSITY))
