#!/usr/bin/env python3
"""Fails when an include runs against the layers of docs/architecture.md.

Every project include ("engine/...", "platform/...", "game/...", "app/...") of a source under
engine/, platform/, game/ or app/ must name a folder that the including folder may use. A folder
of game/ that the table below does not place fails too, so a new one takes its place in the layers
(and on the architecture page) when it is made.

Usage: tools/check_layers.py [--root DIR]   check the sources under DIR (default: the repository)
       tools/check_layers.py --self-test    check the rules themselves on known cases
"""
import argparse
import pathlib
import re
import sys

# The match: its controller, ball and goals, the field players and keepers, its HUD and controls.
MATCH = ("game/match/", "game/players/", "game/match_ui/")
SHARED = ("game/shared/",)
SERVICES = ("game/services/",)
BELOW_GAME = ("engine/", "platform/")

# What each folder may include, from the bottom up; the first prefix that a path starts with
# decides. A folder may always include its own files.
LAYERS = [
    ("engine/", ("engine/",)),
    ("platform/", BELOW_GAME),
    ("game/shared/", BELOW_GAME + SHARED),
    ("game/services/", BELOW_GAME + SHARED + SERVICES),
    *((folder, BELOW_GAME + SHARED + SERVICES + MATCH) for folder in MATCH),
    ("game/training/", BELOW_GAME + SHARED + SERVICES + MATCH + ("game/training/",)),
    # The menus show the match's results (the controller and its recorder), never its insides.
    ("game/menus/", BELOW_GAME + SHARED + SERVICES + ("game/match/", "game/menus/")),
    ("game/ads/", BELOW_GAME + SHARED + SERVICES + MATCH + ("game/training/", "game/menus/", "game/ads/")),
    ("game/scenes/", BELOW_GAME + SHARED + SERVICES + MATCH + ("game/training/", "game/menus/", "game/ads/", "game/scenes/")),
    ("game/Game.", BELOW_GAME + ("game/",)),
    ("app/", BELOW_GAME + ("game/", "app/")),
]
CHECKED = ("engine/", "platform/", "game/", "app/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    """The layer entry of a source path relative to the root, or None where no layer takes it."""
    for folder, allowed in LAYERS:
        if path.startswith(folder):
            return folder, allowed
    return None


def breach(source, included):
    """Why the source may not include the path, or None when it may."""
    if not included.startswith(CHECKED):
        return None  # a library's header, or one beside the source
    layer = layer_of(source)
    if layer is None:
        return f"{source} lies in no layer: give its folder a place in tools/check_layers.py and docs/architecture.md"
    folder, allowed = layer
    if included.startswith(allowed):
        return None
    return f"{folder} may include only {', '.join(allowed)}"


def sources(root):
    for top in CHECKED:
        for path in sorted((root / top).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                yield path


def check(root):
    faults = 0
    for path in sources(root):
        source = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            reason = match and breach(source, match.group(1))
            if reason:
                print(f"{source}:{number}: includes {match.group(1)}: {reason}")
                faults += 1
    return faults


# (source, include, allowed) cases that pin the rules down.
SELF_TEST = [
    ("game/match/Ball.cpp", "game/players/Player.h", True),
    ("game/match/Ball.cpp", "game/shared/Names.h", True),
    ("game/match/Ball.cpp", "game/training/Training_Mode_Controller.h", False),
    ("game/match_ui/PauseScript.cpp", "game/menus/MainMenu.h", False),
    ("game/players/Player.cpp", "game/match/CoreGame.h", True),
    ("game/shared/Counts.cpp", "game/match/CoreGame.h", False),
    ("game/shared/Counts.cpp", "engine/store/Store.h", True),
    ("game/training/TrainingBot.cpp", "game/match_ui/AutoplayBot.h", True),
    ("game/training/TrainingBot.cpp", "game/menus/MainMenu.h", False),
    ("game/menus/Settings.cpp", "game/scenes/UiKit.h", False),
    ("game/menus/buttonmanager1.cpp", "game/Game.h", False),
    ("game/menus/buttonmanager1.cpp", "game/match/CoreGame.h", True),
    ("game/menus/Team_Selection.cpp", "game/players/Player.h", False),
    ("game/ads/AdManager.cpp", "game/menus/Level_Selection.h", True),
    ("game/menus/MainMenu.cpp", "game/ads/AdManager.h", False),
    ("game/scenes/MatchPieces.cpp", "game/training/Training_Mode_Goal.h", True),
    ("game/scenes/MatchPieces.cpp", "game/Game.h", False),
    ("game/Game.cpp", "game/scenes/SplashScene.h", True),
    ("engine/core/Scene.cpp", "platform/BuildSettings.h", False),
    ("platform/analytics/Analytics.cpp", "game/shared/Names.h", False),
    ("app/Runner.cpp", "game/Game.h", True),
    ("game/newfolder/Thing.cpp", "game/shared/Names.h", False),
    ("game/match/Ball.cpp", "btBulletDynamicsCommon.h", True),
]


def self_test():
    wrong = 0
    for source, included, allowed in SELF_TEST:
        if (breach(source, included) is None) != allowed:
            print(f"rule wrong: {source} including {included} should be {'allowed' if allowed else 'refused'}")
            wrong += 1
    print(f"{len(SELF_TEST) - wrong} of {len(SELF_TEST)} rule cases hold")
    return wrong


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return 1 if self_test() else 0
    faults = check(args.root)
    if faults:
        print(f"{faults} include(s) against the layers (docs/architecture.md)")
        return 1
    print("every include follows the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
