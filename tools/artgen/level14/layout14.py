# Where things are in Level 14's views, in world units from the view centre (y up): the pictures
# (gen.py) and the scene (scene.py) are both drawn from these, so the art and the touch areas agree.

def px(x, y):
    """picture units of a 1400 x 900 background (its bleed is added afterwards) for a world point"""
    return 700 + 100 * x, 450 - 100 * y


COLOURS = ('yellow', 'green', 'orange', 'red')
# The lever panel's code, one state a lever (0 down, 1 middle, 2 up), and the light that shows it on the wall.
CODE = (0, 1, 0, 2)
CODE_LIGHT = 1
# Lever i also moves the levers listed here.
LINKS = ((1,), (2,), (3,), ())

CAVE = {
    'projector': (-4.3, 2.55),
    'switchBox': (-4.3, 0.15),      # the cave's little switches hang 2.15..2.41 below the projector
    'cardboard': (-4.35, -2.2),
    'panel': (-2.0, 0.35),          # the lever panel in the back wall
    'monkey': (-0.35, -0.75),
    'wall': (-1.3, 2.55),           # the painted wall the projector lights
    'winch': (3.0, 1.45),
    'ring': (2.35, 2.315),
    'rocks': (3.6, -1.0),           # the tunnel and its rocks, clear of the item column on 16:9
    'accumulator': (1.7, -2.55),
    'car': (-2.0, -1.75),
}
ROCKS_IN_CAVE = [(2.8, -2.0), (3.6, -2.1), (4.35, -1.95), (3.1, -1.35), (3.9, -1.3), (3.5, -0.7),
                 (2.7, -0.85), (4.3, -0.75), (3.15, -0.15), (3.85, -0.05)]

ROCKS = {
    'winch': (-4.2, 0.0),           # parent of the ring: the ring runs at local (0.56 .. 5.53, 1.015)
    'crank': (-4.35, -1.35),
    'exit': (2.9, -0.4),
}
# The rocks of the close-up, in the order they are cleared (groups 0-2, 3-5, 6-9): the top first.
ROCK_PILE = [(2.2, 1.0), (3.0, 1.15), (3.8, 0.95),
             (1.8, 0.1), (2.8, 0.25), (3.9, 0.1),
             (1.6, -0.85), (2.5, -0.75), (3.4, -0.85), (4.2, -0.7)]
ROCK_SIZES = [0.62, 0.7, 0.6, 0.72, 0.78, 0.7, 0.8, 0.85, 0.8, 0.7]

LIGHTS = {
    'panel': (0.9, -1.55),          # switches at local y 1.315 (down) .. 2.4 (up)
    'switchX': (-1.5, -0.5, 0.5, 1.5),
    'plug': (-3.2, -0.9),
}

BANANAS = {
    'box': (0.6, -0.7),
    'bananas': (-3.7, -1.9),
}

MONKEY = {
    'monkey': (0.9, -0.35),
    'panel': (-3.2, 0.9),
    'carStart': (-9.6, -0.6),
    'kinkyStart': (-10.185, 0.51),
    'map': (0.35, 0.3),             # in the car, local
}

LEVERS_X = (-2.4, -0.8, 0.8, 2.4)
LEVER_DOWN_Y, LEVER_UP_Y = -1.3, 1.3
