# The captain: a stout sailor with a grey beard, a three-cornered hat and a blue coat.
from common import *


def captain(cx, cy, s=1.0, mood=0):
    """the captain standing, his feet at (cx, cy + 200 s); mood 0 stern, 1 beaten (smiling, brows up)"""
    def t(x, y):
        return f'{cx + x * s:.1f} {cy + y * s:.1f}'
    b = shadow(cx + 12 * s, cy + 200 * s, 90 * s, 16 * s)
    # legs and boots
    b += p(f'M{t(-46, 110)} L{t(-40, 190)} L{t(-6, 190)} L{t(-4, 110)} Z', C['hairDark'], 4 * s)
    b += p(f'M{t(6, 110)} L{t(8, 190)} L{t(42, 190)} L{t(46, 110)} Z', C['hairDark'], 4 * s)
    b += p(f'M{t(-50, 178)} L{t(-2, 178)} L{t(-2, 204)} L{t(-60, 204)} Q{t(-62, 186)} {t(-50, 178)} Z', C['woodDark'], 4 * s)
    b += p(f'M{t(4, 178)} L{t(52, 178)} Q{t(64, 186)} {t(62, 204)} L{t(4, 204)} Z', C['woodDark'], 4 * s)
    # coat
    coat = f'M{t(-70, -20)} Q{t(-92, 60)} {t(-78, 130)} L{t(78, 130)} Q{t(92, 60)} {t(70, -20)} Q{t(0, -44)} {t(-70, -20)} Z'
    b += p(coat, C['blue'], 4 * s)
    b += p(f'M{t(10, -34)} Q{t(80, -20)} {t(78, 130)} L{t(30, 130)} Z', C['blueS'], 0)
    b += p(coat, 'none', 4 * s)
    b += p(f'M{t(-20, -30)} L{t(0, 40)} L{t(20, -30)} Z', C['white'], 3 * s)
    for y in (10, 44, 78):
        b += circ(cx - 30 * s, cy + y * s, 6 * s, C['brass'], 2 * s) + circ(cx + 30 * s, cy + y * s, 6 * s, C['brass'], 2 * s)
    b += rect(cx - 82 * s, cy + 86 * s, 164 * s, 18 * s, C['hairDark'], 3 * s, 3)
    b += rect(cx - 14 * s, cy + 82 * s, 28 * s, 26 * s, C['brass'], 3 * s, 4)
    # arms
    b += line(f'M{t(-66, -6)} Q{t(-104, 50)} {t(-78, 96)}', INK, 34 * s) + line(f'M{t(-66, -6)} Q{t(-104, 50)} {t(-78, 96)}', C['blue'], 26 * s)
    b += line(f'M{t(66, -6)} Q{t(104, 50)} {t(78, 96)}', INK, 34 * s) + line(f'M{t(66, -6)} Q{t(104, 50)} {t(78, 96)}', C['blue'], 26 * s)
    b += circ(cx - 78 * s, cy + 100 * s, 15 * s, C['skin2'], 4 * s) + circ(cx + 78 * s, cy + 100 * s, 15 * s, C['skin2'], 4 * s)
    # head, beard
    b += ell(cx, cy - 92 * s, 66 * s, 64 * s, C['skin2'], 4 * s)
    b += p(f'M{t(-62, -92)} Q{t(-66, -6)} {t(0, 6)} Q{t(66, -6)} {t(62, -92)} Q{t(50, -54)} {t(0, -54)} Q{t(-50, -54)} {t(-62, -92)} Z', C['stone'], 4 * s)
    b += p(f'M{t(-30, -66)} Q{t(0, -80)} {t(30, -66)} Q{t(0, -58)} {t(-30, -66)} Z', C['stoneShade'], 3 * s)
    if mood == 0:
        b += line(f'M{t(-22, -66)} Q{t(0, -60)} {t(22, -66)}', INK, 4 * s)
    else:
        b += p(f'M{t(-20, -64)} Q{t(0, -44)} {t(20, -64)} Z', C['redS'], 3 * s)
    b += circ(cx, cy - 84 * s, 10 * s, C['skin2s'], 3 * s)
    for ex in (-24, 24):
        b += ell(cx + ex * s, cy - 106 * s, 9 * s, 11 * s, C['white'], 3 * s) + circ(cx + ex * s + 2 * s, cy - 104 * s, 5 * s, INK, 0)
        b += circ(cx + ex * s, cy - 108 * s, 2 * s, C['white'], 0)
    if mood == 0:
        b += line(f'M{t(-40, -130)} L{t(-12, -120)} M{t(40, -130)} L{t(12, -120)}', INK, 6 * s)
    else:
        b += line(f'M{t(-38, -122)} Q{t(-24, -134)} {t(-10, -124)} M{t(38, -122)} Q{t(24, -134)} {t(10, -124)}', INK, 6 * s)
    b += ell(cx - 44 * s, cy - 80 * s, 12 * s, 7 * s, C['pink'], 0, 0.4) + ell(cx + 44 * s, cy - 80 * s, 12 * s, 7 * s, C['pink'], 0, 0.4)
    # three-cornered hat
    b += p(f'M{t(-96, -132)} Q{t(-60, -210)} {t(0, -196)} Q{t(60, -210)} {t(96, -132)} Q{t(0, -150)} {t(-96, -132)} Z', C['hairDark'], 4 * s)
    b += line(f'M{t(-86, -138)} Q{t(0, -158)} {t(86, -138)}', C['brass'], 5 * s)
    b += p(star(cx, cy - 172 * s, 14 * s, 6 * s), C['white'], 2 * s)
    return b
