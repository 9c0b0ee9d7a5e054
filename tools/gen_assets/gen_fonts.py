"""Cuts the system's DejaVu fonts (Debian's fonts-dejavu-core) down to the glyphs the game can
show: the GUI bakes Basic Latin and Latin-1 (U+0020 to U+00FF) and nothing else, so the rest of
each file only weighs on the package. Hinting goes too: the GUI's rasteriser reads the outlines
alone. Needs Debian's fonttools (pyftsubset)."""
import os
import subprocess

SOURCE_DIR = "/usr/share/fonts/truetype/dejavu"
OUT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Fonts")
FONTS = ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf")


def main():
    for name in FONTS:
        subprocess.run(["pyftsubset", os.path.join(SOURCE_DIR, name), "--unicodes=U+0020-00FF",
                        "--no-hinting", "--layout-features=", "--output-file=" + os.path.join(OUT_DIR, name)],
                       check=True)


if __name__ == "__main__":
    main()
