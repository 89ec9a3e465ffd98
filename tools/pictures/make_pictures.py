#!/usr/bin/env python3
"""Draws the program's pictures from the astrological glyphs of DejaVu Sans.

Writes the sign, ruler and symbol GIFs, the info banner and the program icons into data/Img,
and the desktop icons into data/desktop/icons. Needs only Python's standard library,
ImageMagick's `convert` and the DejaVu fonts (Debian: imagemagick, fonts-dejavu-core).

    tools/pictures/make_pictures.py            # rewrite every picture in the repository
    tools/pictures/make_pictures.py --sheet /tmp/sheet.png   # and a contact sheet to look at

The output is reproducible: running it twice gives the same bytes.
"""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SANS = os.path.join(FONT_DIR, "DejaVuSans.ttf")
SANS_BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Small pictures are 20 x 20 px (300 twips at 96 dpi); the glyph's ink fills at most GLYPH_BOX
# so that neighbouring pictures in a column never touch.
CELL = 20
GLYPH_BOX = 17
# A thin outline of the glyph's own colour: DejaVu's symbols have no bold cut, and their
# hairlines grow faint at 20 px.
GLYPH_STROKE = "0.4"

INK = "#1b2a4a"  # the dark navy of the body symbols and row pictures
GOLD = "#d9a521"
PAPER = "white"

# Sign colours by element, dark enough to read on white.
FIRE = "#b3261e"
EARTH = "#2e6b30"
AIR = "#8a6200"
WATER = "#1f5aa6"

SIGNS = [
    ("widder", "\u2648", FIRE),
    ("stier", "\u2649", EARTH),
    ("zwilling", "\u264a", AIR),
    ("krebs", "\u264b", WATER),
    ("loewe", "\u264c", FIRE),
    ("jungfrau", "\u264d", EARTH),
    ("waage", "\u264e", AIR),
    ("skorpion", "\u264f", WATER),
    ("schuetze", "\u2650", FIRE),
    ("steinbock", "\u2651", EARTH),
    ("wassermann", "\u2652", AIR),
    ("fische", "\u2653", WATER),
]

# The day rulers in their traditional planetary colours.
RULERS = [
    ("mond", "\u263d", "#4f6478"),
    ("mars", "\u2642", "#b3261e"),
    ("merkur", "\u263f", "#b35a00"),
    ("jupiter", "\u2643", "#5b2c8f"),
    ("venus", "\u2640", "#2e6b30"),
    ("saturn", "\u2644", "#2b2b2b"),
    ("sonne", "\u2609", "#b87800"),
]

# The body symbols of the main window's rows.
BODIES = [
    ("sonne", "\u2609"),
    ("mond", "\u263d"),
    ("merkur", "\u263f"),
    ("venus", "\u2640"),
    ("mars", "\u2642"),
    ("jupiter", "\u2643"),
    ("saturn", "\u2644"),
    ("uranus", "\u2645"),
    ("neptun", "\u2646"),
    ("pluto", "\u2647"),
    ("mondknoten", "\u260a"),
    ("chiron", "\u26b7"),
    ("lilith", "\u26b8"),
]

ICON_SIZES = [16, 32, 48, 64, 128, 256]

# Strips everything that would make two runs differ (time stamps) or add bulk.
STABLE = ["-strip", "+set", "date:create", "+set", "date:modify",
          "-define", "png:exclude-chunks=date,time"]


class Painter:
    def __init__(self, convert, img_dir, icon_dir, work_dir):
        self.convert_cmd = convert
        self.img_dir = img_dir
        self.icon_dir = icon_dir
        self.work = work_dir
        self.written = []

    def convert(self, *args):
        subprocess.run([self.convert_cmd, *args], check=True)

    def query(self, *args):
        return subprocess.run([self.convert_cmd, *args], check=True, capture_output=True,
                              text=True).stdout

    def tmp(self, name):
        return os.path.join(self.work, name)

    def out(self, folder, name):
        path = os.path.join(folder, name)
        self.written.append(path)
        return path

    # --- glyphs -------------------------------------------------------------------------

    def ink_size(self, glyph, font, points):
        text = self.query("-background", PAPER, "-fill", "black", "-stroke", "black",
                          "-strokewidth", GLYPH_STROKE, "-font", font,
                          "-pointsize", str(points), "label:" + glyph, "-trim",
                          "-format", "%w %h", "info:")
        w, h = text.split()
        return int(w), int(h)

    def fitting_points(self, glyph, font, box):
        """The largest point size (in quarter points) whose inked area fits box x box pixels.
        Hinting makes the ink grow unevenly, so the estimate from a large rendering is only
        the starting point of a short walk."""
        w, h = self.ink_size(glyph, font, 200)
        points = round(4 * 200 * box / max(w, h)) / 4

        def fits(p):
            w, h = self.ink_size(glyph, font, p)
            return w <= box and h <= box

        if fits(points):
            while fits(points + 0.25):
                points += 0.25
        else:
            while not fits(points):
                points -= 0.25
                if points < 4:
                    raise RuntimeError("glyph does not fit: %r" % glyph)
        return points

    def glyph_layer(self, glyph, colour, font, box, name):
        """The glyph's ink, trimmed, in a file of its own (opaque on white)."""
        path = self.tmp(name + ".png")
        points = self.fitting_points(glyph, font, box)
        self.convert("-background", PAPER, "-fill", colour, "-stroke", colour,
                     "-strokewidth", GLYPH_STROKE, "-font", font,
                     "-pointsize", str(points), "label:" + glyph, "-trim", "+repage", path)
        return path

    def glyph_cell(self, glyph, colour, path, font=SANS, box=GLYPH_BOX):
        layer = self.glyph_layer(glyph, colour, font, box, os.path.basename(path))
        self.convert(layer, "-background", PAPER, "-gravity", "center",
                     "-extent", "%dx%d" % (CELL, CELL), *STABLE, path)

    # --- drawn pictures -----------------------------------------------------------------

    def moon_phase(self, path):
        """A waxing half Moon: a ring with its right half filled, drawn large and reduced."""
        big = 160
        r = 68
        c = big // 2
        self.convert("-size", "%dx%d" % (big, big), "xc:" + PAPER,
                     "-fill", PAPER, "-stroke", INK, "-strokewidth", "12",
                     "-draw", "circle %d,%d %d,%d" % (c, c, c, c - r),
                     "-stroke", "none", "-fill", INK,
                     "-draw", "path 'M %d,%d A %d,%d 0 0,1 %d,%d Z'" % (c, c - r, r, r, c, c + r),
                     "-filter", "Lanczos", "-resize", "%dx%d" % (CELL, CELL), *STABLE, path)

    def sidereal(self, path):
        """The Moon's crescent with a small star in its hollow: the Moon against the stars."""
        moon = self.glyph_layer("\u263d", INK, SANS, 16, "sid_moon")
        star = self.glyph_layer("\u2726", GOLD, SANS, 8, "sid_star")
        self.convert("-size", "%dx%d" % (CELL, CELL), "xc:" + PAPER,
                     moon, "-gravity", "west", "-geometry", "+2+0", "-composite",
                     star, "-gravity", "northeast", "-geometry", "+2+3", "-composite",
                     *STABLE, path)

    def icon_master(self, path, size, detailed):
        """The program's icon: a night-blue dial with a gold rim and hour marks and a gold
        crescent with a star. Small sizes leave out the marks, which would only blur."""
        s = size
        c = s / 2
        rim = s * 0.47
        args = ["-size", "%dx%d" % (s, s), "xc:none",
                "-fill", INK, "-stroke", GOLD, "-strokewidth", "%.2f" % (s * (0.05 if detailed else 0.07)),
                "-draw", "circle %.2f,%.2f %.2f,%.2f" % (c, c, c, c - rim)]
        if detailed:
            args += ["-stroke", GOLD, "-strokewidth", "%.2f" % (s * 0.018)]
            for k in range(12):
                a = math.radians(30 * k)
                r1, r2 = s * 0.36, s * 0.41
                args += ["-draw", "line %.2f,%.2f %.2f,%.2f" % (
                    c + r1 * math.sin(a), c - r1 * math.cos(a),
                    c + r2 * math.sin(a), c - r2 * math.cos(a))]
        # The crescent: a gold disc with a night-blue disc laid over its right part.
        moon_r = s * (0.25 if detailed else 0.30)
        mx, my = c - s * 0.03, c
        cut_r = moon_r * 0.86
        cx, cy = mx + moon_r * 0.45, my - moon_r * 0.22
        args += ["-stroke", "none", "-fill", GOLD,
                 "-draw", "circle %.2f,%.2f %.2f,%.2f" % (mx, my, mx, my - moon_r),
                 "-fill", INK,
                 "-draw", "circle %.2f,%.2f %.2f,%.2f" % (cx, cy, cx, cy - cut_r)]
        if detailed:
            star = self.tmp("icon_star_%d.png" % s)
            self.convert("-background", "none", "-fill", GOLD, "-font", SANS,
                         "-pointsize", "%.2f" % (s * 0.22), "label:\u2726", "-trim", "+repage",
                         star)
            args += [star, "-gravity", "center", "-geometry",
                     "+%d-%d" % (round(s * 0.15), round(s * 0.08)), "-composite"]
        self.convert(*args, path)

    def icon(self, size):
        """The icon at one size: drawn at 8 x and reduced, so that edges are smooth."""
        master = self.tmp("icon_master_%d.png" % size)
        self.icon_master(master, size * 8 if size >= 32 else 256, detailed=size >= 32)
        path = self.tmp("icon_%d.png" % size)
        self.convert(master, "-filter", "Lanczos", "-resize", "%dx%d" % (size, size), *STABLE,
                     "PNG32:" + path)
        return path

    def banner(self, icon32, path):
        """The info window's picture, 1800 x 510 twips (120 x 34 px): icon and name."""
        name = self.tmp("banner_name.png")
        self.convert("-background", PAPER, "-fill", INK, "-font", SANS_BOLD,
                     "-pointsize", "13", "label:Kalvora", "-trim", "+repage", name)
        sub = self.tmp("banner_sub.png")
        self.convert("-background", PAPER, "-fill", GOLD, "-font", SANS_BOLD,
                     "-pointsize", "10", "label:Daily", "-trim", "+repage", sub)
        self.convert("-size", "120x34", "xc:" + PAPER,
                     icon32, "-gravity", "west", "-geometry", "+6+0", "-composite",
                     name, "-gravity", "northwest", "-geometry", "+46+5", "-composite",
                     sub, "-gravity", "northwest", "-geometry", "+46+20", "-composite",
                     *STABLE, path)

    # --- the whole set ------------------------------------------------------------------

    def paint_all(self):
        for name, glyph, colour in SIGNS:
            self.glyph_cell(glyph, colour, self.out(self.img_dir, name + ".gif"))
        for name, glyph, colour in RULERS:
            self.glyph_cell(glyph, colour, self.out(self.img_dir, name + ".gif"))
        for name, glyph in BODIES:
            self.glyph_cell(glyph, INK, self.out(self.img_dir, "sym_" + name + ".gif"))
        self.moon_phase(self.out(self.img_dir, "mondphase.gif"))
        self.glyph_cell("\u279c", INK, self.out(self.img_dir, "pfeil.gif"))
        self.glyph_cell("\u2736", INK, self.out(self.img_dir, "nakshatra.gif"))
        self.sidereal(self.out(self.img_dir, "sideral.gif"))

        icons = {size: self.icon(size) for size in ICON_SIZES}
        for size in ICON_SIZES:
            folder = os.path.join(self.icon_dir, "hicolor", "%dx%d" % (size, size), "apps")
            os.makedirs(folder, exist_ok=True)
            shutil.copyfile(icons[size], self.out(folder, "kalvora-daily.png"))
        shutil.copyfile(icons[64], self.out(self.img_dir, "kalvora.png"))
        for size in (16, 32, 48):
            shutil.copyfile(icons[size], self.out(self.img_dir, "kalvora-%d.png" % size))
        # GIF knows only full transparency: the half-covered rim pixels go to whichever side
        # is nearer.
        self.convert(icons[32], "-channel", "A", "-threshold", "50%", "+channel", *STABLE,
                     self.out(self.img_dir, "kalvora.gif"))
        self.banner(icons[32], self.out(self.img_dir, "info_banner.gif"))

    def contact_sheet(self, path):
        """Every small picture at its own size and four times enlarged, to look at."""
        montage = shutil.which("montage")
        if not montage:
            raise RuntimeError("montage (ImageMagick) not found")
        files = [p for p in self.written if self.img_dir in p]
        tiles = []
        for i, f in enumerate(files):
            big = self.tmp("sheet_%02d.png" % i)
            self.convert(f, "-background", PAPER, "-flatten", "-filter", "point",
                         "-resize", "400%", big)
            tiles += [f, big]
        subprocess.run([montage, "-label", "%t", "-pointsize", "9", "-background", "#dddddd",
                        *tiles, "-tile", "12x", "-geometry", "+6+6", path], check=True)

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--img", default=os.path.join(REPO, "data", "Img"))
    parser.add_argument("--icons", default=os.path.join(REPO, "data", "desktop", "icons"))
    parser.add_argument("--convert", default=os.environ.get("CONVERT", "convert"))
    parser.add_argument("--sheet", help="also write a contact sheet (PNG) to this path")
    args = parser.parse_args()

    for font in (SANS, SANS_BOLD):
        if not os.path.exists(font):
            sys.exit("missing font %s (Debian package fonts-dejavu-core)" % font)
    if not shutil.which(args.convert):
        sys.exit("missing ImageMagick's convert (Debian package imagemagick)")
    os.makedirs(args.img, exist_ok=True)
    os.makedirs(args.icons, exist_ok=True)

    with tempfile.TemporaryDirectory(prefix="kd-pictures-") as work:
        painter = Painter(args.convert, args.img, args.icons, work)
        painter.paint_all()
        if args.sheet:
            painter.contact_sheet(args.sheet)
    print("wrote %d pictures" % len(painter.written))


if __name__ == "__main__":
    main()
