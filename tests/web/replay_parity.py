#!/usr/bin/env python3
"""The replay built to WebAssembly and run by node writes the same dumps and preference
files, byte for byte, as the native replay: for the solution of every shipped level (each
must end solved), for a walk through every scene of the build list and for a journey
through the buttons from the first scene, with a data folder and without. The levels the
game makes from a table of seeds are the same text on both, and in the site's level worker.

usage: replay_parity.py NATIVE_SLIDELAB LEVELS_TOOL WEB_SLIDELAB_JS WORK_DIR LEVEL_WORKER_JS
"""
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys

LEVELS = [e * 100 + n for e in range(1, 9) for n in range(1, 6)]
SCENES = range(6)
MOVE = re.compile(r"^[A-Z] \((\d+),(\d+)\) (up|down|left|right) -> ")


def solution_script(tool, level):
    out = subprocess.run([tool, "solve", str(level)], check=True, capture_output=True, text=True)
    lines = ["frames 2"]
    for line in out.stdout.splitlines():
        m = MOVE.match(line)
        if m:
            lines += [f"swipe {m[1]} {m[2]} {m[3]}", "wait 1.5"]
    if len(lines) == 1:
        raise SystemExit(f"level {level}: no moves in the solver's output:\n{out.stdout}")
    return "\n".join(lines + ["wait 3"]) + "\n"


# Molecule, band and seed of made levels: every molecule, easy to hard bands, and seeds from
# small to the size of a date.
GENERATED = [("O2", 3, 6, 1), ("H2", 8, 12, 2), ("CO", 8, 12, 3), ("N2", 10, 12, 4),
             ("H2O", 8, 12, 20270104), ("CO2", 6, 9, 6), ("N2O", 8, 12, 7),
             ("NH3", 8, 12, 18446744073709551615)]
# The book's molecules in the game's order: the level worker asks for one by its index.
BOOK_MOLECULES = ["O2", "H2", "CO", "N2", "H2O", "CO2", "N2O", "NH3"]


# The level worker's wasm under node, answering each request as the page's worker does.
WORKER_DRIVER = """
delete globalThis.fetch;  // node's fetch reads no files: the glue then reads the wasm itself
const worker = require(process.env.WORKER_JS);
worker.onRuntimeInitialized = () => {
  const answer = worker.cwrap('slidelab_answer_level_request', 'string', ['string']);
  for (const request of JSON.parse(process.env.REQUESTS)) console.log(JSON.stringify(answer(request)));
};
"""


def worker_levels(worker_js):
    # Each request a visit of its own: an empty history, as `generate` has.
    requests = [f"{k + 1} {seed >> 32} {seed & 0xffffffff} {low} {high} {BOOK_MOLECULES.index(molecule)}"
                for k, (molecule, low, high, seed) in enumerate(GENERATED)]
    done = subprocess.run(["node", "-e", WORKER_DRIVER], capture_output=True, timeout=300,
                          env={**os.environ, "REQUESTS": json.dumps(requests),
                               "WORKER_JS": str(pathlib.Path(worker_js).resolve())})
    if done.returncode != 0:
        raise SystemExit(f"the level worker exited {done.returncode}\n"
                         f"{done.stderr.decode(errors='replace')}")
    return [json.loads(line).encode() for line in done.stdout.decode().splitlines()]


def generated_levels(native, web_js, worker_js):
    failures = []
    answers = worker_levels(worker_js)
    for k, (molecule, low, high, seed) in enumerate(GENERATED):
        args = ["generate", molecule, str(low), str(high), str(seed)]
        texts = []
        for command in ([native], ["node", web_js]):
            done = subprocess.run(command + args, capture_output=True, timeout=120)
            if done.returncode != 0:
                raise SystemExit(f"{' '.join(args)}: {command[0]} exited {done.returncode}\n"
                                 f"{done.stderr.decode(errors='replace')}")
            texts.append(done.stdout)
        if texts[0] != texts[1]:
            failures.append(f"{' '.join(args)}: native and web make different levels")
        if k >= len(answers) or answers[k] != texts[0]:
            failures.append(f"{' '.join(args)}: the level worker makes a different level")
    return failures


# Each scene on its own: it runs a while, the back key is pressed, and it runs on.
WALK = "frames 120\nback\nframes 60\ntouch began 540 960\ntouch ended 540 960\nframes 120\n"


# Through the buttons, as a player goes: consent, splash, menu, the level book, a level,
# the pause window, and back out with the back key.
JOURNEY = """frames 30
click Canvas/SafeArea/PopupEuropeConsent/Root/Panel/BtnYes
wait 4
click Canvas/SafeArea/UiView/BtnPlay
wait 2
click Canvas/SafeArea/LevelBookView/FrontCard/PaperCard/ContainerRows/Row1/BtnStart
wait 2
swipe 5 6 left
wait 1
back
wait 1
back
wait 1
back
wait 2
"""


def run(command, case):
    done = subprocess.run(command, capture_output=True, text=True, timeout=120)
    if done.returncode not in (0, 2):
        raise SystemExit(f"{case}: {command[0]} exited {done.returncode}\n{done.stderr}")
    return done.returncode, done.stderr


def main():
    native, tool, web_js, work, worker_js = sys.argv[1:6]
    work = pathlib.Path(work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    cases = [(f"level {l}", ["--scene", "4", "--level", str(l)], solution_script(tool, l))
             for l in LEVELS]
    cases += [(f"scene {s}", ["--scene", str(s), "--level", "101"], WALK) for s in SCENES]
    cases.append(("journey", ["--scene", "0"], JOURNEY))
    # Without a data folder each build keeps the services in memory its own way.
    cases.append(("journey in memory", ["--scene", "0"], JOURNEY))
    failures = []
    for name, args, script in cases:
        case_dir = work / name.replace(" ", "-")
        case_dir.mkdir()
        (case_dir / "script.txt").write_text(script)
        outputs = {}
        for side, command in (("native", [native]), ("web", ["node", web_js])):
            data = case_dir / side
            dump = case_dir / f"{side}.json"
            folder = [] if name.endswith("in memory") else ["--data-dir", str(data)]
            status = run(command + ["--headless", *args, "--script", str(case_dir / "script.txt"),
                                    *folder, "--dump", str(dump)], name)
            prefs = data / "prefs.json"
            outputs[side] = (status, dump.read_bytes(),
                             prefs.read_bytes() if prefs.exists() else None)
        if outputs["native"] != outputs["web"]:
            failures.append(f"{name}: native and web differ (see {case_dir})")
        elif name.startswith("level") and b'"boardStatus": "COMPLETED"' not in outputs["native"][1]:
            failures.append(f"{name}: the solution did not solve the level (see {case_dir})")
    generated = generated_levels(native, web_js, worker_js)
    failures += generated
    for f in failures:
        print(f)
    total = len(cases) + len(GENERATED)
    print(f"{total - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
