# The JSON builders a level's scene generator writes its scene document with (assets/scenes/LevelN.json).
#
# A level's scene.py lives beside its picture generator in tools/artgen/levelNN/ and starts with
#     import os, sys
#     sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
#     from scenekit import *
#     LEVEL = 'LevelN'
#     use_scene(LEVEL)                # sprite('SomeView/Door') now names the picture LevelN/SomeView/Door
# and ends with write(level(N, views, ...)) (which writes assets/scenes/LevelN.json). Every builder returns a plain dict; keys are written in the order
# the builders (or the caller's keyword arguments) give them, so a generator's output stays stable line for line.
import json
import os

_HERE = os.path.dirname(os.path.abspath(__file__))
_level = None
_view_at = (2.15, 0)
_TEMPLATES = False
_VIEWS_ACTIVE = True

# The templates a level that uses_templates declares: doors and pickable items are written as copies of them.
TEMPLATES = {
    'Door': {'name': 'Door', 'comment': 'a way into another view: a touch area that opens it',
             'components': [{'class': 'BoxCollider'}, {'class': 'Touchable', 'touchableType': 'OpenView'}]},
    'Pickable': {'name': 'Pickable', 'comment': 'an item lying in a view: its picture, a touch area fitted to it, and the pick-up',
                 'components': [{'class': 'Sprite'}, {'class': 'BoxCollider'},
                                {'class': 'Touchable', 'touchableType': 'Pickable'}]},
}


def use_scene(name, view_at=(2.15, 0), templates=False, views_active=True):
    """Points the builders at level `name` ('Level10'). Every view stands at `view_at`, in front of the game's
    camera. With `templates` the document declares TEMPLATES and door() and pickable() write copies of them.
    `views_active` is whether view objects start active unless view() says otherwise (the level opens its
    first view itself either way)."""
    global _level, _view_at, _TEMPLATES, _VIEWS_ACTIVE
    _level, _view_at, _TEMPLATES, _VIEWS_ACTIVE = name, tuple(view_at), templates, views_active


def scene_file():
    """the document write() writes: assets/scenes/<level>.json"""
    if _level is None:
        raise RuntimeError('call use_scene("LevelN") before building a scene')
    return os.path.normpath(os.path.join(_HERE, '..', '..', 'assets', 'scenes', _level + '.json'))


# ------------------------------------------------------------------ numbers and paths
def r3(v):
    """rounds to three decimals: a number, or each number of a point (as a list)"""
    if isinstance(v, (int, float)):
        return round(v, 3)
    return [round(x, 3) for x in v]


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def view_at():
    """where every view stands, in the world"""
    return _view_at


def world(p, z=0):
    """a point given from the view's centre, in the world (sliders' tracks, drag ranges and `move` steps take
    world points); z=None leaves the depth out"""
    return r3((p[0] + _view_at[0], p[1] + _view_at[1])) + ([] if z is None else [z])


def level_path(*parts):
    """the path of an object of this level from the scene's roots: level_path('GrillView') is 'Level10/GrillView'"""
    return '/'.join((_level,) + parts)


def listen(view):
    """a component's listeners: the view named"""
    return [level_path(view)]


# ------------------------------------------------------------------ objects and components
def obj(name, pos=(0, 0), order=None, comps=(), children=(), active=True, scale=None, rotation=None, template=None,
        comment=None):
    """a scene object; pos=None leaves its position out (a level's root)"""
    o = {'name': name}
    if comment:
        o['comment'] = comment
    if template:
        o['template'] = template
    if not active:
        o['active'] = False
    if pos is not None:
        o['position'] = r3(pos)
    if scale is not None:
        o['scale'] = scale
    if rotation is not None:
        o['rotation'] = rotation
    if order is not None:
        o['order'] = order
    if comps:
        o['components'] = list(comps)
    if children:
        o['children'] = list(children)
    return o


def sprite(picture, alpha=None, full=False):
    """a picture of this level (full=True: `picture` is a path from assets/pictures, for shared pictures)"""
    s = {'class': 'Sprite', 'picture': picture if full else f'{_level}/{picture}'}
    if alpha is not None:
        s['color'] = [1, 1, 1, alpha]
    return s


def box(w, h, offset=None):
    b = {'class': 'BoxCollider', 'size': [r3(w), r3(h)]}
    if offset:
        b['offset'] = r3(offset)
    return b


def circle(r):
    return {'class': 'CircleCollider', 'radius': r}


def touch(kind=None, **fields):
    """a Touchable of touchableType `kind` (None where a template gives it), then its fields in the order given"""
    t = {'class': 'Touchable'}
    if kind:
        t['touchableType'] = kind
    t.update(fields)
    return t


def pic(name, picture, pos, order, alpha=None, **kw):
    """an object showing one picture; kw as obj()"""
    return obj(name, pos, order, [sprite(picture, alpha)], **kw)


def door(name, pos, size, view, order=30, offset=None, **fields):
    """a touch area that opens view id `view`; fields go on its Touchable (componentId, isEnabled, glow ...)"""
    t = touch(None if _TEMPLATES else 'OpenView', viewId=view, **fields)
    return obj(name, pos, order, [box(*size, offset), t], template='Door' if _TEMPLATES else None)


def pickable(name, item, pos, order=20, size=(1.0, 1.0), picture=None, alpha=None, scale=None, active=True, **fields):
    """an item lying in a view: its picture (the item's own unless `picture`), a touch area and the pick-up;
    fields go on its Touchable"""
    t = touch(None if _TEMPLATES else 'Pickable', itemId=item, **fields)
    return obj(name, pos, order, [sprite(picture or item, alpha), box(*size), t], active=active, scale=scale,
               template='Pickable' if _TEMPLATES else None)


def use_target(name, item, cid, view, pos, size, order=30, anim=True, **fields):
    """a touch area the player uses item `item` on, heard by `view`; `anim` gives it the default use animation;
    fields go on its Touchable after the listeners"""
    t = touch('UseTarget', itemId=item, componentId=cid, listeners=listen(view), **fields)
    return obj(name, pos, order, [box(*size)] + ([{'class': 'DefaultAnimation'}] if anim else []) + [t])


def view(cls, vid, children, active=None, background=True, extra=(), **fields):
    """a view's object, named after its class: its view component (class, id, then the fields in the order
    given; an empty `reactions` is left out), `extra` components, and its children after its background
    picture <cls>/Background unless background=False. `active` defaults to use_scene's views_active."""
    c = {'class': cls, 'id': vid}
    c.update((k, v) for k, v in fields.items() if not (k == 'reactions' and not v))
    if background:
        children = [pic('Background', f'{cls}/Background', (0, 0), 0)] + list(children)
    o = obj(cls, _view_at, comps=[c] + list(extra), children=children)
    if not (_VIEWS_ACTIVE if active is None else active):
        o['active'] = False
    return o


def level(level_id, views, **fields):
    """the level's root object: its level component (the views in the order given, then fields) over the views"""
    comp = {'class': _level, 'levelId': level_id, 'views': [level_path(v['name']) for v in views]}
    comp.update(fields)
    return obj(_level, None, comps=[comp], children=views)


# ------------------------------------------------------------------ reactions
def on(trigger, steps, together=False, once=False, comment=None):
    """a declared reaction: when `trigger` happens, do `steps`"""
    r = {}
    if comment:
        r['comment'] = comment
    r['on'] = trigger
    if together:
        r['together'] = True
    if once:
        r['once'] = True
    r['do'] = steps
    return r


def comp(cid, event='Action', **kw):
    """a trigger: the component `cid` of the view dispatches `event` (kw: value, progress)"""
    t = {'component': cid, 'event': event}
    t.update(kw)
    return t


# ------------------------------------------------------------------ the document
def write(root, comment=None):
    """writes the scene document holding `root` (and the templates, where the level uses them)"""
    doc = {}
    if comment:
        doc['comment'] = comment
    if _TEMPLATES:
        doc['templates'] = TEMPLATES
    doc['objects'] = [root]
    with open(scene_file(), 'w') as f:
        json.dump(doc, f, indent=1)
        f.write('\n')
