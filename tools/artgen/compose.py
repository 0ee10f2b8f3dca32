import re, sys
from common import *
def place(file, cx, cy, scale=1.0, w=None, h=None, rot=0, op=1, flipx=False):
    """nest an asset SVG with its centre at (cx, cy), scaled"""
    t = open(file if file.startswith('/') else ROOT + '/' + file).read()
    t = re.sub(r'<\?xml[^>]*\?>', '', t)
    m = re.search(r'width="([\d.]+)" height="([\d.]+)"', t)
    W, H = float(m.group(1)), float(m.group(2))
    sx = (w / W) if w else scale
    sy = (h / H) if h else scale
    inner = re.sub(r'<svg[^>]*>', '', t, count=1).replace('</svg>', '')
    fx = -1 if flipx else 1
    return '<g transform="translate(%.1f %.1f) rotate(%s) scale(%.4f %.4f) translate(%.1f %.1f)" opacity="%s">%s</g>' % (
        cx, cy, rot, sx * fx, sy, -W / 2, -H / 2, op, inner)
def render(name, w, h, body, outw=None):
    import subprocess
    write(OUT + '/%s.svg' % name, svg(w, h, body))
    cmd = ['rsvg-convert', OUT + '/%s.svg' % name, '-o', OUT + '/%s.png' % name]
    if outw: cmd[1:1] = ['-w', str(outw)]
    subprocess.run(cmd, check=True)
