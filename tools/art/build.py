#!/usr/bin/env python3
"""Renders the drawings that have changed into OUT/art and OUT/bundles, in both qualities. Usage: build.py OUT"""

import hashlib
import io
import os
import sys
import xml.etree.ElementTree as ET
import zipfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import drawing
import figure

BUNDLES = {"cards": "cardsvariant", "shop": "shopicons"}
# Pixels to the design pixel. Small drawings get more, since they are often shown enlarged.
DENSITIES = {"sd": {"small": 2, "large": 1}, "hd": {"small": 3, "large": 2}}
SMALL_UP_TO = 420
NEVER_ENLARGED = ("cards/", "rewards/card-", "rewards/cuts-", "ui/rays")


class Picture:
    def __init__(self, name, root):
        self.bundle = BUNDLES.get(name.split("/")[0])
        self.name = name.lower() if self.bundle else name
        self.source = ET.tostring(root)
        size = drawing.size(root)
        self.size_class = "small" if max(size) <= SMALL_UP_TO and not name.startswith(NEVER_ENLARGED) else "large"
        facts = (*size, *drawing.origin(root), *drawing.numbers(root.get("data-slice", "0 0 0 0")))
        self.index_line = " ".join([self.name, *(f"{fact:g}" for fact in facts)]) + "\n"

    def png(self, quality):
        """Renders through a cache that all build folders share."""
        density = DENSITIES[quality][self.size_class]
        cached = cache_folder() / f"{hashlib.sha1(self.source).hexdigest()}-{density}.png"
        if not cached.exists():
            try:
                write_if_changed(cached, drawing.render(self.source, density))
            except drawing.ArtError as error:
                raise drawing.ArtError(f"{self.name}.svg: {error}") from error
        return cached.read_bytes()


def cache_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "ludrel-art"


def write_if_changed(path, content):
    if path.exists() and path.read_bytes() == content:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.{id(content)}")
    temporary.write_bytes(content)
    temporary.replace(path)


def cropped(layer):
    """Finding the bounds takes a rendering, so they are cached too."""
    cached = cache_folder() / f"{hashlib.sha1(ET.tostring(layer)).hexdigest()}.box"
    if not cached.exists():
        write_if_changed(cached, " ".join(map(str, figure.painted_box(layer))).encode())
    return figure.framed(layer, drawing.numbers(cached.read_text()))


def figure_layers(name, root):
    """The pictures of a drawing's layers, and its lines of figures.txt. Parts that look alike share a picture."""
    pictures, lines = {}, []
    try:
        for layer in figure.split(root):
            picture = Picture(f"{name}.{len(pictures)}", cropped(layer.root))
            picture = pictures.setdefault(picture.source, picture)
            lines.append(" ".join([name, picture.name, *(f"{n:g}" for n in layer.matrix), layer.motion]) + "\n")
    except drawing.ArtError as error:
        raise drawing.ArtError(f"{name}.svg: {error}") from error
    return list(pictures.values()), "".join(lines)


def index(pictures):
    return "".join(picture.index_line for picture in pictures).encode()


def archive(files):
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w") as bundle:
        for name, content in files.items():
            bundle.writestr(zipfile.ZipInfo(name), content)
    return packed.getvalue()


def build(out):
    drawings = {name: drawing.load(name) for name in drawing.names()}
    figures = [figure_layers(name, root) for name, root in drawings.items() if figure.moves(root)]
    write_if_changed(out / "art" / "figures.txt", "".join(lines for _, lines in figures).encode())
    pictures = [Picture(name, root) for name, root in drawings.items()]
    pictures += [picture for layers, _ in figures for picture in layers]
    loose = [picture for picture in pictures if not picture.bundle]
    write_if_changed(out / "art" / "index.txt", index(loose))
    for quality in DENSITIES:
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            pngs = dict(zip(pictures, pool.map(Picture.png, pictures, [quality] * len(pictures))))
        for picture in loose:
            write_if_changed(out / "art" / quality / f"{picture.name}.png", pngs[picture])
        for bundle in BUNDLES.values():
            members = [picture for picture in pictures if picture.bundle == bundle]
            files = {"index.txt": index(members), **{f"{member.name}.png": pngs[member] for member in members}}
            write_if_changed(out / "bundles" / f"{bundle}.{quality}", archive(files))


if __name__ == "__main__":
    try:
        build(Path(sys.argv[1]))
    except drawing.ArtError as problem:
        sys.exit(f"Cannot render the art: {problem}")
