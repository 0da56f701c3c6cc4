#!/usr/bin/env python3
"""Checks which source folders include which.

The layers only include downwards (game -> engine -> ecs; platform -> engine; app on
top), the game never includes a backend, and no two folders of the game include each
other: where one must learn what the other did, it reacts to a component or an event.

usage: check_includes.py REPO
"""
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'\s*#\s*include\s+"([a-z_]+)/([a-z_]+)?')
# What each layer may include besides itself.
ALLOWED = {
    'ecs': set(),
    'engine': {'ecs'},
    'levels': {'ecs', 'engine'},
    'game': {'ecs', 'engine', 'levels'},
    'platform': {'ecs', 'engine', 'levels'},
    'server': {'engine', 'levels', 'platform'},
}


def sources(root):
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if name.endswith(('.h', '.cpp')):
                yield os.path.join(folder, name)


def main(repo):
    src = os.path.join(repo, 'src')
    faults = []
    game = defaultdict(lambda: defaultdict(list))  # folder -> included folder -> files
    for path in sources(src):
        parts = os.path.relpath(path, src).split(os.sep)
        layer = parts[0]
        with open(path, encoding='utf-8', errors='replace') as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match or not os.path.isdir(os.path.join(src, match.group(1))):
                    continue
                target = match.group(1)
                where = f'{os.path.relpath(path, repo)}:{number}'
                if layer in ALLOWED and target != layer and target not in ALLOWED[layer]:
                    faults.append(f'{where}: {layer}/ includes {target}/')
                if layer == 'game' and target == 'game' and len(parts) > 2 and match.group(2):
                    if match.group(2) != parts[1]:
                        game[parts[1]][match.group(2)].append(where)
    for folder, targets in sorted(game.items()):
        for target, places in sorted(targets.items()):
            if folder < target and folder in game.get(target, {}):
                back = game[target][folder]
                faults.append(f'game/{folder}/ and game/{target}/ include each other: '
                              f'{places[0]} and {back[0]}')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    sys.exit(main(sys.argv[1]))
