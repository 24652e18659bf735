#!/usr/bin/env python3
"""Checks the sources for two rules the compiler cannot see.

kinds   A kind or picture name ("o_...") is written as a string once, in the line that
        declares its constant:  inline constexpr char o_name[] = "o_name";  (namespace
        game::kind, in the header of the subsystem that owns it; declared once only).
        The numbered kinds of level records may take a name by meaning instead
        (inline constexpr char star[] = "o_19";). Everywhere else code uses the
        constant, so a misspelt name fails to compile. The family names of the kind table
        ("ENEMY", "SPACE_STATION", ...) and the exit "END" are never written as strings:
        code asks the table (family_head, find_kind(name)->role) or uses kind::exit_door.
        The kind table lists the object kinds as data and is exempt; so are comments.
layers  The engine includes nothing of the platform or the game, and the platform nothing
        of the game. Inside src/game each subsystem includes only subsystems below it:

          store < text, sound < core (game.h, screens.h) < ui < frame < sector
                < map, garage < editor, exhaust_editor, intro, settings < wiring (game.cpp,
                screens.cpp: the one place that registers every screen)

        Subsystems on one step do not include each other.

Usage: check_sources.py [--root DIR] [kinds] [layers]    (both checks by default)
Prints one line per fault and exits 1 when there is any.
"""
import argparse
import os
import re
import sys

DECLARATION = re.compile(r'^\s*inline constexpr char (\w+)\[\] = "(o_\w*|END)";\s*(//.*)?$')
KIND_LITERAL = re.compile(r'"o_')
RECORD_KIND = re.compile(r'^o_\d+$')
FAMILY_LITERAL = re.compile(r'"(ENEMY|ENEMY_SENSOR|SPACE_STATION|DONUSLER|DONUSLER2|END)"')
EXEMPT = {os.path.join('src', 'game', 'sector', 'objects', 'kind_table.cpp')}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
# Layer folder -> include prefixes it must not use.
FORBIDDEN = {
    'engine': ('game/', 'platform/'),
    'platform': ('game/',),
}
# The order of the game's subsystems (the first folder under src/game), lowest first; the
# files directly in src/game are named by file.
GAME_ORDER = [
    ('store',),
    ('text', 'sound'),
    ('core',),
    ('ui',),
    ('frame',),
    ('sector',),
    ('map', 'garage'),
    ('editor', 'exhaust_editor', 'intro', 'settings'),
    ('wiring',),
]
GAME_TOP = {'game.h': 'core', 'screens.h': 'core', 'game.cpp': 'wiring', 'screens.cpp': 'wiring'}
GAME_RANK = {name: rank for rank, names in enumerate(GAME_ORDER) for name in names}


def code_only(line, in_block):
    """The line with comments blanked out; strings are kept. Returns (code, in_block)."""
    out = []
    i, n = 0, len(line)
    quote = None
    while i < n:
        if in_block:
            end = line.find('*/', i)
            if end < 0:
                return ''.join(out), True
            i, in_block = end + 2, False
            continue
        c = line[i]
        if quote:
            out.append(c)
            if c == '\\' and i + 1 < n:
                out.append(line[i + 1])
                i += 2
                continue
            if c == quote:
                quote = None
        elif c in '"\'':
            quote = c
            out.append(c)
        elif line.startswith('//', i):
            break
        elif line.startswith('/*', i):
            in_block = True
            i += 2
            continue
        else:
            out.append(c)
        i += 1
    return ''.join(out), in_block


def sources(root, folder):
    base = os.path.join(root, folder)
    for d, dirs, names in os.walk(base):
        dirs.sort()
        for name in sorted(names):
            if name.endswith(('.h', '.hpp', '.cpp', '.cc')):
                path = os.path.join(d, name)
                yield os.path.relpath(path, root), path


def check_kinds(root):
    faults = []
    declared = {}  # name -> where it was first declared
    for rel, path in sources(root, 'src'):
        if rel in EXEMPT:
            continue
        in_block = False
        with open(path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                m = DECLARATION.match(line)
                if m and rel.endswith('.h'):
                    name, value = m.group(1), m.group(2)
                    by_meaning = RECORD_KIND.match(value) or value == 'END'
                    if name != value and not by_meaning:
                        faults.append(f'{rel}:{number}: constant {name} names "{value}"')
                    elif value in declared:
                        faults.append(f'{rel}:{number}: {value} is already declared in '
                                      f'{declared[value]}; include that header')
                    else:
                        declared[value] = f'{rel}:{number}'
                    continue
                code, in_block = code_only(line, in_block)
                if KIND_LITERAL.search(code):
                    faults.append(f'{rel}:{number}: kind name written as a string; '
                                  f'use its kind:: constant: {line.strip()}')
                if FAMILY_LITERAL.search(code):
                    faults.append(f'{rel}:{number}: family name written as a string; ask the '
                                  f'kind table (family_head, role): {line.strip()}')
    return faults


def check_layers(root):
    faults = []
    for layer, forbidden in FORBIDDEN.items():
        for rel, path in sources(root, os.path.join('src', layer)):
            in_block = False
            with open(path, encoding='utf-8') as f:
                for number, line in enumerate(f, 1):
                    code, in_block = code_only(line, in_block)
                    m = INCLUDE.match(code)
                    if m and m.group(1).startswith(forbidden):
                        faults.append(f'{rel}:{number}: the {layer} layer includes '
                                      f'{m.group(1)}')
    return faults


def game_subsystem(rel):
    """The subsystem of a path below src/game ("sector/hud/x.h" -> "sector"), or None."""
    parts = rel.split('/')
    if len(parts) == 1:
        return GAME_TOP.get(parts[0])
    return parts[0]


def check_game_order(root):
    faults = []
    base = os.path.join('src', 'game')
    for rel, path in sources(root, base):
        inner = os.path.relpath(rel, base).replace(os.sep, '/')
        own = game_subsystem(inner)
        if own not in GAME_RANK:
            faults.append(f'{rel}:1: {own or inner} has no place in the order of the game\'s '
                          f'subsystems (check_sources.py, GAME_ORDER)')
            continue
        in_block = False
        with open(path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                code, in_block = code_only(line, in_block)
                m = INCLUDE.match(code)
                if not m or not m.group(1).startswith('game/'):
                    continue
                target = game_subsystem(m.group(1)[len('game/'):])
                if target == own:
                    continue
                if target not in GAME_RANK:
                    faults.append(f'{rel}:{number}: includes {m.group(1)}, which has no place '
                                  f'in the order of the game\'s subsystems')
                elif GAME_RANK[target] >= GAME_RANK[own]:
                    faults.append(f'{rel}:{number}: {own} includes {m.group(1)} of {target}, '
                                  f'which is not below it')
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', default=os.path.join(os.path.dirname(__file__), '..', '..'))
    parser.add_argument('checks', nargs='*', metavar='kinds|layers')
    args = parser.parse_args()
    checks = args.checks or ['kinds', 'layers']
    unknown = [c for c in checks if c not in ('kinds', 'layers')]
    if unknown:
        parser.error('unknown check ' + ', '.join(unknown))
    faults = []
    if 'kinds' in checks:
        faults += check_kinds(args.root)
    if 'layers' in checks:
        faults += check_layers(args.root)
        faults += check_game_order(args.root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
