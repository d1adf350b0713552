#!/usr/bin/python3
"""The real program with Debian's screen reader, as a blind user meets it.

    orca_test.py --program PATH

With the keyboard alone (the pointer never moves): Tab to the cumulus, which Orca
names and explains; Space chooses it; Tab to the northern half of the map, Enter; Tab
to the east wind, Enter; the forecast is read out with no further key, with today's
season; Tab to the help link, Enter, and the help window's title is read; Tab there
reads the first element and its hint; Esc hides it and Orca is back on the help link;
Esc ends the program. Then, with Orca's mouse review, the pointer over each
photograph and the exit door has its name read. What Orca says is what its debug
log says it spoke.
"""

import argparse
import datetime
import shutil
import subprocess
import sys
import time
from pathlib import Path

# The test leaves nothing in the source tree.
sys.dont_write_bytecode = True

# pylint: disable-next=wrong-import-position
from orca_session import SessionError, orca_session

PHOTOGRAPHS = ["Cirros espesos", "Alto-cúmulos", "Alto-estratos", "Cúmulos", "Estrato-cúmulos",
               "Nimbo-estratos"]
# Where the pointer rests on them: the middles of their rectangles in the window's
# table (15 twips a pixel), plus the window's one-pixel border.
POINTER_PLACES = {"Cirros espesos": (105, 120), "Alto-cúmulos": (257, 120),
                  "Alto-estratos": (409, 120), "Cúmulos": (105, 330),
                  "Estrato-cúmulos": (257, 330), "Nimbo-estratos": (409, 330),
                  "Puerta de salida": (506, 354)}


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def todays_season():
    return "Mayo a Octubre" if 5 <= datetime.date.today().month <= 10 else "Noviembre a Abril"


def press(session, *keys, then):
    """Presses the keys and waits for Orca to say `then`; returns all it said."""
    mark = session.mark()
    for key in keys:
        session.keys(key)
    session.wait_spoken(then, since=mark)
    session.settle()
    return session.spoken_since(mark)


def no_name_twice(said, name):
    """A name read once, not again by a shadow or a copy of it beside the control."""
    times = sum(1 for line in said if line.startswith(name))
    expect(times <= 1, f"{name!r} said {times} times: {said!r}")


def program_environment(logs):
    """What the program needs besides the session's: on a sanitizer build, the tests'
    leak suppressions and one more. Qt's accessibility bridge copies each key event
    for the screen reader to claim and keeps the copies it never hears back about
    (Orca answers none) until the program ends; a library's leak, not the program's."""
    suppressions = logs / "lsan.supp"
    shared = Path(__file__).resolve().parent.parent / "lsan.supp"
    suppressions.write_text(shared.read_text(encoding="utf-8") +
                            "# Key events Qt's accessibility bridge holds for Orca.\n"
                            "leak:libQt6Gui.so\n", encoding="utf-8")
    return {"LSAN_OPTIONS": f"suppressions={suppressions}:print_suppressions=0"}


def keyboard_alone(program, logs):
    with orca_session(program, log_dir=logs / "keyboard",
                      env=program_environment(logs)) as session:
        said = press(session, "Tab", "Tab", "Tab", "Tab", then="Cúmulos")
        no_name_twice(said, "Cúmulos")
        session.wait_spoken("Son nubes que presentan un desarrollo vertical")

        press(session, "space", then="espacio")
        said = press(session, "Tab", "Tab", "Tab", then="Mitad norte del mapa")
        session.wait_spoken("Norte de España, Reino Unido")
        press(session, "Return", then="intro")
        said = press(session, "Tab", "Tab", "Tab", then="Este")
        expect(not any("Mitad sur" in line for line in said), f"the hidden half read: {said!r}")

        # The forecast, with no further key; today's season is the one marked.
        mark = session.mark()
        session.keys("Return")
        summer = session.wait_spoken("Chubascos probables", since=mark)
        winter = session.wait_spoken("Chubascos aislados", since=mark)
        session.settle()
        said = session.spoken_since(mark)
        expect(said.index(winter) > said.index(summer), f"read out of order: {said!r}")
        today = session.wait_spoken(f"Época actual. {todays_season()}", since=mark)
        other = "Noviembre a Abril" if todays_season() == "Mayo a Octubre" else "Mayo a Octubre"
        expect(not any(f"Época actual. {other}" in line for line in said),
               f"both seasons marked: {said!r}")
        print(f"screen reader: the forecast read as {said[1:]!r}, today {today!r}")

        said = press(session, *["Tab"] * 7, then="Información")
        no_name_twice(said, "Información")
        said = press(session, "Return", then="Un poco de Ayuda")
        expect(sum("Un poco de Ayuda" in line for line in said) == 1,
               f"the help window's title read more than once: {said!r}")
        press(session, "Tab", then="Flecha")
        session.wait_spoken("Solamente los elementos de información activados")

        # Esc hides the help window; the keyboard is back on the link that opened it.
        said = press(session, "Escape", then="Información")
        expect(any(line.startswith("Nefelio") for line in said),
               f"the main window not named on its return: {said!r}")
        session.keys("Escape")
        try:
            session.program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise AssertionError("Esc on the main window did not end the program") from None
        expect(session.program.returncode == 0,
               f"the program ended with {session.program.returncode}")
        everything = session.spoken_since(session.launched)
        expect(not any(line.startswith("Fondo") for line in everything),
               f"the backdrop was read: {everything!r}")


def window_origin(session):
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                             str(session.program.pid)], env=session.env, check=True,
                            capture_output=True, text=True).stdout.split()[0]
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                              env=session.env, check=True, capture_output=True,
                              text=True).stdout
    values = dict(line.split("=", 1) for line in geometry.split())
    return int(values["X"]), int(values["Y"])


def mouse_review(program, logs):
    with orca_session(program, log_dir=logs / "mouse-review", env=program_environment(logs),
                      settings={"enableMouseReview": True}) as session:
        left, top = window_origin(session)
        for name, (x, y) in POINTER_PLACES.items():
            mark = session.mark()
            # Two small moves: mouse review speaks once the pointer has come to rest.
            for dx in (0, 2):
                subprocess.run(["xdotool", "mousemove", str(left + x + dx), str(top + y)],
                               env=session.env, check=True)
                time.sleep(0.2)
            said = session.wait_spoken(name, since=mark)
            expect(said.startswith(name), f"over {name!r} Orca said {said!r}")
            session.settle()
            no_name_twice(session.spoken_since(mark), name)


def print_what_orca_heard(logs):
    """The events Orca handled and what it said, last first to be read, and where
    the whole logs are."""
    for log in sorted(logs.glob("*/orca-debug.log")):
        lines = log.read_text(encoding="utf-8", errors="replace").splitlines()
        heard = [line for line in lines
                 if "OBJECT EVENT:" in line or "SPEECH OUTPUT:" in line
                 or "locusOfFocus" in line]
        print(f"--- {log} (last {min(len(heard), 60)} events and utterances)")
        print("\n".join(heard[-60:]))
    for output in sorted(logs.glob("*/program.out")):
        print(f"--- {output}")
        print(output.read_text(encoding="utf-8", errors="replace")[-3000:])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, type=Path)
    parser.add_argument("--logs", required=True, type=Path,
                        help="where Orca's debug log and the others are kept")
    args = parser.parse_args()
    program = args.program.resolve()
    shutil.rmtree(args.logs, ignore_errors=True)
    args.logs.mkdir(parents=True)
    # Each in an empty folder of its own: nothing here clears the screen, and the
    # program reads no other file.
    try:
        keyboard_alone(program, args.logs)
        mouse_review(program, args.logs)
    except (SessionError, AssertionError) as error:
        print_what_orca_heard(args.logs)
        raise AssertionError(str(error)) from None
    print("screen reader: keyboard alone, forecast read out, help window, mouse review")
    return 0


if __name__ == "__main__":
    sys.exit(main())
