"""Team files: assets/Teams/<Name>.xml for the eight national teams.

Each file is an XML declaration followed by the team element (the loader takes the document's
second top-level node, so nothing else may sit before the team element). Colours are listed in
the order of the player model's materials; the first player entry is the goalkeeper.
Every name here is invented.
"""
import os
from xml.sax.saxutils import quoteattr

OUT_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Teams")

# Material slots of the player model, in order; the element names only document the slot.
SLOTS = ("shirt", "sleeves", "shorts", "socks", "boots", "collar", "skin", "hair")

# name: (kit colours by slot, [(player name, shirt number, speed, role), ...] keeper first)
TEAMS = {
    "France": (
        [(24, 44, 120), (32, 56, 140), (245, 245, 248), (200, 30, 45),
         (28, 28, 32), (200, 30, 45), (141, 96, 66), (30, 25, 22)],
        [("Armand Duvellec", 1, 5.1, "Defender"),
         ("Theo Brachonnet", 4, 5.3, "Defender"),
         ("Mathis Lacombrier", 5, 5.4, "Defender"),
         ("Yanis Perrichot", 8, 5.7, "Middler"),
         ("Damien Vautrinel", 14, 5.8, "Middler"),
         ("Olivier Sarrazenne", 10, 6.0, "Striker")]),
    "England": (
        [(245, 245, 248), (235, 236, 242), (22, 32, 84), (245, 245, 248),
         (30, 30, 34), (22, 32, 84), (236, 196, 164), (110, 75, 45)],
        [("Alfie Thornbury", 1, 5.0, "Defender"),
         ("Jack Whitlowe", 2, 5.1, "Defender"),
         ("George Brackenfold", 6, 5.2, "Defender"),
         ("Callum Hasselby", 4, 5.5, "Middler"),
         ("Freddie Marlowcombe", 7, 5.6, "Middler"),
         ("Harvey Quillingham", 9, 5.8, "Striker")]),
    "Spain": (
        [(198, 16, 32), (176, 12, 28), (24, 36, 96), (24, 36, 96),
         (28, 28, 32), (250, 196, 0), (214, 165, 122), (55, 35, 25)],
        [("Inigo Valdorena", 1, 5.1, "Defender"),
         ("Pablo Serranillo", 3, 5.2, "Defender"),
         ("Dario Montejano", 5, 5.3, "Defender"),
         ("Alvaro Castellote", 6, 5.6, "Middler"),
         ("Hugo Almendral", 8, 5.7, "Middler"),
         ("Sergio Ruedaverde", 11, 5.8, "Striker")]),
    "Brazil": (
        [(254, 221, 0), (244, 208, 0), (16, 60, 150), (245, 245, 245),
         (240, 240, 240), (0, 150, 64), (160, 110, 75), (25, 20, 18)],
        [("Davi Pitangueira", 1, 5.4, "Defender"),
         ("Enzo Guaraciaba", 3, 5.6, "Defender"),
         ("Mateus Pindorama", 2, 5.7, "Middler"),
         ("Caio Jabuticaba", 8, 5.9, "Middler"),
         ("Rafael Ipanemo", 10, 6.1, "Striker"),
         ("Wesley Cambuquira", 11, 6.2, "Striker")]),
    "Argentina": (
        [(117, 170, 219), (245, 245, 248), (22, 24, 30), (245, 245, 248),
         (28, 28, 32), (22, 34, 80), (220, 175, 135), (60, 40, 28)],
        [("Tomas Quebrachal", 1, 5.2, "Defender"),
         ("Facundo Arrietal", 2, 5.4, "Defender"),
         ("Ignacio Talaveron", 6, 5.5, "Defender"),
         ("Nahuel Pampero", 5, 5.7, "Middler"),
         ("Bautista Corralejo", 7, 5.8, "Middler"),
         ("Franco Mirasoles", 9, 6.0, "Striker")]),
    "Italy": (
        [(20, 84, 170), (16, 70, 150), (245, 245, 248), (20, 84, 170),
         (28, 28, 32), (212, 175, 55), (225, 180, 140), (35, 28, 24)],
        [("Lorenzo Castelverde", 1, 5.0, "Defender"),
         ("Matteo Brunoldi", 3, 5.1, "Defender"),
         ("Alessio Ferrantelli", 5, 5.2, "Defender"),
         ("Giacomo Verzinelli", 8, 5.4, "Middler"),
         ("Davide Pinarolo", 16, 5.5, "Middler"),
         ("Riccardo Montebassi", 18, 5.6, "Striker")]),
    "EEUU": (
        [(245, 245, 248), (190, 22, 46), (12, 40, 96), (12, 40, 96),
         (28, 28, 32), (190, 22, 46), (120, 80, 55), (20, 18, 16)],
        [("Tyler Brookhaven", 1, 4.8, "Defender"),
         ("Jordan Kestwick", 3, 4.9, "Defender"),
         ("Mason Hollowell", 12, 5.0, "Defender"),
         ("Caleb Riverton", 15, 5.2, "Middler"),
         ("Dylan Ashgrove", 20, 5.4, "Middler"),
         ("Logan Pinecrest", 17, 5.6, "Striker")]),
    "Germany": (
        [(245, 245, 248), (24, 24, 28), (24, 24, 28), (245, 245, 248),
         (28, 28, 32), (212, 170, 40), (240, 205, 175), (210, 175, 110)],
        [("Lukas Wendelmark", 1, 5.1, "Defender"),
         ("Jonas Eichwaldt", 2, 5.2, "Defender"),
         ("Felix Brandtmeier", 4, 5.3, "Defender"),
         ("Niklas Oberholt", 6, 5.5, "Middler"),
         ("Moritz Kranzbeck", 13, 5.6, "Middler"),
         ("Tim Falkenrath", 23, 5.8, "Striker")]),
}


def team_xml(name, colours, players):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<team name=%s>" % quoteattr(name), "  <colors>"]
    for slot, (r, g, b) in zip(SLOTS, colours):
        lines.append('    <%s red="%d" green="%d" blue="%d"/>' % (slot, r, g, b))
    lines += ["  </colors>", "  <players>"]
    for index, (player, number, pace, role) in enumerate(players):
        # The file holds a factor on the game's base running speed of 5.5 units a second; the
        # table above lists each player's pace in units a second.
        speed = pace / 5.5
        element = "goalkeeper" if index == 0 else "player"
        lines.append('    <%s name=%s skin="%d" speed="%.2f" type="%s"/>'
                     % (element, quoteattr(player), number, speed, role))
    lines += ["  </players>", "</team>", ""]
    return "\n".join(lines)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for name, (colours, players) in TEAMS.items():
        with open(os.path.join(OUT_DIR, name + ".xml"), "w", encoding="utf-8", newline="\n") as f:
            f.write(team_xml(name, colours, players))


if __name__ == "__main__":
    main()
