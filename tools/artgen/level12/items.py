# Level 12's items (120 x 120, with the warm rim) and the map piece.
from common import *  # noqa: F401,F403
from chars import chick_egg_whole  # noqa: F401


def item(name, body, comment):
    svg(name, 120, 120, body, comment=comment)


def egg_item():
    return g(egg(60, 60, 34, 44, C['waterLight'], C['water'], C['blueS'], 5, 14), 'rotate(10 60 60)')


def hammer_item():
    b = rim('M52 104 L62 44 M30 28 L90 36 L88 54 L28 48 Z', 14)
    b += p('M50 106 L60 46 L70 47 L62 107 Z', C['woodLight'], 5)
    b += p('M28 26 L92 34 L90 58 L26 50 Z', C['steel'], 5)
    b += p('M26 44 L90 52 L90 58 L26 50 Z', C['steelShade'], 0)
    b += line('M34 32 L60 35', '#FFFFFF', 3, 0.5)
    return g(b, 'rotate(-12 60 60)')


def propeller_item():
    blade = 'M60 60 C50 40 46 14 56 8 C66 4 70 30 64 60 Z'
    b = rim('M56 8 C66 4 70 30 60 60 C70 80 74 106 64 112 C54 116 50 90 60 60 C50 40 46 14 56 8 Z', 14)
    b += p(blade, C['woodLight'], 5)
    b += g(p(blade, C['woodLight'], 5), 'rotate(180 60 60)')
    b += p('M60 60 C66 40 66 20 62 10 C66 30 66 48 60 60 Z', C['wood'], 0)
    b += circ(60, 60, 11, C['steel'], 5)
    b += circ(60, 60, 4, C['iron'], 0)
    return g(b, 'rotate(35 60 60)')


def patch_item():
    """a folded square of striped sail cloth with needle holes: the patch for the wing"""
    d = 'M20 30 L96 22 L102 92 L24 100 Z'
    b = rim(d, 14) + p(d, C['orange'], 5)
    for i in range(3):
        y = 40 + i * 22
        b += p(f'M22 {y} L98 {y - 8} L99 {y + 2} L23 {y + 10} Z', C['yellow'], 0)
    b += p('M24 100 L102 92 L100 80 L60 70 Z', C['orangeS'], 3, 0.8)
    b += line('M28 36 L32 94 M90 28 L96 88', C['ink'], 2, 0.5)
    return b


def fuse_item(col, shade):
    b = rim('M30 38 L90 38 L90 82 L30 82 Z', 14)
    b += rect(34, 42, 52, 36, C['foam'], 5, 10)
    b += rect(48, 42, 24, 36, col, 0)
    b += line('M48 42 L48 78 M72 42 L72 78', shade, 3)
    b += rect(16, 38, 22, 44, C['steel'], 5, 5)
    b += rect(82, 38, 22, 44, C['steel'], 5, 5)
    b += line('M22 46 L22 74 M88 46 L88 74', C['steelShade'], 3)
    b += line('M38 50 L46 50', '#FFFFFF', 3, 0.6)
    return g(b, 'rotate(-20 60 60)')


def key_item():
    b = rim('M40 40 m-24 0 a24 24 0 1 0 48 0 a24 24 0 1 0 -48 0 M58 58 L100 100', 14)
    b += line('M56 56 L102 102', C['ink'], 14)
    b += line('M56 56 L102 102', C['brass'], 7)
    b += p('M88 88 L100 76 L106 82 L94 94 Z M98 98 L108 88 L112 94 L104 102 Z', C['brass'], 4)
    b += circ(40, 40, 24, C['brass'], 5)
    b += circ(40, 40, 10, C['brassShade'], 4)
    b += p('M26 30 Q32 20 44 20', 'none', 0) + line('M24 34 Q30 22 42 20', '#FFFFFF', 3, 0.6)
    return b


def map_piece():
    d = 'M18 16 L44 20 L58 12 L84 18 L112 14 L108 40 L116 64 L106 86 L114 114 L86 110 L64 118 L42 108 L16 114 L22 88 L12 64 L20 40 Z'
    b = rim(d, 14) + p(d, C['sand'], 5)
    # a tall tree with a door and a bird over it, and the dashed way to it
    b += p('M66 104 L70 50 L82 50 L86 104 Z', C['wood'], 3)
    b += circ(76, 40, 24, C['leaf'], 3)
    b += circ(62, 50, 14, C['leaf'], 3)
    b += circ(92, 50, 14, C['leafShade'], 3)
    b += rect(72, 84, 8, 14, C['woodDark'], 2, 3)
    b += line('M30 30 q6 -6 12 0 q6 -6 12 0', C['ink'], 3)
    b += line('M24 98 Q40 80 62 92', C['red'], 3)
    b += line('M58 86 l8 8 M66 86 l-8 8', C['red'], 5)
    return g(b, 'rotate(-6 65 65)')


def all_items():
    item('Egg12', egg_item(), 'a speckled blue egg')
    item('Hammer12', hammer_item(), 'a small hammer with a wooden handle')
    item('Propeller12', propeller_item(), 'a new wooden propeller for the glider')
    item('Wing12', patch_item(), 'a folded patch of striped sail cloth for the torn wing')
    item('FuseRed12', fuse_item(C['red'], C['redS']), 'a glass fuse with a red band')
    item('FuseGreen12', fuse_item(C['green'], C['greenS']), 'a glass fuse with a green band')
    item('Key12', key_item(), "the glider's brass ignition key")
    svg('MapPiece', 130, 130, map_piece(), comment='a torn piece of the treasure map: the bird tree')
