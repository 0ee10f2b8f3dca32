#!/usr/bin/env python3
"""Gives a picture drawn on its central canvas a bleed: the canvas grows by BX pu left and right and BY pu
at the top and bottom, the art stays centred (so the object's position does not change), and each new
band shows the art mirrored about the old edge, so walls, floors, skies and water run on without a seam.

    tools/art/svg_bleed.py PICTURE.svg [--bx 150] [--by 100]

Backgrounds are drawn 1400 x 900 and grown to 1700 x 1100 (docs/art-guide.md, "Backgrounds, bleed and the
safe area"); layers that span the view's width only (water, a scrolling sea) take --by 0. Look at the
result on the widest and the narrowest screen: a door or window cut by the old edge comes back mirrored,
and wants painting over by hand.
"""
import argparse
import re
import sys
from pathlib import Path


def number(text):
    value = float(text)
    return int(value) if value.is_integer() else value


def grow(svg: str, name: str, bx: float, by: float) -> str:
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
        cid = f"{name}Bleed{i}"
        clips.append(f'<clipPath id="{cid}"><rect x="{number(x)}" y="{number(y)}" width="{number(cw)}" '
                     f'height="{number(ch)}"/></clipPath>')
        matrix = " ".join(str(number(v)) for v in m)
        copies.append(f'<g clip-path="url(#{cid})"><use xlink:href="#{name}Art" transform="matrix({matrix})"/></g>')
    return (svg[:root.start()] + new_head + "\n<defs>\n" + "\n".join(clips) + f'\n<g id="{name}Art">' + body +
            "</g>\n</defs>\n" + f'<g transform="translate({number(bx)} {number(by)})">\n' +
            f'<use xlink:href="#{name}Art"/>\n' + "\n".join(copies) + "\n</g>\n</svg>\n")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("pictures", nargs="+", type=Path)
    p.add_argument("--bx", type=float, default=150)
    p.add_argument("--by", type=float, default=100)
    p.add_argument("--name", help="id prefix (default: parent folder + file name, camel case)")
    a = p.parse_args()
    for path in a.pictures:
        name = a.name or (path.parent.name[:1].lower() + path.parent.name[1:] + path.stem)
        name = re.sub(r"[^A-Za-z0-9]", "", name)
        try:
            path.write_text(grow(path.read_text(), name, a.bx, a.by))
        except ValueError as e:
            print(f"{path}: {e}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
