#!/usr/bin/env python3
"""Gives a picture drawn on its central canvas a bleed: the canvas grows by BX pu left and right and BY pu
at the top and bottom, the art stays centred (so the object's position does not change), and each new
band shows the art mirrored about the old edge, so walls, floors, skies and water run on without a seam.

    tools/art/svg_bleed.py PICTURE.svg [--bx 150] [--by 100]

Backgrounds are drawn 1400 x 900 and grown to 1700 x 1100 (docs/art-guide.md, "Backgrounds, bleed and the
safe area"); layers that span the view's width only (water, a scrolling sea) take --by 0. Look at the
result on the widest and the narrowest screen: a door or window cut by the old edge comes back mirrored,
and wants painting over by hand.

Each band's mirror axis lies OVERLAP pu inside the art, and the band reaches that far over it: the art's own
soft edge is then covered, and the band's edge falls where it shows the same art as the picture it lies on.
(Mirrored exactly about the edge, the two soft edges met and let what lies behind show through as a seam.)

    tools/art/svg_bleed.py --reseam PICTURE.svg   # moves the bands of a picture grown before that

For a see-through layer (water over a wall) the strip where a band lies over the art shows twice as dense:
grow those with --overlap 0.
"""
import argparse
import re
import sys
from pathlib import Path

# How far the bands reach over the art, in pu: more than a pixel on the densest screen, little enough that
# the art the mirror leaves out at the band's outer edge is not missed.
OVERLAP = 2


def number(text):
    value = float(text)
    return int(value) if value.is_integer() else value


def overlapping(clip, matrix, o=OVERLAP):
    """Moves a band's mirror axes o pu into the art and widens its clip rectangle to the new axes."""
    x, y, cw, ch = clip
    a, b, c, d, e, f = matrix
    if a == -1:
        if x + cw <= e / 2:  # left of its axis
            e, cw = e + 2 * o, cw + o
        else:
            e, x, cw = e - 2 * o, x - o, cw + o
    if d == -1:
        if y + ch <= f / 2:  # above its axis
            f, ch = f + 2 * o, ch + o
        else:
            f, y, ch = f - 2 * o, y - o, ch + o
    return (x, y, cw, ch), (a, b, c, d, e, f)


def band_svg(cid, name, clip, matrix):
    """A band's clip path (marked, so that --reseam leaves it alone) and its mirrored copy of the art."""
    x, y, cw, ch = clip
    clip_path = (f'<clipPath id="{cid}" class="overlap"><rect x="{number(x)}" y="{number(y)}" '
                 f'width="{number(cw)}" height="{number(ch)}"/></clipPath>')
    m = " ".join(str(number(v)) for v in matrix)
    return clip_path, f'<g clip-path="url(#{cid})"><use xlink:href="#{name}Art" transform="matrix({m})"/></g>'


def reseam(svg: str, overlap: float = OVERLAP) -> str:
    """Moves the bands of a picture grown with its mirrors exactly about the edges (clip paths with no class)."""
    clip_re = re.compile(r'<clipPath id="(([A-Za-z0-9]*)Bleed[0-9]+)"><rect x="([-0-9.]+)" y="([-0-9.]+)" '
                         r'width="([0-9.]+)" height="([0-9.]+)"/></clipPath>')
    clips = clip_re.findall(svg)
    if not clips:
        raise ValueError("has no bleed, or its bands already overlap the art")
    for cid, name, *rect in clips:
        use_re = re.compile(rf'<g clip-path="url\(#{cid}\)"><use xlink:href="#{name}Art" '
                            r'transform="matrix\(([-0-9. ]+)\)"/></g>')
        use = use_re.search(svg)
        if not use:
            raise ValueError(f"band {cid} has no mirrored copy")
        clip, matrix = overlapping(tuple(float(v) for v in rect), tuple(float(v) for v in use.group(1).split()), overlap)
        new_clip, new_use = band_svg(cid, name, clip, matrix)
        svg = svg[:use.start()] + new_use + svg[use.end():]
        svg = clip_re.sub(lambda m: new_clip if m.group(1) == cid else m.group(0), svg)
    return svg


def grow(svg: str, name: str, bx: float, by: float, overlap: float = OVERLAP) -> str:
    root = re.search(r"<svg\b[^>]*>", svg)
    if not root:
        raise ValueError("no <svg> element")
    head = root.group(0)
    width = re.search(r'\bwidth="([0-9.]+)"', head)
    height = re.search(r'\bheight="([0-9.]+)"', head)
    if not width or not height:
        raise ValueError("the <svg> element needs plain width and height in pu")
    w, h = number(width.group(1)), number(height.group(1))
    if f'id="{name}Art"' in svg:
        raise ValueError("already has a bleed")
    body_start = root.end()
    body_end = svg.rindex("</svg>")
    body = svg[body_start:body_end]
    nw, nh = number(w + 2 * bx), number(h + 2 * by)
    new_head = re.sub(r'\bwidth="[0-9.]+"', f'width="{nw}"', head, count=1)
    new_head = re.sub(r'\bheight="[0-9.]+"', f'height="{nh}"', new_head, count=1)
    new_head = re.sub(r'\bviewBox="[^"]*"', f'viewBox="0 0 {nw} {nh}"', new_head, count=1)
    if "xmlns:xlink" not in new_head:
        new_head = new_head[:-1] + ' xmlns:xlink="http://www.w3.org/1999/xlink">'

    # (clip rectangle x, y, width, height; mirror matrix) per band, in the art's own coordinates.
    bands = []
    if bx:
        bands += [((-bx, 0, bx, h), (-1, 0, 0, 1, 0, 0)), ((w, 0, bx, h), (-1, 0, 0, 1, 2 * w, 0))]
    if by:
        bands += [((0, -by, w, by), (1, 0, 0, -1, 0, 0)), ((0, h, w, by), (1, 0, 0, -1, 0, 2 * h))]
    if bx and by:
        bands += [((-bx, -by, bx, by), (-1, 0, 0, -1, 0, 0)), ((w, -by, bx, by), (-1, 0, 0, -1, 2 * w, 0)),
                  ((-bx, h, bx, by), (-1, 0, 0, -1, 0, 2 * h)), ((w, h, bx, by), (-1, 0, 0, -1, 2 * w, 2 * h))]
    clips, copies = [], []
    for i, ((x, y, cw, ch), m) in enumerate(bands):
        clip_path, copy = band_svg(f"{name}Bleed{i}", name, *overlapping((x, y, cw, ch), m, overlap))
        clips.append(clip_path)
        copies.append(copy)
    return (svg[:root.start()] + new_head + "\n<defs>\n" + "\n".join(clips) + f'\n<g id="{name}Art">' + body +
            "</g>\n</defs>\n" + f'<g transform="translate({number(bx)} {number(by)})">\n' +
            f'<use xlink:href="#{name}Art"/>\n' + "\n".join(copies) + "\n</g>\n</svg>\n")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("pictures", nargs="+", type=Path)
    p.add_argument("--bx", type=float, default=150)
    p.add_argument("--by", type=float, default=100)
    p.add_argument("--name", help="id prefix (default: parent folder + file name, camel case)")
    p.add_argument("--overlap", type=float, default=OVERLAP, help="pu the bands reach over the art (0 for see-through layers)")
    p.add_argument("--reseam", action="store_true", help="only move the bands of pictures grown before")
    a = p.parse_args()
    for path in a.pictures:
        if a.reseam:
            try:
                path.write_text(reseam(path.read_text(), a.overlap))
            except ValueError as e:
                print(f"{path}: {e}", file=sys.stderr)
                return 1
            continue
        name = a.name or (path.parent.name[:1].lower() + path.parent.name[1:] + path.stem)
        name = re.sub(r"[^A-Za-z0-9]", "", name)
        try:
            path.write_text(grow(path.read_text(), name, a.bx, a.by, a.overlap))
        except ValueError as e:
            print(f"{path}: {e}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
