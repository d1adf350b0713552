#!/usr/bin/python3
"""The real program read and driven as a screen reader does, over AT-SPI.

    screen_reader_test.py --bus-launcher PATH --program PATH

Finds the photographs by name, chooses a cloud, the northern map half and a wind with
their press actions, reads the forecast and today's season from the tree, hears the
notices of what appears, goes and changes, opens the help window through its link and
ends the program with its exit picture.
"""

import argparse
import datetime
import sys

# The test leaves nothing in the source tree.
sys.dont_write_bytecode = True

# pylint: disable-next=wrong-import-position
from accessibility_bus import accessibility_bus, program_on_bus, wait_for

CLOUDS = ["Cirros espesos", "Alto-cúmulos", "Alto-estratos", "Cúmulos", "Estrato-cúmulos",
          "Nimbo-estratos"]
WINDS = ["Norte", "Noreste", "Este", "Sureste", "Sur", "Suroeste", "Oeste", "Noroeste"]
TWIPS_PER_PIXEL = 15


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


class Reader:
    """What the client knows: the tree as it reads it now, and the notices it heard."""

    def __init__(self, pyatspi):
        from gi.repository import GLib  # pylint: disable=import-outside-toplevel
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.notices = []
        # Listening before the program starts: it learns of the listeners as it joins
        # the bus, so no notice is sent before the program knows they are wanted.
        pyatspi.Registry.registerEventListener(
            self.heard, "object:children-changed", "object:property-change:accessible-name",
            "object:state-changed:showing")

    def heard(self, event):
        self.notices.append((event.type, event.any_data, event.source))

    def pump(self):
        while self.context.iteration(False):
            pass

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app is not None and app.name == "nefelio"), None)

    def window(self, name):
        app = self.application()
        if app is None:
            return None
        return next((w for w in app if w is not None and w.name == name), None)

    def controls(self, window, name, role=None):
        return [c for c in window if c.name == name and (role is None or c.getRole() == role)]

    def control(self, window, name, role=None):
        """The one control of that name (and role); waits for it to appear."""
        def single():
            found = self.controls(window, name, role)
            expect(len(found) <= 1, f"{len(found)} controls named {name!r}")
            return found[0] if found else None
        return wait_for(f"{name!r} in {window.name!r}", single, self.pump)

    def button(self, window, name):
        return self.control(window, name, self.pyatspi.ROLE_PUSH_BUTTON)

    def press(self, control):
        action = control.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        expect(names == ["Press"], f"{control.name!r} offers {names}")
        self.notices.clear()
        action.doAction(0)

    def wait_for_notice(self, kind, name):
        """Waits until a notice of that kind arrived about a control of that name."""
        def heard():
            for notice_kind, data, source in self.notices:
                subject = data if notice_kind.startswith("object:children-changed") else source
                if notice_kind.startswith(kind) and subject is not None and subject.name == name:
                    return True
            return False
        wait_for(f"a notice {kind} about {name!r}", heard, self.pump)


def todays_season():
    """The season label the season arrow points at today."""
    return "Mayo a Octubre" if 5 <= datetime.date.today().month <= 10 else "Noviembre a Abril"


def check_photographs(reader, menu):
    pyatspi = reader.pyatspi
    for name in CLOUDS:
        photograph = reader.button(menu, name)
        expect(photograph.getState().contains(pyatspi.STATE_SHOWING), f"{name} not showing")
    cumulus = reader.button(menu, "Cúmulos")
    expect(cumulus.description.startswith("Son nubes que presentan un desarrollo vertical"),
           f"Cúmulos described as {cumulus.description!r}")
    # On the screen where it is painted: 600, 4320 twips from the inside of the window,
    # which starts a pixel inside the window's frameless border.
    window = menu.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    photo = cumulus.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    expect((photo.x - window.x, photo.y - window.y, photo.width, photo.height) ==
           (1 + 600 // TWIPS_PER_PIXEL, 1 + 4320 // TWIPS_PER_PIXEL, 1935 // TWIPS_PER_PIXEL,
            1245 // TWIPS_PER_PIXEL),
           f"Cúmulos at {photo.x},{photo.y} {photo.width}x{photo.height} in a window at "
           f"{window.x},{window.y}")


def choose_forecast(reader, menu):
    pyatspi = reader.pyatspi
    reader.press(reader.button(menu, "Cúmulos"))
    reader.wait_for_notice("object:children-changed:add", "Mitad norte del mapa")
    expect(reader.button(menu, "Cúmulos").description.startswith("Elegida. "),
           "the chosen photograph is not marked")
    for name in WINDS:
        reader.button(menu, name)
    south = reader.button(menu, "Mitad sur del mapa")
    expect(south.description.startswith("Sur de España, Portugal"),
           f"the southern half described as {south.description!r}")

    reader.press(reader.button(menu, "Mitad norte del mapa"))
    reader.wait_for_notice("object:state-changed:showing", "Mitad sur del mapa")
    wait_for("the southern half to go",
             lambda: not reader.controls(menu, "Mitad sur del mapa"), reader.pump)
    north = reader.button(menu, "Mitad norte del mapa")
    expect(north.description.startswith("Elegida. Norte de España, Reino Unido"),
           f"the northern half described as {north.description!r}")

    reader.press(reader.button(menu, "Este"))
    reader.wait_for_notice("object:children-changed:add", "Chubascos probables")
    for forecast in ["Chubascos probables", "Chubascos aislados"]:
        reader.control(menu, forecast, pyatspi.ROLE_NOTIFICATION)
    for season in ["Mayo a Octubre", "Noviembre a Abril"]:
        label = reader.control(menu, season, pyatspi.ROLE_LABEL)
        marked = "Época actual" if season == todays_season() else ""
        expect(label.description == marked, f"{season} described as {label.description!r}")

    # Another wind: the forecast labels stay and are renamed.
    reader.press(reader.button(menu, "Norte"))
    reader.wait_for_notice("object:property-change:accessible-name", "Lluvias dispersas")
    reader.control(menu, "Nubes decrecientes/Más frío", pyatspi.ROLE_NOTIFICATION)


def open_help(reader, menu):
    reader.press(reader.button(menu, "Información"))
    help_window = wait_for("the help window", lambda: reader.window("Un poco de Ayuda"),
                           reader.pump)
    pyatspi = reader.pyatspi
    for name, role in [("Nefelio", pyatspi.ROLE_PUSH_BUTTON),
                       ("Dirección del viento", pyatspi.ROLE_PUSH_BUTTON),
                       ("Épocas pronosticadas", pyatspi.ROLE_PUSH_BUTTON),
                       ("Mayo a Octubre", pyatspi.ROLE_LABEL),
                       ("Norte", pyatspi.ROLE_LABEL),
                       ("Mapa", pyatspi.ROLE_PUSH_BUTTON),
                       ("Cierra ayuda", pyatspi.ROLE_PUSH_BUTTON)]:
        reader.control(help_window, name, role)
    expect(reader.control(help_window, "Mapa").description.startswith("Deberá de hacer click"),
           "the help window's map lacks its hint")
    reader.press(reader.button(help_window, "Cierra ayuda"))
    wait_for("the help window to hide",
             lambda: not help_window.getState().contains(pyatspi.STATE_VISIBLE), reader.pump)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bus-launcher", required=True)
    parser.add_argument("--program", required=True)
    args = parser.parse_args()

    with accessibility_bus(args.bus_launcher) as folder:
        # The client library finds the accessibility bus when it is first imported.
        import pyatspi  # pylint: disable=import-outside-toplevel
        reader = Reader(pyatspi)
        with program_on_bus(args.program, folder) as program:
            menu = wait_for("the main window", lambda: reader.window("Nefelio"), reader.pump)
            check_photographs(reader, menu)
            choose_forecast(reader, menu)
            open_help(reader, menu)
            # The open exit door, covered by the ajar one, still ends the program.
            reader.button(menu, "Cierra la aplicación")
            reader.press(reader.button(menu, "Puerta de salida"))
            wait_for("the program to end", lambda: program.poll() is not None)
            expect(program.returncode == 0, f"the program ended with {program.returncode}")
    print("screen reader: photographs, forecast, season, notices and help window read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
