"""Splits a drawing with moving parts into layers, as "Motion" in assets/art/README.md describes."""

import copy
import math
import re
import struct
import xml.etree.ElementTree as ET
import zlib
from typing import NamedTuple

import drawing

# Elements that only serve others, so that every layer needs them.
RESOURCES = {"defs", "linearGradient", "radialGradient", "clipPath", "mask", "filter", "pattern", "style"}
# What the groups around a moving part, and the part itself, do not pass on to its layer.
PLACING_ATTRIBUTES = {"id", "transform", "clip-path", "data-motion", "data-phase"}
# The side, in pixels, of the rough picture in which a layer's bounds are looked for.
PROBE_SIDE = 240


class Layer(NamedTuple):
    root: ET.Element
    # From the layer's coordinates to design pixels about the drawing's origin, as SVG's six numbers.
    matrix: tuple
    # "kind seconds x y phase"
    motion: str


def multiply(m, n):
    a, b, c, d, e, f = m
    return (a * n[0] + c * n[1], b * n[0] + d * n[1], a * n[2] + c * n[3], b * n[2] + d * n[3],
            a * n[4] + c * n[5] + e, b * n[4] + d * n[5] + f)


def rotation(degrees, x=0, y=0):
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return multiply((cos, sin, -sin, cos, x, y), (1, 0, 0, 1, -x, -y))


TRANSFORMS = {
    "matrix": lambda *matrix: matrix,
    "translate": lambda x, y=0: (1, 0, 0, 1, x, y),
    "scale": lambda x, y=None: (x, 0, 0, x if y is None else y, 0, 0),
    "rotate": rotation,
    "skewX": lambda degrees: (1, 0, math.tan(math.radians(degrees)), 1, 0, 0),
    "skewY": lambda degrees: (1, math.tan(math.radians(degrees)), 0, 1, 0, 0),
}


def placement(root, groups):
    x, y, width, height = drawing.view_box(root)
    across, down = drawing.origin(root)
    scale = drawing.size(root)[0] / width
    matrix = (scale, 0, 0, scale, -(x + across * width) * scale, -(y + down * height) * scale)
    for group in groups:
        for kind, arguments in re.findall(r"(\w+)\(([^)]*)\)", group.get("transform", "")):
            matrix = multiply(matrix, TRANSFORMS[kind](*drawing.numbers(arguments)))
    return matrix


def is_resource(element):
    return element.tag.rpartition("}")[2] in RESOURCES


def moves(element):
    return element.find(".//*[@data-motion]") is not None


def pieces(parent):
    """In paint order, the way down to each moving part and to each largest element without one."""
    for child in parent:
        if is_resource(child) or "data-still" in child.attrib:
            continue
        if not moves(child):
            yield (child,)
        elif "data-motion" in child.attrib:
            raise drawing.ArtError("one moving part lies within another")
        else:
            yield from ((child, *way) for way in pieces(child))


def extract(element, ways):
    """A copy of an element that paints only what the ways lead to."""
    kept = ET.Element(element.tag, element.attrib)
    for child in element:
        onward = [way[1:] for way in ways if way and way[0] is child]
        if is_resource(child):
            kept.append(copy.deepcopy(child))
        elif (onward or () in ways) and "data-still" not in child.attrib:
            kept.append(extract(child, onward or [()]))
    return kept


def framed(root, box):
    root.attrib.update(width=f"{box[2]:g}", height=f"{box[3]:g}", viewBox=" ".join(f"{side:g}" for side in box))
    return root


def still_layer(root, ways):
    return Layer(framed(extract(root, ways), drawing.view_box(root)), placement(root, []), "still 0 0 0 0")


def moving_layer(root, way):
    group = layer = extract(root, [way])
    for _ in way:
        group = next(child for child in group if not is_resource(child))
        group.attrib = {key: value for key, value in group.attrib.items() if key not in PLACING_ATTRIBUTES}
    words = way[-1].get("data-motion").split()
    if not 2 <= len(words) <= 4:
        raise drawing.ArtError(f'"{" ".join(words)}" is not a motion')
    motion = " ".join([*(words + ["0", "0"])[:4], way[-1].get("data-phase", "0")])
    reach = max(drawing.view_box(root)[2:])
    return Layer(framed(layer, (-reach, -reach, 2 * reach, 2 * reach)), placement(root, way), motion)


def split(root):
    """The layers from back to front, not yet cropped."""
    still = []
    for way in pieces(root):
        if "data-motion" not in way[-1].attrib:
            still.append(way)
            continue
        if still:
            yield still_layer(root, still)
        still = []
        yield moving_layer(root, way)
    if still:
        yield still_layer(root, still)


def paeth(left, up, corner):
    return min((left, up, corner), key=lambda near: abs(left + up - corner - near))


PNG_FILTERS = [lambda *_: 0, lambda left, *_: left, lambda _, up, __: up, lambda left, up, _: (left + up) // 2, paeth]


def alpha_rows(png):
    """The opacities of a PNG, row by row."""
    width, height, _, colour_type = struct.unpack(">IIBB", png[16:26])
    if colour_type != 6:
        return [[255] * width] * height
    packed, at = b"", 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        packed += png[at + 8:at + 8 + length] if kind == b"IDAT" else b""
        at += length + 12
    data, stride = zlib.decompress(packed), 4 * width + 1
    rows = [[0] * (width + 1)]
    for start in range(0, len(data), stride):
        predict, above, row = PNG_FILTERS[data[start]], rows[-1], [0]
        for x, value in enumerate(data[start + 4:start + stride:4]):
            row.append((value + predict(row[x], above[x + 1], above[x])) & 255)
        rows.append(row)
    return [row[1:] for row in rows[1:]]


def painted_box(root):
    """A view box that holds all that a layer paints, with a clear rim."""
    x, y, width, height = drawing.view_box(root)
    step = math.ceil(max(width, height) / PROBE_SIDE)
    rows = alpha_rows(drawing.render(ET.tostring(root), 1 / step))

    def span(lines, start):
        painted = [number for number, line in enumerate(lines) if any(line)] or [0]
        # A box that starts at (0, 0) would have its origin in the centre.
        first = math.floor(start + painted[0] * step - 1) or -1
        return first, math.ceil(start + (painted[-1] + 1) * step + 1) - first

    (left, across), (top, down) = span(zip(*rows), x), span(rows, y)
    return left, top, across, down
