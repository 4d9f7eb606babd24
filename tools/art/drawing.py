"""Reads the game's SVG drawings, with the conventions that assets/art/README.md describes."""

import re
import subprocess
import xml.etree.ElementTree as ET
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "assets" / "art"
SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)

# Attributes of a root element that say nothing about how its content is painted.
FRAME_ATTRIBUTES = {"width", "height", "viewBox", "data-slice"}


class ArtError(Exception):
    pass


def names(folder=""):
    """The names of all drawings under a folder, such as "icons/coin"."""
    return sorted(path.relative_to(ART).with_suffix("").as_posix() for path in (ART / folder).rglob("*.svg"))


def load(name, including=()):
    """A drawing's root element, with every drawing that it includes put in place."""
    if name in including:
        raise ArtError(f"{name}.svg includes itself")
    try:
        root = ET.parse(ART / f"{name}.svg").getroot()
    except (OSError, ET.ParseError) as error:
        raise ArtError(" includes ".join(f"{each}.svg" for each in (*including, name)) + f": {error}") from error
    for number, place in enumerate(root.findall(".//*[@data-include]")):
        inner = load(place.attrib.pop("data-include"), (*including, name))
        prefix_ids(inner, f"i{number}-")
        for element in inner.iter():  # An included drawing stands still, and is whole.
            element.attrib.pop("data-motion", None)
            element.attrib.pop("data-still", None)
        style = {key: value for key, value in inner.attrib.items() if key not in FRAME_ATTRIBUTES}
        ET.SubElement(place, f"{{{SVG}}}g", style).extend(inner)
    return root


def prefix_ids(root, prefix):
    """Keeps an included drawing's ids apart from those around it."""
    for element in root.iter():
        for key, value in element.attrib.items():
            if key == "id":
                element.set(key, prefix + value)
            elif key.endswith("href") and value.startswith("#"):
                element.set(key, f"#{prefix}{value[1:]}")
            else:
                element.set(key, value.replace("url(#", f"url(#{prefix}"))


def numbers(text):
    return [float(number) for number in re.split(r"[\s,]+", text.strip())]


def view_box(root):
    if "viewBox" in root.attrib:
        return numbers(root.get("viewBox"))
    return [0, 0, *size(root)]


def size(root):
    if "width" in root.attrib:
        return float(root.get("width")), float(root.get("height"))
    return tuple(view_box(root)[2:])


def origin(root):
    """Where the drawing's origin lies, as fractions of its size."""
    x, y, width, height = view_box(root)
    return (0.5, 0.5) if x == y == 0 else (-x / width, -y / height)


def render(source, density):
    """The PNG of an SVG text, at so many pixels to the design pixel."""
    result = subprocess.run(["rsvg-convert", "--zoom", str(density)], input=source, capture_output=True, check=False)
    if result.returncode != 0:
        raise ArtError(result.stderr.decode().strip())
    return result.stdout
