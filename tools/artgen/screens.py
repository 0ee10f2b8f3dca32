from compose import *
from layout import rows, ISLAND_AT
import json
SEA = '#2F97BC'
def world_layer(cam, size, extra=()):
    k = 720 / (2 * size)
    def scr(wx, wy):
        return (640 + (wx - cam[0]) * k, 360 - (wy - cam[1]) * k)
    b = rect(0, 0, 1280, 720, fill=SEA)
    x, y = scr(*ISLAND_AT)
    b += place('LevelSelect/Island.svg', x, y, k / 100)
    for (f, wx, wy, s, rot) in extra:
        x, y = scr(wx, wy)
        b += place(f, x, y, k / 100 * s, rot=rot)
    return b
def hud(f, x, y, s=1.0, **kw):
    return place(f, 640 + x, 360 - y, s, **kw)
R = rows()
def markers(scale):
    out = []
    for n, pl, mk, pt in R:
        wx, wy = mk[0] + ISLAND_AT[0], mk[1] + ISLAND_AT[1]
        out.append(('LevelSelect/marker%d.svg' % n, wx, wy, scale, 0))
        if n > 4:
            out.append(('LevelSelect/MarkerLock.svg', wx, wy, scale, 0))
    return out
# start screen
b = world_layer((1.3, 0), 5, markers(0.7))
b += hud('UI/Logo.svg', 0, 190, 0.75)
b += hud('UI/ButtonPlay.svg', 0, -170, 1.0)
b += hud('UI/ButtonSettings.svg', -180, -200, 0.9)
b += hud('UI/ButtonChat.svg', 560, -290, 0.8) + hud('UI/ButtonCredits.svg', -560, -290, 0.8)
render('start', 1280, 720, b)
# level list on level 4
lvl = 4
n, pl, mk, pt = R[lvl - 1]
pw = (pt[0] + ISLAND_AT[0], pt[1] + ISLAND_AT[1])
cam = (max(-11, min(5, pw[0] - 2)), max(-2, min(11, pw[1])))
def levellist(lvl):
    n, pl, mk, pt = R[lvl - 1]
    pw = (pt[0] + ISLAND_AT[0], pt[1] + ISLAND_AT[1])
    cam = (max(-11, min(5, pw[0] - 2)), max(-2, min(11, pw[1])))
    b = world_layer(cam, 2.71, markers(0.55) + [('LevelSelect/Pointer.svg', pw[0], pw[1], 1.0, 8)])
    bx = -403
    b += hud('LevelSelect/level%d.svg' % lvl, bx, 20)
    if lvl > 4:
        b += hud('LevelSelect/Lock.svg', bx, 20)
    b += hud('LevelSelect/LevelBox.svg', bx, 0)
    b += hud('LevelSelect/MapPieceIcon.svg', bx + 175, 200, 0.8)
    b += hud('LevelSelect/LevelPlay.svg' if lvl <= 4 else 'LevelSelect/LevelPlayDisabled.svg', bx, -150, 0.85)
    b += hud('UI/ButtonArrowLeft.svg', bx - 168, -150, 0.75) + hud('UI/ButtonArrowRight.svg', bx + 168, -150, 0.75)
    b += hud('UI/ButtonBack.svg', -575, 295, 0.8)
    b += hud('LevelSelect/MapPiecesBar.svg', -230, 295) + hud('LevelSelect/MapButton.svg', -400, 295, 0.85)
    return b
b = levellist(4)
render('levels4', 1280, 720, b)
render('levels12', 1280, 720, levellist(12))
render('levels15', 1280, 720, levellist(15))
render('levels8', 1280, 720, levellist(8))
render('levels1', 1280, 720, levellist(1))
render('levels14', 1280, 720, levellist(14))
# map window over the dimmed level list
b = levellist(4)
b += rect(0, 0, 1280, 720, fill='#3B2A33', op=0.5)
b += hud('UI/Window.svg', 0, -25)
b += hud('Map/MapEmpty.svg', 0, -55)
info = json.load(open(os.path.join(OUT, 'pieces.json')))
for p, w, h, cx, cy, x0, y0 in info:
    if p in (0, 5, 14, 4, 2, 10, 11):
        b += hud('Map/piece%d.svg' % p, cx - 390, -55 - (cy - 220))
b += hud('UI/ButtonClose.svg', 420, 250, 0.9)
render('mapwindow', 1280, 720, b)
# options window over a dimmed start screen
b = world_layer((1.3, 0), 5) + rect(0, 0, 1280, 720, fill='#3B2A33', op=0.5)
b += hud('UI/Window.svg', 0, -25)
for i, t in enumerate(('ToggleMusicOn', 'ToggleSoundOff', 'ToggleVibrationOn')):
    b += hud('UI/%s.svg' % t, -250 + i * 250, 110)
b += hud('UI/ButtonWideGreen.svg', -170, -40) + hud('UI/ButtonWideBlue.svg', 170, -40)
b += hud('UI/ButtonWideOrange.svg', -170, -150) + hud('UI/ButtonWideBlue.svg', 170, -150)
b += hud('UI/ButtonClose.svg', 420, 250, 0.9)
render('options', 1280, 720, b)
# level HUD: bar, selected slot, label, info box with hero and lens, message bubble, hint arrow
b = place('LevelSelect/level10.svg', 640, 360, w=1280, h=800)
b += hud('UI/InventoryBar.svg', 0, -300)
for k in range(5):
    b += hud('UI/SlotSelected.svg' if k == 1 else 'UI/SlotNormal.svg', -240 + k * 120, -301)
for k, item in ((0, 'Level9/Wrench9.svg'), (1, 'Level9/Candle9.svg'), (2, 'Level9/Card9.svg')):
    b += hud(item, -240 + k * 120, -301, 0.7)
b += hud('UI/ItemLabel.svg', -120, -215)
b += hud('UI/ButtonOptions.svg', -580, -300, 0.8) + hud('UI/ButtonHint.svg', 580, -300, 0.8) + hud('UI/ButtonBack.svg', 470, -300, 0.8)
b += hud('UI/InfoHero.svg', -350, 70)
b += hud('UI/InfoBox.svg', 40, 200, 0.8)
b += hud('UI/InfoLens.svg', -240, 80)
b += hud('UI/MessageBubble.svg', 200, -120, 0.88)
b += hud('UI/HintArrow.svg', 400, 40, 0.8)
render('hud', 1280, 720, b)
