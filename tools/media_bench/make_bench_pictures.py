#!/usr/bin/env python3
"""Writes the benchmark pictures: a painted-looking landscape background (about 200 shapes with
gradients, outlines and soft shading) and a small item picture. Seeded, so the files are reproducible.
Usage: make_bench_pictures.py OUTPUT_DIR"""
import math
import random
import sys
from pathlib import Path

rnd = random.Random(20240601)
W, H = 1920, 1080
OUTLINE = "#3b2a3f"


def blob(cx, cy, rx, ry, bumps=9, jitter=0.18):
    """A closed organic shape of cubic curves around an ellipse."""
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        k = 1 + rnd.uniform(-jitter, jitter)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    d = f"M{pts[0][0]:.1f},{pts[0][1]:.1f}"
    for i in range(bumps):
        p0, p1 = pts[i], pts[(i + 1) % bumps]
        mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
        ox, oy = (mx - cx) * 0.35, (my - cy) * 0.35
        d += f" Q{mx + ox:.1f},{my + oy:.1f} {p1[0]:.1f},{p1[1]:.1f}"
    return d + " Z"


def ridge(y, amp, seg):
    d = f"M0,{H} L0,{y:.1f}"
    x = 0
    while x < W:
        nx = x + seg
        d += f" C{x + seg * 0.3:.1f},{y - rnd.uniform(0, amp):.1f} {nx - seg * 0.3:.1f},{y - rnd.uniform(0, amp):.1f} {nx:.1f},{y + rnd.uniform(-amp * 0.2, amp * 0.2):.1f}"
        x = nx
    return d + f" L{W},{H} Z"


def background():
    defs, body = [], []
    defs.append('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6fb7e8"/>'
                '<stop offset="0.7" stop-color="#bfe3f2"/><stop offset="1" stop-color="#f7e9c8"/></linearGradient>')
    defs.append('<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff6c9"/>'
                '<stop offset="0.5" stop-color="#ffd76a" stop-opacity="0.9"/><stop offset="1" stop-color="#ffd76a" stop-opacity="0"/></radialGradient>')
    defs.append('<radialGradient id="cloud" cx="0.5" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff"/>'
                '<stop offset="1" stop-color="#dce9f5"/></radialGradient>')
    hills = [("#7fbf6a", "#4f8f4a"), ("#6aae5c", "#3f7d40"), ("#5b9c50", "#2f6a35"), ("#4d8a45", "#255a2c")]
    for i, (a, b) in enumerate(hills):
        defs.append(f'<linearGradient id="hill{i}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{a}"/>'
                    f'<stop offset="1" stop-color="{b}"/></linearGradient>')
    defs.append('<linearGradient id="bark" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#8a5a3b"/>'
                '<stop offset="1" stop-color="#5e3a26"/></linearGradient>')
    defs.append('<radialGradient id="leaf" cx="0.4" cy="0.3" r="0.8"><stop offset="0" stop-color="#9ad46e"/>'
                '<stop offset="1" stop-color="#3c7a3a"/></radialGradient>')
    defs.append('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f3d9b1"/>'
                '<stop offset="1" stop-color="#d9b58a"/></linearGradient>')
    defs.append('<linearGradient id="roof" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#d0604a"/>'
                '<stop offset="1" stop-color="#9c3b30"/></linearGradient>')
    defs.append('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff3b0"/>'
                '<stop offset="1" stop-color="#f2b84b"/></radialGradient>')

    body.append(f'<rect width="{W}" height="{H}" fill="url(#sky)"/>')
    body.append('<circle cx="1500" cy="230" r="260" fill="url(#sun)"/>')
    for _ in range(7):
        cx, cy = rnd.uniform(100, 1800), rnd.uniform(80, 330)
        for _ in range(3):
            body.append(f'<path d="{blob(cx + rnd.uniform(-60, 60), cy + rnd.uniform(-15, 15), rnd.uniform(60, 120), rnd.uniform(30, 50))}" '
                        f'fill="url(#cloud)" opacity="0.85"/>')
    for i in range(len(hills)):
        y = 520 + i * 110
        body.append(f'<path d="{ridge(y, 90 - i * 10, rnd.uniform(180, 260))}" fill="url(#hill{i})" '
                    f'stroke="{OUTLINE}" stroke-width="3" stroke-opacity="0.35"/>')
        # Trees along each ridge, further ones smaller.
        for _ in range(6 + i * 2):
            x = rnd.uniform(0, W)
            s = 0.4 + i * 0.25
            ty = y - 10 + rnd.uniform(0, 40)
            body.append(f'<path d="M{x - 9 * s:.1f},{ty:.1f} L{x - 6 * s:.1f},{ty - 80 * s:.1f} L{x + 6 * s:.1f},{ty - 80 * s:.1f} '
                        f'L{x + 9 * s:.1f},{ty:.1f} Z" fill="url(#bark)" stroke="{OUTLINE}" stroke-width="{2 * s:.1f}"/>')
            body.append(f'<path d="{blob(x, ty - 110 * s, 55 * s, 50 * s)}" fill="url(#leaf)" stroke="{OUTLINE}" '
                        f'stroke-width="{2.5 * s:.1f}"/>')
    # A cottage in the middle ground.
    body.append(f'<path d="M820,760 L820,600 L1080,600 L1080,760 Z" fill="url(#wall)" stroke="{OUTLINE}" stroke-width="4"/>')
    body.append(f'<path d="M790,610 L950,480 L1110,610 Z" fill="url(#roof)" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>')
    for wx in (850, 1000):
        body.append(f'<rect x="{wx}" y="630" width="50" height="50" rx="6" fill="url(#glow)" stroke="{OUTLINE}" stroke-width="3"/>')
    body.append(f'<path d="M925,760 L925,670 Q950,650 975,670 L975,760 Z" fill="#7a4a30" stroke="{OUTLINE}" stroke-width="3"/>')
    # Grass tufts and flowers in the foreground.
    while len(body) < 200:
        x, y = rnd.uniform(0, W), rnd.uniform(900, 1070)
        if rnd.random() < 0.6:
            body.append(f'<path d="M{x:.1f},{y:.1f} q6,-30 10,-4 q4,-34 10,2 q6,-26 8,4 Z" fill="#2f6a35" opacity="0.8"/>')
        else:
            c = rnd.choice(["#f27a9b", "#ffd34d", "#ffffff", "#b28cf2"])
            body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rnd.uniform(5, 9):.1f}" fill="{c}" stroke="{OUTLINE}" stroke-width="1.5"/>')
    # Soft light over everything.
    defs.append('<radialGradient id="vignette" cx="0.5" cy="0.45" r="0.75"><stop offset="0.6" stop-color="#000" stop-opacity="0"/>'
                '<stop offset="1" stop-color="#1a1030" stop-opacity="0.35"/></radialGradient>')
    body.append(f'<rect width="{W}" height="{H}" fill="url(#vignette)"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'<defs>{"".join(defs)}</defs>\n' + "\n".join(body) + "\n</svg>\n")


def item():
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="150" height="150" viewBox="0 0 150 150">
<defs>
<linearGradient id="metal" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffe58a"/><stop offset="0.5" stop-color="#e0a93b"/><stop offset="1" stop-color="#a8701e"/></linearGradient>
<radialGradient id="shine" cx="0.35" cy="0.3" r="0.6"><stop offset="0" stop-color="#fff" stop-opacity="0.8"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
</defs>
<circle cx="48" cy="48" r="34" fill="url(#metal)" stroke="{OUTLINE}" stroke-width="5"/>
<circle cx="48" cy="48" r="14" fill="#f6eddc" stroke="{OUTLINE}" stroke-width="4"/>
<path d="M70,70 L132,132 M104,104 L118,90 M116,116 L128,104" stroke="{OUTLINE}" stroke-width="17" stroke-linecap="round"/>
<path d="M70,70 L132,132 M104,104 L118,90 M116,116 L128,104" stroke="url(#metal)" stroke-width="9" stroke-linecap="round"/>
<circle cx="40" cy="36" r="20" fill="url(#shine)"/>
</svg>
'''


out = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
out.mkdir(parents=True, exist_ok=True)
(out / "background.svg").write_text(background())
(out / "key.svg").write_text(item())
