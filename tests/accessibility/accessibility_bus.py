"""A private accessibility bus and the program on it, for tests that read the program
as assistive technology does.

Runs inside a private D-Bus session (dbus-run-session) on an X server of the test's
own (xvfb-run). Everything started here is stopped again, whatever happens.
"""

import contextlib
import os
import subprocess
import tempfile
import time

# Long enough for a sanitizer build on a busy machine; reached only when something hangs.
DEADLINE_SECONDS = 60


def wait_for(what, find, pump=None):
    """Returns the first true value of find(), asking again until the deadline."""
    deadline = time.monotonic() + DEADLINE_SECONDS
    while True:
        if pump:
            pump()
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.05)


def stop(process):
    """Ends a process started here, politely first, and reaps it."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def session_call(destination, path, method, *arguments):
    """What a method on the session bus returns, or None when the call fails."""
    result = subprocess.run(
        ["dbus-send", "--session", "--print-reply=literal", f"--dest={destination}", path,
         method, *arguments],
        capture_output=True, text=True, check=False)
    return result.stdout.strip() if result.returncode == 0 else None


def bus_address():
    """The accessibility bus's address, once the launcher started here answers. Asked
    only then: asking sooner would make the session bus start a launcher of its own."""
    owned = session_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus")
    if owned != "boolean true":
        return None
    return session_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")


@contextlib.contextmanager
def accessibility_bus(launcher):
    """Starts the accessibility bus (its registry starts on demand) and stops it again.

    Its socket goes into a runtime folder of its own, not into the user's.
    """
    with tempfile.TemporaryDirectory() as runtime:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        process = subprocess.Popen([launcher, "--launch-immediately"], env=env)
        try:
            wait_for("the accessibility bus", bus_address)
            yield runtime
        finally:
            stop(process)


@contextlib.contextmanager
def program_on_bus(program, folder):
    """Starts the program with its accessibility bridge on, and stops it if it is still
    running at the end. The clear-screen sound is not needed: no sound server."""
    env = dict(os.environ,
               QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               PULSE_SERVER="unix:/nonexistent/native")
    process = subprocess.Popen([program], cwd=folder, env=env)
    try:
        yield process
    finally:
        stop(process)
