#!/usr/bin/env python3
"""Fablemoor art generator.

Writes every picture of the game as an SVG file into this folder, plus README.md
(palette and picture list).  Standard library only:

    python3 assets/generate_art.py

Conventions
  * World art uses 100 viewBox units per world unit, so every outline is SW = 4
    units wide: about 2.4 px at the game's 60 px per unit.
  * Interface icons are 64 x 64 designs with a 3-unit outline.
  * Characters face LEFT.  Shots point DOWN.  Weapons point LEFT with the grip
    at the centre of the viewBox.
  * Only what the game's SVG rasteriser draws well: paths, circles, ellipses,
    rects, linear/radial gradients with % coordinates defined in <defs>,
    fill-opacity/opacity, transforms.  No text, <use>, filters or masks.
"""

import math
import os
import random

from art_kit import *  # noqa: F401,F403  the kit: colours, Pic, shape helpers
import art_bosses
import art_field
import art_interface
import art_tutorial


# --------------------------------------------------------------------------
# field

def ground_tile():
    W = 400
    p = Pic("GroundTile", 0, 0, W, W, "Field", "4 x 4 units (400 x 400), repeats seamlessly",
            "centre; repeat every 4 units")
    rnd = random.Random(7)
    p.rect(-8, -8, W + 16, W + 16, GRASS, stroke=None)   # a little past the edges: loaders may round up
    for i in range(16):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, W), rnd.uniform(45, 95)
        col = GRASS_L if i % 2 else GRASS_D
        d = blob(0, 0, r, 7, rnd, 0.22)
        op = rnd.uniform(0.18, 0.3)
        wrap(x, y, r * 1.3, W, W, lambda X, Y: p.path(d, col, stroke=None, op=op,
                                                       extra='transform="translate(%s %s)"' % (n(X), n(Y))))
    for i in range(70):
        x, y, s = rnd.uniform(0, W), rnd.uniform(0, W), rnd.uniform(8, 14)
        col = BLADE if i % 3 else GRASS_L
        op = 0.75 if col == BLADE else 0.9
        d = tuft_d(0, 0, s, rnd)
        wrap(x, y, s + 2, W, W, lambda X, Y: p.path(d, col, stroke=None, op=op,
                                                     extra='transform="translate(%s %s)"' % (n(X), n(Y))))
    for i in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(0, W)
        wrap(x, y, 3, W, W, lambda X, Y: p.ellipse(X, Y, 2.2, 1.4, GRASS_L, stroke=None, op=0.8))
    for i in range(5):
        x, y = rnd.uniform(0, W), rnd.uniform(0, W)
        col = "#fff6d8" if i % 2 else "#ffe27a"

        def fl(X, Y, col=col):
            for a in range(5):
                p.circle(X + 2.2 * math.cos(a * 1.2566), Y + 2.2 * math.sin(a * 1.2566), 1.7, col, stroke=None)
            p.circle(X, Y, 1.3, "#f3a93b", stroke=None)
        wrap(x, y, 6, W, W, fl)
    p.save()


def ground_patch():
    p = Pic("GroundPatch", -85, -55, 170, 110, "Field", "1.7 x 1.1 units", "centre")
    rnd = random.Random(11)
    base = blob(0, 0, 1, 9, rnd, 0.12, rx=80, ry=50)
    for sc, op in ((1.0, 0.22), (0.86, 0.3), (0.68, 0.35)):
        p.path(base, GRASS_D, stroke=None, op=op, extra='transform="scale(%s)"' % n(sc))
    for i in range(16):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(0, 0.8)
        x, y = math.cos(a) * r * 66, math.sin(a) * r * 38 + 6
        p.path(tuft_d(x, y, rnd.uniform(9, 15), rnd), BLADE if i % 3 else GRASS_L, stroke=None, op=0.85)
    p.save()


def flower(name, petal, centre, k, seed):
    p = Pic(name, -20, -30, 40, 30, "Field", "0.4 x 0.3 units", "centre")
    rnd = random.Random(seed)
    s = 2.2
    ol = "#2f5a2a"
    p.path("M-2 -1Q-12 -6 -16 -14Q-6 -13 -1 -4Z", LEAF, stroke=ol, sw=s)
    p.path("M2 -1Q12 -5 17 -12Q7 -13 1 -4Z", LEAF_D, stroke=ol, sw=s)
    heads = [(-8, -18, 6.4), (7, -21, 7.0), (-1, -10, 5.6)] if k == 5 else [(-7, -17, 6.6), (7, -20, 7.2)]
    for x, y, r in heads:
        p.line([(x * 0.3, -1), (x, y)], LEAF_D, 2.4)
    for x, y, r in heads:
        if k == 5:   # daisy
            for i in range(7):
                a = i * 2 * math.pi / 7 + rnd.uniform(-0.1, 0.1)
                p.ellipse(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.48, r * 0.3, petal,
                          stroke="#8a8aa0", sw=1.2, rot=math.degrees(a))
            p.circle(x, y, r * 0.42, p.cel(centre), stroke="#b86a1a", sw=1.4)
        else:        # tulip cup
            p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sL%s %sL%s %sL%s %sZ" % (
                n(x - r), n(y - r * 0.9), n(x - r * 1.1), n(y + r * 0.6), n(x - r * 0.5), n(y + r), n(x), n(y + r),
                n(x + r * 0.5), n(y + r), n(x + r * 1.1), n(y + r * 0.6), n(x + r), n(y - r * 0.9),
                n(x + r * 0.45), n(y - r * 0.35), n(x), n(y - r * 1.05), n(x - r * 0.45), n(y - r * 0.35)),
                p.cel(petal), stroke=shade(petal, 0.45), sw=1.6)
            highlight(p, x - r * 0.45, y - r * 0.1, r * 0.18, r * 0.4, 0.5, 10)
    p.save()


def bush():
    p = Pic("Bush", -46, -66, 92, 66, "Field", "0.9 x 0.65 units", "centre; sits on its bottom edge")
    C = [(-24, -22, 20), (22, -22, 21), (-8, -38, 24), (12, -42, 21), (0, -20, 24)]
    for x, y, r in C:
        p.circle(x, y, r, OUT, stroke=OUT, sw=SW * 2)
    for x, y, r in C:
        p.circle(x, y, r, p.cel(LEAF, LEAF_D, 30, 20, 90, 0.62), stroke=None)
    for x, y, r in C[:4]:
        p.ellipse(x - r * 0.3, y - r * 0.4, r * 0.42, r * 0.26, LEAF_L, stroke=None, op=0.9, rot=-20)
    rnd = random.Random(3)
    for i in range(9):
        x, y = rnd.uniform(-32, 30), rnd.uniform(-50, -12)
        p.curve("M%s %sq3 -3 6 0" % (n(x), n(y)), LEAF_D, 2.2)
    for x, y in ((-20, -30), (8, -28), (24, -36), (-4, -48), (18, -16)):
        p.circle(x, y, 3.6, "#e2405a", sw=2.2)
        p.circle(x - 1, y - 1.2, 1.1, "#ffd0d6", stroke=None)
    p.save()


def rock():
    p = Pic("Rock", -34, -46, 68, 46, "Field", "0.7 x 0.45 units", "centre; sits on its bottom edge")
    d = "M-28 -4C-32 -14 -26 -30 -12 -36C-2 -42 14 -40 22 -30C30 -22 32 -10 28 -4Q0 2 -28 -4Z"
    p.path(d, p.cel(STONE, STONE_D, 30, 20, 90, 0.58))
    p.path("M-12 -36C-4 -30 4 -30 8 -40", "none", stroke=STONE_D, sw=2.2)
    p.path("M8 -32C12 -24 10 -14 14 -6", "none", stroke=STONE_D, sw=2.2)
    p.path("M-26 -20C-22 -32 -12 -36 -4 -37C-14 -30 -20 -24 -22 -16Z", STONE_L, stroke=None)
    # moss
    p.path("M-8 -38C0 -44 14 -42 20 -32C14 -32 12 -28 6 -31C2 -28 -2 -33 -8 -38Z", LEAF, sw=2.4)
    p.ellipse(4, -38, 5, 2, LEAF_L, stroke=None)
    p.path("M24 -6C24 -12 34 -12 33 -5Q29 -2 24 -6Z", STONE, sw=2.6)
    p.save()


def path_plaza():
    R = 300
    p = Pic("Path", -R, -R, 2 * R, 2 * R, "Field", "6 x 6 units (a disc under the tower)", "centre")
    rnd = random.Random(5)
    p.circle(0, 0, R, p.glow([(0, DIRT, 1), (0.8, DIRT, 1), (0.9, DIRT_D, 0.55), (1, DIRT_D, 0)]), stroke=None)
    for i in range(10):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(40, 200)
        d = blob(math.cos(a) * r, math.sin(a) * r, rnd.uniform(22, 50), 7, rnd, 0.25)
        p.path(d, DIRT_L if i % 2 else DIRT_D, stroke=None, op=0.35)
    # flagstones ringing the tower
    for ring, cnt, sz in ((150, 22, 19), (195, 28, 17)):
        for i in range(cnt):
            if rnd.random() < 0.22:
                continue
            a = 2 * math.pi * (i + rnd.uniform(-0.15, 0.15) + (0.5 if ring > 160 else 0)) / cnt
            x, y = math.cos(a) * ring, math.sin(a) * ring
            d = blob(x, y, sz, 6, rnd, 0.16)
            p.path(d, p.cel(STONE, STONE_D, 35, 25, 85, 0.7), sw=3)
            p.ellipse(x - sz * 0.25, y - sz * 0.3, sz * 0.35, sz * 0.2, STONE_L, stroke=None, op=0.8)
    for i in range(40):
        a, r = rnd.uniform(0, 6.28), rnd.uniform(60, 250)
        x, y = math.cos(a) * r, math.sin(a) * r
        s = rnd.uniform(2.5, 5)
        p.ellipse(x, y, s * 1.3, s, STONE_D if i % 2 else "#a98a64", stroke=None, op=0.8)
    for i in range(26):
        a = rnd.uniform(0, 6.28)
        r = rnd.uniform(245, 272)
        p.path(tuft_d(math.cos(a) * r, math.sin(a) * r, rnd.uniform(10, 16), rnd),
               GRASS_D if i % 2 else GRASS, stroke=None, op=0.9)
    p.save()


def field_border():
    W, H = 400, 100
    p = Pic("FieldBorder", 0, 0, W, H, "Field", "4 x 1 units, repeats horizontally",
            "centre; repeat every 4 units")
    per = 50
    # top edge of the hedge: bumps with a period of 50
    top = "M%s 30" % n(-per)
    for i in range(-1, W // per + 1):
        x0 = i * per
        top += "C%s %s %s %s %s %s" % (n(x0 + 8), n(8), n(x0 + 42), n(8), n(x0 + 50), n(30))
    body = top + "L%s %sL%s %sZ" % (n(W + per), n(88), n(-per), n(88))
    p.rect(-per, 84, W + 2 * per, 16, "#000000", stroke=None, op=0.16)
    p.path(body, p.band([(0, LEAF), (0.55, LEAF), (0.55, LEAF_D), (1, LEAF_D)], 0, 0, 0, 100), stroke=None)
    for i in range(W // per):
        x0 = i * per
        p.ellipse(x0 + 22, 24, 12, 6, LEAF_L, stroke=None, op=0.9)
        p.curve("M%s %sq5 -4 10 0" % (n(x0 + 8), n(52)), LEAF_D, 2.4)
        p.curve("M%s %sq5 -4 10 0" % (n(x0 + 30), n(66)), shade(LEAF_D, 0.2), 2.4)
        p.curve("M%s %sq4 -3 8 0" % (n(x0 + 34), n(40)), LEAF_D, 2.2)
    p.curve(top, OUT, SW)
    p.line([(-per, 88), (W + per, 88)], OUT, SW, cap="butt")
    # wooden fence in front, posts every 100
    for rail_y in (58, 74):
        p.rect(-per, rail_y, W + 2 * per, 8, p.band([(0, WOOD), (0.5, WOOD), (0.5, WOOD_D), (1, WOOD_D)], 0, 0, 0, 100),
               stroke=None)
        p.line([(-per, rail_y), (W + per, rail_y)], OUT, 3, cap="butt")
        p.line([(-per, rail_y + 8), (W + per, rail_y + 8)], OUT, 3, cap="butt")
    for i in range(4):
        x = 50 + i * 100
        p.path("M%s 94L%s 50L%s 42L%s 50L%s 94Z" % (n(x - 7), n(x - 7), n(x), n(x + 7), n(x + 7)),
               p.cel(WOOD, WOOD_D, 30, 30, 80, 0.55))
        p.line([(x - 3, 52), (x - 3, 88)], light(WOOD, 0.3), 2)
    # a few flowers in the hedge
    for x, y, c in ((22, 40, "#ffffff"), (131, 34, "#ffd34d"), (262, 44, "#ff8aa8"), (351, 36, "#ffffff")):
        for a in range(5):
            p.circle(x + 3 * math.cos(a * 1.2566), y + 3 * math.sin(a * 1.2566), 2.4, c, stroke=None)
        p.circle(x, y, 1.7, "#f3a93b", stroke=None)
    p.save()



# --------------------------------------------------------------------------
# the tower

def cyl_front(R, r, h_top, h_bot):
    """Front face of an upright cylinder seen from above-front (3/4 view)."""
    return "M%s %sA%s %s 0 0 0 %s %sL%s %sA%s %s 0 0 1 %s %sZ" % (
        n(-R), n(h_top), n(R), n(r), n(R), n(h_top), n(R), n(h_bot), n(R), n(r), n(-R), n(h_bot))


def arc_y(R, r, h, x):
    return h + r * math.sqrt(max(0.0, 1 - (x / R) ** 2))


def stone_courses(p, R, r, h_top, h_bot, row_h, rnd, col=None):
    col = col or STONE_D
    rows = int((h_bot - h_top) // row_h)
    for i in range(1, rows + 1):
        h = h_bot - i * row_h
        if h <= h_top + 4:
            break
        p.curve("M%s %sA%s %s 0 0 0 %s %s" % (n(-R + 1), n(h), n(R), n(r), n(R - 1), n(h)), col, 2.2)
    for i in range(rows + 1):
        hb = h_bot - i * row_h
        ht = max(h_top, hb - row_h)
        off = 0.5 if i % 2 else 0.0
        for k in range(-3, 4):
            th = (k + off) * 0.42
            if abs(th) > 1.35:
                continue
            x = R * math.sin(th)
            p.line([(x, arc_y(R, r, hb, x) - 1), (x, arc_y(R, r, ht, x) + 1)], col, 2.2)
        # a few lighter / darker stones
        for k in range(-3, 3):
            if rnd.random() < 0.6:
                continue
            t0, t1 = (k + off) * 0.42 + 0.04, (k + 1 + off) * 0.42 - 0.04
            if abs(t0) > 1.3 or abs(t1) > 1.3:
                continue
            x0, x1 = R * math.sin(t0), R * math.sin(t1)
            seq = [(x0, arc_y(R, r, ht, x0) + 2), (x1, arc_y(R, r, ht, x1) + 2),
                   (x1, arc_y(R, r, hb, x1) - 2), (x0, arc_y(R, r, hb, x0) - 2)]
            p.poly(seq, STONE_L if rnd.random() < 0.5 else STONE_D, stroke=None, op=0.45)


def plinth(p, R=104, r=24, h=-40):
    band = p.band(cyl_band(STONE_L, STONE, STONE_D))
    p.path(cyl_front(R, r, h, h + 16), band)
    p.ellipse(0, h, R, r, p.band([(0, STONE_L), (1, STONE)], 0, 0, 0, 100))
    stone_courses(p, R, r, h, h + 16, 16, random.Random(2))


def tower():
    p = Pic("Tower", -110, -300, 220, 300, "Tower", "1.8 x 2.45 units",
            "BASE CENTRE: bottom edge, horizontally centred (picture spans x -0.9..0.9, y 0..2.45)")
    rnd = random.Random(4)
    R, r = 82, 20
    hb, ht = -40, -190
    plinth(p)
    # body
    p.path(cyl_front(R, r, ht, hb), p.band(cyl_band(STONE_L, STONE, STONE_D)))
    stone_courses(p, R, r, ht, hb, 19, rnd)
    # ivy on the left
    ivy = [(-74, -40), (-78, -62), (-70, -84), (-76, -106), (-68, -122)]
    p.curve("M" + " L".join("%s %s" % (n(x), n(y)) for x, y in ivy), LEAF_D, 3)
    for i, (x, y) in enumerate(ivy):
        for dx, dy, rot in ((-5, -3, -30), (5, 2, 30)):
            p.ellipse(x + dx, y + dy, 6, 3.6, LEAF if (i + dx) % 2 else LEAF_L, sw=2, rot=rot)
    # door
    dx0, dx1, dtop = -24, 24, -102
    dbot = arc_y(R, r, hb, 0)
    p.path("M%s %sL%s %sA24 24 0 0 1 %s %sL%s %sZ" % (n(dx0 - 7), n(dbot + 1), n(dx0 - 7), n(dtop + 20),
                                                    n(dx1 + 7), n(dtop + 20), n(dx1 + 7), n(dbot + 1)),
           p.band(cyl_band(STONE_L, STONE, STONE_D, 0.3, 0.7)))
    door = "M%s %sL%s %sA24 24 0 0 1 %s %sL%s %sZ" % (n(dx0), n(dbot), n(dx0), n(dtop + 24), n(dx1),
                                                    n(dtop + 24), n(dx1), n(dbot))
    p.path(door, p.band([(0, WOOD), (0.5, WOOD), (0.5, WOOD_D), (1, WOOD_D)]))
    for x in (-12, 0, 12):
        p.line([(x, dtop + 6 + abs(x) * 0.6), (x, dbot - 2)], WOOD_D, 2.4)
    for y in (dtop + 40, dbot - 16):
        p.line([(dx0 + 2, y), (dx1 - 2, y)], "#4a3b4f", 5)
        for x in (-16, 16):
            p.circle(x, y, 1.6, "#c9ced8", stroke=None)
    p.circle(-14, dtop + 58, 3.4, GOLD, sw=2)
    p.path("M%s %sL%s %sL%s %sL%s %sZ" % (n(dx0 - 6), n(dbot), n(dx1 + 6), n(dbot), n(dx1 + 10),
                                          n(dbot + 8), n(dx0 - 10), n(dbot + 8)), STONE_D, sw=3)
    # windows
    for wx, ww, wy in ((0, 12, -146), (-64, 6, -118), (64, 6, -118)):
        top = wy - 24
        p.path("M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %sZ" % (n(wx - ww - 5), n(wy + 5), n(wx - ww - 5), n(top + ww),
                                                       n(ww + 5), n(ww + 5), n(wx + ww + 5), n(top + ww),
                                                       n(wx + ww + 5), n(wy + 5)), STONE_L if wx <= 0 else STONE)
        p.path("M%s %sL%s %sA%s %s 0 0 1 %s %sL%s %sZ" % (n(wx - ww), n(wy), n(wx - ww), n(top + ww), n(ww), n(ww),
                                                       n(wx + ww), n(top + ww), n(wx + ww), n(wy)),
               p.band([(0, "#ffe9a0"), (0.45, "#ffd25a"), (1, "#f29b2e")], 0, 0, 0, 100))
        if ww > 10:
            p.line([(wx, top + 3), (wx, wy - 1)], OUT, 3)
            p.line([(wx - ww + 1, wy - 12), (wx + ww - 1, wy - 12)], OUT, 3)
    # banners
    for bx in (-40, 40):
        bw, by0, by1 = 12, -188, -116
        p.path("M%s %sL%s %sL%s %sL%s %sL%s %sZ" % (n(bx - bw), n(by0), n(bx + bw), n(by0), n(bx + bw), n(by1),
                                                 n(bx), n(by1 - 12), n(bx - bw), n(by1)),
               p.band([(0, light(BANNER, 0.2)), (0.4, BANNER), (0.4, BANNER), (0.75, BANNER),
                       (0.75, shade(BANNER, 0.22)), (1, shade(BANNER, 0.22))]))
        p.line([(bx - bw + 4, by0 + 3), (bx - bw + 4, by1 - 3)], GOLD, 2.4)
        p.line([(bx + bw - 4, by0 + 3), (bx + bw - 4, by1 - 3)], GOLD, 2.4)
        p.poly(star_pts(bx, -160, 8, 3.6, 5), GOLD, sw=2)
        p.rect(bx - bw - 4, by0 - 4, 2 * bw + 8, 7, WOOD, rx=3, sw=2.6)
    # corbel and battlement
    Rb, rb = 98, 24
    h0, h1, h2 = -190, -202, -228
    p.path("M%s %sA%s %s 0 0 0 %s %sL%s %sA%s %s 0 0 1 %s %sZ" % (
        n(-R), n(h0), n(R), n(r), n(R), n(h0), n(Rb), n(h1), n(Rb), n(rb), n(-Rb), n(h1)),
        p.band(cyl_band(STONE, STONE_D, shade(STONE_D, 0.2))))
    for k in range(-5, 6):
        th = k * 0.26
        x0, x1 = R * math.sin(th), Rb * math.sin(th)
        p.line([(x0, arc_y(R, r, h0, x0) - 1), (x1, arc_y(Rb, rb, h1, x1) + 1)], shade(STONE_D, 0.3), 2.2)
    # back merlons (inner faces)
    for k in range(-3, 4):
        th0, th1 = k * 0.45 - 0.16, k * 0.45 + 0.16
        xa, xb = Rb * math.sin(th0) * 0.92, Rb * math.sin(th1) * 0.92
        ya, yb = h2 - rb * math.cos(th0) * 0.92, h2 - rb * math.cos(th1) * 0.92
        p.poly([(xa, ya), (xb, yb), (xb, yb - 16), (xa, ya - 16)], p.band([(0, STONE), (1, STONE_D)]), sw=3)
    p.ellipse(0, h2 + 12, Rb - 6, rb - 4, "#5b5070", sw=3)
    rbase = h2 + 10
    # roof
    rr, apex = 82, -290
    cone = "M%s %sL0 %sL%s %sA%s %s 0 0 1 %s %sZ" % (n(-rr), n(rbase), n(apex), n(rr), n(rbase), n(rr), n(20),
                                                     n(-rr), n(rbase))
    p.path(cone, p.band(cyl_band(light(ROOF, 0.3), ROOF, shade(ROOF, 0.3), 0.3, 0.66)))
    for i, t in enumerate((0.3, 0.52, 0.74)):
        y = apex + (rbase - apex) * t
        w = rr * t
        d = "M%s %s" % (n(-w), n(y))
        k = 4 + i * 2
        for j in range(k):
            xa = -w + 2 * w * j / k
            xb = -w + 2 * w * (j + 1) / k
            d += "Q%s %s %s %s" % (n((xa + xb) / 2), n(y + 7 + 2 * math.cos(((xa + xb) / 2) / w * 1.5)), n(xb), n(y))
        p.curve(d, shade(ROOF, 0.45), 2.4)
    highlight(p, -34, -246, 5, 16, 0.35, 28)
    # pole and flag
    p.limb([(0, apex + 2), (0, -297)], 4, WOOD_D, sw=2.5)
    p.circle(0, -297, 3.4, GOLD, sw=2)
    # front battlement wall with merlons
    top = []
    N = 60
    for i in range(N + 1):
        x = -Rb + 2 * Rb * i / N
        th = math.asin(max(-1, min(1, x / Rb)))
        notch = (math.floor((th + 0.16) / 0.45 + 0.5) % 2 == 1)
        top.append((x, arc_y(Rb, rb, h2, x) + (13 if notch else 0)))
    # sharpen the notches: move to vertical steps
    d = "M%s %s" % (n(top[0][0]), n(top[0][1]))
    for (xa, ya), (xb, yb) in zip(top, top[1:]):
        if abs(yb - ya) > 6:
            d += "L%s %s" % (n(xb), n(ya))
        d += "L%s %s" % (n(xb), n(yb))
    d += "L%s %sA%s %s 0 0 1 %s %sZ" % (n(Rb), n(h1), n(Rb), n(rb), n(-Rb), n(h1))
    p.path(d, p.band(cyl_band(STONE_L, STONE, STONE_D)))
    p.curve("M%s %sA%s %s 0 0 0 %s %s" % (n(-Rb + 1), n(h1 - 12), n(Rb), n(rb), n(Rb - 1), n(h1 - 12)), STONE_D,
            2.2)
    highlight(p, -60, -110, 4, 30, 0.22, 0)
    p.save()


def tower_flag():
    """The pennant on the tower's pole, its own picture so that it can wave over the tower."""
    p = Pic("TowerFlag", 0, -18, 44, 36, "Tower", "0.44 x 0.36 units at the tower's scale",
            "HOIST: left edge, vertical middle; it sits at the point (2, -283) of the Tower picture")
    p.path("M2 -10C14 -16 22 -4 36 -8L30 2L38 12C24 16 16 4 2 10Z",
           p.band([(0, light(BANNER, 0.15)), (0.6, BANNER), (0.6, shade(BANNER, 0.2)), (1, shade(BANNER, 0.2))],
                  0, 0, 0, 100), sw=3)
    p.poly(star_pts(14, 0, 5, 2.2, 5), GOLD, sw=1.6)
    p.save()


def tower_rubble():
    p = Pic("TowerRubble", -110, -140, 220, 140, "Tower", "1.8 x 1.15 units",
            "BASE CENTRE: bottom edge, horizontally centred (same base as Tower)")
    rnd = random.Random(9)
    R, r = 82, 20
    hb = -40
    plinth(p)
    # broken stump with a jagged top
    tops = [(-R, -96), (-62, -112), (-44, -98), (-30, -120), (-12, -104), (6, -116), (22, -92), (40, -104),
            (58, -84), (R, -94)]
    d = "M%s %s" % (n(tops[0][0]), n(tops[0][1]))
    for x, y in tops[1:]:
        d += "L%s %s" % (n(x), n(y))
    d += "L%s %sA%s %s 0 0 1 %s %sZ" % (n(R), n(hb), n(R), n(r), n(-R), n(hb))
    p.path("M-76 -96L-60 -116L-30 -124L10 -120L60 -96L76 -94L60 -92L0 -100L-70 -92Z", "#4d4262", sw=3)
    p.path(d, p.band(cyl_band(STONE_L, STONE, STONE_D)))
    stone_courses(p, R, r, -84, hb, 19, rnd)
    p.path("M-60 -70L-48 -84L-40 -72L-30 -80", "none", stroke=OUT, sw=2.4)
    p.path("M30 -60L40 -72L52 -66", "none", stroke=OUT, sw=2.4)
    # fallen roof piece
    p.path("M40 -36L96 -62L104 -30Q80 -14 50 -22Z", p.band(cyl_band(light(ROOF, 0.3), ROOF, shade(ROOF, 0.3))))
    p.curve("M56 -40Q62 -34 68 -44Q74 -38 82 -50", shade(ROOF, 0.45), 2.4)
    # torn banner on the ground
    p.path("M-96 -26L-58 -34L-54 -16L-66 -10L-72 -18L-92 -8Z", p.cel(BANNER))
    p.poly(star_pts(-72, -24, 6, 2.6, 5, rot=-80), GOLD, sw=1.8)
    # blocks
    for x, y, w, h, a in ((-44, -22, 30, 18, -12), (-14, -14, 26, 16, 8), (18, -20, 22, 15, -20),
                          (-90, -46, 20, 14, 20), (76, -12, 24, 14, 14), (-30, -40, 18, 12, 30),
                          (6, -36, 20, 13, -8)):
        p.begin("translate(%s %s) rotate(%s)" % (n(x), n(y), n(a)))
        p.rect(-w / 2, -h / 2, w, h, p.cel(STONE, STONE_D, 30, 20, 90, 0.6), rx=3)
        p.rect(-w / 2 + 3, -h / 2 + 2, w * 0.5, 3, STONE_L, rx=1.5, stroke=None)
        p.end()
    for x, y in ((-66, -8), (40, -8), (96, -20), (-100, -16), (60, -50)):
        p.ellipse(x, y, 5, 3.4, STONE, sw=2.2)
    for x, y, s in ((-70, -104, 11), (-52, -118, 9), (64, -90, 10), (80, -100, 7)):
        p.circle(x, y, s, "#efe6da", stroke=None, op=0.5)
        p.circle(x + s * 0.8, y + s * 0.3, s * 0.7, "#efe6da", stroke=None, op=0.45)
    p.save()


def shadow():
    p = Pic("Shadow", -50, -20, 100, 40, "Tower", "1 x 0.4 units (scale it to the caster)", "centre")
    p.ellipse(0, 0, 50, 20, p.glow([(0, "#1a1030", 0.42), (0.55, "#1a1030", 0.32), (1, "#1a1030", 0)]),
              stroke=None)
    p.save()


def rally_flag():
    p = Pic("RallyFlag", -30, -64, 60, 64, "Tower", "0.6 x 0.64 units",
            "FOOT OF THE POLE: bottom edge, horizontally centred")
    p.ellipse(0, -5, 14, 5, STONE_D, sw=3)
    p.path("M-11 -6L-9 -11L9 -11L11 -6Q0 -2 -11 -6Z", STONE, sw=3)
    p.limb([(0, -9), (0, -60)], 4.5, WOOD, sw=3)
    p.path("M2 -58C12 -62 20 -52 28 -56L24 -44L28 -34C18 -30 12 -40 2 -36Z",
           p.band([(0, light(ROOF, 0.25)), (0.55, ROOF), (0.55, shade(ROOF, 0.25)), (1, shade(ROOF, 0.25))],
                  0, 0, 0, 100), sw=3)
    p.poly(star_pts(13, -47, 6, 2.7, 5), GOLD, sw=1.8)
    p.circle(0, -60, 3.8, GOLD, sw=2.4)
    p.save()



# --------------------------------------------------------------------------
# soldiers (feet at y = 0, facing left, 0.96 units tall picture)

HAND1 = (-15, -30)      # front hand: where Weapon1 goes
HAND2 = (-7, -37)       # back hand of the pistol soldier: Weapon2
S_VB = (-40, -96, 80, 96)


def soldier_face(p, hx=-1, hy=-63, mouth="smile", blush=True, eyes_y=-59, eye_s=1.15):
    eye(p, -15.5 + (hx + 1), eyes_y, eye_s)
    eye(p, -4 + (hx + 1), eyes_y, eye_s)
    if blush:
        p.ellipse(-20 + (hx + 1), -51, 3.4, 2.0, "#ff7d8a", stroke=None, op=0.55)
        p.ellipse(2 + (hx + 1), -51, 3.4, 2.0, "#ff7d8a", stroke=None, op=0.55)
    if mouth == "smile":
        p.curve("M%s -50q3.2 3 6.4 0" % n(-13 + (hx + 1)), OUT, 2.2)
    elif mouth == "grin":
        p.path("M%s -51q4 5 8 0Z" % n(-14 + (hx + 1)), "#8a2b3a", sw=2)
    elif mouth == "o":
        p.ellipse(-10 + (hx + 1), -49.5, 2.2, 2.6, "#8a2b3a", sw=1.8)


def boots(p, col, back_col=None, sandals=False, skin=None):
    if sandals:
        for x, c in ((6, shade(skin, 0.12)), (-6, skin)):
            p.path("M%s -1Q%s -9 %s -9L%s -9L%s -1Z" % (n(x - 8), n(x - 9), n(x - 3), n(x + 4), n(x + 4)), c, sw=3.2)
            p.line([(x - 5, -5), (x + 3, -7)], WOOD_D, 2.2)
        return
    back_col = back_col or shade(col, 0.18)
    p.path("M-2 -1Q-3 -10 3 -11L11 -11L12 -1Z", back_col, sw=3.4)
    p.path("M-15 -1Q-16 -10 -9 -11L0 -11L1 -1Z", p.cel(col, shade(col, 0.22), 30, 20, 90, 0.62), sw=3.4)
    p.line([(-13, -2), (-1, -2)], light(col, 0.35), 1.6, op=0.8)


def legs(p, col):
    p.limb([(6, -19), (6, -8)], 9, shade(col, 0.16), sw=3.4)
    p.limb([(-6, -19), (-7, -8)], 9.5, col, sw=3.4)


def torso(p, col, wide=0, hem=-14, robe=False):
    w = wide
    if robe:
        d = "M%s -45C%s -34 %s -16 %s -4Q0 1 %s -4C%s -16 %s -34 %s -45Z" % (
            n(-13 - w), n(-17 - w), n(-21 - w), n(-22 - w), n(18 + w), n(17 + w), n(15 + w), n(12 + w))
    else:
        d = "M%s -45C%s -34 %s -24 %s %sQ0 %s %s %sC%s -24 %s -34 %s -45Z" % (
            n(-13 - w), n(-16 - w), n(-18 - w), n(-17 - w), n(hem - 2), n(hem + 3), n(15 + w), n(hem - 2),
            n(16 + w), n(15 + w), n(12 + w))
    p.path(d, p.cel(col, shade(col, 0.24), 28, 18, 92, 0.6))


def head(p, skin, cx=-1, cy=-63, r=22.5, ear=True):
    p.circle(cx, cy, r, p.cel(skin, shade(skin, 0.14), 30, 26, 90, 0.64))
    if ear:
        p.ellipse(cx + r - 5, cy + 3, 5, 6.5, skin, sw=3)
        p.curve("M%s %sq2 2 0 5" % (n(cx + r - 5.5), n(cy + 0.5)), shade(skin, 0.3), 1.8)


def arm(p, sleeve, hand, shoulder=(-4, -41), hand_at=HAND1, glove=None):
    p.limb([shoulder, hand_at], 8.5, sleeve, sw=3.4)
    p.circle(hand_at[0], hand_at[1], 4.8, glove or hand, sw=3.2)


def back_arm(p, sleeve, hand, hand_at=(-7, -31), shoulder=(8, -41)):
    p.limb([shoulder, hand_at], 8, shade(sleeve, 0.16), sw=3.4)
    p.circle(hand_at[0], hand_at[1], 4.4, shade(hand, 0.12), sw=3.2)


def belt(p, y=-22, col=WOOD_D, buckle=GOLD, w=0):
    p.path("M%s %sQ0 %s %s %sL%s %sQ0 %s %s %sZ" % (n(-17.5 - w), n(y - 3), n(y + 1), n(15.5 + w), n(y - 3),
                                                 n(15.8 + w), n(y + 2), n(y + 6), n(-17.8 - w), n(y + 2)), col, sw=3)
    if buckle:
        p.rect(-10, y - 3, 6, 6, buckle, rx=1.2, sw=2)


def soldier_gunner(p):
    c = SIG["Gunner1"]
    skin, hair = SKIN[0], "#7a4a2a"
    back_arm(p, c, skin)
    legs(p, "#3d4a6b")
    boots(p, "#8a5a34")
    torso(p, c)
    p.path("M-13 -45Q-1 -38 12 -45L10 -40Q-1 -34 -12 -40Z", light(c, 0.45), sw=2.6)
    p.line([(9, -43), (-14, -20)], WOOD_D, 5)
    belt(p)
    p.circle(-8, -31, 2.6, GOLD, sw=1.8)
    head(p, skin)
    p.path("M14 -58C20 -58 22 -50 18 -45C14 -48 12 -52 14 -58Z", hair, sw=3)
    soldier_face(p)
    # helmet
    p.path("M-24 -66C-25 -86 -8 -92 2 -92C16 -92 27 -82 24 -62Z", p.cel(c, shade(c, 0.26), 30, 20, 90, 0.6))
    p.path("M-31 -66Q-4 -73 26 -64L26 -59Q-2 -67 -30 -61Z", shade(c, 0.3), sw=3)
    highlight(p, -10, -84, 7, 3.2, 0.55, -14)
    p.poly(star_pts(-6, -76, 5.2, 2.3, 5), GOLD, sw=1.8)
    p.curve("M20 -60Q18 -46 6 -42", WOOD_D, 2.4)
    arm(p, c, skin)


def soldier_sniper(p):
    c = SIG["Sniper1"]
    skin = SKIN[1]
    back_arm(p, shade(c, 0.12), skin)
    legs(p, "#6a5238")
    boots(p, "#4d3a2c")
    torso(p, shade(c, 0.12))
    p.path("M-15 -46C-12 -36 8 -34 14 -46L20 -30Q4 -24 -16 -32Z", p.cel(light(c, 0.15), shade(c, 0.2)), sw=3)
    p.line([(-2, -34), (-2, -24)], "#4d3a2c", 2)
    belt(p, col="#4d3a2c", buckle="#c9ced8")
    head(p, skin, ear=False)
    soldier_face(p, mouth="smile")
    # hood: covers the top and back, face opening at the lower left
    d = ("M-26 -58C-30 -80 -12 -94 4 -92C22 -90 32 -76 29 -58C34 -52 38 -46 38 -42C30 -40 22 -42 16 -42"
         "C8 -44 6 -48 6 -52C6 -62 2 -70 -6 -72C-14 -73 -22 -68 -26 -58Z")
    p.path(d, p.cel(c, shade(c, 0.28), 28, 18, 92, 0.58))
    p.curve("M-24 -62C-20 -70 -12 -74 -4 -73C4 -70 8 -62 7 -52", light(c, 0.4), 2.4)
    highlight(p, -6, -85, 8, 3.4, 0.45, -12)
    # a leaf on the hood
    p.path("M14 -88Q22 -98 30 -90Q22 -84 14 -88Z", LEAF_L, sw=2.2)
    arm(p, shade(c, 0.12), skin, glove="#4d3a2c")


def soldier_bomber(p):
    c = SIG["Bomb1"]
    skin, cap = SKIN[0], "#8a5530"
    back_arm(p, c, skin)
    legs(p, "#5a4a3c")
    boots(p, "#3f3a44")
    torso(p, c, wide=2)
    p.line([(10, -44), (-15, -18)], "#4a3b4f", 5.5)
    for t in (0.25, 0.55, 0.85):
        x, y = 10 + (-25) * t, -44 + 26 * t
        p.circle(x, y, 3.6, "#3a3448", sw=2)
        p.circle(x - 1, y - 1.2, 1, "#ffffff", stroke=None, op=0.7)
    belt(p, col="#4a3b4f", buckle=GOLD, w=2)
    head(p, skin)
    soldier_face(p, mouth="grin")
    p.ellipse(3, -53, 3, 1.6, "#4a3b4f", stroke=None, op=0.35)
    # leather cap + goggles
    p.path("M-24 -64C-26 -86 -8 -90 2 -90C18 -90 26 -80 25 -60L25 -48Q20 -46 18 -52Q16 -60 10 -64Z",
           p.cel(cap, shade(cap, 0.25), 30, 20, 90, 0.6))
    p.path("M-25 -70Q-2 -76 24 -66L24 -61Q-2 -70 -25 -65Z", "#3f3a44", sw=2.6)
    for gx in (-17, -5):
        p.circle(gx, -71, 6.2, "#c9ced8", sw=3)
        p.circle(gx, -71, 3.8, p.cel("#ffb347", "#e0762a", 30, 30, 80, 0.55), stroke=None)
        p.circle(gx - 1.5, -72.5, 1.3, "#ffffff", stroke=None)
    highlight(p, 8, -84, 6, 2.6, 0.35, -8)
    arm(p, c, skin, glove="#4a3b4f")


def soldier_repairer(p):
    c = SIG["Repair1"]
    skin, beard = SKIN[1], "#d9742f"
    back_arm(p, c, skin)
    legs(p, "#4a5a86")
    boots(p, "#7a4a2a")
    torso(p, c, wide=3)
    # tool belt with a pouch and a spanner
    belt(p, y=-21, col="#6a5034", buckle="#c9ced8", w=3)
    p.rect(2, -22, 11, 10, p.cel("#8a6a45", "#6a5034"), rx=2, sw=2.6)
    p.line([(-12, -18), (-8, -8)], "#9aa3b5", 3)
    p.circle(-8, -8, 2.6, "none", stroke="#9aa3b5", sw=2)
    p.line([(-14, -45), (-8, -22)], "#6a5034", 3)
    p.line([(10, -45), (8, -22)], "#6a5034", 3)
    head(p, skin)
    soldier_face(p, mouth=None, blush=True)
    # beard and nose
    p.path("M-24 -58C-24 -44 -18 -34 -8 -33C4 -33 12 -40 14 -50C10 -46 6 -48 2 -50C-6 -46 -14 -48 -18 -54Z",
           p.cel(beard, shade(beard, 0.22), 30, 20, 90, 0.6), sw=3.4)
    p.path("M-14 -50Q-9 -47 -4 -50Q-9 -52 -14 -50Z", shade(beard, 0.3), stroke=None)
    p.circle(-21, -55, 4.6, p.cel("#f4a582", "#d9836a"), sw=2.6)
    # hard hat
    p.path("M-22 -68C-22 -86 -6 -92 2 -92C14 -92 24 -84 23 -68Z", p.cel(c, shade(c, 0.24), 30, 20, 90, 0.6))
    p.path("M-30 -67Q-2 -74 28 -66L28 -62Q-2 -70 -30 -62Z", shade(c, 0.15), sw=3)
    p.path("M-2 -92C2 -86 2 -76 0 -70", "none", stroke=shade(c, 0.3), sw=3)
    highlight(p, -10, -84, 6, 3, 0.55, -14)
    arm(p, c, skin, glove="#7a4a2a")


def soldier_pistol(p):
    c = SIG["Pistol1"]
    skin, hair = SKIN[0], "#3a2a30"
    back_arm(p, c, skin, hand_at=HAND2, shoulder=(8, -42))
    legs(p, "#3d3444")
    boots(p, "#2f2a36")
    torso(p, c)
    p.path("M-13 -45L-4 -45L-8 -32Z", "#ffffff", sw=2.4)
    for y in (-36, -28):
        p.circle(-2, y, 1.8, GOLD, sw=1.4)
    belt(p, col="#2f2a36", buckle=GOLD)
    head(p, skin)
    p.path("M13 -62C22 -60 24 -50 18 -44C14 -48 12 -54 13 -62Z", hair, sw=3)
    soldier_face(p, mouth=None)
    p.path("M-17 -51Q-13 -54 -10 -51Q-7 -54 -3 -51Q-2 -47 -6 -49Q-10 -47 -14 -49Q-18 -47 -17 -51Z", hair, sw=1.6)
    # cavalier hat with a feather
    p.path("M26 -78C30 -90 22 -96 9 -94C18 -91 22 -85 20 -78Z", "#ffffff", sw=2.6)
    p.path("M-16 -74C-16 -90 -6 -94 2 -94C12 -94 18 -88 17 -74Z", p.cel(c, shade(c, 0.26), 30, 20, 90, 0.6))
    p.path("M-16 -78Q0 -82 17 -78L17 -73Q0 -77 -16 -73Z", GOLD, sw=2.2)
    p.ellipse(-2, -72, 31, 6.5, p.cel(shade(c, 0.1), shade(c, 0.32), 40, 30, 80, 0.55), rot=-4)
    highlight(p, -6, -88, 5, 2.4, 0.5, -10)
    arm(p, c, skin, glove="#f1ece4")


def soldier_stone(p):
    c = SIG["Stone1"]
    skin, hair = SKIN[2], "#5a3a24"
    back_arm(p, c, skin)
    legs(p, "#c8a26e")
    boots(p, None, sandals=True, skin=skin)
    torso(p, c)
    p.curve("M-16 -24Q0 -19 16 -24", "#c8a26e", 3.4)
    p.path("M8 -30C18 -30 20 -18 14 -14C8 -12 4 -16 4 -22Z", p.cel("#9a6a3e", "#744a2a"), sw=3)
    p.line([(8, -30), (-10, -45)], "#744a2a", 2.6)
    head(p, skin)
    soldier_face(p, mouth="grin")
    for fx, fy in ((-20, -54), (-17, -53), (0, -54)):
        p.circle(fx, fy, 0.9, shade(skin, 0.35), stroke=None)
    # spiky hair
    p.path("M-25 -66L-28 -78L-18 -76L-16 -90L-6 -82L2 -94L8 -82L20 -88L18 -78L28 -76L24 -64L26 -52L18 -50"
           "Q16 -60 10 -64Q-8 -70 -25 -66Z", p.cel(hair, shade(hair, 0.25), 30, 20, 90, 0.6))
    # headband and its tails
    p.path("M24 -70C30 -70 36 -66 38 -60L34 -62C32 -58 30 -58 28 -60Z", shade(c, 0.15), sw=2.6)
    p.path("M-25 -70Q0 -76 25 -68L24 -63Q0 -71 -25 -65Z", p.cel(c, shade(c, 0.2)), sw=2.6)
    arm(p, c, skin)


def soldier_witch(p):
    c = SIG["Witch1"]
    skin, hair = SKIN[0], "#ff8a4c"
    back_arm(p, c, skin)
    # hair behind
    p.path("M10 -70C26 -66 28 -50 24 -38C18 -34 12 -38 10 -44Z", p.cel(hair, shade(hair, 0.22)), sw=3)
    p.path("M-15 -3L-16 -9L-4 -9L-2 -3Z", "#3a2a48", sw=3)
    torso(p, c, robe=True)
    p.path("M-22 -5Q-2 1 18 -5L18 -9Q-2 -3 -21.5 -9Z", GOLD, sw=2.2)
    p.poly(star_pts(-4, -22, 5, 2.2, 5), GOLD, sw=1.8)
    p.path("M-13 -45Q-1 -40 12 -45L8 -38Q-1 -35 -10 -38Z", light(c, 0.4), sw=2.4)
    head(p, skin)
    p.path("M-22 -70C-24 -60 -20 -56 -18 -56C-16 -62 -10 -66 0 -68Z", hair, sw=2.6)
    soldier_face(p)
    # pointed hat, tip bent back
    p.path("M-14 -74C-10 -84 -6 -90 2 -94C8 -96 20 -96 28 -90C20 -92 14 -90 12 -84C10 -80 12 -76 14 -72Z",
           p.cel(c, shade(c, 0.28), 30, 24, 90, 0.6))
    p.path("M-13 -77Q0 -80 14 -75L14 -71Q0 -75 -13 -73Z", GOLD, sw=2.2)
    p.ellipse(0, -71, 30, 6, p.cel(shade(c, 0.1), shade(c, 0.34), 40, 30, 80, 0.55), rot=-5)
    p.poly(star_pts(4, -86, 3.6, 1.6, 5), "#ffe27a", sw=1.4)
    arm(p, c, skin)


SOLDIER_DRAW = {
    "Gunner1": soldier_gunner, "Sniper1": soldier_sniper, "Bomb1": soldier_bomber,
    "Repair1": soldier_repairer, "Pistol1": soldier_pistol, "Stone1": soldier_stone, "Witch1": soldier_witch,
}


def soldiers():
    for t, fn in SOLDIER_DRAW.items():
        pivot = "centre; feet on the bottom edge; Weapon1 at (%s, %s) units from the centre" % (
            n((HAND1[0]) / 100.0), n(-(HAND1[1] + 48) / 100.0))
        if t == "Pistol1":
            pivot += ", Weapon2 at (%s, %s)" % (n(HAND2[0] / 100.0), n(-(HAND2[1] + 48) / 100.0))
        p = Pic("Soldier_" + t, *S_VB, group="Soldiers", size="0.8 x 0.96 units", pivot=pivot)
        fn(p)
        p.save()



# --------------------------------------------------------------------------
# weapons (pointing LEFT, grip at the centre of the picture)

def wpic(name, hw, hh, size):
    return Pic(name, -hw, -hh, 2 * hw, 2 * hh, "Weapons", size,
               "GRIP at the centre; points left (-x)")


# The weapons that turn to aim are drawn with the barrel AIM_TILT degrees below the left horizontal: the
# game turns such a weapon so that a barrel drawn this way points straight at the target, and at rest the
# soldier holds it lowered.
AIM_TILT = 18.6


def aimed_wpic(name, hw, hh, size):
    """A weapon of half-size hw x hh drawn tilted by AIM_TILT about its grip, in a frame holding the tilt."""
    a = math.radians(AIM_TILT)
    p = Pic(name, 0, 0, 0, 0, "Weapons", size,
            "GRIP at the centre; points left (-x), lowered %s degrees" % n(AIM_TILT))
    w = math.ceil(hw * math.cos(a) + hh * math.sin(a))
    h = math.ceil(hw * math.sin(a) + hh * math.cos(a))
    p.vb = (-w, -h, 2 * w, 2 * h)
    p.begin("rotate(%s)" % n(-AIM_TILT))
    return p


def weapon_gunner():
    p = aimed_wpic("Weapon_Gunner1", 44, 14, "0.94 x 0.56 units (rifle 0.74 long)")
    wood = p.cel(WOOD, WOOD_D, 30, 20, 90, 0.55)
    p.path("M4 -8L26 -8L33 -4L33 7L26 8L12 2L4 2Z", wood)          # stock
    p.path("M-1 -2L5 -2L6 7L0 8Z", WOOD_D, sw=3)                 # grip
    p.rect(-42, -9, 30, 6, p.band([(0, IRON_L), (0.5, IRON_L), (0.5, IRON), (1, IRON)], 0, 0, 0, 100), rx=2)
    p.path("M-30 -4L-6 -4L-6 2L-26 2Q-30 2 -30 -1Z", wood, sw=3)  # fore-end
    p.rect(-16, -10, 22, 9, p.band([(0, IRON_L), (0.45, IRON_L), (0.45, IRON), (1, IRON)], 0, 0, 0, 100), rx=2)
    p.rect(-26, -5, 4, 8, BRASS, rx=1, sw=2)
    p.rect(-40, -13, 3, 5, IRON, sw=2)
    p.path("M-2 2Q-4 8 2 8", "none", stroke=OUT, sw=2.4)
    p.rect(20, -6, 10, 3, SIG["Gunner1"], rx=1.5, stroke=None)
    p.end()
    p.save()


def weapon_sniper():
    p = aimed_wpic("Weapon_Sniper1", 62, 22, "1.32 x 0.82 units (rifle 1.0 long)")
    wood = p.cel("#8a6a45", "#5e4630", 30, 20, 90, 0.55)
    p.path("M4 -8L30 -9L40 -4L40 8L32 9L14 3L4 3Z", wood)
    p.path("M-1 -2L5 -2L6 8L0 9Z", "#5e4630", sw=3)
    p.rect(-58, -8, 46, 5, p.band([(0, IRON_L), (0.5, IRON_L), (0.5, IRON), (1, IRON)], 0, 0, 0, 100), rx=2)
    p.rect(-60, -10, 6, 9, IRON, rx=1.5, sw=3)
    p.path("M-34 -4L-6 -4L-6 3L-30 3Q-34 3 -34 0Z", wood, sw=3)
    p.rect(-16, -10, 22, 10, p.band([(0, IRON_L), (0.45, IRON_L), (0.45, IRON), (1, IRON)], 0, 0, 0, 100), rx=2)
    # scope
    p.line([(-10, -10), (-10, -14)], OUT, 4)
    p.line([(0, -10), (0, -14)], OUT, 4)
    p.rect(-22, -19, 30, 7, p.band([(0, "#4b5064"), (0.45, "#4b5064"), (0.45, "#32364a"), (1, "#32364a")],
                                  0, 0, 0, 100), rx=3)
    p.rect(-25, -20.5, 6, 10, "#32364a", rx=2, sw=3)
    p.ellipse(-25.5, -15.5, 1.6, 3.4, "#7fe3ff", stroke=None)
    p.rect(4, -20, 5, 9, "#32364a", rx=2, sw=3)
    p.line([(-14, -17), (0, -17)], "#ffffff", 1.6, op=0.4)
    p.path("M-2 3Q-4 9 2 9", "none", stroke=OUT, sw=2.4)
    p.rect(24, -6, 12, 3, SIG["Sniper1"], rx=1.5, stroke=None)
    p.end()
    p.save()


def weapon_bomber():
    p = aimed_wpic("Weapon_Bomb1", 40, 18, "0.88 x 0.6 units (tube 0.64 long)")
    tube = p.band([(0, "#6b7088"), (0.4, "#6b7088"), (0.4, "#4a4d62"), (1, "#4a4d62")], 0, 0, 0, 100)
    p.path("M-2 2L5 2L7 13L0 14Z", WOOD_D, sw=3)
    p.rect(-30, -14, 52, 15, tube, rx=5)
    p.rect(-38, -17, 11, 21, p.band([(0, "#7b8098"), (0.4, "#7b8098"), (0.4, "#55586e"), (1, "#55586e")],
                                   0, 0, 0, 100), rx=3)
    p.ellipse(-38, -6.5, 2.6, 7, "#1f1a28", stroke=None)
    for x in (-18, 10):
        p.rect(x, -15, 6, 17, SIG["Bomb1"], rx=2, sw=3)
    p.rect(18, -11, 8, 9, "#4a4d62", rx=2, sw=3)
    p.line([(-24, -11), (6, -11)], "#ffffff", 2, op=0.35)
    p.circle(-6, -17, 3, "#4a4d62", sw=2.4)
    p.end()
    p.save()


def weapon_repairer():
    p = wpic("Weapon_Repair1", 34, 18, "0.68 x 0.36 units (hammer 0.58 long)")
    p.limb([(-22, 0), (22, 0)], 7, WOOD, sw=3.4)
    p.line([(-18, -1.2), (18, -1.2)], light(WOOD, 0.35), 1.6, op=0.8)
    p.rect(-3, -4.5, 8, 9, SIG["Repair1"], rx=2, sw=2.8)
    p.rect(14, -4.5, 8, 9, WOOD_D, rx=2, sw=2.8)
    p.rect(-33, -14, 16, 28, p.band([(0, IRON_L), (0.45, IRON_L), (0.45, IRON), (1, IRON)]), rx=3)
    p.rect(-36, -11, 4, 22, IRON, rx=1.5, sw=2.6)
    p.rect(-18, -8, 5, 16, BRASS, rx=1.5, sw=2.6)
    p.line([(-30, -9), (-30, 2)], "#ffffff", 2, op=0.45)
    p.save()


def weapon_pistol():
    p = wpic("Weapon_Pistol1", 28, 14, "0.56 x 0.28 units (pistol 0.34 long)")
    p.path("M-2 -6L6 -6L10 8Q6 12 1 10Z", p.cel(WOOD, WOOD_D, 30, 20, 90, 0.55))
    p.rect(-26, -11, 24, 6, p.band([(0, IRON_L), (0.5, IRON_L), (0.5, IRON), (1, IRON)], 0, 0, 0, 100), rx=2)
    p.rect(-8, -12, 14, 8, p.band([(0, "#c9ced8"), (0.5, "#c9ced8"), (0.5, "#8f97ad"), (1, "#8f97ad")],
                                 0, 0, 0, 100), rx=2)
    p.rect(-27, -12.5, 4, 8, BRASS, rx=1, sw=2)
    p.path("M-4 -4Q-6 4 1 3", "none", stroke=OUT, sw=2.2)
    p.path("M4 -13L8 -17L10 -13Z", IRON, sw=2)
    p.circle(5, 6, 1.5, BRASS, stroke=None)
    p.save()


def weapon_stone():
    p = wpic("Weapon_Stone1", 24, 18, "0.48 x 0.36 units (slingshot)")
    # band behind the fork
    p.curve("M-18 -12Q-4 -6 -4 0Q-4 6 -18 12", OUT, 5.6)
    p.curve("M-18 -12Q-4 -6 -4 0Q-4 6 -18 12", "#e9776a", 2.6)
    p.ellipse(-4, 0, 4.5, 6, p.cel("#9a6a3e", "#6e4526"), sw=2.6)
    wood = "#b07a44"
    p.limb([(2, 0), (18, 0)], 7, wood, sw=3.4)
    p.limb([(2, 0), (-6, -6), (-17, -13)], 6, wood, sw=3.4)
    p.limb([(2, 0), (-6, 6), (-17, 13)], 6, wood, sw=3.4)
    p.rect(5, -4.5, 9, 9, SIG["Stone1"], rx=2, sw=2.6)
    p.save()


def weapon_witch():
    p = wpic("Weapon_Witch1", 40, 18, "0.8 x 0.36 units (staff 0.7 long)")
    p.circle(-30, -4, 13, p.glow([(0, "#f3c8ff", 0.9), (0.5, "#c58bff", 0.45), (1, "#9657da", 0)]), stroke=None)
    p.limb([(34, 3), (-22, -1)], 6, "#8a5a34", sw=3.4)
    p.line([(30, 1.5), (-18, -2.5)], light("#8a5a34", 0.35), 1.6, op=0.8)
    # curled head holding the gem
    p.curve("M-20 -1C-26 -1 -28 -12 -22 -14C-16 -15 -14 -8 -19 -7", OUT, 9)
    p.curve("M-20 -1C-26 -1 -28 -12 -22 -14C-16 -15 -14 -8 -19 -7", "#8a5a34", 4)
    p.poly([(-30, -14), (-24, -4), (-30, 6), (-36, -4)], p.cel("#e7a6ff", "#9657da", 35, 25, 80, 0.55), sw=3)
    p.path("M-30 -11L-27 -4L-30 -6Z", "#ffffff", stroke=None, op=0.8)
    p.rect(-6, -4.5, 9, 8, GOLD, rx=2, sw=2.6)
    for x, y in ((-38, -14), (-22, 10), (-40, 4)):
        p.poly(star_pts(x, y, 3, 1.2, 4), "#ffffff", stroke=None, op=0.9)
    p.save()


def stack_pictures():
    p = Pic("Stack_Stone1", -14, -12, 28, 24, "Weapons", "0.28 x 0.24 units", "centre")
    p.path("M-11 2C-13 -6 -6 -10 0 -10C8 -10 12 -5 11 2C10 8 4 10 -2 10C-7 10 -10 7 -11 2Z",
           p.cel("#b8b2a8", "#857d74", 30, 25, 85, 0.6), sw=3)
    p.ellipse(-4, -5, 3.6, 1.8, "#ffffff", stroke=None, op=0.55, rot=-20)
    p.curve("M2 -3Q5 0 3 4", "#857d74", 1.8)
    p.save()
    p = Pic("Stack_Witch1", -14, -14, 28, 28, "Weapons", "0.28 x 0.28 units (a glowing orb)", "centre")
    p.circle(0, 0, 14, p.glow([(0, "#f7d9ff", 0.9), (0.55, "#c58bff", 0.5), (1, "#9657da", 0)]), stroke=None)
    p.circle(0, 0, 7.5, p.cel("#e7a6ff", "#a060ff", 32, 28, 80, 0.6), stroke="#5a2a8a", sw=2.2)
    p.circle(-2.4, -2.6, 2.2, "#ffffff", stroke=None, op=0.9)
    p.save()



# --------------------------------------------------------------------------
# shots (pointing DOWN: they fly along -y of their own frame), muzzle flashes, explosions

def shot(name, hw, hh, size, core, glowc, trail, head_r, head_len):
    p = Pic(name, -hw, -hh, 2 * hw, 2 * hh, "Shots", size, "centre; flies toward the bottom")
    hy = hh - head_len / 2 - 1          # centre of the bullet
    p.ellipse(0, hy, hw, head_len / 2 + 3, p.glow([(0, glowc, 0.7), (1, glowc, 0)]), stroke=None)
    # trail: a streak from the bullet back to a point at the top
    p.path("M0 %sL%s %sA%s %s 0 0 0 %s %sZ" % (n(-hh), n(head_r), n(hy), n(head_r), n(head_r), n(-head_r), n(hy)),
           p.band([(0, trail, 0), (0.55, trail, 0.55), (1, trail, 1)], 0, 0, 0, 100), stroke=None)
    p.path("M0 %sL%s %sL%s %sZ" % (n(-hh * 0.3), n(head_r * 0.45), n(hy), n(-head_r * 0.45), n(hy)),
           p.band([(0, "#ffffff", 0), (1, "#ffffff", 0.95)], 0, 0, 0, 100), stroke=None)
    p.ellipse(0, hy, head_r, head_len / 2, core, stroke=shade(glowc, 0.3), sw=1.6)
    p.ellipse(0, hy + head_len * 0.1, head_r * 0.45, head_len * 0.3, "#ffffff", stroke=None)
    p.save()


def shot_bomber():
    p = Pic("Shot_Bomber", -10, -18, 20, 36, "Shots", "0.2 x 0.36 units", "centre; flies toward the bottom")
    p.path("M0 -18L6 0L-6 0Z", p.band([(0, "#ffd35a", 0), (1, "#ff8a2a", 0.9)], 0, 0, 0, 100), stroke=None)
    for y, r, op in ((-14, 2.6, 0.35), (-8, 3.4, 0.5)):
        p.circle(1.5 if y < -10 else -1.5, y, r, "#d8d0d8", stroke=None, op=op)
    p.circle(0, 8, 8.5, p.cel("#4a4660", "#2a2638", 32, 28, 85, 0.6), sw=2.4)
    p.rect(-8.3, 5.5, 16.6, 4, SIG["Bomb1"], stroke=None)
    p.circle(-3, 4, 2.2, "#ffffff", stroke=None, op=0.6)
    p.rect(-2.5, -2, 5, 3, "#8f97ad", sw=1.6)
    p.line([(0, -2), (1, -5)], "#c9a063", 1.6)
    p.poly(star_pts(1.2, -6, 4.5, 1.6, 5), "#fff3a0", stroke="#ff8a2a", sw=1)
    p.save()


def burst(p, cx, cy, spikes, inner, colours, stroke):
    """Layered flash: list of (scale, colour) drawn from outer to inner."""
    for sc, col in colours:
        P = [(cx + x * sc, cy + y * sc) for x, y in spikes]
        p.poly(P, col, stroke=stroke if sc == colours[0][0] else None, sw=1.6)
    p.circle(cx, cy, inner, "#ffffff", stroke=None)


def flash_spikes(lengths, widths, rot_list):
    P = []
    for L, W, a in zip(lengths, widths, rot_list):
        ra = math.radians(a)
        P.append((math.cos(ra) * L, math.sin(ra) * L))
        rb = math.radians(a + W)
        P.append((math.cos(rb) * L * 0.35, math.sin(rb) * L * 0.35))
    return P


def muzzle_effects():
    # all flashes point LEFT (-x), like the weapons; the muzzle is the centre of the picture
    def pic(name, hw, hh, size):
        return Pic(name, -hw, -hh, 2 * hw, 2 * hh, "Shots", size,
                   "centre at the muzzle; the flash points left (-x)")
    warm = [(1.0, "#ff8a2a"), (0.72, "#ffd35a"), (0.42, "#fff6c8")]
    p = pic("Effect_GunnerShot", 22, 16, "0.44 x 0.32 units")
    sp = flash_spikes([22, 12, 9, 12, 9, 7, 7], [25, 25, 25, 25, 25, 25, 25],
                      [180, 225, 270, 135, 90, 320, 40])
    burst(p, -2, 0, sp, 3.2, warm, "#c2461e")
    p.save()
    p = pic("Effect_SniperShot", 30, 16, "0.6 x 0.32 units")
    sp = flash_spikes([30, 12, 7, 12, 7, 6, 6], [18, 22, 25, 22, 25, 25, 25],
                      [180, 215, 270, 145, 90, 320, 40])
    for x, y, r in ((6, -5, 5), (9, 3, 4)):
        p.circle(x, y, r, "#e8e4ee", stroke=None, op=0.55)
    burst(p, -2, 0, sp, 3.2, [(1.0, "#5fd4ff"), (0.7, "#bff0ff"), (0.4, "#ffffff")], "#2a7fb8")
    p.save()
    p = pic("Effect_BomberShot", 22, 22, "0.44 x 0.44 units")
    rnd = random.Random(12)
    C = [(-6, 0, 10), (2, -8, 8), (2, 8, 8), (-12, -8, 6), (-12, 8, 6), (-14, 0, 7), (8, 0, 7)]
    for x, y, r in C:
        p.circle(x, y, r, "#5a4050", stroke="#5a4050", sw=3)
    for x, y, r in C:
        p.circle(x, y, r, p.cel("#ff9a3a", "#e0602a", 35, 30, 80, 0.6), stroke=None)
    for x, y, r in C[:4]:
        p.circle(x - 1, y - 1, r * 0.55, "#ffe27a", stroke=None)
    p.circle(-2, 0, 4, "#ffffff", stroke=None)
    for i in range(5):
        a = rnd.uniform(0, 6.28)
        p.circle(math.cos(a) * 17 - 2, math.sin(a) * 16, 1.6, "#fff3a0", stroke=None)
    p.save()
    p = pic("Effect_PistolShot", 14, 10, "0.28 x 0.2 units")
    sp = flash_spikes([14, 8, 6, 8, 6], [28, 28, 28, 28, 28], [180, 230, 280, 130, 80])
    burst(p, -1, 0, sp, 2.2, warm, "#c2461e")
    p.save()


def puff_cluster(p, C, fill_fn, outline, sw=SW):
    for x, y, r in C:
        p.circle(x, y, r, outline, stroke=outline, sw=sw * 2)
    for x, y, r in C:
        p.circle(x, y, r, fill_fn(x, y, r), stroke=None)


def explosions():
    def pic(name):
        return Pic(name, -100, -100, 200, 200, "Shots", "2 x 2 units", "centre")
    rnd = random.Random(21)
    # 1: the flash
    p = pic("Explosion1")
    p.circle(0, 0, 90, p.glow([(0, "#fff6c8", 0.8), (0.6, "#ffd35a", 0.35), (1, "#ff8a2a", 0)]), stroke=None)
    P = star_pts(0, 0, 84, 40, 9, rot=-80)
    p.poly(P, "#ffb43a", stroke="#c2461e", sw=SW)
    p.poly(star_pts(0, 0, 60, 30, 9, rot=-60), "#ffe27a", stroke=None)
    p.circle(0, 0, 30, "#ffffff", stroke=None)
    for i in range(10):
        a = math.radians(i * 36 + 8)
        p.line([(math.cos(a) * 70, math.sin(a) * 70), (math.cos(a) * 94, math.sin(a) * 94)], "#fff3a0", 4)
    p.save()
    # 2: the fireball
    p = pic("Explosion2")
    ring = [(math.cos(a) * 58, math.sin(a) * 52, rnd.uniform(26, 34))
            for a in [i * 2 * math.pi / 9 + 0.2 for i in range(9)]]
    C = ring + [(0, 0, 52), (-14, -20, 30), (16, 10, 30)]
    puff_cluster(p, C, lambda x, y, r: p.cel("#ff8a2a", "#e0502a", 30, 25, 85, 0.6), "#6a2420")
    for x, y, r in ring:
        p.circle(x * 0.78 - 2, y * 0.78 - 3, r * 0.7, "#ffc23a", stroke=None)
    p.circle(-4, -6, 44, "#ffe27a", stroke=None)
    p.circle(-8, -10, 24, "#fff8dc", stroke=None)
    for x, y, r in ((-60, -62, 12), (66, -58, 10), (70, 56, 11), (-64, 62, 9)):
        p.circle(x, y, r, p.cel("#7a7080", "#544a5c"), stroke="#3a3040", sw=3)
    for i in range(8):
        a = rnd.uniform(0, 6.28)
        r = rnd.uniform(84, 94)
        p.circle(math.cos(a) * r, math.sin(a) * r, rnd.uniform(2.5, 4), "#ffd35a", stroke="#c2461e", sw=1.6)
    p.save()
    # 3: the smoke
    p = pic("Explosion3")
    ring = [(math.cos(a) * rnd.uniform(54, 66), math.sin(a) * rnd.uniform(48, 60), rnd.uniform(17, 29))
            for a in [i * 2 * math.pi / 10 + 0.1 for i in range(10)] if rnd.random() < 0.85]
    for x, y, r in ((-14, -10, 30), (18, 8, 26), (-4, 22, 20)):
        p.circle(x, y, r, "#b4aab4", stroke=None, op=0.4)
    p.begin("translate(0 0)")
    for x, y, r in ring:
        p.circle(x, y, r, "#4a4050", stroke="#4a4050", sw=6, op=0.75)
    for x, y, r in ring:
        p.circle(x, y, r, p.cel("#b4aab4", "#8a8090", 30, 25, 85, 0.6), stroke=None, op=0.85)
    for x, y, r in ring[::2]:
        p.circle(x - r * 0.3, y - r * 0.35, r * 0.35, "#ded8de", stroke=None, op=0.8)
    p.end()
    p.circle(0, 0, 40, p.glow([(0, "#ff8a2a", 0.45), (1, "#ff8a2a", 0)]), stroke=None)
    for i in range(9):
        a = rnd.uniform(0, 6.28)
        r = rnd.uniform(10, 40)
        p.circle(math.cos(a) * r, math.sin(a) * r, rnd.uniform(2, 3.4), "#ffb43a", stroke=None, op=0.9)
    p.save()



# --------------------------------------------------------------------------
# monsters: helpers (feet at y = 0, facing left)

def mpic(name, w, h, group, size, floats=None):
    pivot = ("centre; flies: the bottom edge is %s" % floats) if floats else "centre; feet on the bottom edge"
    return Pic(name, -w / 2, -h, w, h, group, size, pivot)


def knife(p, x, y, L=14, ang=-55, blade="#d9e1ea", big=False):
    """A blade held at (x, y), pointing up-left."""
    p.begin("translate(%s %s) rotate(%s)" % (n(x), n(y), n(-ang)))
    w = 5.5 if big else 4
    p.path("M-4 %sL%s %sQ%s 0 %s %sL-4 %sZ" % (n(-w / 2), n(-L), n(-w / 2), n(-L - 5), n(-L), n(w / 2),
                                              n(w / 2)), p.band([(0, blade), (0.5, blade), (0.5, shade(blade, 0.2)),
                                                                 (1, shade(blade, 0.2))], 0, 0, 0, 100), sw=3)
    p.rect(-5, -w / 2 - 3, 3.5, w + 6, GOLD_D if big else WOOD_D, rx=1.2, sw=2.2)
    p.limb([(-1, 0), (7, 0)], 4, WOOD_D, sw=2.4)
    p.end()


def axe(p, x, y, L=30, ang=-60, head=IRON_L, double=False, handle=WOOD):
    p.begin("translate(%s %s) rotate(%s)" % (n(x), n(y), n(-ang)))
    p.limb([(10, 0), (-L, 0)], 5, handle, sw=3)
    hd = p.band([(0, light(head, 0.25)), (0.5, light(head, 0.25)), (0.5, head), (1, head)], 0, 0, 100, 0)

    def blade(sg):
        return "M%s %sC%s %s %s %s %s %sQ%s %s %s %sC%s %s %s %s %s %sZ" % (
            n(-L + 7), n(sg * 2), n(-L + 12), n(sg * 8), n(-L + 12), n(sg * 16), n(-L + 8), n(sg * 20),
            n(-L - 2), n(sg * 15), n(-L - 12), n(sg * 20), n(-L - 14), n(sg * 12), n(-L - 8), n(sg * 4),
            n(-L - 3), n(sg * 2))
    p.path(blade(1), hd)
    p.curve("M%s %sQ%s %s %s %s" % (n(-L + 6), n(17), n(-L - 2), n(12), n(-L - 10), n(17)), "#ffffff", 1.8,
            op=0.6)
    if double:
        p.path(blade(-1), hd)
    p.rect(-L + 1, -4, 6, 8, shade(head, 0.3), rx=1.5, sw=2.2)
    p.end()


# --------------------------------------------------------------------------
# goblins

GOBLINS = {"Goblin1": "#9ccf47", "Goblin2": "#3fb39a", "Goblin3": "#a6a03c"}


def goblin(name, tier):
    skin = GOBLINS[name]
    sk_d = shade(skin, 0.22)
    p = mpic("monster_" + name, 88, 84, "Monsters", "0.85 x 0.84 units")
    # legs and feet
    p.limb([(6, -18), (8, -6)], 6, sk_d, sw=3.2)
    p.limb([(-4, -18), (-6, -6)], 6.5, skin, sw=3.2)
    p.ellipse(4, -3.5, 7, 3.6, sk_d, sw=3)
    p.ellipse(-10, -3.5, 7.5, 3.8, skin, sw=3)
    # back arm
    p.limb([(8, -34), (13, -22)], 6, sk_d, sw=3.2)
    p.circle(13, -21, 3.8, sk_d, sw=2.8)
    # tunic
    tun = ["#8a6a45", "#6b4a36", "#5b6070"][tier - 1]
    p.path("M-11 -39C-17 -30 -17 -22 -15 -12L-10 -16L-6 -11L-1 -16L4 -11L8 -16L13 -12C15 -22 14 -32 9 -39Z",
           p.cel(tun, shade(tun, 0.25), 28, 18, 92, 0.6))
    if tier >= 2:
        p.line([(8, -38), (-12, -20)], "#4a3428", 3.6)
        for t in (0.3, 0.55, 0.8):
            fang(p, 8 - 20 * t, -38 + 18 * t, 2.4, 3.4)
    if tier == 3:
        p.path("M-14 -38C-10 -44 6 -46 12 -38L14 -30Q0 -36 -14 -30Z", p.cel("#b8c0cc", "#7f889c"), sw=3)
        p.path("M-16 -30Q0 -24 14 -30L14 -25Q0 -20 -16 -25Z", "#c23a3a", sw=2.6)
    p.line([(-15, -20), (13, -20)], "#4a3428", 3)
    # ears (behind the head)
    p.path("M12 -60L40 -72L34 -64L16 -48Z", p.cel(skin, sk_d, 30, 30, 90, 0.6), sw=3.2)
    p.path("M16 -58L34 -68L18 -52Z", "#e88f7a", stroke=None, op=0.7)
    p.path("M-14 -60L-40 -70L-34 -62L-18 -50Z", p.cel(skin, sk_d, 30, 30, 90, 0.6), sw=3.2)
    # head
    p.ellipse(-2, -53, 21, 18, p.cel(skin, sk_d, 30, 24, 90, 0.62))
    m_eye(p, -13, -56, 4.8, "#fff6a0", brow=2.2)
    m_eye(p, 0, -56, 4.8, "#fff6a0", brow=-2.2)
    p.path("M-8 -53C-14 -52 -22 -50 -26 -45C-20 -44 -14 -45 -8 -47Z", p.cel(skin, sk_d, 30, 30, 90, 0.6), sw=3)
    p.path("M-18 -42Q-8 -35 3 -42Q-6 -39 -18 -42Z", "#6a2a3a", sw=2.6)
    fang(p, -13, -41.5, 3, 4)
    fang(p, -2, -41.5, 3, 4)
    p.ellipse(8, -47, 3.4, 2, "#ff7d8a", stroke=None, op=0.4)
    # gear on the head
    if tier == 2:
        p.path("M-20 -60C-20 -76 -4 -78 4 -78C14 -78 20 -70 19 -58Q0 -64 -20 -60Z",
               p.cel("#8a5530", "#6a3e22", 30, 20, 90, 0.6))
        p.curve("M-14 -66Q0 -70 14 -64", "#c9a063", 1.8)
        p.circle(-2, -78, 3, "#6a3e22", sw=2.2)
    if tier == 3:
        p.path("M-21 -58C-22 -76 -6 -80 2 -80C14 -80 22 -72 20 -56Q0 -64 -21 -58Z",
               p.cel("#b8c0cc", "#7f889c", 30, 20, 90, 0.6))
        p.poly([(-2, -80), (2, -92), (6, -79)], "#d9e1ea", sw=2.6)
        p.path("M-10 -62L-6 -62L-7 -48L-9 -48Z", "#7f889c", sw=2.2)
        highlight(p, -8, -74, 5, 2.4, 0.55, -12)
    # front arm and weapon
    if tier == 1:
        knife(p, -19, -27, 12, -60)
    elif tier == 2:
        knife(p, -19, -27, 17, -60, blade="#e8e0d0")
    else:
        knife(p, -19, -27, 26, -62, big=True)
    p.limb([(-6, -35), (-18, -27)], 6.5, skin, sw=3.2)
    p.circle(-19, -27, 4.2, skin, sw=2.8)
    p.save()


# --------------------------------------------------------------------------
# vikings

VIKINGS = {
    "Viking1": dict(tunic="#8c7a4c", beard="#e0803a", helm="#9aa3b5"),
    "Viking2": dict(tunic="#4a6aa8", beard="#f2cf6a", helm="#8a93a8"),
    "Viking3": dict(tunic="#b83a3a", beard="#eceff4", helm=GOLD),
}


def viking(name, tier):
    c = VIKINGS[name]
    skin = SKIN[0]
    p = mpic("monster_" + name, 92, 96, "Monsters", "0.9 x 0.96 units")
    if tier == 3:   # cape
        p.path("M-8 -46C8 -50 22 -44 26 -30C30 -18 30 -8 28 -4L6 -6Z", p.cel("#c8323a", "#8a1f2a"), sw=3.4)
    # back arm (shield for tier 2+)
    p.limb([(10, -38), (16, -26)], 8, shade(c["tunic"], 0.16), sw=3.4)
    # legs, boots
    p.limb([(7, -18), (8, -8)], 9.5, "#6b4a36", sw=3.4)
    p.limb([(-6, -18), (-7, -8)], 10, "#8a6040", sw=3.4)
    p.path("M-1 -1Q-2 -11 4 -12L13 -12L14 -1Z", "#5a3a28", sw=3.4)
    p.path("M-17 -1Q-18 -11 -11 -12L-1 -12L0 -1Z", p.cel("#7a5034", "#5a3a28"), sw=3.4)
    p.path("M-17 -12Q-8 -16 0 -12L0 -8Q-8 -11 -17 -8Z", "#e8dcc8", sw=2.4)
    # barrel torso
    p.path("M-15 -46C-22 -36 -22 -22 -19 -15Q0 -10 18 -15C21 -24 20 -38 14 -46Z",
           p.cel(c["tunic"], shade(c["tunic"], 0.25), 28, 18, 92, 0.6))
    if tier == 2:
        for y in (-34, -28, -22):
            p.curve("M-18 %sQ0 %s 18 %s" % (n(y), n(y + 3), n(y)), shade(c["tunic"], 0.3), 1.8)
    p.path("M-19 -21Q0 -16 18 -21L18 -15Q0 -10 -19 -15Z", "#4a3428", sw=3)
    p.rect(-8, -21, 8, 7, GOLD if tier == 3 else "#c9ced8", rx=1.5, sw=2.2)
    if tier >= 2:
        shield_c = ["", "#d8d0c0", "#2f4a8a"][tier - 1]
        p.circle(20, -32, 15, p.cel(shield_c, shade(shield_c, 0.2)), sw=3.4)
        p.path("M20 -47L20 -17M5 -32L35 -32", "none", stroke="#c23a3a" if tier == 2 else GOLD, sw=4)
        p.circle(20, -32, 4, "#9aa3b5", sw=2.4)
    # head
    p.circle(-3, -60, 20, p.cel(skin, shade(skin, 0.14), 30, 26, 90, 0.64))
    m_eye(p, -14, -57, 3.6, brow=1.8)
    m_eye(p, -3, -57, 3.6, brow=-1.8)
    # beard
    bd = c["beard"]
    beard = "M-22 -56C-26 -42 -20 -28 -8 -25C4 -23 14 -32 16 -50C10 -44 4 -47 0 -48C-8 -45 -16 -47 -20 -52Z"
    p.path(beard, p.cel(bd, shade(bd, 0.24), 30, 20, 90, 0.6))
    if tier >= 2:
        for bx in (-14, -2):
            p.limb([(bx, -32), (bx - 1, -20)], 5, bd, sw=2.6)
            p.rect(bx - 4, -25, 6, 4, GOLD if tier == 3 else "#8a6040", rx=1.4, sw=1.8)
    p.path("M-21 -48Q-14 -52 -8 -47Q-2 -52 6 -47Q0 -42 -8 -44Q-16 -42 -21 -48Z", shade(bd, 0.15), sw=2.4)
    p.circle(-19, -51, 4.6, p.cel("#f4a582", "#d9836a"), sw=2.6)
    # helmet
    h = c["helm"]
    if tier == 1:
        p.path("M-14 -70C-22 -72 -28 -80 -26 -88C-22 -82 -18 -80 -12 -78Z", "#f3ead8", sw=2.8)
        p.path("M12 -72C20 -74 26 -82 24 -90C20 -84 16 -82 10 -80Z", "#f3ead8", sw=2.8)
    elif tier == 2:
        p.path("M-14 -70C-30 -70 -38 -82 -36 -96C-30 -86 -24 -82 -12 -80Z", "#f3ead8", sw=3)
        p.path("M12 -72C28 -74 36 -86 32 -98C28 -88 22 -84 10 -82Z", "#f3ead8", sw=3)
        p.curve("M-30 -80L-28 -84M24 -82L27 -86", "#c9b89a", 2)
    else:
        for sx in (-1, 1):
            cx = -2 + sx * 17
            wing = [(cx, -70), (cx + sx * 4, -84), (cx + sx * 12, -96), (cx + sx * 22, -100),
                    (cx + sx * 18, -92), (cx + sx * 24, -90), (cx + sx * 18, -83), (cx + sx * 22, -80),
                    (cx + sx * 12, -74)]
            p.poly(wing, p.cel("#ffffff", "#c9d3e6", 30, 20, 90, 0.6), sw=3)
            p.curve("M%s -78L%s -90M%s -76L%s -84" % (n(cx + sx * 6), n(cx + sx * 14), n(cx + sx * 10),
                                                     n(cx + sx * 18)), "#a9b3c6", 1.8)
    p.path("M-23 -64C-24 -82 -10 -86 -2 -86C10 -86 19 -80 17 -64Z", p.cel(h, shade(h, 0.28), 30, 20, 90, 0.6))
    p.path("M-24 -66Q-4 -72 18 -65L18 -61Q-4 -68 -24 -62Z", shade(h, 0.2), sw=2.8)
    for rx_ in (-16, -6, 6):
        p.circle(rx_, -65 if rx_ else -66, 1.3, light(h, 0.5), stroke=None)
    if tier >= 2:
        p.path("M-16 -64L-12 -64L-13 -52L-15 -52Z", shade(h, 0.1), sw=2.2)
    if tier == 3:
        p.poly([(-10, -80), (-6, -76), (-10, -72), (-14, -76)], "#4fd0ff", sw=2)
    highlight(p, -10, -80, 5, 2.4, 0.55, -12)
    # front arm with axe
    axe(p, -19, -30, [22, 26, 30][tier - 1], -80, head=GOLD if tier == 3 else IRON_L,
        handle=WOOD if tier < 3 else "#6a3e22")
    p.limb([(-6, -40), (-18, -30)], 8.5, c["tunic"], sw=3.4)
    p.circle(-19, -30, 5, skin, sw=3)
    p.save()


# --------------------------------------------------------------------------
# skeletons

def skull(name, tier):
    p = mpic("monster_" + name, 84, 92, "Monsters", "0.84 x 0.92 units")
    eyec = ["#7fe3ff", "#ffb43a", "#ff4a5a"][tier - 1]
    if tier == 3:
        p.path("M-8 -48C10 -50 24 -40 26 -24C28 -14 26 -6 24 -2L4 -6Z", p.cel("#6a2a8a", "#4a1a64"), sw=3.4)
    # back arm / legs
    p.limb([(7, -40), (12, -28), (12, -20)], 4.5, BONE_D, sw=3)
    p.limb([(5, -18), (7, -10), (7, -4)], 4.5, BONE_D, sw=3)
    p.limb([(-4, -18), (-6, -10), (-6, -4)], 5, BONE, sw=3)
    p.ellipse(4, -3, 6, 3, BONE_D, sw=2.8)
    p.ellipse(-10, -3, 6.5, 3.2, BONE, sw=2.8)
    p.circle(-6, -11, 3, BONE, sw=2.4)
    # pelvis, spine, ribs
    p.path("M-10 -22Q0 -26 9 -22L7 -15Q0 -13 -8 -15Z", BONE, sw=3)
    p.limb([(0, -22), (0, -30)], 4, BONE, sw=2.6)
    p.path("M-12 -44C-15 -38 -14 -32 -9 -29Q0 -26 9 -29C13 -33 13 -40 10 -44Z", p.cel(BONE, BONE_D), sw=3.2)
    for y in (-40, -35):
        p.curve("M-10 %sQ0 %s 9 %s" % (n(y), n(y + 2.5), n(y)), "#4a3f48", 2.6)
    if tier == 2:
        p.path("M-13 -32L11 -32L12 -24L-14 -24Z", p.cel("#a05a34", "#7a4026"), sw=2.6)
    # skull
    p.path("M-22 -60C-22 -76 -10 -82 0 -82C14 -82 20 -72 19 -60C19 -54 14 -50 10 -49L10 -44L-14 -44L-14 -49"
           "C-19 -50 -22 -54 -22 -60Z", p.cel(BONE, BONE_D, 30, 24, 90, 0.62))
    p.ellipse(-12, -60, 6, 6.6, "#3a2f3a", stroke=None)
    p.ellipse(1, -60, 5.6, 6.4, "#3a2f3a", stroke=None)
    g_eye(p, -12, -59, 2.4, eyec)
    g_eye(p, 1, -59, 2.3, eyec)
    p.poly([(-6, -53), (-4, -49), (-8, -49)], "#3a2f3a", stroke=None)
    for x in (-11, -6, -1, 4):
        p.line([(x, -47), (x, -44)], "#3a2f3a", 1.6)
    p.curve("M10 -76L6 -70L9 -66", BONE_D, 2)
    if tier == 2:
        p.path("M-23 -64C-24 -82 -10 -88 -2 -88C12 -88 22 -80 20 -62Q-2 -70 -23 -64Z",
               p.cel("#b07a4a", "#80522e", 30, 20, 90, 0.6))
        p.curve("M-22 -66Q-2 -73 20 -64", "#80522e", 3)
        for x in (-14, -2, 10):
            p.circle(x, -70 + abs(x) * 0.1, 1.4, "#e8c890", stroke=None)
    if tier == 3:
        p.path("M-24 -62C-26 -78 -12 -86 -2 -86C12 -86 22 -78 20 -60Q-2 -68 -24 -62Z",
               p.cel("#4a4658", "#2f2c3a", 30, 20, 90, 0.6))
        p.path("M-20 -72C-30 -76 -34 -88 -30 -98C-26 -90 -22 -86 -14 -82Z", BONE, sw=2.8)
        p.path("M14 -74C24 -78 28 -90 24 -100C20 -92 16 -88 8 -84Z", BONE, sw=2.8)
    # front arm + weapon
    if tier == 1:
        p.begin("translate(-18 -28) rotate(60)")
        p.limb([(6, 0), (-18, 0)], 6, BONE, sw=3)
        p.circle(-20, -3, 4.5, BONE, sw=2.6)
        p.circle(-20, 3, 4.5, BONE, sw=2.6)
        p.end()
    elif tier == 2:
        knife(p, -18, -28, 22, -62, blade="#c8a080")
    else:
        knife(p, -18, -28, 30, -64, blade="#9aa0b8", big=True)
    p.limb([(-6, -40), (-12, -32), (-18, -28)], 4.5, BONE, sw=3)
    p.circle(-18, -28, 3.6, BONE, sw=2.4)
    p.save()



# --------------------------------------------------------------------------
# cyclopes

CYCLOPS = {"Cyclop1": "#eaa27e", "Cyclop2": "#86a6cf", "Cyclop3": "#d8625a"}


def club(p, x, y, L, ang, col=WOOD, spikes=False, hammer=False):
    p.begin("translate(%s %s) rotate(%s)" % (n(x), n(y), n(-ang)))
    if hammer:
        p.limb([(8, 0), (-L, 0)], 6, "#6a3e22", sw=3.2)
        p.rect(-L - 10, -13, 18, 26, p.cel("#9aa0ae", "#6a7080"), rx=4)
        p.line([(-L - 6, -9), (-L - 6, 6)], "#ffffff", 2, op=0.4)
        p.rect(-L - 3, -14, 4, 28, "#5a6070", rx=1.5, sw=2.4)
    else:
        p.path("M8 -3L%s -8Q%s 0 %s 8L8 3Z" % (n(-L), n(-L - 14), n(-L)), p.cel(col, shade(col, 0.28), 40, 30, 80, 0.6))
        p.curve("M%s -3Q%s 0 %s 3" % (n(-L * 0.4), n(-L * 0.45), n(-L * 0.4)), shade(col, 0.35), 2)
        if spikes:
            for t, sg in ((0.75, -1), (0.95, 1), (1.05, -1), (0.85, 1)):
                xx = -L * t
                p.poly([(xx - 3, sg * 6), (xx + 3, sg * 6), (xx, sg * 13)], "#e8e0d0", sw=2)
    p.end()


def cyclop(name, tier):
    skin = CYCLOPS[name]
    sk_d = shade(skin, 0.2)
    p = mpic("monster_" + name, 100, 104, "Monsters", "1.0 x 1.04 units")
    # back arm, legs
    p.limb([(20, -54), (30, -36), (30, -28)], 11, sk_d, sw=3.6)
    p.circle(30, -27, 6, sk_d, sw=3.2)
    p.limb([(12, -18), (13, -7)], 12, sk_d, sw=3.6)
    p.limb([(-10, -18), (-11, -7)], 13, skin, sw=3.6)
    p.path("M3 -1Q2 -10 8 -11L19 -11L19 -1Z", sk_d, sw=3.4)
    p.path("M-23 -1Q-24 -11 -16 -12L-4 -12L-4 -1Z", skin, sw=3.4)
    for tx in (-21, -17, -13):
        p.circle(tx, -3, 1.4, light(skin, 0.4), stroke=None)
    # belly
    p.ellipse(0, -42, 31, 29, p.cel(skin, sk_d, 30, 22, 90, 0.62))
    p.ellipse(-5, -36, 17, 15, light(skin, 0.25), stroke=None, op=0.8)
    p.curve("M-14 -40Q-5 -44 4 -40M-12 -33Q-5 -36 2 -33", sk_d, 1.8)
    # loincloth / belt
    cloth = ["#8a6040", "#e8dcc8", "#5a6070"][tier - 1]
    p.path("M-30 -24Q0 -14 30 -24L30 -16Q16 -10 12 -6L6 -14L-4 -6L-10 -14L-20 -6L-24 -14Q-28 -16 -30 -16Z",
           p.cel(cloth, shade(cloth, 0.24)), sw=3.2)
    if tier == 2:
        for x in (-20, -6, 8, 22):
            p.curve("M%s -20l2 4" % n(x), "#a8987e", 1.6)
    if tier == 3:
        p.rect(-8, -25, 12, 10, GOLD, rx=2, sw=2.4)
        p.circle(-2, -20, 2, "#c2461e", stroke=None)
    # horns
    hc = "#f3ead8"
    if tier >= 2:
        p.path("M-8 -92C-8 -100 -4 -106 2 -108C0 -102 2 -96 4 -92Z", hc, sw=3)
    if tier == 3:
        p.path("M-24 -84C-32 -88 -34 -96 -32 -102C-28 -96 -24 -94 -18 -92Z", hc, sw=3)
        p.path("M14 -88C22 -92 26 -100 24 -106C20 -100 16 -98 10 -96Z", hc, sw=3)
    # head
    p.circle(-4, -74, 22, p.cel(skin, sk_d, 30, 24, 90, 0.62))
    p.ellipse(14, -70, 5, 6, skin, sw=3)
    if tier == 3:
        p.circle(15, -63, 3, "none", stroke=GOLD, sw=2.4)
        p.path("M-24 -64L-16 -62M-24 -58L-16 -57", "none", stroke="#f3ead8", sw=2.6)
    # the one eye
    p.circle(-10, -76, 11.5, "#ffffff", sw=3)
    iris = ["#5aa0e0", "#f0b030", "#6fd04a"][tier - 1]
    p.circle(-13, -75, 6.5, iris, stroke=None)
    p.circle(-14, -75, 3.4, OUT, stroke=None)
    p.circle(-16, -78, 2, "#ffffff", stroke=None)
    p.path("M-23 -86Q-10 -94 2 -84", "none", stroke=OUT, sw=3.4)
    # mouth with tusks
    p.path("M-20 -60Q-10 -54 0 -60Q-2 -56 -10 -55Q-18 -56 -20 -60Z", "#6a2a3a", sw=2.6)
    fang(p, -17, -59, 3.2, 5, down=False)
    fang(p, -3, -59, 3.2, 5, down=False)
    if tier == 2:
        p.path("M4 -64C12 -70 22 -66 26 -58L18 -54Z", p.cel("#8a6a45", "#6a5034"), sw=3)
    # front arm with club
    if tier == 1:
        club(p, -26, -36, 28, -74)
    elif tier == 2:
        club(p, -26, -36, 28, -74, col="#8a5a34", spikes=True)
    else:
        club(p, -26, -36, 24, -74, hammer=True)
    p.limb([(-16, -54), (-26, -38)], 11, skin, sw=3.6)
    p.circle(-26, -36, 6.5, skin, sw=3.2)
    if tier == 3:
        p.rect(-31, -46, 11, 7, "#5a6070", rx=2, sw=2.4, extra='transform="rotate(-30 -25 -42)"')
    p.save()


# --------------------------------------------------------------------------
# dusties: dust / slime creatures

DUSTIES = {"DustyGreen": "#b6e04a", "DustyOrange": "#f7a443"}


def dusty(name, seed):
    c = DUSTIES[name]
    p = mpic("monster_" + name, 84, 76, "Monsters", "0.84 x 0.76 units")
    rnd = random.Random(seed)
    # dust puffs at the feet
    for x, y, r in ((-32, -6, 6), (30, -5, 5), (36, -12, 3.4), (-38, -14, 3)):
        p.circle(x, y, r, light(c, 0.55), stroke=None, op=0.7)
    # fuzzy body: a droplet with tufts along the top
    P = []
    for i in range(13):
        a = math.pi + i * math.pi / 12
        rr = 33 if i % 2 else 37
        P.append((math.cos(a) * rr * 1.05, -30 + math.sin(a) * rr * 1.05))
    body = "M-36 -26"
    for i in range(0, 12):
        x0, y0 = P[i]
        x1, y1 = P[i + 1]
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        ox, oy = mx * 0.18, (my + 30) * 0.18
        body += "Q%s %s %s %s" % (n(mx + ox), n(my + oy), n(x1), n(y1))
    body += "C38 -10 34 -1 20 -1L-22 -1C-36 -1 -40 -10 -36 -26Z"
    p.path(body, p.cel(c, shade(c, 0.26), 30, 22, 90, 0.62))
    for x, y, rx, ry in ((-18, -52, 7, 3.4), (-26, -40, 3, 5)):
        p.ellipse(x, y, rx, ry, "#ffffff", stroke=None, op=0.55, rot=-30)
    for i in range(7):
        x, y = rnd.uniform(-24, 24), rnd.uniform(-40, -10)
        p.circle(x + 8, y, rnd.uniform(1.4, 2.6), shade(c, 0.2), stroke=None, op=0.7)
    # face
    m_eye(p, -16, -36, 7.5, look=-0.3, brow=2.4, sw=2.8)
    m_eye(p, 2, -36, 7, look=-0.3, brow=-2.4, sw=2.8)
    p.path("M-18 -22Q-8 -12 2 -22Q-8 -18 -18 -22Z", "#6a2a3a", sw=2.6)
    fang(p, -10, -20.5, 3.4, 4)
    # little arms
    p.limb([(-30, -22), (-38, -28)], 5, c, sw=3)
    p.limb([(30, -22), (36, -30)], 5, shade(c, 0.2), sw=3)
    p.save()


# --------------------------------------------------------------------------
# land monsters: rock and earth beasts on four legs

LANDS = {
    "LandMonster1": dict(hide="#b07a4c", rock="#9c8468", deco="grass"),
    "LandMonster2": dict(hide="#8a93a6", rock="#b3bccb", deco="crystal"),
    "LandMonster3": dict(hide="#6f9a58", rock="#8f9a80", deco="moss"),
    "LandMonster4": dict(hide="#5a4e68", rock="#3f3850", deco="lava"),
}


def land(name, seed):
    c = LANDS[name]
    hide, rock = c["hide"], c["rock"]
    p = mpic("monster_" + name, 100, 80, "Monsters", "1.0 x 0.8 units")
    rnd = random.Random(seed)
    hd = shade(hide, 0.22)
    # far legs
    for x in (-12, 24):
        p.rect(x - 6, -22, 12, 20, hd, rx=4, sw=3.4)
    # body
    body = "M-34 -18C-38 -40 -20 -64 4 -64C28 -64 44 -44 42 -18Q4 -10 -34 -18Z"
    p.path(body, p.cel(hide, hd, 30, 22, 90, 0.62))
    # rock plates on the back
    plates = [(-20, -54, 13), (-2, -62, 15), (18, -58, 14), (32, -42, 11), (8, -44, 10)]
    for x, y, r in plates:
        d = blob(x, y, r, 6, rnd, 0.18)
        p.path(d, p.cel(rock, shade(rock, 0.28), 30, 22, 90, 0.58), sw=3.2)
        p.ellipse(x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.2, light(rock, 0.35), stroke=None, op=0.9)
    deco = c["deco"]
    if deco == "grass":
        for x, y in ((-2, -74), (22, -70)):
            p.path(tuft_d(x, y + 4, 12, rnd), LEAF, sw=2.2)
        p.circle(-14, -66, 3, "#ffffff", sw=1.8)
        p.circle(-14, -66, 1.3, GOLD, stroke=None)
    elif deco == "crystal":
        for x, y, h, a in ((-4, -70, 16, -10), (6, -72, 20, 8), (24, -66, 13, 20)):
            p.begin("translate(%s %s) rotate(%s)" % (n(x), n(y), n(a)))
            p.poly([(-4, 4), (-4, -h + 5), (0, -h), (4, -h + 5), (4, 4)],
                   p.band([(0, "#d2f6ff"), (0.5, "#d2f6ff"), (0.5, "#5fc8f0"), (1, "#5fc8f0")]), sw=2.6)
            p.end()
    elif deco == "moss":
        for x, y in ((-12, -60), (12, -66), (30, -50)):
            p.path(blob(x, y, 8, 6, rnd, 0.25), LEAF, sw=2.2)
        for x, y, r in ((4, -72, 6), (16, -70, 4.5)):
            p.limb([(x, y + 6), (x, y)], 3, "#f3ead8", sw=2)
            p.path("M%s %sQ%s %s %s %sZ" % (n(x - r), n(y + 1), n(x), n(y - r * 1.5), n(x + r), n(y + 1)),
                   "#e2405a", sw=2.2)
            p.circle(x - r * 0.3, y - r * 0.45, 1.2, "#ffffff", stroke=None)
    else:
        for d in ("M-24 -50L-16 -44L-18 -36", "M0 -60L4 -50L0 -44", "M20 -56L26 -48L34 -46",
                  "M-8 -30L2 -26L10 -30"):
            p.curve(d, "#ff8a2a", 3.4)
            p.curve(d, "#ffe27a", 1.4)
        p.ellipse(4, -40, 34, 20, p.glow([(0, "#ff8a2a", 0.3), (1, "#ff8a2a", 0)]), stroke=None)
    # head at the front
    p.path("M-50 -30C-52 -44 -42 -52 -30 -50C-18 -48 -14 -38 -16 -28C-18 -18 -30 -14 -40 -16C-46 -18 -50 -22 -50 -30Z",
           p.cel(hide, hd, 30, 22, 90, 0.62))
    if deco == "lava":
        g_eye(p, -36, -38, 3.2, "#ff8a2a", "#fff3a0")
        g_eye(p, -24, -38, 3, "#ff8a2a", "#fff3a0")
    else:
        m_eye(p, -36, -38, 4.4, brow=1.8)
        m_eye(p, -24, -38, 4.2, brow=-1.8)
    p.path("M-48 -26Q-38 -20 -26 -24", "none", stroke=OUT, sw=2.6)
    fang(p, -44, -25, 3, 4.2, down=False)
    fang(p, -30, -23.5, 3, 4.2, down=False)
    p.path("M-42 -50C-46 -58 -42 -64 -38 -66C-38 -60 -34 -56 -32 -52Z", light(rock, 0.2), sw=2.6)
    # near legs
    for x in (-24, 10):
        p.rect(x - 7, -22, 14, 21, p.cel(hide, hd, 30, 22, 90, 0.62), rx=5, sw=3.4)
        for tx in (-4, 0, 4):
            p.circle(x + tx - 1, -3, 1.5, light(hide, 0.45), stroke=None)
    p.save()


# --------------------------------------------------------------------------
# bats

BATS = {"BatOrange": ("#f59a3c", "#b55a2a"), "BatPurple": ("#9a6ad8", "#5a3a8a")}


def bat(name):
    body, wing = BATS[name]
    p = mpic("monster_" + name, 100, 74, "Monsters", "1.0 x 0.74 units", floats="the dangling feet")

    def wing_path(sx, lift):
        x0 = 8 * sx
        tip = (46 * sx, -62 + lift)
        return ("M%s -44C%s -56 %s %s %s %sC%s %s %s -38 %s -30Q%s -34 %s -24Q%s -28 %s -18Q%s -24 %s -24Z" % (
            n(x0), n(x0 + 14 * sx), n(28 * sx), n(-66 + lift), n(tip[0]), n(tip[1]), n(48 * sx), n(-50 + lift),
            n(48 * sx), n(46 * sx), n(40 * sx), n(34 * sx), n(28 * sx), n(22 * sx), n(14 * sx), n(6 * sx)))
    p.path(wing_path(1, -6), p.cel(shade(wing, 0.15), shade(wing, 0.35), 30, 22, 90, 0.6))
    p.curve("M10 -42L38 -56M12 -38L32 -32M12 -36L20 -22", shade(wing, 0.45), 2)
    # feet
    p.limb([(2, -20), (2, -6)], 3.4, shade(body, 0.3), sw=2.4)
    p.limb([(-8, -20), (-9, -6)], 3.4, shade(body, 0.3), sw=2.4)
    p.curve("M-1 -4l3 -3l3 3M-12 -4l3 -3l3 3", OUT, 2.6)
    # ears
    p.path("M-16 -46L-24 -68L-4 -54Z", p.cel(body, shade(body, 0.25)), sw=3.2)
    p.path("M2 -54L10 -72L16 -48Z", p.cel(body, shade(body, 0.25)), sw=3.2)
    p.path("M-17 -50L-21 -62L-10 -54Z", "#ff8a9a", stroke=None, op=0.7)
    # body
    p.circle(-3, -36, 19, p.cel(body, shade(body, 0.24), 30, 22, 90, 0.62))
    p.path("M-14 -26Q-4 -18 8 -24Q4 -30 -4 -30Q-12 -30 -14 -26Z", light(body, 0.3), stroke=None, op=0.8)
    m_eye(p, -12, -40, 5.6, "#fff6a0", brow=2)
    m_eye(p, 2, -40, 5.2, "#fff6a0", brow=-2)
    p.path("M-12 -30Q-6 -26 0 -30", "none", stroke=OUT, sw=2.4)
    fang(p, -10, -29.5, 2.6, 4)
    fang(p, -2, -29.5, 2.6, 4)
    # near wing
    p.path(wing_path(-1, 2), p.cel(wing, shade(wing, 0.25), 30, 22, 90, 0.6))
    p.curve("M-10 -42L-38 -54M-12 -38L-32 -30M-12 -34L-20 -22", shade(wing, 0.35), 2)
    p.save()



# --------------------------------------------------------------------------
# champions: about 1.6 times a normal monster, with horns, crowns, spikes and glows

def cpic(name, w, h, size, floats=None):
    pivot = ("centre; floats: the bottom edge is %s" % floats) if floats else "centre; feet on the bottom edge"
    return Pic("monster_" + name, -w / 2, -h, w, h, "Champions", size, pivot)


def big_wing(p, sx, col, y0=-100, span=70, lift=0):
    x0 = 10 * sx
    d = ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % (
        n(x0), n(y0), n(x0 + 20 * sx), n(y0 - 26 + lift), n(span * 0.6 * sx), n(y0 - 44 + lift), n(span * sx),
        n(y0 - 40 + lift), n(span * 1.02 * sx), n(y0 - 10 + lift), n(span * 0.95 * sx), n(y0 + 10), n(span * 0.86 * sx),
        n(y0 + 28), n(span * 0.74 * sx), n(y0 + 16), n(span * 0.62 * sx), n(y0 + 30), n(span * 0.48 * sx),
        n(y0 + 18), n(span * 0.36 * sx), n(y0 + 32), n(span * 0.22 * sx), n(y0 + 22), n(x0 + 4 * sx), n(y0 + 24)))
    p.path(d, p.cel(col, shade(col, 0.28), 30, 22, 90, 0.6))
    for t in (0.62, 0.86):
        p.curve("M%s %sL%s %s" % (n(x0 + 6 * sx), n(y0), n(span * t * sx), n(y0 + 24)), shade(col, 0.4), 2.4)
    p.curve("M%s %sL%s %s" % (n(x0 + 6 * sx), n(y0), n(span * 0.98 * sx), n(y0 - 36 + lift)), shade(col, 0.4), 2.4)


DEMONS = {
    "Demon1": dict(skin="#e0463c", wing="#8a2a3a", eye="#ffe27a", horn="#f3ead8"),
    "Demon2": dict(skin="#8a4ad6", wing="#3a2a5a", eye="#7dffb0", horn="#2f2a3a"),
    "Demon3": dict(skin="#3b3446", wing="#1f1a28", eye="#ff8a2a", horn="#c9b89a"),
}


def demon(name, tier):
    c = DEMONS[name]
    skin = c["skin"]
    sk_d = shade(skin, 0.24)
    p = cpic(name, 170, 165, "1.7 x 1.65 units")
    big_wing(p, 1, c["wing"], -104, 82, -6)
    big_wing(p, -1, shade(c["wing"], 0.1), -100, 76, 4)
    # tail
    p.curve("M16 -30C44 -24 56 -10 70 -22", OUT, 10)
    p.curve("M16 -30C44 -24 56 -10 70 -22", sk_d, 4)
    p.poly([(64, -24), (80, -34), (76, -16)], skin, sw=3)
    # legs with hooves
    p.limb([(14, -34), (18, -18), (16, -10)], 15, sk_d, sw=SW)
    p.limb([(-12, -34), (-14, -18), (-16, -10)], 16, skin, sw=SW)
    p.path("M6 -1L8 -12L26 -12L26 -1Z", "#2f2a3a", sw=3.4)
    p.path("M-28 -1L-26 -12L-6 -12L-6 -1Z", "#3f3848", sw=3.4)
    p.line([(-16, -11), (-16, -2)], "#1a1424", 2.4)
    # torso
    p.path("M-26 -80C-34 -64 -30 -44 -22 -34Q0 -26 22 -34C30 -46 30 -66 22 -80Z", p.cel(skin, sk_d, 28, 18, 92, 0.6))
    p.curve("M-14 -66Q-6 -60 2 -66M-12 -52Q-6 -48 0 -52M4 -52Q10 -48 14 -52", sk_d, 2.4)
    p.path("M-24 -40Q0 -32 24 -40L24 -32Q0 -24 -24 -32Z", "#2f2a3a", sw=3)
    p.rect(-6, -41, 10, 10, GOLD, rx=2, sw=2.4)
    if tier == 3:
        for sx in (-1, 1):
            cx = 20 * sx - 4
            p.path("M%s -92C%s -96 %s -92 %s -80C%s -74 %s -72 %s -74Z" % (
                n(cx - 14), n(cx), n(cx + 14), n(cx + 16), n(cx + 10), n(cx - 10), n(cx - 16)),
                p.cel("#5a5670", "#3a3648"))
            for k in (-8, 0, 8):
                p.poly([(cx + k - 3, -91 + abs(k) * 0.2), (cx + k + 3, -91 + abs(k) * 0.2), (cx + k, -104)],
                       "#c9ced8", sw=2.4)
    # head
    hx, hy, hr = -6, -110, 32
    hc = c["horn"]
    if tier == 1:
        for sx in (-1, 1):
            p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
                n(hx + sx * 14), n(hy - 24), n(hx + sx * 18), n(hy - 40), n(hx + sx * 26), n(hy - 46),
                n(hx + sx * 30), n(hy - 52), n(hx + sx * 30), n(hy - 40), n(hx + sx * 28), n(hy - 30),
                n(hx + sx * 24), n(hy - 20)), hc)
    elif tier == 2:
        for sx in (-1, 1):
            p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
                n(hx + sx * 14), n(hy - 22), n(hx + sx * 24), n(hy - 50), n(hx + sx * 40), n(hy - 54),
                n(hx + sx * 50), n(hy - 50), n(hx + sx * 38), n(hy - 44), n(hx + sx * 32), n(hy - 30),
                n(hx + sx * 26), n(hy - 16)), p.cel(hc, shade(hc, 0.3)))
    else:
        for sx in (-1, 1):
            p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
                n(hx + sx * 16), n(hy - 20), n(hx + sx * 26), n(hy - 46), n(hx + sx * 52), n(hy - 50),
                n(hx + sx * 56), n(hy - 28), n(hx + sx * 58), n(hy - 16), n(hx + sx * 48), n(hy - 8),
                n(hx + sx * 44), n(hy - 18), n(hx + sx * 46), n(hy - 30), n(hx + sx * 36), n(hy - 34),
                n(hx + sx * 28), n(hy - 10)), p.cel(hc, shade(hc, 0.3)))
        p.circle(hx, hy - 40, 22, p.glow([(0, "#ffd35a", 0.8), (1, "#ff6a2a", 0)]), stroke=None)
        for k, hh in ((-14, 18), (-4, 26), (6, 24), (16, 16)):
            p.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
                n(hx + k - 6), n(hy - 26), n(hx + k - 7), n(hy - 26 - hh * 0.6), n(hx + k), n(hy - 26 - hh),
                n(hx + k + 7), n(hy - 26 - hh * 0.5), n(hx + k + 6), n(hy - 26)),
                "#ff9a3a", stroke="#c2461e", sw=2.4)
            p.path("M%s %sQ%s %s %s %sZ" % (n(hx + k - 3), n(hy - 26), n(hx + k), n(hy - 26 - hh * 0.6),
                                            n(hx + k + 3), n(hy - 26)), "#ffe27a", stroke=None)
    # pointed ears
    p.path("M%s %sL%s %sL%s %sZ" % (n(hx + 26), n(hy - 6), n(hx + 50), n(hy - 16), n(hx + 28), n(hy + 10)),
           p.cel(skin, sk_d), sw=3.4)
    p.circle(hx, hy, hr, p.cel(skin, sk_d, 30, 24, 90, 0.62))
    if tier == 3:
        for d in ("M-26 -120L-18 -114L-22 -106", "M12 -128L8 -118L14 -112"):
            p.curve(d, "#ff8a2a", 3)
    # face
    for ex, sg in ((hx - 15, 1), (hx + 4, -1)):
        p.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (n(ex - 8), n(hy - 2 - sg * 2), n(ex), n(hy - 10),
                                                   n(ex + 8), n(hy - 2 + sg * 2), n(ex), n(hy + 6), n(ex - 8),
                                                   n(hy - 2 - sg * 2)), c["eye"], sw=3)
        p.circle(ex - 2, hy - 1, 2.8, OUT, stroke=None)
        p.line([(ex - 10, hy - 10 - sg * 3), (ex + 9, hy - 10 + sg * 3)], OUT, 4)
    p.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (n(hx - 22), n(hy + 12), n(hx - 6), n(hy + 24), n(hx + 10),
                                               n(hy + 12), n(hx - 6), n(hy + 18), n(hx - 22), n(hy + 12)),
           "#4a1a2a", sw=3)
    for fx in (hx - 17, hx - 8, hx + 2):
        fang(p, fx, hy + 13.5, 4, 6)
    highlight(p, hx - 12, hy - 20, 10, 5, 0.3, -20)
    # front arm: claws and a trident
    ax, ay = -40, -62
    p.begin("translate(%s %s) rotate(%s)" % (n(ax), n(ay), n(80)))
    p.limb([(40, 0), (-64, 0)], 6, "#3a3448" if tier < 3 else "#5a5670", sw=3.4)
    tc = GOLD if tier >= 2 else "#c9ced8"
    p.path("M-62 -14L-62 14L-66 14L-66 -14Z", tc, sw=3)
    for yy in (-13, 0, 13):
        p.poly([(-66, yy - 4), (-66, yy + 4), (-82 if yy == 0 else -78, yy)], tc, sw=3)
    p.end()
    if tier >= 2:
        p.rect(ax - 4, ay + 8, 16, 8, GOLD, rx=2, sw=2.4, extra='transform="rotate(-40 %s %s)"' % (n(ax + 4),
                                                                                                  n(ay + 12)))
    p.limb([(-18, -76), (-32, -62), (ax, ay)], 13, skin, sw=SW)
    p.circle(ax, ay, 8, skin, sw=3.4)
    p.save()


ELEMENTALS = {
    "Elemental1": dict(outer="#ff7a2a", mid="#ffb43a", inner="#ffe27a", core="#fff8dc", line="#a8321e",
                       rock="#5a4a50", eye="#fff8dc"),
    "Elemental2": dict(outer="#3aa8ec", mid="#7fd4fa", inner="#c8f2ff", core="#ffffff", line="#1f5a9a",
                       rock="#dff6ff", eye="#ffffff"),
}


def elemental(name, ice):
    c = ELEMENTALS[name]
    p = cpic(name, 150, 160, "1.5 x 1.6 units", floats="the tip of the flame")
    p.circle(0, -84, 74, p.glow([(0, c["mid"], 0.45), (0.7, c["outer"], 0.15), (1, c["outer"], 0)]), stroke=None)

    def flame(sc, col, stroke):
        d = ("M0 -2C-10 -12 -30 -30 -36 -60C-42 -86 -30 -104 -24 -118C-20 -108 -16 -104 -12 -104"
             "C-14 -122 -6 -140 8 -150C6 -136 12 -126 18 -120C20 -130 28 -136 34 -138C30 -124 38 -110 40 -96"
             "C46 -70 34 -40 20 -20C12 -10 6 -6 0 -2Z")
        p.begin("translate(0 %s) scale(%s)" % (n(-2 * (1 - sc) * 40), n(sc)))
        p.path(d, col, stroke=stroke, sw=SW / sc if stroke else 0)
        p.end()
    if ice:
        for x, y, h, a in ((-30, -96, 30, -30), (34, -100, 34, 26), (4, -130, 30, 0), (-12, -120, 22, -14)):
            p.begin("translate(%s %s) rotate(%s)" % (n(x), n(y), n(a)))
            p.poly([(-7, 6), (-7, -h + 8), (0, -h), (7, -h + 8), (7, 6)],
                   p.band([(0, "#ffffff"), (0.5, "#ffffff"), (0.5, "#9fdcf8"), (1, "#9fdcf8")]), stroke=c["line"])
            p.end()
    flame(1.0, c["outer"], c["line"])
    flame(0.78, c["mid"], None)
    flame(0.52, c["inner"], None)
    # rocky / icy core with a face
    core = "M-26 -78C-28 -96 -14 -106 2 -106C20 -106 30 -94 28 -76C26 -60 14 -52 0 -52C-16 -52 -24 -62 -26 -78Z"
    p.path(core, p.cel(c["rock"], shade(c["rock"], 0.3), 30, 22, 90, 0.6), stroke=c["line"] if ice else OUT)
    if not ice:
        for d in ("M-18 -96L-10 -90L-12 -82", "M16 -98L12 -90L18 -84", "M-4 -60L2 -66L8 -60"):
            p.curve(d, "#ffb43a", 3)
    else:
        p.path("M-18 -98L-10 -104L-4 -100L-12 -92Z", "#ffffff", stroke=None, op=0.9)
    g_eye(p, -14, -82, 5.5, c["eye"] if not ice else "#3aa8ec", "#ffffff")
    g_eye(p, 6, -82, 5.2, c["eye"] if not ice else "#3aa8ec", "#ffffff")
    p.line([(-22, -92), (-8, -88)], OUT, 4)
    p.line([(0, -88), (14, -92)], OUT, 4)
    p.path("M-14 -68Q-4 -60 6 -68Q-4 -64 -14 -68Z", c["line"] if not ice else "#1f5a9a", sw=2.6)
    # floating fists
    for x, y, r in ((-50, -70, 13), (48, -66, 12)):
        d = blob(x, y, r, 6, random.Random(int(x)), 0.14)
        p.path(d, p.cel(c["rock"], shade(c["rock"], 0.3)), stroke=c["line"] if ice else OUT)
        p.circle(x, y, r + 8, p.glow([(0, c["inner"], 0.5), (1, c["outer"], 0)]), stroke=None)
    # sparks
    rnd = random.Random(5 if ice else 6)
    for i in range(8):
        x, y = rnd.uniform(-60, 60), rnd.uniform(-150, -20)
        if ice:
            p.poly(star_pts(x, y, 4.5, 1.6, 4), "#ffffff", stroke=None, op=0.9)
        else:
            p.circle(x, y, rnd.uniform(1.8, 3.2), c["inner"], stroke=c["line"], sw=1.4)
    p.save()


def anubis():
    p = cpic("Anubis", 150, 176, "1.5 x 1.76 units")
    fur, fur_d = "#34395a", "#22263d"
    gold, blue = GOLD, "#3a6ad8"
    # staff behind (was sceptre) held by the front arm later; back arm
    p.limb([(20, -96), (32, -72), (34, -58)], 13, fur_d, sw=SW)
    p.rect(24, -80, 16, 8, gold, rx=2, sw=2.6, extra='transform="rotate(60 32 -76)"')
    p.circle(34, -56, 7.5, fur_d, sw=3.4)
    # legs
    p.limb([(14, -40), (16, -14)], 15, fur_d, sw=SW)
    p.limb([(-10, -40), (-12, -14)], 16, fur, sw=SW)
    p.rect(4, -18, 22, 7, gold, rx=2, sw=2.6)
    p.rect(-22, -18, 22, 7, gold, rx=2, sw=2.6)
    p.path("M6 -1Q5 -11 12 -11L26 -11L27 -1Z", fur_d, sw=3.4)
    p.path("M-30 -1Q-31 -11 -22 -11L-4 -11L-3 -1Z", fur, sw=3.4)
    # kilt
    p.path("M-26 -56L24 -56L32 -30Q0 -22 -34 -30Z", p.cel("#f3ead8", "#c9bc9c"), sw=SW)
    p.path("M-4 -56L4 -56L8 -28L-8 -28Z", p.band([(0, gold), (0.5, gold), (0.5, GOLD_D), (1, GOLD_D)]), sw=3)
    for x in (-22, -12, 14, 22):
        p.line([(x, -50), (x * 1.2, -32)], "#c9bc9c", 2)
    # torso
    p.path("M-26 -104C-32 -86 -30 -66 -26 -56L24 -56C30 -68 30 -88 22 -104Z", p.cel(fur, fur_d, 28, 18, 92, 0.6))
    p.path("M-26 -60L24 -60L24 -52L-26 -52Z", gold, sw=3)
    # broad collar
    p.path("M-32 -104Q0 -94 30 -104L28 -88Q0 -74 -30 -88Z", p.cel(gold, GOLD_D), sw=SW)
    p.path("M-30 -96Q0 -84 28 -96", "none", stroke=blue, sw=4)
    for x in (-20, -8, 4, 16):
        p.circle(x, -86 + abs(x) * 0.12, 2.4, "#e2405a", sw=1.6)
    # headdress (nemes) behind the head
    p.path("M-6 -150L34 -140L40 -100L28 -92L8 -106Z", p.band([(0, blue), (0.2, blue), (0.2, gold), (0.4, gold),
                                                              (0.4, blue), (0.6, blue), (0.6, gold), (0.8, gold),
                                                              (0.8, blue), (1, blue)], 0, 0, 0, 100))
    # ears
    p.path("M-10 -140L-8 -168L6 -146Z", p.cel(fur, fur_d), sw=3.4)
    p.path("M4 -144L16 -170L22 -140Z", p.cel(fur, fur_d), sw=3.4)
    p.path("M-7 -146L-6 -160L1 -148Z", gold, stroke=None)
    p.path("M9 -146L15 -162L18 -144Z", gold, stroke=None)
    # head with a long snout pointing left
    p.path("M-20 -132C-12 -148 16 -150 22 -128C26 -114 18 -102 4 -100L-28 -110C-46 -112 -54 -118 -52 -124"
           "C-46 -128 -32 -128 -20 -132Z", p.cel(fur, fur_d, 30, 24, 90, 0.6))
    p.ellipse(-50, -122, 4, 3.4, "#1a1424", stroke=None)
    p.curve("M-50 -116Q-36 -110 -22 -112", "#1a1424", 3)
    g_eye(p, -14, -130, 4.2, "#ffe27a")
    p.path("M-24 -136L-4 -132", "none", stroke=gold, sw=3)
    p.rect(-4, -152, 12, 6, gold, rx=2, sw=2.4)
    p.circle(2, -154, 3.4, "#e2405a", sw=2)
    # front arm holding a golden sceptre
    sx, sy = -40, -72
    p.limb([(sx + 4, sy + 70), (sx - 4, sy - 70)], 6, gold, sw=3.4)
    p.path("M%s %sC%s %s %s %s %s %sL%s %sZ" % (n(sx - 4), n(sy - 70), n(sx - 24), n(sy - 72), n(sx - 28),
                                              n(sy - 82), n(sx - 20), n(sy - 88), n(sx - 6), n(sy - 78)),
           p.cel(gold, GOLD_D), sw=3.4)
    p.path("M%s %sl-6 8l12 0Z" % (n(sx + 4), n(sy + 70)), gold, sw=3)
    p.limb([(-18, -98), (-30, -84), (sx, sy)], 13, fur, sw=SW)
    p.rect(sx - 2, sy - 24, 18, 8, gold, rx=2, sw=2.6, extra='transform="rotate(-50 %s %s)"' % (n(sx + 7),
                                                                                               n(sy - 20)))
    p.circle(sx, sy, 8, fur, sw=3.4)
    p.save()


def death_knight():
    p = cpic("DeathNight", 160, 182, "1.6 x 1.82 units")
    st, st_d = "#50536e", "#33354a"
    trim = "#9a5ae0"
    # cape
    p.path("M-20 -110C10 -116 40 -104 50 -70C58 -44 56 -16 60 -4L40 -10L30 -2L16 -12Z",
           p.cel("#8a1f2a", "#5a1420", 30, 20, 90, 0.6))
    # back arm
    p.limb([(22, -98), (34, -74), (34, -60)], 15, st_d, sw=SW)
    p.circle(34, -58, 8, st_d, sw=3.4)
    # legs
    p.limb([(14, -44), (16, -14)], 17, st_d, sw=SW)
    p.limb([(-12, -44), (-14, -14)], 18, st, sw=SW)
    p.path("M4 -1Q3 -13 12 -13L28 -13L29 -1Z", st_d, sw=3.4)
    p.path("M-32 -1Q-33 -13 -22 -13L-4 -13L-3 -1Z", p.cel(st, st_d), sw=3.4)
    p.circle(-13, -30, 6, p.cel(st, st_d), sw=3)
    # torso armour
    p.path("M-30 -108C-38 -88 -34 -62 -28 -46Q0 -38 26 -46C32 -62 34 -88 24 -108Z",
           p.cel(st, st_d, 28, 18, 92, 0.6))
    p.path("M-28 -56Q0 -48 26 -56L26 -46Q0 -38 -28 -46Z", "#2a2a3a", sw=3)
    # skull emblem
    p.circle(-4, -80, 11, BONE, sw=3)
    p.rect(-10, -74, 12, 8, BONE, rx=2, sw=2.6)
    p.ellipse(-9, -81, 3.4, 3.6, "#2a2a3a", stroke=None)
    p.ellipse(1, -81, 3.2, 3.6, "#2a2a3a", stroke=None)
    # spiked pauldrons
    for cx, col in ((18, st_d), (-26, st)):
        for k in (-10, 0, 10):
            p.poly([(cx + k - 4, -112), (cx + k + 4, -112), (cx + k + 1, -128 + abs(k) * 0.4)], "#c9ced8", sw=2.6)
        p.path("M%s -100C%s -120 %s -120 %s -100Z" % (n(cx - 18), n(cx - 14), n(cx + 14), n(cx + 18)),
               p.cel(col, shade(col, 0.3)))
        p.curve("M%s -104Q%s -112 %s -104" % (n(cx - 12), n(cx), n(cx + 12)), trim, 2.6)
    # helmet head
    hx, hy = -4, -132
    for sx in (-1, 1):
        p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            n(hx + sx * 16), n(hy - 12), n(hx + sx * 30), n(hy - 18), n(hx + sx * 36), n(hy - 32),
            n(hx + sx * 34), n(hy - 46), n(hx + sx * 28), n(hy - 34), n(hx + sx * 22), n(hy - 28),
            n(hx + sx * 12), n(hy - 24)), "#2a2a3a", sw=3)
    p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sL%s %sZ" % (
        n(hx - 24), n(hy + 16), n(hx - 28), n(hy - 4), n(hx - 22), n(hy - 28), n(hx), n(hy - 30),
        n(hx + 24), n(hy - 30), n(hx + 28), n(hy - 6), n(hx + 24), n(hy + 16), n(hx), n(hy + 24)),
        p.cel(st, st_d, 30, 22, 90, 0.6))
    p.path(
        "M%s %sL%s %sL%s %sL%s %sL%s %sL%s %sL%s %sL%s %sZ" % (
            n(hx - 24), n(hy - 8), n(hx + 10), n(hy - 8), n(hx + 10), n(hy - 1), n(hx - 5), n(hy - 1),
            n(hx - 5), n(hy + 16), n(hx - 13), n(hy + 16), n(hx - 13), n(hy - 1), n(hx - 24), n(hy - 1)),
        "#141018", sw=2.4)
    g_eye(p, hx - 18, hy - 4.5, 2.8, "#ff3a4a")
    g_eye(p, hx + 2, hy - 4.5, 2.8, "#ff3a4a")
    p.curve("M%s %sQ%s %s %s %s" % (n(hx - 18), n(hy - 20), n(hx), n(hy - 26), n(hx + 18), n(hy - 20)), trim, 2.6)
    highlight(p, hx - 12, hy - 20, 7, 3, 0.35, -15)
    # plume
    p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        n(hx - 2), n(hy - 30), n(hx + 8), n(hy - 48), n(hx + 30), n(hy - 50), n(hx + 44), n(hy - 38),
        n(hx + 30), n(hy - 40), n(hx + 16), n(hy - 34), n(hx + 8), n(hy - 26)), "#c8323a", sw=3)
    # the great sword, held up in front
    bx, by = -44, -70
    p.begin("translate(%s %s) rotate(%s)" % (n(bx), n(by), n(76)))
    p.path("M-14 -7L-86 -7L-98 0L-86 7L-14 7Z", p.band([(0, "#c9ced8"), (0.5, "#c9ced8"), (0.5, "#7f889c"),
                                                        (1, "#7f889c")], 0, 0, 0, 100), sw=3.4)
    p.line([(-20, 0), (-84, 0)], trim, 2.6)
    p.line([(-20, 0), (-84, 0)], "#e0b0ff", 1, op=0.9)
    p.rect(-16, -16, 7, 32, "#2a2a3a", rx=2, sw=3)
    p.limb([(-9, 0), (14, 0)], 6, "#4a2a3a", sw=3)
    p.circle(16, 0, 5, trim, sw=2.6)
    p.end()
    p.limb([(-22, -100), (-36, -86), (bx, by)], 15, st, sw=SW)
    p.circle(bx, by, 9, st_d, sw=3.4)
    p.save()


def lich():
    p = cpic("Lich", 150, 178, "1.5 x 1.78 units", floats="the hem of the robe")
    robe, robe_d = "#6a3aa8", "#43226e"
    glowc = "#7dffb0"
    p.circle(0, -70, 70, p.glow([(0, glowc, 0.25), (1, glowc, 0)]), stroke=None)
    # back arm
    p.limb([(20, -104), (36, -84), (40, -70)], 11, robe_d, sw=SW)
    p.circle(40, -68, 6, BONE_D, sw=3)
    # robe with a tattered hem
    d = ("M-24 -112C-34 -90 -40 -50 -46 -14L-36 -20L-30 -4L-20 -14L-10 -2L0 -14L10 -2L20 -14L30 -4L36 -18"
         "L46 -12C40 -50 34 -90 22 -112Z")
    p.path(d, p.cel(robe, robe_d, 28, 18, 92, 0.6))
    p.path("M-8 -110L4 -110L10 -20L-12 -20Z", p.band([(0, "#2a1a3a"), (1, "#1a1024")]), sw=3)
    for y in (-96, -76, -56, -36):
        p.poly(star_pts(-1, y, 4, 1.6, 4), glowc, stroke=None, op=0.9)
    p.path("M-30 -108Q0 -96 28 -108L26 -96Q0 -86 -28 -96Z", p.cel(GOLD, GOLD_D), sw=3)
    # hood behind the skull
    p.path("M-30 -118C-34 -150 -12 -162 2 -162C22 -162 34 -146 30 -116Q0 -106 -30 -118Z",
           p.cel(robe_d, shade(robe_d, 0.3)))
    # skull
    hx, hy = -4, -132
    p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sL%s %sL%s %sZ" % (
        n(hx - 20), n(hy), n(hx - 22), n(hy - 22), n(hx - 8), n(hy - 26), n(hx + 2), n(hy - 26),
        n(hx + 16), n(hy - 26), n(hx + 22), n(hy - 16), n(hx + 18), n(hy + 2), n(hx + 8), n(hy + 14),
        n(hx - 12), n(hy + 14)), p.cel(BONE, BONE_D, 30, 24, 90, 0.62))
    for ex in (hx - 10, hx + 5):
        p.ellipse(ex, hy - 6, 6, 6.4, "#1a1024", stroke=None)
        g_eye(p, ex, hy - 5, 2.8, glowc)
    p.poly([(hx - 3, hy + 1), (hx - 1, hy + 6), (hx - 5, hy + 6)], "#1a1024", stroke=None)
    for x in (-9, -4, 1, 6):
        p.line([(hx + x, hy + 9), (hx + x, hy + 13)], "#1a1024", 1.8)
    crown(p, hx - 1, hy - 22, 36, 20, GOLD, "#7dffb0", 3)
    # staff with a green flame
    sx, sy = -46, -70
    p.limb([(sx + 8, sy + 66), (sx - 4, sy - 72)], 6, "#5a3a28", sw=3.4)
    p.circle(sx - 4, sy - 82, 20, p.glow([(0, glowc, 0.8), (1, glowc, 0)]), stroke=None)
    p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        n(sx - 14), n(sy - 76), n(sx - 18), n(sy - 88), n(sx - 8), n(sy - 94), n(sx - 6), n(sy - 104),
        n(sx), n(sy - 96), n(sx + 8), n(sy - 92), n(sx + 6), n(sy - 80), n(sx + 4), n(sy - 70),
        n(sx - 12), n(sy - 70), n(sx - 14), n(sy - 76)), glowc, stroke="#1f8a5a", sw=2.6)
    p.circle(sx - 4, sy - 80, 6, p.cel(BONE, BONE_D), sw=2.6)
    p.circle(sx - 6, sy - 81, 1.6, "#1a1024", stroke=None)
    p.circle(sx - 1, sy - 81, 1.6, "#1a1024", stroke=None)
    p.limb([(-20, -104), (-34, -86), (sx, sy)], 11, robe, sw=SW)
    p.circle(sx, sy, 6.5, BONE, sw=3)
    for x, y in ((50, -120), (-56, -30), (54, -36)):
        p.circle(x, y, 3, glowc, stroke=None, op=0.85)
    p.save()


def mask():
    p = cpic("Mask", 150, 160, "1.5 x 1.6 units", floats="the tip of the spirit")
    spirit, spirit_d = "#3a2a5a", "#241a3a"
    # feathers
    for i, (a, col) in enumerate(((-60, "#e2405a"), (-40, GOLD), (-20, "#2fb8a8"), (0, "#e2405a"), (20, GOLD),
                                  (40, "#2fb8a8"), (60, "#e2405a"))):
        p.begin("translate(-2 -112) rotate(%s)" % n(a))
        p.path("M-6 0C-10 -20 -6 -38 0 -46C6 -38 10 -20 6 0Z", col, sw=3)
        p.line([(0, -4), (0, -38)], shade(col, 0.3), 1.8)
        p.end()
    # spirit body
    d = ("M-40 -96C-56 -70 -50 -40 -30 -24C-20 -14 -10 -6 0 0C4 -10 12 -14 18 -22C26 -12 34 -12 40 -16"
         "C34 -26 46 -44 48 -64C50 -84 40 -96 30 -100Z")
    p.path(d, p.cel(spirit, spirit_d, 30, 22, 90, 0.6))
    p.curve("M-26 -40Q-14 -30 -8 -16M20 -50Q26 -38 24 -28", light(spirit, 0.3), 2.6)
    # floating hands
    for x, y in ((-58, -56), (54, -60)):
        p.circle(x, y, 10, p.cel(spirit, spirit_d), sw=SW)
        p.circle(x, y, 16, p.glow([(0, "#c58bff", 0.45), (1, "#c58bff", 0)]), stroke=None)
        for k in (-6, 0, 6):
            p.line([(x + k * 0.8 - (6 if x < 0 else -6), y - 6 + abs(k)), (x + k - (10 if x < 0 else -10), y - 12 + abs(k))],
                   OUT, 4)
    # the mask
    m = ("M-38 -104C-40 -126 -22 -140 -2 -140C20 -140 36 -126 34 -104C32 -84 22 -66 -2 -58C-26 -66 -36 -84 -38 -104Z")
    p.path(m, p.cel("#e88a3a", "#b85a22", 30, 24, 90, 0.6))
    p.path("M-30 -120Q-2 -132 26 -120L26 -114Q-2 -124 -30 -114Z", "#f3ead8", sw=2.6)
    p.path("M-2 -134L-2 -64", "none", stroke="#b85a22", sw=2.4)
    for ex, sg in ((-18, 1), (12, -1)):
        p.path("M%s %sL%s %sL%s %sQ%s %s %s %sZ" % (n(ex - 11), n(-106 + sg * 4), n(ex + 10), n(-106 - sg * 4),
                                                   n(ex + 7 * sg if sg > 0 else ex + 7), n(-96), n(ex), n(-92),
                                                   n(ex - 9), n(-98)), "#1a1024", sw=2.6)
        g_eye(p, ex - 1, -100, 3.4, "#ffe27a")
        p.path("M%s -88L%s -80L%s -88Z" % (n(ex - 4), n(ex), n(ex + 4)), "#2fb8a8", sw=1.8)
    p.path("M-18 -78L14 -78L10 -68L6 -74L2 -66L-2 -74L-6 -66L-10 -74L-14 -68Z", "#1a1024", sw=2.6)
    for x in (-30, 26):
        p.path("M%s -112l4 6l-4 6l-4 -6Z" % n(x), "#2fb8a8", sw=1.8)
    highlight(p, -20, -126, 9, 4, 0.35, -15)
    p.save()


def mummy():
    p = cpic("Mummy", 140, 160, "1.4 x 1.6 units")
    wrap_c, wrap_d = "#ecdfc2", "#bfae8a"
    # trailing strips
    p.path("M22 -100C40 -96 52 -82 60 -70L54 -66C48 -76 38 -86 22 -92Z", wrap_d, sw=3)
    p.path("M20 -40C34 -30 40 -16 50 -10L44 -6C36 -14 30 -24 18 -32Z", wrap_d, sw=3)
    # back arm reaching forward
    p.limb([(16, -96), (-10, -88), (-40, -86)], 14, wrap_d, sw=SW)
    p.circle(-42, -86, 7.5, wrap_d, sw=3.4)
    # legs
    p.limb([(12, -40), (14, -10)], 16, wrap_d, sw=SW)
    p.limb([(-12, -40), (-14, -10)], 17, wrap_c, sw=SW)
    p.path("M2 -1Q1 -12 10 -12L24 -12L25 -1Z", wrap_d, sw=3.4)
    p.path("M-32 -1Q-33 -12 -22 -12L-6 -12L-5 -1Z", p.cel(wrap_c, wrap_d), sw=3.4)
    for y in (-34, -24):
        p.curve("M-22 %sL-4 %s" % (n(y), n(y - 4)), wrap_d, 2)
    # torso
    p.path("M-24 -104C-32 -86 -30 -60 -24 -40Q0 -32 22 -40C28 -60 30 -86 20 -104Z",
           p.cel(wrap_c, wrap_d, 28, 18, 92, 0.6))
    for y in (-96, -86, -74, -62, -50):
        p.curve("M-28 %sQ0 %s 26 %s" % (n(y + 4), n(y - 4), n(y - 2)), wrap_d, 2.2)
    p.path("M-20 -58L-8 -64", "none", stroke="#8a7a5a", sw=1.8)
    # scarab amulet
    p.line([(-18, -102), (-6, -84), (8, -102)], GOLD_D, 2.4)
    p.ellipse(-6, -80, 7, 8, p.cel("#3a9ad8", "#1f5a9a"), sw=2.6)
    p.path("M-13 -80L1 -80", "none", stroke=GOLD, sw=2)
    # head
    hx, hy = -4, -126
    p.circle(hx, hy, 26, p.cel(wrap_c, wrap_d, 30, 24, 90, 0.62))
    for k, y in enumerate((-144, -134, -116, -106)):
        p.curve("M%s %sQ%s %s %s %s" % (n(hx - 26 + abs(y - hy) * 0.3), n(y + 3), n(hx), n(y - 4 + k),
                                        n(hx + 25 - abs(y - hy) * 0.3), n(y - 1)), wrap_d, 2.2)
    # eye slit with one glowing eye
    p.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (n(hx - 24), n(hy - 4), n(hx - 4), n(hy - 12), n(hx + 14),
                                               n(hy - 6), n(hx - 4), n(hy + 6), n(hx - 24), n(hy - 4)),
           "#2a2030", sw=2.6)
    g_eye(p, hx - 13, hy - 3, 3.6, "#5ff0ff")
    p.circle(hx + 3, hy - 3, 1.8, "#5ff0ff", stroke=None, op=0.7)
    p.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (n(hx - 26), n(hy - 2), n(hx - 10), n(hy + 4), n(hx + 24),
                                                   n(hy - 6), n(hx + 26), n(hy), n(hx - 6), n(hy + 6),
                                                   n(hx - 25), n(hy + 5)), wrap_c, sw=2.4)
    # golden headband with a cobra
    p.path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (n(hx - 26), n(hy - 14), n(hx), n(hy - 24), n(hx + 26),
                                                   n(hy - 16), n(hx + 25), n(hy - 9), n(hx), n(hy - 17),
                                                   n(hx - 26), n(hy - 7)), p.cel(GOLD, GOLD_D), sw=2.8)
    p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        n(hx - 10), n(hy - 20), n(hx - 16), n(hy - 30), n(hx - 12), n(hy - 40), n(hx - 4), n(hy - 40),
        n(hx + 2), n(hy - 36), n(hx), n(hy - 26), n(hx - 2), n(hy - 20)), p.cel(GOLD, GOLD_D), sw=2.6)
    p.circle(hx - 7, hy - 34, 1.6, "#e2405a", stroke=None)
    # front arm reaching forward
    p.limb([(-14, -94), (-38, -80), (-58, -80)], 15, wrap_c, sw=SW)
    for x in (-44, -34):
        p.curve("M%s -88L%s -72" % (n(x), n(x + 3)), wrap_d, 2)
    p.circle(-60, -80, 8, wrap_c, sw=3.4)
    p.save()


def pumpkin():
    p = cpic("Pumpkin", 160, 178, "1.6 x 1.78 units")
    cloak, cloak_d = "#4a2a5a", "#2f1a3a"
    # cloak body
    d = ("M-24 -98C-36 -74 -40 -40 -44 -6L-30 -12L-22 0L-10 -10L0 0L10 -10L22 0L30 -12L42 -6"
         "C38 -40 34 -74 22 -98Z")
    p.path(d, p.cel(cloak, cloak_d, 28, 18, 92, 0.6))
    p.path("M-26 -100Q0 -88 24 -100L20 -86Q0 -78 -22 -86Z", "#2a4a2a", sw=3)
    # straw
    for x, a in ((-26, -20), (-20, 10), (28, 20), (20, -10)):
        p.line([(x, -8), (x + a * 0.4, 4 if a > 0 else 2)], "#f0c84a", 3)
    # pumpkin head
    hx, hy, hr = -4, -124, 34
    p.path("M%s %sC%s %s %s %s %s %s" % (n(hx + 2), n(hy - hr + 2), n(hx), n(hy - hr - 10), n(hx + 8),
                                         n(hy - hr - 16), n(hx + 16), n(hy - hr - 16)), "none", stroke=OUT, sw=9)
    p.path("M%s %sC%s %s %s %s %s %s" % (n(hx + 2), n(hy - hr + 2), n(hx), n(hy - hr - 10), n(hx + 8),
                                         n(hy - hr - 16), n(hx + 16), n(hy - hr - 16)), "none", stroke="#5a7a2a",
           sw=4.5)
    p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        n(hx + 6), n(hy - hr - 4), n(hx + 14), n(hy - hr - 16), n(hx + 30), n(hy - hr - 14), n(hx + 34),
        n(hy - hr - 4), n(hx + 24), n(hy - hr - 8), n(hx + 16), n(hy - hr - 2), n(hx + 6), n(hy - hr - 4)),
        LEAF, sw=2.6)
    body = p.cel("#f28a2a", "#c85a1a", 30, 24, 90, 0.62)
    p.ellipse(hx + 16, hy, 20, hr - 2, body)
    p.ellipse(hx - 18, hy, 20, hr - 2, body)
    p.ellipse(hx, hy, 22, hr, body)
    p.ellipse(hx - 8, hy - 20, 6, 3, "#ffffff", stroke=None, op=0.35, rot=-20)
    # carved glowing face
    glo = p.band([(0, "#fff6a0"), (1, "#ffb43a")], 0, 0, 0, 100)
    p.circle(hx - 6, hy + 2, 30, p.glow([(0, "#ffe27a", 0.35), (1, "#ffb43a", 0)]), stroke=None)
    p.poly([(hx - 28, hy - 4), (hx - 12, hy - 14), (hx - 12, hy + 0)], glo, stroke="#7a2a10", sw=2.6)
    p.poly([(hx - 4, hy - 14), (hx + 12, hy - 4), (hx - 4, hy + 0)], glo, stroke="#7a2a10", sw=2.6)
    p.poly([(hx - 30, hy + 8), (hx - 22, hy + 12), (hx - 18, hy + 8), (hx - 12, hy + 14), (hx - 6, hy + 8),
            (hx, hy + 14), (hx + 6, hy + 8), (hx + 12, hy + 10), (hx + 4, hy + 24), (hx - 14, hy + 26),
            (hx - 26, hy + 20)], glo, stroke="#7a2a10", sw=2.6)
    p.poly([(hx - 10, hy + 4), (hx - 6, hy - 2), (hx - 2, hy + 4)], glo, stroke="#7a2a10", sw=2)
    # front arm holding a scythe
    p.limb([(-36, -6), (-52, -158)], 6, "#6a4a2a", sw=3.4)
    p.path("M-50 -156C-62 -160 -74 -152 -78 -136C-72 -142 -64 -146 -51 -146Z",
           p.band([(0, "#eef2f6"), (0.5, "#eef2f6"), (0.5, "#8f97ad"), (1, "#8f97ad")], 0, 0, 0, 100), sw=3.4)
    p.rect(-56, -150, 9, 7, "#8f97ad", rx=1.5, sw=2.4)
    p.limb([(-18, -94), (-30, -80), (-44, -76)], 12, cloak, sw=SW)
    p.circle(-45, -76, 7, "#2a2030", sw=3)
    p.line([(-40, -70), (-36, -62)], "#f0c84a", 3)
    p.save()


def zombie():
    p = cpic("Zombie", 150, 160, "1.5 x 1.6 units")
    skin, sk_d = "#9ab87a", "#6f8f58"
    shirt, shirt_d = "#4a6a9a", "#33507a"
    # back arm reaching forward
    p.limb([(16, -96), (-6, -90), (-36, -90)], 14, sk_d, sw=SW)
    p.circle(-38, -90, 8, sk_d, sw=3.4)
    # legs
    p.limb([(12, -40), (16, -10)], 16, "#5a4a6a", sw=SW)
    p.limb([(-12, -40), (-14, -10)], 17, "#6a5a7a", sw=SW)
    p.path("M-14 -26L-2 -28L-4 -18L-14 -18Z", skin, sw=2.6)
    p.path("M4 -1Q3 -12 12 -12L26 -12L27 -1Z", sk_d, sw=3.4)
    p.path("M-32 -1Q-33 -12 -22 -12L-6 -12L-5 -1Z", p.cel(skin, sk_d), sw=3.4)
    # torso: torn shirt
    p.path("M-30 -104C-38 -84 -34 -58 -28 -40L-20 -46L-12 -38L-4 -46L6 -38L14 -46L24 -40C30 -60 32 -86 22 -104Z",
           p.cel(shirt, shirt_d, 28, 18, 92, 0.6))
    p.path("M-10 -80C-4 -86 6 -80 4 -70C2 -62 -8 -62 -12 -70Z", skin, sw=2.6)
    p.curve("M-8 -74L0 -74M-6 -78L-6 -70M-2 -78L-2 -70", OUT, 1.8)
    p.rect(10, -70, 12, 10, "#a08060", rx=1.5, sw=2.4, extra='transform="rotate(14 16 -65)"')
    # spiked iron collar with a chain
    p.path("M-28 -108Q0 -98 26 -108L26 -98Q0 -88 -28 -98Z", p.cel("#6a7080", "#4a5060"), sw=3)
    for x in (-22, -10, 2, 14):
        p.poly([(x - 3.5, -106 + abs(x) * 0.05), (x + 3.5, -106 + abs(x) * 0.05), (x, -118)], "#c9ced8", sw=2.4)
    for k in range(4):
        p.ellipse(18 + k * 7, -90 + k * 8, 4.2, 2.6, "none", stroke="#8f97ad", sw=2.4, rot=40 + k * 20)
    # head
    hx, hy = -6, -130
    p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        n(hx - 26), n(hy), n(hx - 28), n(hy - 22), n(hx - 10), n(hy - 30), n(hx + 4), n(hy - 30),
        n(hx + 22), n(hy - 30), n(hx + 28), n(hy - 16), n(hx + 26), n(hy + 2), n(hx + 22), n(hy + 22),
        n(hx - 22), n(hy + 24), n(hx - 26), n(hy)), p.cel(skin, sk_d, 30, 24, 90, 0.62))
    p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        n(hx - 2), n(hy - 29), n(hx + 8), n(hy - 38), n(hx + 22), n(hy - 34), n(hx + 24), n(hy - 20),
        n(hx + 16), n(hy - 24), n(hx + 8), n(hy - 22), n(hx - 2), n(hy - 29)), "#f08aa0", sw=2.6)
    p.curve("M%s %sq4 -3 8 0" % (n(hx + 8), n(hy - 29)), "#c85a78", 1.8)
    # bolts
    p.rect(hx + 22, hy + 2, 9, 6, "#8f97ad", rx=1.5, sw=2.4)
    # eyes: one big glowing, one small
    p.circle(hx - 14, hy - 6, 8.5, "#fff6a0", sw=3)
    g_eye(p, hx - 16, hy - 6, 3.2, "#7dff5a", "#fff6a0")
    p.circle(hx + 6, hy - 4, 5, "#fff6a0", sw=2.6)
    p.circle(hx + 4, hy - 4, 2, OUT, stroke=None)
    p.line([(hx - 22, hy - 17), (hx - 6, hy - 13)], OUT, 3.4)
    # stitches and mouth
    p.curve("M%s %sL%s %s" % (n(hx - 2), n(hy - 22), n(hx + 14), n(hy - 14)), OUT, 2)
    for t in (0.2, 0.5, 0.8):
        x, y = hx - 2 + 16 * t, hy - 22 + 8 * t
        p.line([(x - 2, y + 3), (x + 2, y - 3)], OUT, 1.8)
    p.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (n(hx - 20), n(hy + 10), n(hx - 4), n(hy + 6), n(hx + 10),
                                               n(hy + 12), n(hx - 4), n(hy + 20), n(hx - 20), n(hy + 10)),
           "#4a1a2a", sw=2.8)
    p.path("M%s %sQ%s %s %s %sZ" % (n(hx - 12), n(hy + 15), n(hx - 6), n(hy + 26), n(hx), n(hy + 15)),
           "#f08aa0", sw=2.2)
    fang(p, hx - 16, hy + 9.5, 3.6, 4.6)
    fang(p, hx + 2, hy + 10.5, 3.6, 4.6)
    # front arm reaching forward
    p.limb([(-16, -96), (-40, -82), (-58, -84)], 15, skin, sw=SW)
    p.rect(-44, -92, 10, 18, shirt, rx=3, sw=3, extra='transform="rotate(-20 -39 -83)"')
    p.circle(-60, -84, 8.5, skin, sw=3.4)
    for k in (-5, 0, 5):
        p.line([(-66, -84 + k), (-72, -82 + k * 1.3)], OUT, 3.6)
    p.save()



# --------------------------------------------------------------------------
# interface pictures (64-unit icon designs, outline 3)

def ipic(name, w=64, h=64, size="64 x 64 px design"):
    return Pic(name, 0, 0, w, h, "Interface", size, "centre")


def coin(name, c, c_d, emblem):
    p = ipic(name)
    p.ellipse(32, 35, 26, 26, c_d, sw=ISW)
    p.circle(32, 31, 26, p.cel(c, c_d, 32, 26, 90, 0.66), sw=ISW)
    p.circle(32, 31, 19, "none", stroke=c_d, sw=2.4)
    if emblem == "crown":
        p.poly([(20, 38), (18, 22), (26, 29), (32, 18), (38, 29), (46, 22), (44, 38)], light(c, 0.3),
               stroke=c_d, sw=2.4)
    else:
        p.poly(star_pts(32, 31, 12, 5.2, 5), light(c, 0.3), stroke=c_d, sw=2.4)
    p.ellipse(22, 18, 6, 3, "#ffffff", stroke=None, op=0.7, rot=-35)
    p.poly(star_pts(49, 13, 5.5, 1.4, 4), "#ffffff", stroke=None)
    p.save()


def icons():
    coin("IconGold", GOLD, GOLD_D, "crown")
    coin("IconSilver", "#dfe6ee", "#8f9bb0", "star")

    p = ipic("IconDiamond")
    top, mid, low = "#bfeaff", "#4ab0f0", "#2a6ad0"
    P = [(14, 24), (22, 12), (42, 12), (50, 24), (32, 54)]
    p.poly(P, mid, sw=ISW)
    p.poly([(14, 24), (50, 24), (32, 54)], low, stroke=None)
    p.poly([(22, 24), (42, 24), (32, 54)], mid, stroke=None)
    p.poly([(22, 12), (42, 12), (38, 24), (26, 24)], top, stroke=None)
    p.poly([(14, 24), (22, 12), (26, 24)], "#8fd4fa", stroke=None)
    p.poly([(50, 24), (42, 12), (38, 24)], "#2f8ae0", stroke=None)
    p.poly(P, "none", sw=ISW)
    p.line([(14, 24), (50, 24)], "#1f4a9a", 1.6)
    p.poly(star_pts(48, 42, 5, 1.3, 4), "#ffffff", stroke=None)
    p.save()

    p = ipic("IconSettings")
    P = []
    for i in range(8):
        a0 = i * math.pi / 4
        for da, r in ((-0.22, 26), (0.22, 26), (0.36, 19), (0.75 - 0.36, 19)):
            a = a0 + da
            P.append((32 + math.cos(a) * r, 32 + math.sin(a) * r))
    p.poly(P, p.cel("#b8c2d2", "#7f8aa0", 32, 26, 90, 0.66), sw=ISW)
    p.circle(32, 32, 8, "#4a4d62", sw=ISW)
    p.circle(30, 30, 2, "#ffffff", stroke=None, op=0.5)
    p.save()

    p = ipic("IconHire")
    c = SIG["Gunner1"]
    p.path("M10 58C10 44 18 38 28 38C38 38 46 44 46 58Z", p.cel(c, shade(c, 0.25)), sw=ISW)
    p.circle(28, 26, 12, p.cel(SKIN[0], shade(SKIN[0], 0.14)), sw=ISW)
    p.path("M15 26C14 14 22 9 28 9C36 9 42 15 41 25Z", p.cel(c, shade(c, 0.25)), sw=ISW)
    p.circle(24, 27, 1.8, OUT, stroke=None)
    p.circle(31, 27, 1.8, OUT, stroke=None)
    p.circle(48, 46, 12, "#4ec04a", sw=ISW)
    p.path("M48 39L48 53M41 46L55 46", "none", stroke="#ffffff", sw=4.5)
    p.save()

    p = ipic("IconAttackUp")
    p.begin("rotate(-45 26 38)")
    p.path("M22 44L22 12L26 4L30 12L30 44Z", p.band([(0, "#eef2f6"), (0.5, "#eef2f6"), (0.5, "#a9b3c6"),
                                                      (1, "#a9b3c6")]), sw=ISW)
    p.rect(14, 44, 24, 6, GOLD, rx=2, sw=ISW)
    p.rect(22.5, 50, 7, 10, WOOD, rx=2, sw=ISW)
    p.end()
    p.path("M48 8L60 24L52 24L52 38L44 38L44 24L36 24Z", "#4ec04a", sw=ISW)
    p.save()

    p = ipic("IconTeleport")
    p.ellipse(32, 34, 26, 24, p.glow([(0, "#e8d0ff", 1), (0.6, "#9657da", 1), (1, "#5a2a9a", 1)]), sw=ISW)
    d = "M32 34"
    for i in range(1, 28):
        a = i * 0.42
        r = 1.2 * i * 0.75
        d += "L%s %s" % (n(32 + math.cos(a) * r), n(34 + math.sin(a) * r * 0.92))
    p.curve(d, "#ffffff", 2.6, op=0.85)
    p.poly(star_pts(50, 12, 5, 1.4, 4), "#ffffff", stroke=None)
    p.poly(star_pts(12, 50, 4, 1.2, 4), "#ffffff", stroke=None)
    p.save()

    p = ipic("IconGather")
    # arrows from the corners closing in on the rally flag
    for a in (45, 135, 225, 315):
        p.begin("rotate(%s 32 32)" % a)
        p.path("M32 2L41 12L35.5 12L35.5 19L28.5 19L28.5 12L23 12Z", "#4ec04a", sw=2.6,
               extra='transform="rotate(180 32 11)"')
        p.end()
    p.circle(32, 32, 11, p.cel(ROOF, shade(ROOF, 0.3)), sw=ISW)
    p.poly(star_pts(32, 32, 6.5, 2.8, 5), GOLD, stroke=None)
    p.save()

    p = ipic("IconCenter")
    p.circle(32, 32, 20, "none", stroke=OUT, sw=9)
    p.circle(32, 32, 20, "none", stroke="#ffffff", sw=4)
    for x1, y1, x2, y2 in ((32, 4, 32, 18), (32, 46, 32, 60), (4, 32, 18, 32), (46, 32, 60, 32)):
        p.line([(x1, y1), (x2, y2)], OUT, 9)
        p.line([(x1, y1), (x2, y2)], "#ffffff", 4)
    p.circle(32, 32, 5, "#e2405a", sw=ISW)
    p.save()

    p = ipic("IconSkull")
    p.path("M12 28C12 14 22 8 32 8C44 8 52 16 52 28C52 36 48 40 44 42L44 52L20 52L20 42C16 40 12 36 12 28Z",
           p.cel(BONE, BONE_D, 32, 26, 90, 0.66), sw=ISW)
    p.ellipse(23, 29, 6, 6.5, "#3a2f3a", stroke=None)
    p.ellipse(41, 29, 6, 6.5, "#3a2f3a", stroke=None)
    p.poly([(32, 36), (35, 42), (29, 42)], "#3a2f3a", stroke=None)
    for x in (26, 32, 38):
        p.line([(x, 46), (x, 52)], "#3a2f3a", 2.2)
    p.ellipse(22, 16, 5, 2.5, "#ffffff", stroke=None, op=0.7, rot=-30)
    p.save()

    p = ipic("IconHeart")
    p.path("M32 56C18 46 6 36 6 22C6 13 13 7 21 7C26 7 30 10 32 14C34 10 38 7 43 7C51 7 58 13 58 22"
           "C58 36 46 46 32 56Z", p.cel("#f0455a", "#b82a40", 32, 26, 90, 0.66), sw=ISW)
    p.ellipse(18, 18, 6, 3.6, "#ffffff", stroke=None, op=0.75, rot=-35)
    p.save()

    p = ipic("IconShield")
    p.path("M32 6L54 14C54 34 48 48 32 58C16 48 10 34 10 14Z", p.cel("#3b6fdb", "#2a4aa0", 32, 26, 90, 0.66),
           sw=ISW)
    p.path("M32 12L48 18C48 33 43 44 32 51C21 44 16 33 16 18Z", "none", stroke=GOLD, sw=3)
    p.poly(star_pts(32, 31, 10, 4.4, 5), GOLD, stroke=OUT, sw=2.2)
    p.ellipse(20, 18, 4, 2.4, "#ffffff", stroke=None, op=0.6, rot=-30)
    p.save()

    p = ipic("IconPopulation")
    for x, y, sc, c in ((16, 8, 0.8, SIG["Sniper1"]), (48, 8, 0.8, SIG["Pistol1"]), (32, 12, 1.0, SIG["Gunner1"])):
        p.path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
            n(x - 14 * sc), n(y + 48 * sc), n(x - 14 * sc), n(y + 34 * sc), n(x - 6 * sc), n(y + 28 * sc),
            n(x), n(y + 28 * sc), n(x + 6 * sc), n(y + 28 * sc), n(x + 14 * sc), n(y + 34 * sc),
            n(x + 14 * sc), n(y + 48 * sc)), p.cel(c, shade(c, 0.25)), sw=ISW)
        p.circle(x, y + 17 * sc, 10 * sc, p.cel(SKIN[0], shade(SKIN[0], 0.14)), sw=ISW)
    p.save()

    p = ipic("IconStage")
    p.ellipse(20, 56, 10, 4, "#4a4d62", sw=ISW)
    p.limb([(20, 56), (20, 8)], 5, WOOD, sw=ISW)
    p.path("M22 10C32 4 42 16 54 10L50 24L54 36C42 42 32 30 22 36Z",
           p.band([(0, light(BANNER, 0.2)), (0.55, BANNER), (0.55, shade(BANNER, 0.2)), (1, shade(BANNER, 0.2))],
                  0, 0, 0, 100), sw=ISW)
    p.circle(20, 7, 4, GOLD, sw=2.4)
    p.save()

    p = ipic("IconClose")
    p.path("M18 10L32 24L46 10L54 18L40 32L54 46L46 54L32 40L18 54L10 46L24 32L10 18Z",
           p.cel("#f0455a", "#b82a40", 32, 26, 90, 0.66), sw=ISW)
    p.save()

    p = ipic("IconPlay")
    p.path("M18 10C18 6 22 4 26 6L54 28C58 30 58 34 54 36L26 58C22 60 18 58 18 54Z",
           p.cel("#5ed05a", "#34a040", 32, 26, 90, 0.66), sw=ISW)
    p.ellipse(25, 18, 3, 5, "#ffffff", stroke=None, op=0.6, rot=-20)
    p.save()

    p = ipic("IconCheck")  # the tick mark of a switch that is on
    p.path("M8 34L18 24L27 33L48 8L57 17L27 52Z", p.cel("#6ee06a", "#34a040", 32, 26, 90, 0.66), sw=ISW)
    p.save()

    p = ipic("IconUpgrade")
    p.begin("rotate(-40 26 36)")
    p.limb([(26, 58), (26, 24)], 7, WOOD, sw=ISW)
    p.rect(12, 12, 28, 14, p.band([(0, "#c9ced8"), (0.5, "#c9ced8"), (0.5, "#7f889c"), (1, "#7f889c")], 0, 0, 0, 100),
           rx=3, sw=ISW)
    p.end()
    p.path("M48 6L60 22L52 22L52 38L44 38L44 22L36 22Z", "#4ec04a", sw=ISW)
    p.save()

    p = ipic("IconCrown")
    p.poly([(8, 48), (6, 18), (20, 30), (32, 10), (44, 30), (58, 18), (56, 48)], p.cel(GOLD, GOLD_D, 32, 26, 90, 0.66),
           sw=ISW)
    p.rect(8, 46, 48, 10, p.cel(GOLD, GOLD_D), rx=2, sw=ISW)
    for x, c in ((20, "#4ab0f0"), (32, "#e2405a"), (44, "#4ec04a")):
        p.circle(x, 51, 3.2, c, sw=2)
    for x, y in ((6, 17), (32, 9), (58, 17)):
        p.circle(x, y, 4, light(GOLD, 0.4), sw=2.4)
    p.ellipse(18, 36, 3, 6, "#ffffff", stroke=None, op=0.5, rot=-20)
    p.save()


def digit_path(dg, x, y, s):
    """Block digits 1-3 as filled shapes (no fonts in SVG)."""
    if dg == 1:
        P = [(-2, -10), (3, -10), (3, 10), (-3, 10), (-3, -4), (-6, -2), (-7, -6)]
    elif dg == 2:
        P = [(-7, -6), (-4, -10), (4, -10), (7, -6), (7, -1), (-1, 5), (7, 5), (7, 10), (-7, 10), (-7, 5),
             (2, -2), (2, -5), (-2, -5), (-3, -3)]
    else:
        P = [(-7, -7), (-4, -10), (4, -10), (7, -7), (7, -3), (4, 0), (7, 3), (7, 7), (4, 10), (-4, 10),
             (-7, 7), (-7, 5), (-2, 5), (2, 5), (2, 2), (-2, 2), (-2, -2), (2, -2), (2, -5), (-2, -5), (-7, -5)]
    return [(x + px * s, y + py * s) for px, py in P]


def podium():
    p = Pic("Podium", 0, 0, 200, 120, "Interface", "200 x 120 px design (3 steps: 2, 1, 3)", "centre")
    steps = [(6, 58, "#d9e1ea", "#9aa6ba", 2), (70, 30, GOLD, GOLD_D, 1), (134, 74, "#e7a06a", "#b86a3a", 3)]
    for x, top, c, cd, dg in steps:
        w = 60
        p.path("M%s %sL%s %sL%s %sL%s %sZ" % (n(x + 4), n(top - 10), n(x + w - 4), n(top - 10), n(x + w), n(top),
                                             n(x), n(top)), light(c, 0.35), sw=ISW)
        p.rect(x, top, w, 116 - top, p.band([(0, c), (0.7, c), (0.7, cd), (1, cd)]), sw=ISW)
        p.poly(digit_path(dg, x + w / 2, top + (116 - top) / 2 + 2, 1.3), "#ffffff", stroke=shade(cd, 0.3), sw=2.4)
    p.save()


def champion_banner():
    p = Pic("ChampionBanner", 0, 0, 360, 96, "Interface", "360 x 96 px design (text goes over the middle)",
            "centre")
    red, red_d = "#d9423c", "#9a2430"
    # tails
    p.path("M4 30L58 30L58 78L4 78L20 54Z", red_d, sw=ISW)
    p.path("M356 30L302 30L302 78L356 78L340 54Z", red_d, sw=ISW)
    p.path("M40 70L58 78L58 70Z", shade(red_d, 0.3), sw=2)
    p.path("M320 70L302 78L302 70Z", shade(red_d, 0.3), sw=2)
    # main band, slightly curved
    p.path("M40 14Q180 4 320 14L320 70Q180 60 40 70Z",
           p.band([(0, light(red, 0.2)), (0.45, red), (0.45, red), (0.8, red), (0.8, shade(red, 0.15)),
                   (1, shade(red, 0.15))], 0, 0, 0, 100), sw=ISW)
    p.curve("M46 21Q180 11 314 21", GOLD, 3)
    p.curve("M46 63Q180 53 314 63", GOLD, 3)
    for x in (56, 304):
        p.poly(star_pts(x, 41, 7, 3, 5), GOLD, stroke=OUT, sw=2)
    p.save()


def stick():
    p = Pic("StickBase", 0, 0, 128, 128, "Interface", "128 x 128 px design (translucent)", "centre")
    p.circle(64, 64, 58, "#1a1030", stroke=None, op=0.22)
    p.circle(64, 64, 58, "none", stroke="#ffffff", sw=5, op=0.55)
    p.circle(64, 64, 40, "none", stroke="#ffffff", sw=2, op=0.25)
    for a in (0, 90, 180, 270):
        p.begin("rotate(%s 64 64)" % a)
        p.poly([(64, 12), (72, 20), (56, 20)], "#ffffff", stroke=None, op=0.55)
        p.end()
    p.save()
    p = Pic("StickKnob", 0, 0, 64, 64, "Interface", "64 x 64 px design", "centre")
    p.circle(32, 34, 26, "#1a1030", stroke=None, op=0.25)
    p.circle(32, 31, 26, p.cel("#f4f6fa", "#b8c2d2", 34, 28, 90, 0.66), stroke=OUT, sw=ISW, op=0.92)
    p.circle(32, 31, 16, "none", stroke="#b8c2d2", sw=2.4, op=0.9)
    p.ellipse(24, 21, 7, 4, "#ffffff", stroke=None, op=0.85, rot=-30)
    p.save()


def logo():
    p = Pic("Logo", 0, 0, 256, 256, "Interface", "256 x 256 px design (a crest; the name is set in the font)",
            "centre")
    # crossed sword and staff behind the shield
    p.begin("rotate(-40 128 128)")
    p.path("M121 214L121 22L128 6L135 22L135 214Z", p.band([(0, "#eef2f6"), (0.5, "#eef2f6"), (0.5, "#a9b3c6"),
                                                             (1, "#a9b3c6")]), sw=SW)
    p.rect(102, 212, 52, 11, GOLD, rx=3, sw=SW)
    p.limb([(128, 223), (128, 246)], 9, WOOD_D, sw=SW)
    p.circle(128, 250, 6, GOLD, sw=3)
    p.end()
    p.begin("rotate(40 128 128)")
    p.limb([(128, 250), (128, 28)], 9, "#8a5a34", sw=SW)
    p.circle(128, 20, 24, p.glow([(0, "#f7d9ff", 0.9), (1, "#c58bff", 0)]), stroke=None)
    p.poly([(128, 4), (138, 20), (128, 36), (118, 20)], p.cel("#e7a6ff", "#9657da", 35, 25, 80, 0.55), sw=SW)
    p.end()
    # laurel: two branches hugging the lower shield
    R = 92
    for sx in (-1, 1):
        pts_ = []
        for i in range(9):
            ph = math.radians(18 + 12.5 * i)
            pts_.append((128 + sx * R * math.sin(ph), 130 + R * math.cos(ph)))
        p.curve("M" + " L".join("%s %s" % (n(x), n(y)) for x, y in pts_), LEAF_D, 4)
        for i, (x, y) in enumerate(pts_[1:], 1):
            ph = math.radians(18 + 12.5 * i)
            tang = math.degrees(math.atan2(-R * math.sin(ph), sx * R * math.cos(ph)))
            for side in (-1, 1):
                ox, oy = math.sin(ph) * sx * side * 7, math.cos(ph) * side * 7
                p.ellipse(x + ox, y + oy, 10, 5, p.cel(LEAF_L if side > 0 else LEAF, LEAF_D), sw=2.6,
                          rot=tang + side * sx * 28)
    # shield
    sh = "M128 40L196 62C196 132 176 176 128 206C80 176 60 132 60 62Z"
    p.path(sh, p.cel("#3b6fdb", "#2a4aa0", 32, 22, 92, 0.64), sw=SW + 1)
    p.path("M128 52L184 70C184 130 166 166 128 192C90 166 72 130 72 70Z", "none", stroke=GOLD, sw=5)
    # tower on the shield
    p.path("M106 160L106 106L150 106L150 160Z", p.band(cyl_band(STONE_L, STONE, STONE_D)), sw=SW)
    p.path("M100 106L100 92L108 92L108 98L116 98L116 92L124 92L124 98L132 98L132 92L140 92L140 98L148 98L148 92"
           "L156 92L156 106Z", p.band(cyl_band(STONE_L, STONE, STONE_D)), sw=SW)
    p.path("M120 160L120 142A8 8 0 0 1 136 142L136 160Z", WOOD, sw=3)
    p.path("M124 128L124 118A4 4 0 0 1 132 118L132 128Z", "#ffd25a", sw=2.6)
    p.limb([(128, 92), (128, 70)], 3, WOOD_D, sw=2.6)
    p.path("M130 70L150 75L130 82Z", BANNER, sw=2.6)
    # crown
    crown(p, 128, 40, 64, 30, GOLD, "#e2405a", 3)
    # ribbon (empty)
    p.path("M44 190L80 186L80 214L44 218L56 202Z", "#9a2430", sw=SW)
    p.path("M212 190L176 186L176 214L212 218L200 202Z", "#9a2430", sw=SW)
    p.path("M68 184Q128 200 188 184L188 210Q128 226 68 210Z", p.band([(0, "#e85a4a"), (0.5, "#d9423c"),
                                                                      (0.5, "#b8323a"), (1, "#b8323a")],
                                                                     0, 0, 0, 100), sw=SW)
    p.curve("M74 190Q128 205 182 190", GOLD, 2.4)
    for x, y in ((58, 56), (200, 60), (40, 120), (218, 118)):
        p.poly(star_pts(x, y, 7, 2, 4), "#fff3a0", stroke=None)
    p.save()



# --------------------------------------------------------------------------
# README

FAMILY_HUES = [
    ("Goblins", "Goblin1 `%s` green, Goblin2 `%s` teal, Goblin3 `%s` olive; gear rises: rag and knife, "
     "leather cap and tooth necklace, iron helmet, pauldron and sword" % tuple(GOBLINS.values())),
    ("Vikings", "peach skin; tunics Viking1 `%s`, Viking2 `%s`, Viking3 `%s`; helmets rise: small horns, "
     "great horns and shield, golden winged helmet with cape" % tuple(v["tunic"] for v in VIKINGS.values())),
    ("Skeletons", "bone `%s` / `%s`; eyes Skull1 ice blue, Skull2 amber (rusty helmet), Skull3 red "
     "(horned helmet, purple cape)" % (BONE, BONE_D)),
    ("Cyclopes", "Cyclop1 `%s` peach, Cyclop2 `%s` blue-grey (one horn, spiked club), Cyclop3 `%s` red "
     "(two horns, stone hammer)" % tuple(CYCLOPS.values())),
    ("Dusties", "DustyGreen `%s` lime, DustyOrange `%s` orange" % tuple(DUSTIES.values())),
    ("Land monsters", "rock beasts: LandMonster1 `%s` earth with grass, LandMonster2 `%s` stone with "
     "crystals, LandMonster3 `%s` mossy with mushrooms, LandMonster4 `%s` lava rock with glowing cracks"
     % tuple(v["hide"] for v in LANDS.values())),
    ("Bats", "BatOrange `%s`, BatPurple `%s`" % (BATS["BatOrange"][0], BATS["BatPurple"][0])),
    ("Champions", "deep, saturated and glowing: Demon1 `%s` red, Demon2 `%s` purple, Demon3 `%s` charcoal "
     "with a fire crown; Elemental1 fire orange, Elemental2 ice blue; Anubis night blue and gold; "
     "DeathNight dark steel with purple runes; Lich purple robe, green soul fire; Mask carved orange wood "
     "on a violet spirit; Mummy linen with a cyan eye; Pumpkin orange with a glowing face; Zombie sage "
     "green with an iron spiked collar" % tuple(v["skin"] for v in DEMONS.values())),
]


def write_readme():
    L = []
    L.append("# Fablemoor art")
    L.append("")
    L.append("Every picture of the game, drawn as SVG by `generate_art.py` (python3, standard library). "
             "Do not edit the SVG files by hand: change the script and run `python3 assets/generate_art.py`.")
    L.append("")
    L.append("## Palette")
    L.append("")
    L.append("| what | colours |")
    L.append("| --- | --- |")
    L.append("| outline (everything) | `%s`, 4 viewBox units in world art (about 2.4 px at 60 px per unit), "
             "3 units in 64-unit icons |" % OUT)
    L.append("| grass field | base `%s`, light `%s`, shade `%s`, blades `%s` |" % (GRASS, GRASS_L, GRASS_D, BLADE))
    L.append("| dirt plaza | `%s`, light `%s`, shade `%s` |" % (DIRT, DIRT_L, DIRT_D))
    L.append("| stone tower | light `%s`, base `%s`, shade `%s`; slate roof `%s`; banner `%s` with gold `%s`; "
             "wood `%s` / `%s` |" % (STONE_L, STONE, STONE_D, ROOF, BANNER, GOLD, WOOD, WOOD_D))
    L.append("| foliage | `%s`, light `%s`, shade `%s` |" % (LEAF, LEAF_L, LEAF_D))
    for k, c, word in SOLDIER_COLOURS:
        L.append("| soldier %s | `%s` %s |" % (k, c, word))
    for fam, text in FAMILY_HUES:
        L.append("| %s | %s |" % (fam, text))
    for fam, text in art_bosses.PALETTE + art_field.PALETTE:
        L.append("| %s | %s |" % (fam, text))
    L.append("")
    L.append("Materials are flat: one base tone with a hard shade crescent toward the lower right (a radial "
             "gradient with a hard stop), one highlight, and the dark outline.")
    L.append("")
    L.append("## Conventions")
    L.append("")
    L.append("- World art: 100 viewBox units = 1 world unit. Load a picture at (viewBox size / 100) x pixels "
             "per unit.")
    L.append("- Characters face LEFT; flip with a negative x scale to face right.")
    L.append("- Weapons point LEFT with the grip at the centre of the picture; rotate them about that centre.")
    L.append("  The gunner's, sniper's and bomber's weapons, which turn to aim, are drawn lowered %s degrees: "
             "the aiming turn points a barrel drawn so straight at the target." % n(AIM_TILT))
    L.append("- Soldier pictures share one frame (0.8 x 0.96 units, feet on the bottom edge). Offsets from the "
             "picture centre, in world units with x right and y up: the front hand (Weapon1) at (%s, %s); the "
             "pistol soldier's second hand (Weapon2) at (%s, %s)." % (
                 n(HAND1[0] / 100.0), n(-(HAND1[1] + 48) / 100.0), n(HAND2[0] / 100.0),
                 n(-(HAND2[1] + 48) / 100.0)))
    L.append("- Shots point DOWN (they fly along their own -y). Muzzle flashes point LEFT, like the weapons, "
             "centred on the muzzle.")
    L.append("- Shadows are the separate `Shadow` picture; scale it to the caster (about 0.5 x 0.2 units under "
             "a soldier or normal monster, 0.9 x 0.35 under a champion, 2.4 x 0.7 under the tower).")
    L.append("- `GroundTile` and `FieldBorder` repeat every 4 units. SDL_image's sized loader rounds the bitmap "
             "up (a 400-unit tile asked for at 240 px comes back 241 px); both pictures paint a little past their "
             "edges, so step them by the nominal size and the extra pixel simply overlaps the neighbour.")
    L.append("- Explosion1-3 are three frames of one blast (flash, fireball, smoke), all in the same 2 x 2 frame.")
    for note in art_bosses.NOTES + art_field.NOTES + art_interface.NOTES + art_tutorial.NOTES:
        L.append("- " + note)
    L.append("- Only what the rasteriser draws: paths, circles, ellipses, rects, polygons, gradients with "
             "%-coordinates defined in `<defs>`, opacity. No text, `<use>`, `<image>`, filters or masks.")
    L.append("")
    L.append("## Pictures")
    L.append("")
    groups = []
    for g, *_ in PICTURES:
        if g not in groups:
            groups.append(g)
    for g in groups:
        L.append("### %s" % g)
        L.append("")
        L.append("| picture | size | pivot |")
        L.append("| --- | --- | --- |")
        for gg, name, size, pivot in PICTURES:
            if gg == g:
                L.append("| `%s` | %s | %s |" % (name, size, pivot))
        L.append("")
    with open(os.path.join(HERE, "README.md"), "w") as fh:
        fh.write("\n".join(L))


def main():
    ground_tile()
    ground_patch()
    flower("Flower1", "#ffffff", "#ffcf3a", 5, 1)
    flower("Flower2", "#ff6f91", "#ffcf3a", 2, 2)
    bush()
    rock()
    path_plaza()
    field_border()
    tower()
    tower_flag()
    tower_rubble()
    shadow()
    rally_flag()
    soldiers()
    for fn in (weapon_gunner, weapon_sniper, weapon_bomber, weapon_repairer, weapon_pistol, weapon_stone,
               weapon_witch, stack_pictures):
        fn()
    shot("Shot_Gunner", 8, 16, "0.16 x 0.32 units", "#fff3b0", "#ffb43a", "#ffd35a", 4.4, 10)
    shot("Shot_Sniper", 7, 22, "0.14 x 0.44 units", "#eaffff", "#5fd4ff", "#bff0ff", 3.4, 11)
    shot_bomber()
    shot("Shot_Pistol", 6, 11, "0.12 x 0.22 units", "#fff0d0", "#ff6a4a", "#ffb08a", 3.8, 8)
    muzzle_effects()
    explosions()
    for i, k in enumerate(GOBLINS):
        goblin(k, i + 1)
    for i, k in enumerate(VIKINGS):
        viking(k, i + 1)
    for i in range(3):
        skull("Skull%d" % (i + 1), i + 1)
    for i, k in enumerate(CYCLOPS):
        cyclop(k, i + 1)
    for i, k in enumerate(DUSTIES):
        dusty(k, i + 3)
    for i, k in enumerate(LANDS):
        land(k, i + 5)
    for k in BATS:
        bat(k)
    for i, k in enumerate(DEMONS):
        demon(k, i + 1)
    elemental("Elemental1", False)
    elemental("Elemental2", True)
    for fn in (anubis, death_knight, lich, mask, mummy, pumpkin, zombie):
        fn()
    for fn in (icons, podium, champion_banner, stick, logo):
        fn()
    art_bosses.draw()
    art_field.draw()
    art_interface.draw()
    art_tutorial.draw()
    write_readme()
    made = set(name for _, name, _, _ in PICTURES)
    for f in sorted(os.listdir(HERE)):
        if f.endswith(".svg") and f[:-4] not in made:
            print("note: %s is not made by this script" % f)
    print("wrote %d pictures and README.md" % len(made))


if __name__ == "__main__":
    main()
