#!/usr/bin/python3
"""Shows what Orca says about the program: at its start and at each Tab.

    probe.py --program PATH [--tabs N] [--keep-logs DIR]

Runs the program in a temporary folder holding a copy of its sound (llamadat.wav,
when it lies beside the program), with Orca listening, and prints every spoken line.
Runs as root, like the rest of the screen reader session.
"""

import argparse
import shutil
import sys
import tempfile
import time
from pathlib import Path

# The probe leaves nothing in the source tree.
sys.dont_write_bytecode = True

# pylint: disable-next=wrong-import-position
from orca_session import orca_session

SOUND = "llamadat.wav"


def show(title, lines):
    print(f"{title}:")
    for line in lines or ["(nothing)"]:
        print(f"    {line}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, type=Path)
    parser.add_argument("--tabs", type=int, default=3, help="how many times to press Tab")
    parser.add_argument("--keep-logs", type=Path, metavar="DIR",
                        help="keep Orca's debug log and the other logs in DIR")
    options = parser.parse_args()

    program = options.program.resolve()
    with tempfile.TemporaryDirectory(prefix="probe-") as workdir:
        sound = program.parent / SOUND
        if sound.exists():
            shutil.copy(sound, workdir)
        began = time.monotonic()
        with orca_session(program, workdir, log_dir=options.keep_logs) as session:
            print(f"Session ready in {time.monotonic() - began:.1f} s")
            if session.reactivated:
                print("(Orca missed the window's first activation: it was shown again)")
            show("Before the program", session.spoken()[:session.launched])
            show("At start", session.spoken_since(session.launched))
            for tab in range(1, options.tabs + 1):
                mark = session.mark()
                session.keys("Tab")
                session.settle()
                show(f"Tab {tab}", session.spoken_since(mark))
    return 0


if __name__ == "__main__":
    sys.exit(main())
