#!/usr/bin/env python3
"""The source checks find what they must and nothing else, on a small tree of faults."""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

TREE = {
    'src/engine/render.cpp': '#include "engine/render.h"\n#include "game/game.h"\n',
    'src/engine/audio.h': '// #include "game/sound.h" in a comment is fine\n#include <platform/adverts.h>\n',
    'src/platform/adverts.cpp': '#include "platform/adverts.h"\n#include "game/screens.h"\n',
    'src/game/frame/frame_kinds.h': (
        'namespace game::kind {\n'
        'inline constexpr char o_geri[] = "o_geri";\n'
        'inline constexpr char o_pref[] = "o_perf";\n'
        '}\n'),
    'src/game/frame/menu.cpp': (
        '#include "game/frame/frame_kinds.h"\n'
        '// the back control "o_geri" sits in the corner\n'
        '/* "o_pref" in a block comment */\n'
        'auto* back = rt.first(kind::o_geri);\n'
        'auto* pref = rt.first("o_pref");\n'
        'std::string s = "no kind here: o_x";\n'),
    'src/game/menu_copy.cpp': 'inline constexpr char o_geri[] = "o_geri";\n',
    'src/game/map/map_kinds.h': 'inline constexpr char o_geri[] = "o_geri";  // the back control\n',
    'src/game/sector/objects/kind_table.cpp': '{.name = "o_1"},\n',
    # Families by the table, record kinds by meaning.
    'src/game/sector/hero_contacts.cpp': (
        'if (other.is("SPACE_STATION")) return;\n'
        '// "ENEMY" in a comment is fine\n'
        'if (other.is(family_head(Family::kEnemy))) return;\n'),
    'src/game/sector/objects/object_kinds.h': (
        'inline constexpr char star[] = "o_19";\n'
        'inline constexpr char coin[] = "o_19";\n'
        'inline constexpr char shiny[] = "o_shiny";\n'),
    # The order of the game's subsystems: downwards only, never sideways.
    'src/game/ui/key_focus.cpp': (
        '#include "game/game.h"\n'
        '#include "game/store/profile.h"\n'
        '#include "game/sector/hud/pause_menu.h"\n'),
    'src/game/map/map_hud.cpp': '#include "game/garage/garage_kinds.h"\n#include "game/map/bonus.h"\n',
    'src/game/store/profile_io.cpp': '// #include "game/frame/notice.h" is only a comment\n',
    'src/game/screens.cpp': '#include "game/settings/settings_screen.h"\n#include "game/map/map_screen.h"\n',
    'src/game/game.h': '#include "game/text/text_table.h"\n#include "game/frame/pause.h"\n',
    'src/game/newthing/thing.cpp': '#include "game/game.h"\n',
}

EXPECTED = [
    'src/engine/audio.h:2: the engine layer includes platform/adverts.h',
    'src/engine/render.cpp:2: the engine layer includes game/game.h',
    'src/game/frame/frame_kinds.h:3: constant o_pref names "o_perf"',
    'src/game/frame/menu.cpp:5: kind name written as a string',
    'src/game/map/map_kinds.h:1: o_geri is already declared in src/game/frame/frame_kinds.h:2',
    'src/game/menu_copy.cpp:1: kind name written as a string',
    'src/platform/adverts.cpp:2: the platform layer includes game/screens.h',
    'src/game/menu_copy.cpp:1: menu_copy.cpp has no place in the order',
    'src/game/sector/hero_contacts.cpp:1: family name written as a string',
    'src/game/sector/objects/object_kinds.h:2: o_19 is already declared in src/game/sector/objects/object_kinds.h:1',
    'src/game/sector/objects/object_kinds.h:3: constant shiny names "o_shiny"',
    'src/game/ui/key_focus.cpp:3: ui includes game/sector/hud/pause_menu.h of sector, which is not below it',
    'src/game/map/map_hud.cpp:1: map includes game/garage/garage_kinds.h of garage, which is not below it',
    'src/game/game.h:2: core includes game/frame/pause.h of frame, which is not below it',
    'src/game/newthing/thing.cpp:1: newthing has no place in the order',
]


def main():
    with tempfile.TemporaryDirectory() as root:
        for rel, text in TREE.items():
            os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(root, rel), 'w') as f:
                f.write(text)
        run = subprocess.run([sys.executable, os.path.join(HERE, 'check_sources.py'), '--root', root],
                             capture_output=True, text=True)
    lines = sorted(run.stdout.splitlines())
    ok = run.returncode == 1 and len(lines) == len(EXPECTED) and all(
        line.startswith(want) for line, want in zip(lines, sorted(EXPECTED)))
    if not ok:
        print('exit', run.returncode, run.stderr)
        print('got:\n  ' + '\n  '.join(lines))
        print('expected:\n  ' + '\n  '.join(sorted(EXPECTED)))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
