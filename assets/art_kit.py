"""The drawing kit shared by every art module: colours, the SVG picture builder and small shape helpers.

Every Pic made registers itself in PICTURES, which generate_art.py turns into README.md.
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))

OUT = "#2b1f30"      # the one outline colour of the whole game
SW = 4.0             # outline width, world art
ISW = 3.0            # outline width, 64-unit icons
DARK = "#1a1030"     # what shade tones lean towards
WARM = "#fffbea"     # what light tones lean towards


# --------------------------------------------------------------------------
# colours

def _hx(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _rgb(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    A, B = _hx(a), _hx(b)
    return _rgb([A[i] + (B[i] - A[i]) * t for i in range(3)])


def shade(c, t=0.26):
    return mix(c, DARK, t)


def light(c, t=0.35):
    return mix(c, WARM, t)


def n(v):
    """Compact number for the SVG text."""
    if abs(v - round(v)) < 1e-6:
        return str(int(round(v)))
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pts(seq):
    return " ".join("%s,%s" % (n(x), n(y)) for x, y in seq)


# --------------------------------------------------------------------------
# the picture builder

PICTURES = []   # (group, name, size text, pivot text)


class Pic:
    def __init__(self, name, x, y, w, h, group, size, pivot="centre of the picture"):
        self.name = name
        self.vb = (x, y, w, h)
        self.defs = []
        self.items = []
        self._grads = {}
        PICTURES.append((group, name, size, pivot))

    # ---- paints
    def _grad(self, key, text_fn):
        if key in self._grads:
            return self._grads[key]
        gid = "g%d" % len(self._grads)
        self.defs.append(text_fn(gid))
        self._grads[key] = "url(#%s)" % gid
        return self._grads[key]

    def cel(self, base, sh=None, cx=30, cy=24, r=88, edge=0.6):
        """Flat material: base tone with a hard shade crescent low-right."""
        sh = sh or shade(base)
        key = ("cel", base, sh, cx, cy, r, edge)

        def t(gid):
            return ('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%" fx="%s%%" fy="%s%%">'
                    '<stop offset="0" stop-color="%s"/><stop offset="%s" stop-color="%s"/>'
                    '<stop offset="%s" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                    '</radialGradient>') % (gid, n(cx), n(cy), n(r), n(cx), n(cy), base, n(edge), base,
                                            n(edge), sh, sh)
        return self._grad(key, t)

    def band(self, stops, x1=0, y1=0, x2=100, y2=0):
        """Linear gradient in % of the shape's box; stops = [(offset, colour[, opacity])]."""
        key = ("lin", tuple(stops), x1, y1, x2, y2)

        def t(gid):
            s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
                n(st[0]), st[1], (' stop-opacity="%s"' % n(st[2])) if len(st) > 2 else "") for st in stops)
            return ('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>'
                    % (gid, n(x1), n(y1), n(x2), n(y2), s))
        return self._grad(key, t)

    def glow(self, stops, cx=50, cy=50, r=50):
        """Radial gradient in % of the shape's box; stops = [(offset, colour, opacity)]."""
        key = ("rad", tuple(stops), cx, cy, r)

        def t(gid):
            s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (
                n(st[0]), st[1], n(st[2] if len(st) > 2 else 1)) for st in stops)
            return ('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%" fx="%s%%" fy="%s%%">%s'
                    '</radialGradient>') % (gid, n(cx), n(cy), n(r), n(cx), n(cy), s)
        return self._grad(key, t)

    # ---- primitives
    @staticmethod
    def _style(fill, stroke, sw, op, extra):
        s = ' fill="%s"' % (fill or "none")
        if stroke:
            s += ' stroke="%s" stroke-width="%s"' % (stroke, n(sw))
        else:
            s += ' stroke="none"'
        if op is not None and op < 1:
            s += ' opacity="%s"' % n(op)
        if extra:
            s += " " + extra
        return s

    def add(self, s):
        self.items.append(s)

    def path(self, d, fill, stroke=OUT, sw=SW, op=None, extra=""):
        self.add('<path d="%s"%s/>' % (d, self._style(fill, stroke, sw, op, extra)))

    def circle(self, cx, cy, r, fill, stroke=OUT, sw=SW, op=None, extra=""):
        self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (n(cx), n(cy), n(r),
                                                        self._style(fill, stroke, sw, op, extra)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=OUT, sw=SW, op=None, extra="", rot=0):
        tr = ' transform="rotate(%s %s %s)"' % (n(rot), n(cx), n(cy)) if rot else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>' % (
            n(cx), n(cy), n(rx), n(ry), tr, self._style(fill, stroke, sw, op, extra)))

    def rect(self, x, y, w, h, fill, rx=0, stroke=OUT, sw=SW, op=None, extra=""):
        r = ' rx="%s"' % n(rx) if rx else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            n(x), n(y), n(w), n(h), r, self._style(fill, stroke, sw, op, extra)))

    def poly(self, seq, fill, stroke=OUT, sw=SW, op=None, extra=""):
        self.add('<polygon points="%s"%s/>' % (pts(seq), self._style(fill, stroke, sw, op, extra)))

    def line(self, seq, color, w, op=None, cap="round"):
        self.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" '
                 'stroke-linecap="%s" stroke-linejoin="round"%s/>' % (
                     pts(seq), color, n(w), cap, (' opacity="%s"' % n(op)) if op is not None else ""))

    def curve(self, d, color, w, op=None, cap="round"):
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s" '
                 'stroke-linejoin="round"%s/>' % (d, color, n(w), cap,
                                                  (' opacity="%s"' % n(op)) if op is not None else ""))

    def limb(self, seq, w, fill, sw=SW, outline=OUT):
        """A rounded tube with an outline (arms, legs, poles)."""
        if sw:
            self.line(seq, outline, w + sw)
        self.line(seq, fill, w - sw)

    def begin(self, transform):
        self.add('<g transform="%s">' % transform)

    def end(self):
        self.add("</g>")

    # ---- output
    def svg(self):
        x, y, w, h = self.vb
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">'
                % (n(w), n(h), n(x), n(y), n(w), n(h)))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        body = '<g stroke-linejoin="round" stroke-linecap="round">\n%s\n</g>' % "\n".join(self.items)
        return "%s\n%s\n%s\n</svg>\n" % (head, defs, body)

    def save(self):
        with open(os.path.join(HERE, self.name + ".svg"), "w") as fh:
            fh.write(self.svg())


def blob(cx, cy, r, k, rnd, wob=0.18, rx=None, ry=None):
    """Closed smooth wobbly shape around (cx, cy) through k points."""
    rx = rx or r
    ry = ry or r
    P = []
    for i in range(k):
        a = 2 * math.pi * i / k + rnd.uniform(-0.15, 0.15)
        m = 1 + rnd.uniform(-wob, wob)
        P.append((cx + math.cos(a) * rx * m, cy + math.sin(a) * ry * m))
    return smooth_closed(P)


def smooth_closed(P):
    """Catmull-Rom through the points, as cubic Beziers, closed."""
    k = len(P)
    d = "M%s %s" % (n(P[0][0]), n(P[0][1]))
    for i in range(k):
        p0, p1, p2, p3 = P[i - 1], P[i], P[(i + 1) % k], P[(i + 2) % k]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += "C%s %s %s %s %s %s" % (n(c1[0]), n(c1[1]), n(c2[0]), n(c2[1]), n(p2[0]), n(p2[1]))
    return d + "Z"


def star_pts(cx, cy, ro, ri, k, rot=-90, sx=1.0, sy=1.0):
    P = []
    for i in range(2 * k):
        a = math.radians(rot + 180.0 * i / k)
        r = ro if i % 2 == 0 else ri
        P.append((cx + math.cos(a) * r * sx, cy + math.sin(a) * r * sy))
    return P


def circ_pts(cx, cy, r, k, rot=0):
    return [(cx + math.cos(math.radians(rot + 360.0 * i / k)) * r,
             cy + math.sin(math.radians(rot + 360.0 * i / k)) * r) for i in range(k)]


def eye(p, x, y, s=1.0, color=OUT, shine=True):
    """A big friendly cartoon eye."""
    p.ellipse(x, y, 3.1 * s, 4.3 * s, color, stroke=None)
    if shine:
        p.circle(x - 1.0 * s, y - 1.7 * s, 1.35 * s, "#ffffff", stroke=None)
        p.circle(x + 1.0 * s, y + 1.6 * s, 0.6 * s, "#ffffff", stroke=None, op=0.8)


def highlight(p, x, y, rx, ry, op=0.45, rot=-25):
    p.ellipse(x, y, rx, ry, "#ffffff", stroke=None, op=op, rot=rot)


# --------------------------------------------------------------------------
# palette

GRASS = "#6cc04a"
GRASS_L = "#8ad65e"
GRASS_D = "#56a63b"
BLADE = "#44913a"
DIRT = "#dcb47c"
DIRT_L = "#ecd2a2"
DIRT_D = "#b98c57"
STONE = "#b3bccb"
STONE_L = "#d6dde6"
STONE_D = "#838ca3"
WOOD = "#a8703f"
WOOD_D = "#744a2a"
ROOF = "#4d6fd1"
BANNER = "#d9423c"
GOLD = "#f6c544"
GOLD_D = "#c98a1e"
SILVER = "#d9e1ea"
LEAF = "#4fa83d"
LEAF_D = "#357f2d"
LEAF_L = "#7ccc55"
SKIN = ["#f9cfa6", "#eab184", "#c98a5c"]

SOLDIER_COLOURS = [
    ("Gunner1", "#3b6fdb", "royal blue"),
    ("Sniper1", "#4ea63a", "leaf green"),
    ("Bomb1", "#f08a2a", "orange"),
    ("Repair1", "#f3c531", "yellow"),
    ("Pistol1", "#e0474c", "red"),
    ("Stone1", "#28b4a4", "teal"),
    ("Witch1", "#9657da", "purple"),
]
SIG = {k: c for k, c, _ in SOLDIER_COLOURS}


def wrap(x, y, r, W, H, fn):
    for dx in (-W, 0, W):
        for dy in (-H, 0, H):
            if x + dx + r > 0 and x + dx - r < W and y + dy + r > 0 and y + dy - r < H:
                fn(x + dx, y + dy)


def tuft_d(x, y, s, rnd):
    """Three grass blades standing on (x, y)."""
    d = ""
    for k, dx in enumerate((-0.55, 0, 0.55)):
        h = s * (1.0 if k == 1 else rnd.uniform(0.6, 0.85))
        lean = dx * s * 0.9 + rnd.uniform(-0.12, 0.12) * s
        bx = x + dx * s * 0.45
        d += "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (
            n(bx - s * 0.16), n(y), n(bx - s * 0.1 + lean * 0.3), n(y - h * 0.5), n(bx + lean), n(y - h),
            n(bx + s * 0.12 + lean * 0.3), n(y - h * 0.45), n(bx + s * 0.18), n(y))
    return d



# --------------------------------------------------------------------------
# shared materials and faces

IRON = "#5d6378"
IRON_L = "#8f97ad"
BRASS = "#e9b949"


BONE = "#efe6cf"
BONE_D = "#c9bc9c"


def m_eye(p, x, y, r, sclera="#ffffff", pupil=OUT, look=-0.3, brow=None, sw=2.4):
    p.circle(x, y, r, sclera, sw=sw)
    p.circle(x + look * r, y + 0.08 * r, r * 0.56, pupil, stroke=None)
    p.circle(x + look * r - r * 0.2, y - r * 0.2, r * 0.2, "#ffffff", stroke=None)
    if brow is not None:
        p.line([(x - r * 1.2, y - r * 1.25 + brow), (x + r * 1.1, y - r * 1.25 - brow)], OUT, 3)


def g_eye(p, x, y, r, col, core="#ffffff"):
    """A glowing eye: halo, bright iris, hot core."""
    p.circle(x, y, r * 2.3, p.glow([(0, col, 0.7), (1, col, 0)]), stroke=None)
    p.circle(x, y, r, col, stroke=None)
    p.circle(x - r * 0.2, y - r * 0.2, r * 0.45, core, stroke=None)


def fang(p, x, y, w=3.2, h=4.5, down=True):
    if down:
        p.poly([(x - w / 2, y), (x + w / 2, y), (x, y + h)], "#ffffff", sw=1.8)
    else:
        p.poly([(x - w / 2, y), (x + w / 2, y), (x, y - h)], "#ffffff", sw=1.8)


def crown(p, cx, cy, w, h, col=GOLD, gem="#e2405a", k=3):
    P = [(cx - w / 2, cy)]
    for i in range(k):
        x0 = cx - w / 2 + w * i / k
        P += [(x0 + w / (2 * k), cy - h), (x0 + w / k, cy - h * 0.45)]
    P[-1] = (cx + w / 2, cy - h * 0.55)
    P += [(cx + w / 2, cy)]
    p.poly(P, p.cel(col, shade(col, 0.25), 30, 20, 90, 0.6))
    for i in range(k):
        x0 = cx - w / 2 + w * i / k + w / (2 * k)
        p.circle(x0, cy - h - 1, 2.6, light(col, 0.4), sw=2)
    p.circle(cx, cy - h * 0.25, 3.2, gem, sw=2)


def cyl_band(c_l, c, c_d, a=0.24, b=0.68):
    """Stops of a lit cylinder: light band, base, shade band."""
    return [(0, c_l), (a, c_l), (a, c), (b, c), (b, c_d), (1, c_d)]
