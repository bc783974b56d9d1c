"""The picture tutorial: four wordless pages.  The game sets each page's caption in the chosen language, so
both the English and the Korean page lists use these same pictures."""

import math

from art_kit import *  # noqa: F401,F403

NOTES = [
    "`TutorialPage1` .. `TutorialPage4` hold no words: the game sets the caption of each page under it in the "
    "chosen language, so the English and the Korean page lists both use these four pictures.",
]

W = H = 480
SILVER_C = "#dfe6ee"
SILVER_D = "#8f9bb0"


def page(name, what):
    p = Pic(name, 0, 0, W, H, "Tutorial", "480 x 480 px design (%s; the caption goes under it)" % what, "centre")
    p.rect(6, 10, W - 12, H - 12, "#140d1c", rx=30, stroke=None, op=0.5)
    p.rect(6, 4, W - 12, H - 12, GRASS, rx=30, stroke=None)
    for x, y, r, c in ((90, 110, 70, GRASS_L), (380, 330, 90, GRASS_D), (140, 400, 60, GRASS_D),
                       (360, 90, 50, GRASS_L)):
        p.circle(x, y, r, c, stroke=None, op=0.3)
    for x, y in ((60, 60), (420, 200), (70, 300), (300, 430), (220, 60)):
        p.path("M%s %sq2 -10 4 0M%s %sq4 -12 7 0" % (n(x), n(y), n(x + 5), n(y)), "none", stroke=BLADE, sw=3)
    return p


def frame(p):
    p.rect(6, 4, W - 12, H - 12, "none", rx=30, stroke=GOLD, sw=6)
    p.rect(6, 4, W - 12, H - 12, "none", rx=30, stroke=OUT, sw=2)
    p.save()


def shadow(p, x, y, rx, ry=None):
    p.ellipse(x, y, rx, ry or rx * 0.35, "#1a1030", stroke=None, op=0.25)


def mini_tower(p, x, y, s=1.0):
    """A small copy of the central tower standing on (x, y)."""
    p.begin("translate(%s %s) scale(%s)" % (n(x), n(y), n(s)))
    shadow(p, 0, 0, 56, 16)
    band = p.band(cyl_band(STONE_L, STONE, STONE_D))
    p.path("M-40 -100L-40 -8A40 10 0 0 0 40 -8L40 -100Z", band, sw=SW)
    for yy in (-30, -55, -80):
        p.curve("M-39 %sA40 10 0 0 0 39 %s" % (n(yy), n(yy)), STONE_D, 2.4)
    p.path("M-12 -4L-12 -30A12 12 0 0 1 12 -30L12 -4Z", p.band([(0, WOOD), (0.5, WOOD), (0.5, WOOD_D), (1, WOOD_D)]),
           sw=3)
    p.path("M-6 -64L-6 -76A6 6 0 0 1 6 -76L6 -64Z", "#ffd25a", sw=2.6)
    p.path("M-48 -100L-48 -116L-36 -116L-36 -108L-20 -108L-20 -116L-6 -116L-6 -108L6 -108L6 -116L20 -116L20 -108"
           "L36 -108L36 -116L48 -116L48 -100Z", band, sw=SW)
    p.path("M-42 -116L0 -170L42 -116Z", p.band(cyl_band(light(ROOF, 0.3), ROOF, shade(ROOF, 0.3), 0.3, 0.66)), sw=SW)
    p.limb([(0, -168), (0, -184)], 3, WOOD_D, sw=2.4)
    p.path("M2 -184L18 -179L2 -173Z", BANNER, sw=2.4)
    p.end()


def mini_soldier(p, x, y, col, s=1.0, face=-1, gun=True):
    """A chibi soldier standing on (x, y); face -1 looks left, 1 right."""
    p.begin("translate(%s %s) scale(%s %s)" % (n(x), n(y), n(s if face < 0 else -s), n(s)))
    shadow(p, 0, 0, 20, 7)
    p.rect(-10, -14, 8, 14, shade(col, 0.3), rx=3, sw=3)
    p.rect(2, -14, 8, 14, shade(col, 0.4), rx=3, sw=3)
    p.path("M-14 -38Q-16 -20 -13 -12L13 -12Q16 -20 14 -38Z", p.cel(col, shade(col, 0.25)), sw=3)
    p.circle(-1, -50, 16, p.cel(SKIN[0], shade(SKIN[0], 0.14)), sw=3)
    p.path("M-18 -52C-18 -68 -8 -72 0 -72C10 -72 18 -66 17 -52Z", p.cel(col, shade(col, 0.25)), sw=3)
    p.ellipse(-9, -47, 2.2, 3, OUT, stroke=None)
    p.ellipse(0, -47, 2.2, 3, OUT, stroke=None)
    p.ellipse(-13, -41, 2.6, 1.6, "#ff7d8a", stroke=None, op=0.6)
    if gun:
        p.rect(-34, -34, 30, 7, "#5d6378", rx=2, sw=2.6)
        p.rect(-8, -34, 12, 10, WOOD, rx=2, sw=2.4)
    p.circle(-8, -28, 5, SKIN[0], sw=2.6)
    p.end()


def mini_goblin(p, x, y, s=1.0, col="#9ccf47"):
    """A small monster on (x, y), facing left."""
    p.begin("translate(%s %s) scale(%s)" % (n(x), n(y), n(s)))
    shadow(p, 0, 0, 22, 7)
    p.rect(-10, -12, 8, 12, shade(col, 0.25), rx=3, sw=3)
    p.rect(3, -12, 8, 12, shade(col, 0.35), rx=3, sw=3)
    p.path("M-20 -40C-22 -16 -14 -10 0 -10C14 -10 22 -16 20 -40C18 -58 -18 -58 -20 -40Z",
           p.cel(col, shade(col, 0.25)), sw=3)
    p.path("M-18 -44L-34 -56L-20 -36Z", col, sw=3)
    p.path("M16 -44L30 -54L18 -36Z", shade(col, 0.1), sw=3)
    p.circle(-8, -36, 6, "#ffffff", sw=2.4)
    p.circle(-10, -35, 3, OUT, stroke=None)
    p.path("M-14 -24Q-6 -18 2 -24Z", "#6a1a2a", sw=2.2)
    p.end()


def rally_flag(p, x, y, s=1.0):
    p.begin("translate(%s %s) scale(%s)" % (n(x), n(y), n(s)))
    p.ellipse(0, -2, 14, 5, STONE_D, sw=3)
    p.limb([(0, -4), (0, -58)], 4.5, WOOD, sw=3)
    p.path("M2 -58C12 -62 20 -52 28 -56L24 -44L28 -34C18 -30 12 -40 2 -36Z",
           p.band([(0, light(ROOF, 0.25)), (0.55, ROOF), (0.55, shade(ROOF, 0.25)), (1, shade(ROOF, 0.25))],
                  0, 0, 0, 100), sw=3)
    p.poly(star_pts(13, -47, 6, 2.7, 5), GOLD, sw=1.8)
    p.circle(0, -60, 3.8, GOLD, sw=2.4)
    p.end()


def stick(p, x, y, kx, ky):
    p.circle(x, y, 56, "#1a1030", stroke=None, op=0.28)
    p.circle(x, y, 56, "none", stroke="#ffffff", sw=4, op=0.7)
    for a in (0, 90, 180, 270):
        p.begin("rotate(%s %s %s)" % (a, n(x), n(y)))
        p.poly([(x, y - 48), (x + 7, y - 40), (x - 7, y - 40)], "#ffffff", stroke=None, op=0.6)
        p.end()
    p.circle(x + kx, y + ky + 3, 26, "#1a1030", stroke=None, op=0.25)
    p.circle(x + kx, y + ky, 26, p.cel("#f4f6fa", "#b8c2d2", 34, 28, 90, 0.66), sw=3)
    p.circle(x + kx, y + ky, 16, "none", stroke="#b8c2d2", sw=2.4)


def hand(p, x, y, s=1.0, rot=0):
    """A pointing hand whose fingertip is at (x, y)."""
    p.begin("translate(%s %s) rotate(%s) scale(%s)" % (n(x), n(y), n(rot), n(s)))
    skin = p.cel("#ffe2c8", "#e8b892", 32, 26, 90, 0.66)
    p.path("M-8 0C-8 -6 8 -6 8 0L8 34L26 38C36 40 38 48 36 58L32 82Q0 92 -22 80L-30 50C-32 42 -26 38 -20 42"
           "L-8 50Z", skin, sw=3.4)
    p.rect(-7.5, 0, 15, 16, "#ffffff", rx=6, stroke=None, op=0.35)
    for x0 in (10, 21):
        p.curve("M%s 38L%s 52" % (n(x0), n(x0)), "#d9a07a", 2.4)
    p.path("M-24 78Q0 90 30 78L28 96Q0 104 -22 94Z", "#3a78c9", sw=3.4)
    p.end()


def arrow(p, d, col="#ffffff", w=8, head=None):
    p.curve(d, OUT, w + 5)
    p.curve(d, col, w)
    if head:
        (x, y), ang = head
        t = math.radians(ang)
        P = [(x + math.cos(t) * 16, y + math.sin(t) * 16), (x + math.cos(t + 2.3) * 14, y + math.sin(t + 2.3) * 14),
             (x + math.cos(t - 2.3) * 14, y + math.sin(t - 2.3) * 14)]
        p.poly(P, col, stroke=OUT, sw=3)


def coin(p, x, y, r, c=GOLD, c_d=GOLD_D):
    p.ellipse(x, y + r * 0.22, r, r, c_d, sw=3)
    p.circle(x, y, r, p.cel(c, c_d, 32, 26, 90, 0.66), sw=3)
    p.poly(star_pts(x, y, r * 0.45, r * 0.2, 5), light(c, 0.3), stroke=c_d, sw=1.6)


def sparkle(p, x, y, s=8):
    p.poly(star_pts(x, y, s, s * 0.28, 4), "#ffffff", stroke=None)


# --------------------------------------------------------------------------

def page_move():
    p = page("TutorialPage1", "drag the stick to move the rally point; the squad follows")
    mini_tower(p, 110, 250, 0.9)
    # where the flag was, and where it goes
    p.ellipse(200, 210, 16, 6, "#ffffff", stroke=None, op=0.4)
    arrow(p, "M210 200Q280 150 336 178", "#ffffff", 7, ((340, 182), 30))
    rally_flag(p, 360, 230, 1.1)
    for x, y, c in ((318, 262, SIG["Gunner1"]), (394, 270, SIG["Sniper1"]), (350, 292, SIG["Pistol1"])):
        mini_soldier(p, x, y, c, 0.9, face=1)
        for k in range(3):
            p.line([(x - 44 - k * 2, y - 40 + k * 12), (x - 30 - k * 2, y - 40 + k * 12)], "#ffffff", 3, op=0.7)
    stick(p, 150, 370, 30, -10)
    arrow(p, "M130 370L170 362", GOLD, 5, ((178, 360), -10))
    hand(p, 182, 364, 0.8, -10)
    frame(p)


def page_shoot():
    p = page("TutorialPage2", "let go of the stick: the squad stands still and shoots")
    rally_flag(p, 150, 230, 1.1)
    for x, y, c in ((120, 250, SIG["Gunner1"]), (190, 246, SIG["Bomb1"]), (156, 290, SIG["Sniper1"])):
        mini_soldier(p, x, y, c, 0.95, face=1)
        mx, my = x + 34, y - 30
        p.poly(star_pts(mx, my, 12, 5, 5, rot=0), "#ffe27a", stroke="#f29b2e", sw=2)
    for (x0, y0), (x1, y1) in (((160, 216), (330, 206)), ((230, 212), (356, 250)), ((196, 256), (340, 268))):
        p.line([(x0 + 20, y0 + 4), (x1 - 24, y1 - 6)], "#ffe9a0", 5, op=0.8)
        p.circle(x1 - 18, y1 - 6, 6, "#fff3b0", stroke="#f29b2e", sw=2)
    mini_goblin(p, 372, 236, 1.2)
    mini_goblin(p, 410, 300, 1.0, "#3fb39a")
    p.poly(star_pts(350, 196, 16, 7, 8), "#ffffff", stroke="#f29b2e", sw=2.4)
    stick(p, 140, 400, 0, 0)
    hand(p, 250, 360, 0.8, 20)
    for d in ("M226 346l-12 -10", "M230 332l-14 -2", "M240 324l-6 -12"):
        p.curve(d, "#ffffff", 4)
    frame(p)


def page_hire():
    p = page("TutorialPage3", "spend silver on the hire button: a new soldier joins")
    # the run's silver, a heap of coins
    for x, y in ((190, 92), (226, 96), (262, 92), (208, 76), (244, 78), (226, 60)):
        coin(p, x, y, 16, SILVER_C, SILVER_D)
    sparkle(p, 290, 56, 9)
    # silver flows to the button
    for i, (x, y) in enumerate(((250, 140), (272, 184), (288, 226))):
        coin(p, x, y, 13 - i, SILVER_C, SILVER_D)
    # the new soldier pops in
    p.circle(130, 230, 70, p.glow([(0, "#ffffff", 0.7), (1, "#ffffff", 0)]), stroke=None)
    mini_soldier(p, 130, 270, SIG["Witch1"], 1.4, face=1, gun=False)
    for x, y, s in ((70, 170, 10), (190, 180, 8), (80, 270, 7)):
        sparkle(p, x, y, s)
    p.circle(186, 160, 18, "#4ec04a", sw=3)
    p.path("M186 150L186 170M176 160L196 160", "none", stroke="#ffffff", sw=5)
    # the hire button
    p.begin("translate(0 -36)")
    p.rect(250, 300, 160, 130, "#1a1030", rx=22, stroke=None, op=0.35)
    p.rect(246, 292, 160, 130, "#3b3350", rx=22, stroke="#9c8fc0", sw=4)
    c = SIG["Gunner1"]
    p.path("M290 388C290 366 300 356 316 356C332 356 342 366 342 388Z", p.cel(c, shade(c, 0.25)), sw=3)
    p.circle(316, 336, 16, p.cel(SKIN[0], shade(SKIN[0], 0.14)), sw=3)
    p.path("M299 336C298 320 308 314 316 314C326 314 334 320 333 334Z", p.cel(c, shade(c, 0.25)), sw=3)
    p.circle(350, 376, 16, "#4ec04a", sw=3)
    p.path("M350 366L350 386M340 376L360 376", "none", stroke="#ffffff", sw=5)
    coin(p, 378, 318, 12, SILVER_C, SILVER_D)
    p.end()
    hand(p, 330, 366, 0.85, -15)
    frame(p)


def page_upgrade():
    p = page("TutorialPage4", "between runs, spend gold to upgrade the base")
    # a small tower grows into a bigger one
    mini_tower(p, 110, 250, 0.6)
    arrow(p, "M150 190Q200 150 250 180", "#ffffff", 7, ((256, 186), 35))
    p.circle(320, 170, 100, p.glow([(0, "#fff3b0", 0.6), (1, "#ffd35a", 0)]), stroke=None)
    mini_tower(p, 320, 270, 1.0)
    for x, y in ((232, 94), (410, 110), (400, 230)):
        sparkle(p, x, y, 10)
    p.path("M420 150L444 180L430 180L430 210L410 210L410 180L396 180Z", "#4ec04a", sw=3)
    # gold coins spent
    for x, y, r in ((70, 310, 16), (100, 330, 14), (60, 344, 13)):
        coin(p, x, y, r)
    # the upgrade button
    p.begin("translate(0 -20)")
    p.rect(134, 344, 220, 88, "#1a1030", rx=22, stroke=None, op=0.35)
    p.rect(130, 336, 220, 88, p.band([(0, "#f0a846"), (0.55, "#e58f2a"), (0.55, "#c8741a"), (1, "#c8741a")],
                                     0, 0, 0, 100), rx=22, stroke="#73400c", sw=4)
    p.begin("rotate(-40 200 380)")
    p.limb([(200, 404), (200, 368)], 7, WOOD, sw=3)
    p.rect(186, 354, 28, 16, p.band([(0, "#d6dde6"), (0.5, "#d6dde6"), (0.5, "#838ca3"), (1, "#838ca3")], 0, 0, 0,
                                    100), rx=3, sw=3)
    p.end()
    p.path("M236 360L252 380L242 380L242 398L230 398L230 380L220 380Z", "#4ec04a", sw=3)
    coin(p, 298, 380, 18)
    p.end()
    hand(p, 290, 378, 0.85, -15)
    frame(p)


def draw():
    page_move()
    page_shoot()
    page_hire()
    page_upgrade()
