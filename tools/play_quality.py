#!/usr/bin/env python3
"""Plays seeded autoplay matches at each difficulty and writes docs/play-quality.md.

    python3 tools/play_quality.py [--matches 50] [--binary build/brenvolt] [--out docs/play-quality.md] [--jobs 4]

Each match runs headless with its own store, from seed 1 up, so the figures are reproducible.
The bot plays the home side; the computer plays the away side at the difficulty named. The
novice bot (--bot-novice) plays the easier difficulties too, for a new player's view. Then both
play each career level (--level N), which sets its own difficulty whatever the settings say.
Standard library only.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

DIFFICULTIES = ("Easy", "Medium", "Hard")
NOVICE_DIFFICULTIES = ("Easy", "Medium")
CAREER_LEVELS = range(1, 11)
# The difficulty each career level plays at (game/core/CareerLevels.cpp).
CAREER_DIFFICULTY = {level: "Easy" if level <= 3 else "Medium" if level <= 7 else "Hard" for level in CAREER_LEVELS}


def play(binary, difficulty, novice, seed, folder, level=None):
    name = f"{difficulty}-{level or 'quick'}-{'novice' if novice else 'bot'}-{seed}"
    report = os.path.join(folder, f"{name}.json")
    store = os.path.join(folder, f"{name}.db")
    # A career level chooses its difficulty; the settings' one is left at the default to show it.
    choice = ["--level", str(level)] if level else ["--pref", f"LevelOfDifficulty={difficulty}"]
    command = [binary, "--headless", "--scene", "Football_Match", "--autoplay", "--seed", str(seed),
               "--until-end", "--log-off", "--store", store, "--report", report] + choice + \
              (["--bot-novice"] if novice else [])
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(report, encoding="utf-8") as f:
        return json.load(f)


def summarise(reports):
    rows = {"matches": len(reports), "wins": 0, "draws": 0, "losses": 0, "for": 0, "against": 0,
            "shots": 0, "shots_against": 0, "saves": 0, "saves_against": 0, "passes": 0,
            "passes_completed": 0, "possession": 0.0, "unfinished": 0,
            "bot_scored": 0, "computer_scored": 0, "both_scored": 0}
    for r in reports:
        home, away = r["score"]
        rows["wins"] += home > away
        rows["draws"] += home == away
        rows["losses"] += home < away
        rows["for"] += home
        rows["against"] += away
        rows["bot_scored"] += home > 0
        rows["computer_scored"] += away > 0
        rows["both_scored"] += home > 0 and away > 0
        rows["unfinished"] += r["clock"] != "31:00"
        bot, cpu = r["stats"]["home"], r["stats"]["away"]
        rows["shots"] += bot["shots"]
        rows["shots_against"] += cpu["shots"]
        rows["saves"] += bot["saves"]
        rows["saves_against"] += cpu["saves"]
        rows["passes"] += bot["passes"]
        rows["passes_completed"] += bot["passes_completed"]
        rows["possession"] += bot["possession"]
    return rows


def per_match(value, matches):
    return f"{value / matches:.2f}"


def share(count, matches):
    return f"{100 * count / matches:.0f} %"


def table(summaries, first="Difficulty"):
    lines = [f"| {first} | Bot W / D / L | Goals a match | Goals for – against | Matches with a goal by the bot"
             " / the computer / both | Shots (bot – computer) | Saves by the bot's keeper – by the computer's"
             " | Bot passes completed / made | Bot possession |",
             "|---|---|---|---|---|---|---|---|---|"]
    for difficulty, s in summaries.items():
        n = s["matches"]
        completed = f"{s['passes_completed']} / {s['passes']}"
        if s["passes"]:
            completed += f" ({100 * s['passes_completed'] / s['passes']:.0f} %)"
        lines.append(
            f"| {difficulty} | {s['wins']} / {s['draws']} / {s['losses']}"
            f" | {per_match(s['for'] + s['against'], n)} | {s['for']} – {s['against']}"
            f" ({per_match(s['for'], n)} – {per_match(s['against'], n)} a match)"
            f" | {share(s['bot_scored'], n)} / {share(s['computer_scored'], n)} / {share(s['both_scored'], n)}"
            f" | {per_match(s['shots'], n)} – {per_match(s['shots_against'], n)} a match"
            f" | {per_match(s['saves'], n)} – {per_match(s['saves_against'], n)} a match"
            f" | {completed} | {100 * s['possession'] / n:.0f} % |")
    return "\n".join(lines)


NOTES_HEADING = "## Reading the figures"


def kept_notes(path):
    """The hand-written reading of the figures, kept from the page being replaced."""
    try:
        with open(path, encoding="utf-8") as f:
            old = f.read()
    except FileNotFoundError:
        return "(not written yet)\n"
    at = old.find(NOTES_HEADING)
    return old[at + len(NOTES_HEADING):].strip() + "\n" if at >= 0 else "(not written yet)\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--matches", type=int, default=50)
    parser.add_argument("--binary", default="build/brenvolt")
    parser.add_argument("--out", default="docs/play-quality.md")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 2))
    args = parser.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"{args.binary} is not built; run tools/test.sh or build it first")

    seeds = range(1, args.matches + 1)
    summaries = {False: {}, True: {}}  # by novice
    with tempfile.TemporaryDirectory(prefix="brenvolt-quality-") as folder, \
            concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for novice, difficulties in ((False, DIFFICULTIES), (True, NOVICE_DIFFICULTIES)):
            for difficulty in difficulties:
                reports = list(pool.map(lambda seed, d=difficulty: play(args.binary, d, novice, seed, folder), seeds))
                summaries[novice][difficulty] = summarise(reports)
                print(f"{'novice ' if novice else ''}{difficulty}: {summaries[novice][difficulty]}", file=sys.stderr)
        career = {False: {}, True: {}}
        for novice in (False, True):
            for level in CAREER_LEVELS:
                d = CAREER_DIFFICULTY[level]
                reports = list(pool.map(lambda seed, lv=level: play(args.binary, d, novice, seed, folder, lv), seeds))
                career[novice][f"Level {level} ({d})"] = summarise(reports)
                print(f"{'novice ' if novice else ''}level {level}: {career[novice][f'Level {level} ({d})']}",
                      file=sys.stderr)

    unfinished = sum(s["unfinished"] for group in (summaries, career) for side in group.values() for s in side.values())
    text = TEMPLATE.format(notes_heading=NOTES_HEADING, matches=args.matches, table=table(summaries[False]),
                           novice_table=table(summaries[True]), notes=kept_notes(args.out),
                           career_table=table(career[False], "Career level"),
                           novice_career_table=table(career[True], "Career level"),
                           unfinished="every match ended at 31:00" if not unfinished
                           else f"{unfinished} matches did not end at 31:00")
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"wrote {args.out}", file=sys.stderr)


TEMPLATE = """# Play quality

How the autoplay bot (the home side, playing through the touch controls as a person would) fares
against the computer at each difficulty: {matches} seeded matches each (seeds 1 to {matches}),
headless, full length; {unfinished}. Written by

```sh
python3 tools/play_quality.py --matches {matches}
```

{table}

The novice bot (`--bot-novice`) plays as a person new to the game: a quarter of a second behind
play, and its shots straying up to 15° either way. Over the same seeds:

{novice_table}

The career's levels play at a difficulty that rises with the level (`--level N`, whatever the
settings say). The bot, over the same seeds:

{career_table}

The novice bot:

{novice_career_table}

A shot is a kick by a shooting player; a save is the keeper taking or touching the other side's
shot; a pass is completed when the next field player to take the ball is a team-mate; possession
is the share of the time a field player of either side had the ball at its feet.

{notes_heading}

{notes}"""

if __name__ == "__main__":
    main()
