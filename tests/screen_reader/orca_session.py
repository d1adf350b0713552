"""Orca, Debian's screen reader, listening to a program on an X server of its own.

    with orca_session("/path/to/program", workdir) as session:
        mark = session.mark()
        session.keys("Tab")
        session.wait_spoken("Aceptar", since=mark)
        print(session.spoken_since(mark))

The session is yielded once Orca has seen the program's window activated and has
fallen quiet. Its methods: mark() (a point in the speech), spoken_since(mark) and
spoken() (the utterances, in order), wait_spoken(text, timeout, since) (the first
utterance after the mark that contains text), settle() (until Orca falls quiet) and
keys(*names) (xdotool key names); its program attribute is the program's Popen.

Everything runs inside one private D-Bus session, with a runtime folder and a home of
its own: Xvfb, a PulseAudio on a null sink (speech needs a sound server), the
accessibility bus, openbox (without a window manager Orca hears no window
activation), speech-dispatcher with espeak-ng, Orca in Spanish, then the program.
What a user would hear is read from the "SPEECH OUTPUT" entries of Orca's debug log.

Everything started here is stopped again, whatever happens: the processes in the
reverse order of their start, then whatever still carries the session's marker in its
environment (bus-activated services, forks).

Runs as root on Debian 12 with orca, speech-dispatcher-espeak-ng, espeak-ng,
at-spi2-core, python3-pyatspi, openbox, xvfb, xdotool, pulseaudio, dbus-daemon and
dbus-bin installed and the es_ES.UTF-8 locale generated.
"""

import ast
import contextlib
import json
import ctypes
import os
import re
import select
import shlex
import signal
import socket
import subprocess
import tempfile
import threading
import time
import uuid
from pathlib import Path

ORCA = "/usr/bin/orca"
# Orca and pyatspi belong to the system's interpreter, whatever else is on the path.
SYSTEM_PYTHON = "/usr/bin/python3"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
LANGUAGE = "es_ES.UTF-8"

# Every process of a session carries this variable, with a value of the session's
# own, so the final sweep finds what left the process tree.
MARKER = "ORCA_SESSION_MARKER"

# Generous for a 2-core machine busy with other tests; reached only when something
# hangs.
STEP_TIMEOUT = 30.0
# How long after its window shows the program's activation may take to reach Orca.
ACTIVATION_GRACE = 3.0

# Orca's own script with two changes: its debug log is line-buffered, so speech can be
# read as soon as it is said, and its one-Orca-per-user check is skipped (nor is the
# process renamed "orca"), so sessions on private buses can run side by side without
# disturbing a developer's own Orca.
ORCA_LAUNCHER = """\
import functools
import sys

path = sys.argv[1]
names = {"__name__": "orca_launcher", "__file__": path}
with open(path, encoding="utf-8") as script:
    exec(compile(script.read(), path, "exec"), names)
names["open"] = functools.partial(open, buffering=1, encoding="utf-8")
names["otherOrcas"] = lambda: []
names["setProcessName"] = lambda name: True
sys.argv = ["orca"] + sys.argv[2:]
sys.exit(names["main"]())
"""

# espeak-ng as the only output module, and so the default one: left to itself,
# speech-dispatcher loads every module it finds and may speak through a dummy one.
# Orca asks for the language of its locale (es-es); the sound goes to PulseAudio.
SPEECHD_CONF = """\
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
"""

# The lines of a multi-line log entry go on indented by the width of its time stamp.
CONTINUATION = b" " * 18
SPEECH = "SPEECH OUTPUT: '"
# What Orca writes after the closing quote: the voice's name unless it is the default
# one, then the voice's settings as a dict.
SPEECH_TAIL = re.compile(r"'(?: voice=\S+)?(?: ?(\{.*\}))?\s*", re.DOTALL)


class SessionError(RuntimeError):
    """Something the session waited for did not happen."""


def spoken_text(entry):
    """The text of a SPEECH OUTPUT log entry, or None for any other entry."""
    start = entry.find(SPEECH)
    if start < 0:
        return None
    rest = entry[start + len(SPEECH):]
    # The text may hold quotes itself: the first quote followed by a well-formed
    # tail closes it.
    for closing in (i for i, c in enumerate(rest) if c == "'"):
        tail = SPEECH_TAIL.fullmatch(rest, closing)
        if not tail:
            continue
        if tail.group(1):
            try:
                ast.literal_eval(tail.group(1))
            except (ValueError, SyntaxError):
                continue
        return rest[:closing].strip()
    return rest.strip()


class DebugLog:
    """Orca's debug log, read as it grows."""

    def __init__(self, path):
        self.path = Path(path)
        self.offset = 0
        self.pending = b""
        self.entries = []
        self.spoken = []
        self.grew_at = time.monotonic()

    def read(self):
        """Takes in the entries Orca has finished writing since the last read."""
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return
        if not data:
            return
        self.offset += len(data)
        self.grew_at = time.monotonic()
        self.pending += data
        cut = self.pending.rfind(b"\n") + 1
        lines = self.pending[:cut].split(b"\n")[:-1]
        partial = self.pending[cut:]
        # Orca writes an entry's text, continuation lines included, in one piece and
        # its final newline after it: the last entry is open only while the partial
        # line after it may be one of its continuation lines.
        held = len(lines)
        if partial and (partial.startswith(CONTINUATION) or CONTINUATION.startswith(partial)):
            held = max((i for i, line in enumerate(lines)
                        if not line.startswith(CONTINUATION)), default=0)
        self.pending = b"".join(line + b"\n" for line in lines[held:]) + partial
        entry = []
        for line in lines[:held]:
            if entry and not line.startswith(CONTINUATION):
                self._add(entry)
                entry = []
            entry.append(line.decode("utf-8", errors="replace"))
        if entry:
            self._add(entry)

    def _add(self, lines):
        text = "\n".join([lines[0]] + [line[len(CONTINUATION):] for line in lines[1:]])
        self.entries.append(text)
        said = spoken_text(text)
        if said is not None:
            self.spoken.append(said)

    def find(self, text, start=0):
        """The index of the first entry from start on that contains text, or None."""
        return next((i for i in range(start, len(self.entries)) if text in self.entries[i]),
                    None)


def _die_with_parent(sig):
    """Has the kernel send sig to the child when this process dies, so a harness
    killed outright leaves no server behind."""
    libc = ctypes.CDLL("libc.so.6", use_errno=True)
    pr_set_pdeathsig = 1

    def arm():
        libc.prctl(pr_set_pdeathsig, sig, 0, 0, 0)
    return arm


def _can_connect(path):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
        try:
            probe.connect(str(path))
        except OSError:
            return False
    return True


def _wait_for(what, condition, timeout=STEP_TIMEOUT, alive=()):
    """Returns condition()'s first true value; gives up at the timeout, or as soon as
    one of the (name, process) pairs it depends on has ended."""
    deadline = time.monotonic() + timeout
    while True:
        found = condition()
        if found:
            return found
        for name, process in alive:
            if process.poll() is not None:
                raise SessionError(f"{name} ended (exit {process.returncode}) "
                                   f"while waiting for {what}")
        if time.monotonic() > deadline:
            raise SessionError(f"gave up waiting {timeout:g} s for {what}")
        time.sleep(0.05)


def _marked_processes(token):
    """The processes whose environment carries this session's marker."""
    needle = f"{MARKER}={token}".encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if needle in environ.read().split(b"\0"):
                    found.append(int(entry))
        except OSError:
            continue
    return found


class OrcaSession:
    """A running session: keys go in, speech comes out. Made by orca_session()."""

    def __init__(self, folder, env, log_dir):
        self.folder = folder
        # The environment the session's processes share (DISPLAY, the bus, ...).
        self.env = env
        self.log_dir = log_dir
        self.debug_log = DebugLog(log_dir / "orca-debug.log")
        self.program = None
        self.orca = None
        # The mark made just before the program started.
        self.launched = 0
        # Whether the program's window had to be shown again for Orca to hear of it.
        self.reactivated = False
        self._last_mark = 0

    def spoken(self):
        """Everything Orca has said so far."""
        self.debug_log.read()
        return list(self.debug_log.spoken)

    def mark(self):
        """A point in the speech; what is said after it is what spoken_since() and
        wait_spoken() look at by default."""
        self.debug_log.read()
        self._last_mark = len(self.debug_log.spoken)
        return self._last_mark

    def spoken_since(self, mark=None):
        """What Orca said after the mark (the last one made by default)."""
        self.debug_log.read()
        return list(self.debug_log.spoken[self._last_mark if mark is None else mark:])

    def wait_spoken(self, text, timeout=10.0, since=None):
        """Waits until Orca says something containing text after the mark (the last
        one made by default), and returns that utterance."""
        since = self._last_mark if since is None else since

        def heard():
            self.debug_log.read()
            # In a list, so that an empty utterance still counts as found.
            return next(([said] for said in self.debug_log.spoken[since:] if text in said),
                        None)
        try:
            return _wait_for(f"Orca to say {text!r}", heard, timeout, self._orca())[0]
        except SessionError as error:
            raise SessionError(f"{error}{self._program_state()}; "
                               f"it said {self.debug_log.spoken[since:]!r}") from None

    def settle(self, quiet=0.7, timeout=10.0):
        """Waits until Orca has logged nothing for `quiet` seconds, counted from now at
        the earliest: it has finished reacting to what happened. Returns False when it
        was still busy at the timeout (a program that keeps sending events)."""
        since = time.monotonic()

        def calm():
            self.debug_log.read()
            return time.monotonic() - max(since, self.debug_log.grew_at) >= quiet
        try:
            return _wait_for("Orca to fall quiet", calm, timeout)
        except SessionError:
            if self.orca and self.orca.poll() is not None:
                raise SessionError(f"Orca ended (exit {self.orca.returncode})") from None
            return False

    def keys(self, *keys):
        """Presses keys, as xdotool names them ("Tab", "shift+Tab", "Return", "Escape"),
        one after the other in the focused window."""
        _xdotool(self.env, "key", "--clearmodifiers", *keys)

    def _orca(self):
        return [("Orca", self.orca)] if self.orca else []

    def _program_state(self):
        if self.program and self.program.poll() is not None:
            return f" (the program ended with exit {self.program.returncode})"
        return ""


class _Processes:
    """The session's processes, stopped in the reverse order of their start."""

    def __init__(self, env, log_dir, token):
        self.env = env
        self.log_dir = log_dir
        self.token = token
        self.started = []

    def start(self, name, argv, *, env=None, cwd=None, stdout=None,
              parent_death=signal.SIGTERM, grace=5.0, pass_fds=()):
        """Starts a process with its output in the log folder; grace is how long it
        may take to end once asked."""
        with open(self.log_dir / f"{name}.out", "wb") as log:
            process = subprocess.Popen(
                argv, env=env or self.env, cwd=cwd, stdin=subprocess.DEVNULL,
                stdout=stdout or log, stderr=log, pass_fds=pass_fds,
                preexec_fn=_die_with_parent(parent_death))
        self.started.append((process, grace))
        return process

    def stop_all(self):
        # Not cut short by a signal: it is handled once everything has stopped.
        mask = signal.pthread_sigmask(signal.SIG_BLOCK,
                                      {signal.SIGINT, signal.SIGTERM, signal.SIGHUP})
        try:
            while self.started:
                process, grace = self.started.pop()
                if process.poll() is None:
                    process.terminate()
                    try:
                        process.wait(timeout=grace)
                    except subprocess.TimeoutExpired:
                        process.kill()
                        process.wait()
                if process.stdout:
                    process.stdout.close()
            for _ in range(100):
                left = _marked_processes(self.token)
                if not left:
                    break
                for pid in left:
                    with contextlib.suppress(ProcessLookupError):
                        os.kill(pid, signal.SIGKILL)
                time.sleep(0.05)
        finally:
            signal.pthread_sigmask(signal.SIG_SETMASK, mask)


def _session_environment(folder, token):
    """The environment the session's processes share: nothing of the caller's desktop,
    buses, sound, speech or locale."""
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("LC_", "DBUS_", "XDG_", "AT_SPI", "PULSE_", "SPEECHD_",
                                  "WAYLAND", "QT_", "GTK_", "GDK_"))
           and key not in ("DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "LANGUAGE",
                           "NO_AT_BRIDGE", "HOME")}
    runtime = folder / "run"
    runtime.mkdir(mode=0o700)
    home = folder / "home"
    home.mkdir()
    env.update({"HOME": str(home), "XDG_RUNTIME_DIR": str(runtime), "LANG": LANGUAGE,
                "PULSE_SERVER": f"unix:{runtime}/pulse-native",
                "SPEECHD_ADDRESS": f"unix_socket:{runtime}/speechd.sock",
                MARKER: token})
    return env


def _start_display(processes, screen):
    read_end, write_end = os.pipe()
    # Xvfb picks a free display itself and writes its number once it takes clients.
    with os.fdopen(read_end) as reply:
        try:
            xvfb = processes.start(
                "xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
                         "-noreset", "-nolisten", "tcp"],
                pass_fds=(write_end,))
        finally:
            os.close(write_end)
        ready, _, _ = select.select([reply], [], [], STEP_TIMEOUT)
        number = reply.readline().strip() if ready else ""
    if not number:
        raise SessionError(f"Xvfb did not start (exit {xvfb.poll()})")
    return f":{number}"


def _start_bus(processes):
    bus = processes.start(
        "dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                 f"--address=unix:path={processes.env['XDG_RUNTIME_DIR']}/bus",
                 "--print-address=1"],
        stdout=subprocess.PIPE)
    ready, _, _ = select.select([bus.stdout], [], [], STEP_TIMEOUT)
    address = bus.stdout.readline().decode().strip() if ready else ""
    if not address:
        raise SessionError(f"the D-Bus session did not start (exit {bus.poll()})")
    return address


def _bus_call(env, *arguments):
    result = subprocess.run(["dbus-send", "--session", "--print-reply=literal", *arguments],
                            env=env, capture_output=True, text=True, check=False,
                            timeout=STEP_TIMEOUT)
    return result.stdout.strip() if result.returncode == 0 else None


def _start_sound(processes):
    runtime = processes.env["XDG_RUNTIME_DIR"]
    pulse = processes.start(
        "pulseaudio", ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                       "--disable-shm=yes", "--use-pid-file=no",
                       "-L", "module-null-sink sink_name=nul",
                       "-L", f"module-native-protocol-unix auth-anonymous=1 "
                             f"socket={runtime}/pulse-native"])
    _wait_for("PulseAudio", lambda: _can_connect(f"{runtime}/pulse-native"),
              alive=[("PulseAudio", pulse)])


def _start_accessibility(processes):
    launcher = processes.start("at-spi-bus-launcher", [BUS_LAUNCHER, "--launch-immediately"])

    # Asked only once the launcher owns its name: asking sooner would make the bus
    # start a launcher of its own.
    def owned():
        return _bus_call(processes.env, "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus.NameHasOwner",
                         "string:org.a11y.Bus") == "boolean true"
    _wait_for("the accessibility bus", owned, alive=[("at-spi-bus-launcher", launcher)])
    if _bus_call(processes.env, "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                 "string:IsEnabled", "variant:boolean:true") is None:
        raise SessionError("could not turn accessibility on")


def _start_window_manager(processes, folder):
    ready = folder / "openbox-ready"
    openbox = processes.start("openbox", ["openbox", "--sm-disable", "--startup",
                                          f"touch {shlex.quote(str(ready))}"])
    _wait_for("openbox", ready.exists, alive=[("openbox", openbox)])


def _start_speech(processes, folder):
    config = folder / "speech-dispatcher"
    config.mkdir()
    (config / "speechd.conf").write_text(SPEECHD_CONF, encoding="utf-8")
    socket_path = processes.env["SPEECHD_ADDRESS"].split(":", 1)[1]
    speechd = processes.start(
        "speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                              "--config-dir", str(config),
                              "--communication-method", "unix_socket",
                              "--socket-path", socket_path,
                              "--log-dir", str(processes.log_dir),
                              "--pid-file", str(folder / "speech-dispatcher.pid")])
    _wait_for("speech-dispatcher", lambda: _can_connect(socket_path),
              alive=[("speech-dispatcher", speechd)])


def _start_orca(processes, session, folder, settings):
    prefs = folder / "orca"
    prefs.mkdir()
    if settings:
        # Orca's own settings file: its defaults, but for these.
        profile = {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {},
                   **settings}
        (prefs / "user-settings.conf").write_text(json.dumps(
            {"general": dict(settings), "profiles": {"default": profile},
             "pronunciations": {}, "keybindings": {}}), encoding="utf-8")
    launcher = folder / "orca_launcher.py"
    launcher.write_text(ORCA_LAUNCHER, encoding="utf-8")
    # A log left in log_dir by an earlier session would seem to say Orca is ready.
    session.debug_log.path.unlink(missing_ok=True)
    # Short grace: while it waits on speech it does not hear SIGTERM.
    session.orca = processes.start(
        "orca", [SYSTEM_PYTHON, str(launcher), ORCA,
                 f"--debug-file={session.debug_log.path}", "-u", str(prefs)],
        parent_death=signal.SIGKILL, grace=2.0)

    def started():
        session.debug_log.read()
        return session.debug_log.find("Startup complete") is not None
    _wait_for("Orca", started, alive=[("Orca", session.orca)])


def _xdotool(env, *arguments):
    subprocess.run(["xdotool", *arguments], env=env, check=True, timeout=STEP_TIMEOUT,
                   stdout=subprocess.DEVNULL)


def _shown_window(env, pid):
    """The id of a visible window of the process, or None."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                            env=env, capture_output=True, text=True, check=False,
                            timeout=STEP_TIMEOUT)
    windows = result.stdout.split()
    return windows[0] if result.returncode == 0 and windows else None


def _wait_for_keyboard(env, window, alive):
    """Waits until the window has the keyboard, which is where the keys a session
    sends go: the window manager gives it to a new window, but not always at once."""
    def focused():
        result = subprocess.run(["xdotool", "getwindowfocus"], env=env, capture_output=True,
                                text=True, check=False, timeout=STEP_TIMEOUT)
        return result.returncode == 0 and result.stdout.strip() == window
    _wait_for("the program's window to have the keyboard", focused, alive=alive)


def _start_program(processes, session, program, args, workdir, env):
    program_env = {**processes.env, "QT_QPA_PLATFORM": "xcb",
                   "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", **(env or {})}
    session.launched = session.mark()
    first_entry = len(session.debug_log.entries)
    session.program = processes.start("program", [str(program), *args], env=program_env,
                                      cwd=workdir)
    alive = [("the program", session.program), ("Orca", session.orca)]

    def found(text, since, unless=None):
        def check():
            session.debug_log.read()
            return any(text in entry and not (unless and unless in entry)
                       for entry in session.debug_log.entries[since:])
        return check

    # The program joins the desktop on the accessibility bus (Orca joins it too, at
    # about the time the program starts) and shows its window.
    _wait_for("the program on the accessibility bus",
              found("children-changed:add for [desktop frame", first_entry,
                    unless="[application | orca]"), alive=alive)
    window = _wait_for("the program's window",
                       lambda: _shown_window(processes.env, session.program.pid), alive=alive)

    # The session has no other window, so any activation Orca handles is the
    # program's. Qt's accessibility bridge starts asynchronously: a window activated
    # before it is up is never announced, Orca takes no window for active and ignores
    # the program's events. The window is then minimized and shown again, as a user
    # switching windows would do. Qt ignores a focus loss that ends quickly, so the
    # window is shown again only once Orca has heard it go.
    try:
        _wait_for("Orca to see the program's window activated",
                  found("OBJECT EVENT: window:activate", first_entry),
                  timeout=ACTIVATION_GRACE, alive=alive)
        _wait_for_keyboard(processes.env, window, alive)
        return
    except SessionError:
        if session.program.poll() is not None or session.orca.poll() is not None:
            raise
    session.reactivated = True
    cycle_start = len(session.debug_log.entries)
    _xdotool(processes.env, "windowminimize", "--sync", window)
    _wait_for("Orca to see the program's window deactivated",
              found("OBJECT EVENT: window:deactivate", cycle_start), alive=alive)
    cycle_start = len(session.debug_log.entries)
    _xdotool(processes.env, "windowmap", "--sync", window)
    _xdotool(processes.env, "windowactivate", window)
    _wait_for("Orca to see the program's window activated",
              found("OBJECT EVENT: window:activate", cycle_start), alive=alive)
    _wait_for_keyboard(processes.env, window, alive)


@contextlib.contextmanager
def _signals_stop_the_session():
    """Turns SIGTERM and SIGHUP into an exception while the session runs, so a test
    runner that gives up on a test still gets everything stopped."""
    if threading.current_thread() is not threading.main_thread():
        yield
        return

    def interrupt(signum, _frame):
        # Once: a second signal must not cut the clean-up short.
        for sig in previous:
            signal.signal(sig, signal.SIG_IGN)
        raise KeyboardInterrupt(f"signal {signum}")
    previous = {sig: signal.signal(sig, interrupt) for sig in (signal.SIGTERM, signal.SIGHUP)}
    try:
        yield
    finally:
        for sig, handler in previous.items():
            signal.signal(sig, handler)


@contextlib.contextmanager
def orca_session(program, workdir=None, *, args=(), env=None, screen="1024x768x24",
                 log_dir=None, settings=None):
    """Starts the session and then the program (with args, in workdir or else in an
    empty folder of its own, with env added to its environment), and yields an
    OrcaSession once Orca has seen the program's window activated and has fallen
    quiet.

    `settings` are Orca settings to change from its defaults, such as
    {"enableMouseReview": True}.

    The logs (Orca's debug log orca-debug.log, speech-dispatcher's, each process's
    output NAME.out) are kept in log_dir when it is given, and go away with the
    session otherwise.
    """
    token = uuid.uuid4().hex
    with _signals_stop_the_session(), \
            tempfile.TemporaryDirectory(prefix="orca-session-") as temp:
        folder = Path(temp)
        logs = Path(log_dir) if log_dir else folder / "logs"
        logs.mkdir(parents=True, exist_ok=True)
        shared = _session_environment(folder, token)
        processes = _Processes(shared, logs, token)
        session = OrcaSession(folder, shared, logs)
        try:
            shared["DISPLAY"] = _start_display(processes, screen)
            shared["DBUS_SESSION_BUS_ADDRESS"] = _start_bus(processes)
            _start_sound(processes)
            _start_accessibility(processes)
            _start_window_manager(processes, folder)
            _start_speech(processes, folder)
            _start_orca(processes, session, folder, settings)
            if workdir is None:
                workdir = folder / "program"
                workdir.mkdir()
            _start_program(processes, session, program, args, workdir, env)
            session.settle()
            yield session
        finally:
            processes.stop_all()
