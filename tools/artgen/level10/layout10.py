# Where things stand in Level 10's views (world units from a view's centre, y up), shared by the picture
# generator (gen.py) and the scene writer (scene.py) so the art and the touch areas agree.
import math

# --- MansionView
MANSION = dict(exit=(-4.6, 0.3), leopard=(-4.35, -1.45), livingDoor=(-1.5, 0.17), bench=(0.95, -0.45),
               kitchen=(3.95, -0.55), cabinet=(3.95, 0.62), grill=(2.45, -0.5), hatch=(-3.75, -2.55))
# the pool: left and right x of its back edge, y of its back and front edge
POOL = (-2.3, 3.3, -1.55, -3.0)
POOL_FRONT = -2.95
WATER_Y = -2.27
WATER_DRAINED_Y = -3.56

# --- RapperView
RAPPER = dict(rapper=(-2.3, 0.1), deck=(2.9, -0.5), table=(-1.6, -1.9))

# --- GrillView
GRILL = dict(grill=(-2.0, -0.3), safe=(2.4, -1.6), cabinet=(2.4, 1.5), lock=(2.4, 1.55))

# --- TubeLockView: six places round a turntable with two slots
TUBE = dict(centre=(-0.6, 0.0), placeRadius=2.3, diskRadius=1.3, slotRadius=0.9)
# pin j starts on place j and belongs on CORRECT[j]; each place is painted in the colour of its pin
CORRECT = [3, 2, 1, 0, 5, 4]
SOCKET_COLOR = [CORRECT.index(k) for k in range(6)]


def tube_place(j):
    a = math.radians(90 - 60 * j)
    cx, cy = TUBE['centre']
    return (cx + math.cos(a) * TUBE['placeRadius'], cy + math.sin(a) * TUBE['placeRadius'])


# --- PoolShaftView
SHAFT = dict(centre=(-0.5, -0.2), lock=(-0.5, -0.2))

# --- PipesView: a board of 5 x 5 hexagons (pointy side up, odd rows shifted right)
PIPES = dict(board=(-0.6, -0.1))
PIPE_R = 0.6
PIPE_W = PIPE_R * math.sqrt(3)
# the piece shapes: which edges (0 = right, counter-clockwise in sixths of a turn) each joins at rest
PIPE_KINDS = {'straight': (0, 3), 'sharp': (0, 1), 'wide': (0, 2), 'fork': (0, 2, 4)}


def pipe_cell_xy(c, r):
    ox, oy = PIPES['board']
    x0 = ox - 2.25 * PIPE_W
    return (x0 + c * PIPE_W + (PIPE_W / 2 if r % 2 else 0), oy + 1.8 - r * 1.5 * PIPE_R)


def neighbour(c, r, d):
    odd = r % 2
    return {0: (c + 1, r), 3: (c - 1, r),
            1: (c + odd, r - 1), 2: (c - 1 + odd, r - 1),
            4: (c - 1 + odd, r + 1), 5: (c + odd, r + 1)}[d]


# The water's way: from the pool's outlet (left of cell (0, 2)) to the drain (below right of cell (4, 3)).
# Each entry: cell, piece index, the edges it must join, the state the puzzle accepts it in.
PATH = [((0, 2), 10, (3, 1), 5), ((0, 1), 20, (4, 0), 5), ((1, 1), 11, (3, 5), 3), ((2, 2), 19, (2, 0), 0),
        ((3, 2), 18, (3, 1), 3), ((3, 1), 23, (4, 0), 1), ((4, 1), 22, (3, 4), 4), ((4, 2), 17, (1, 5), 0),
        ((4, 3), 0, (2, 5), 0)]


def check_path():
    """each piece leaves through the edge the next one enters by"""
    for (cell, _, edges, _), (nxt, _, nedges, _) in zip(PATH, PATH[1:]):
        out = edges[1]
        assert neighbour(*cell, out) == nxt, (cell, nxt)
        assert nedges[0] == (out + 3) % 6, (cell, nxt)
    assert neighbour(*PATH[0][0], PATH[0][2][0]) == (-1, 2)
    assert neighbour(*PATH[-1][0], PATH[-1][2][1]) == (5, 4)


def base_shape(edges, state):
    """the kind and the resting turn (sixths, counter-clockwise) of a piece that joins `edges` when turned
    clockwise by `state` sixths"""
    base = sorted(((e + state) % 6) for e in edges)
    for kind, ke in PIPE_KINDS.items():
        for turn in range(6):
            if sorted(((k + turn) % 6) for k in ke) == base:
                return kind, turn
    raise ValueError(edges)


# --- DoorLightsView and LightsHintView: nineteen pins in a hexagon, rows of 3, 4, 5, 4, 3 from the top
HEX_PINS = []
for _row, _n in enumerate((3, 4, 5, 4, 3)):
    for _i in range(_n):
        HEX_PINS.append(((_i - (_n - 1) / 2), (2 - _row) * math.sqrt(3) / 2))
LIT = {2, 3, 8, 9, 10, 11, 16, 18}
LIGHTS = dict(centre=(-0.6, 0.0), spacing=1.05, reset=(3.6, -2.4))

# --- LeopardView
LEOPARD = dict(door=(-1.2, 0.3), panel=(2.0, 0.6), leopard=(-0.9, -2.0), fed=(-3.9, -2.35))
