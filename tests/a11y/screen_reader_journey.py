#!/usr/bin/python3
"""What a student with a screen reader receives from Zymvera, checked on the real accessibility bus.

The program runs under its own Xvfb, session D-Bus and AT-SPI bus, started here and ended here.
The student's journey is driven with the keyboard only (keys synthesised through the AT-SPI
registry, as a screen reader's user types them): the opening panels are answered with Return, a
good run is made by typing the conditions and Return, the same conditions are repeated until five
runs have succeeded, a run with no substrate is TOO SLOW, and the precision analysis is chosen
from the menu, with Up and Space in its table and Return for OK. What a screen reader hears is
collected from the bus: notifications that become showing (what Orca speaks at once), the focused
object, and the bench graph's description. The table EXPECTED below says what must be heard.

Usage: screen_reader_journey.py PATH-TO-ZYMVERA
Exit status: 0 everything heard, 1 something missing, 77 the bus could not be started (skipped).
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
# Bounds on everything that waits, in seconds of wall time.
START_TIMEOUT = 20
STEP_TIMEOUT = 20
JOURNEY_TIMEOUT = 240
# With a screen reader listening (by hand), the student's pause after each announcement, so that
# the screen reader has spoken it before the next key: ZV_A11Y_PAUSE=SECONDS (none by default).
LISTEN = float(os.environ.get("ZV_A11Y_PAUSE", "0") or 0)

# What must be heard, step by step: (step, where it is heard, pattern of what is said).
# "notice": a notification spoken at once; "graph": the bench graph's accessible description;
# "focus": the object that has the keyboard focus (name, then description).
NUMBER = r"[0-9]+(?:\.[0-9]+)?(?:e[-+]?[0-9]+)?"
EXPECTED = [
    ("enzyme information", "notice",
     rf"^Your enzyme is an? \w+\. Ref\. no\.\s+\S+\. Stock solution: {NUMBER} mg/mL, "
     rf"specific activity {NUMBER} µmol product per min per mg enzyme\.$"),
    ("good run", "notice", rf"^Run (\d+): rate {NUMBER} µmol/min\.$"),
    ("good run", "graph", rf"^Run (\d+): rate {NUMBER} µmol/min\.$"),
    ("good run", "focus", r"^Inhibitor"),
    ("good run", "clock", r"^1 name change$"),
    ("too slow run", "notice", r"^Run (\d+): TOO SLOW!$"),
    ("too slow run", "graph", r"^Run (\d+): TOO SLOW!$"),
    ("precision selection opens", "notice",
     r"^Experiments selected: 0\. OK needs at least 5 successful runs under the conditions given\.$"),
    ("space on a good run", "notice", r"^Experiments selected: 5\.$"),
    ("space on a good run", "focus", r"marked"),
    ("precision result", "notice",
     rf"^Precision of 5 runs: mean initial rate {NUMBER} µmol/min, standard deviation {NUMBER} µmol/min\.$"),
]


def log(*args):
    print("[a11y]", *args, flush=True)


# ---------------------------------------------------------------------------------------------
# The parent: a display, a session bus and an accessibility bus of our own, then the child.
# ---------------------------------------------------------------------------------------------

def skip(why):
    log("SKIPPED:", why)
    sys.exit(SKIP)


def read_line_from(fd, timeout):
    deadline = time.monotonic() + timeout
    data = b""
    os.set_blocking(fd, False)
    while time.monotonic() < deadline:
        try:
            chunk = os.read(fd, 4096)
        except BlockingIOError:
            chunk = None
        if chunk:
            data += chunk
            if b"\n" in data:
                return data.split(b"\n", 1)[0].decode()
        elif chunk == b"":
            break
        time.sleep(0.05)
    return None


def parent(zymvera):
    for tool in ("Xvfb", "dbus-daemon", "xdotool"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed (scripts/setup.sh installs it)")
    launcher = "/usr/libexec/at-spi-bus-launcher"
    if not os.path.exists(launcher):
        skip("at-spi2-core is not installed (scripts/setup.sh installs it)")
    try:
        import gi  # noqa: F401
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
    except Exception as error:  # pylint: disable=broad-except
        skip(f"the AT-SPI Python bindings are missing: {error}")

    processes = []
    runtime = tempfile.mkdtemp(prefix="zv-a11y-")
    env = dict(os.environ)
    env["XDG_RUNTIME_DIR"] = runtime
    env["HOME"] = runtime
    for key in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(key, None)

    def stop_all():
        for p in reversed(processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(runtime, ignore_errors=True)

    try:
        r, w = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(xvfb)
        os.close(w)
        display = read_line_from(r, START_TIMEOUT)
        os.close(r)
        if not display:
            skip("Xvfb did not start")
        env["DISPLAY"] = ":" + display.strip()

        r, w = os.pipe()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--print-address={w}"],
                               pass_fds=(w,), env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(bus)
        os.close(w)
        address = read_line_from(r, START_TIMEOUT)
        os.close(r)
        if not address:
            skip("the session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address.strip()

        a11y = subprocess.Popen([launcher, "--launch-immediately"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(a11y)
        if not wait_for_a11y_bus(env):
            skip("the accessibility bus did not start")

        # By hand: ZV_ORCA_LOG=FILE runs Orca on the same bus and keeps its debug log, whose
        # "SPEECH OUTPUT" lines are what it said.
        orca_log = os.environ.get("ZV_ORCA_LOG")
        if orca_log and shutil.which("orca"):
            # Its debug file is written line by line, so that nothing is lost when it is stopped.
            line_buffered = ("import builtins, runpy, sys\n"
                             "_open = builtins.open\n"
                             "def _lines(f, mode='r', *a, **k):\n"
                             "    if 'b' not in mode and not a and 'buffering' not in k: k['buffering'] = 1\n"
                             "    return _open(f, mode, *a, **k)\n"
                             "builtins.open = _lines\n"
                             f"sys.argv = ['orca', '--replace', '--debug-file', {orca_log!r}]\n"
                             "runpy.run_path(sys.argv[0] if False else '/usr/bin/orca', run_name='__main__')\n")
            orca = subprocess.Popen(["/usr/bin/python3", "-c", line_buffered], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            processes.append(orca)
            time.sleep(5)

        child = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--child", zymvera], env=env)
        processes.append(child)
        try:
            return child.wait(JOURNEY_TIMEOUT + 30)
        except subprocess.TimeoutExpired:
            log("FAILED: the journey did not end in time")
            return 1
    finally:
        stop_all()


def wait_for_a11y_bus(env):
    deadline = time.monotonic() + START_TIMEOUT
    while time.monotonic() < deadline:
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                 "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True, check=False)
        if result.returncode == 0 and "unix:" in result.stdout:
            return True
        time.sleep(0.2)
    return False


# ---------------------------------------------------------------------------------------------
# The child: the program on the bus, the student's keys, and what is heard.
# ---------------------------------------------------------------------------------------------

class Journey:
    def __init__(self, zymvera):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi = Atspi
        self.GLib = GLib
        self.zymvera = zymvera
        self.notices = []      # texts of notifications that became showing, in order
        self.focus = None      # the focused object
        self.active = None     # the active window
        self.graph_descriptions = []
        self.clock_changes = 0   # name changes of the clock label
        self.heard = []        # (step, where, text) as collected
        self.failures = []
        self.step = "start"
        self.deadline = time.monotonic() + JOURNEY_TIMEOUT

        # A call into the program never waits long, even one that opens a modal panel.
        Atspi.set_timeout(3000, 15000)
        self.listener = Atspi.EventListener.new(self.on_event)
        for kind in ("object:state-changed:showing", "object:state-changed:focused", "window:activate",
                     "object:property-change:accessible-description", "object:property-change:accessible-name"):
            self.listener.register(kind)

    # --- the bus -------------------------------------------------------------------------

    def on_event(self, event):
        try:
            source = event.source
            role = source.get_role()
            if event.type.startswith("object:state-changed:showing"):
                if role == self.Atspi.Role.NOTIFICATION and event.detail1 == 1:
                    # What Orca speaks after "notification": its name, then the labels inside it.
                    parts = [source.get_name() or ""]
                    for i in range(source.get_child_count()):
                        child = source.get_child_at_index(i)
                        if child.get_role() in (self.Atspi.Role.LABEL, self.Atspi.Role.STATIC):
                            parts.append(child.get_name() or "")
                    text = " ".join(p for p in parts if p)
                    log(f"notice: {text}")
                    self.notices.append(text)
            elif event.type.startswith("object:state-changed:focused"):
                if event.detail1 == 1:
                    self.focus = source
                    log(f"focus: {source.get_role_name()} '{source.get_name()}'")
            elif event.type.startswith("window:activate"):
                self.active = source
                log(f"window: {source.get_role_name()} '{source.get_name()}' {self.texts_of(source)}")
            elif event.type.startswith("object:property-change:accessible-name"):
                if (source.get_name() or "").startswith("Simulation time"):
                    self.clock_changes += 1
            elif event.type.startswith("object:property-change:accessible-description"):
                if source.get_name() == "Latest experimental plot":
                    self.graph_descriptions.append(source.get_description())
        except Exception:  # pylint: disable=broad-except
            pass  # an object already gone: nothing a screen reader could read either

    def pump(self, seconds):
        context = self.GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def wait_for(self, what, predicate, timeout=STEP_TIMEOUT):
        end = min(time.monotonic() + timeout, self.deadline)
        while time.monotonic() < end:
            self.pump(0.05)
            value = predicate()
            if value:
                return value
        raise TimeoutError(f"{self.step}: waited in vain for {what}")

    # --- the keyboard --------------------------------------------------------------------

    def key(self, keysym, modifiers=0):
        Atspi = self.Atspi
        if modifiers:
            Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.LOCKMODIFIERS)
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
        if modifiers:
            Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
        self.pump(0.08)

    def type(self, text):
        for c in text:
            self.key(self.TAB if c == "\t" else ord(c))

    RETURN, TAB, UP, DOWN, SPACE = 0xFF0D, 0xFF09, 0xFF52, 0xFF54, 0x20
    SHIFT, ALT = 1, 8

    # --- the tree ------------------------------------------------------------------------

    def app(self):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(i)
            if child and child.get_name() and "zymvera" in child.get_name().lower():
                return child
        return None

    def find(self, root, predicate, depth=12):
        if root is None or depth < 0:
            return None
        try:
            if predicate(root):
                return root
            for i in range(root.get_child_count()):
                found = self.find(root.get_child_at_index(i), predicate, depth - 1)
                if found:
                    return found
        except Exception:  # pylint: disable=broad-except
            return None
        return None

    def named(self, name, role=None):
        def match(o):
            return o.get_name() == name and (role is None or o.get_role() == role)
        return match

    def focus_text(self):
        if not self.focus:
            return ""
        try:
            return f"{self.focus.get_name()} {self.focus.get_description()}".strip()
        except Exception:  # pylint: disable=broad-except
            return ""

    def focus_name(self):
        try:
            return self.focus.get_name() if self.focus else ""
        except Exception:  # pylint: disable=broad-except
            return ""

    def active_name(self):
        try:
            return self.active.get_name() if self.active else ""
        except Exception:  # pylint: disable=broad-except
            return ""

    # --- what is heard -------------------------------------------------------------------

    def new_notice(self, since, pattern=None, answer_messages=False):
        # With answer_messages, a message that comes first (an accident's "Ooops!", lunch) is
        # answered with Return, as the student would, while the notification is awaited.
        answered = []
        def found():
            for text in self.notices[since:]:
                if pattern is None or re.search(pattern, text):
                    return text
            if answer_messages and self.message_open():
                texts = self.texts_of(self.active)
                log("answering:", texts)
                self.key(self.RETURN)
                answered.append((time.monotonic(), " ".join(texts)))
            # A message with nothing to announce after it: the run was refused.
            if answered and time.monotonic() - answered[-1][0] > 3 and not self.message_open():
                return "refused: " + answered[-1][1]
            return None
        said = self.wait_for(f"a notification matching {pattern}", found)
        if LISTEN:
            self.pump(LISTEN)
        return said

    def record(self, step, where, text):
        self.heard.append((step, where, text))

    # --- the journey ---------------------------------------------------------------------

    def run(self):
        env = dict(os.environ)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                    "LANGUAGE": "en", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        program = subprocess.Popen([self.zymvera], env=env)
        try:
            self.journey()
        except TimeoutError as error:
            self.failures.append(str(error))
        finally:
            if program.poll() is None:
                program.terminate()
                try:
                    program.wait(5)
                except subprocess.TimeoutExpired:
                    program.kill()
        return self.report()

    def journey(self):
        Atspi = self.Atspi
        self.step = "start"
        self.wait_for("the program on the bus", self.app, START_TIMEOUT)

        # The opening panels, the enzyme group, the enzyme information, the new day and the
        # messages of the first morning: Return in each, as long as one is open.
        self.step = "enzyme information"
        self.wait_for("the first panel", lambda: self.active is not None, START_TIMEOUT)
        for _ in range(12):
            if not self.dialog_open():
                break
            window = self.active
            self.key(self.RETURN)
            self.wait_for("the panel to close", lambda w=window: self.active is not w or not self.showing(w))
            self.pump(0.5)
        for text in self.notices:
            if "Stock solution" in text:
                self.record("enzyme information", "notice", text)
        self.focus_bench()

        # A good run: the conditions typed, Return in the last box; adjusted while too fast or too slow.
        self.step = "good run"
        # Small volumes: the day's 480 usable µL must last through every attempt and the repeats.
        volume, substrate = 10.0, 5.0
        good = None
        for attempt in range(10):
            if attempt:
                self.to_volume_box()
            since = len(self.notices)
            self.clock_changes = 0
            self.type(f"{volume:g}\t7\t{substrate:g}\t0")
            self.key(self.RETURN)
            said = self.new_notice(since, r"^Run \d+: ", answer_messages=True)
            if "TOO FAST" in said:
                if volume > 5.0:
                    volume = max(5.0, volume / 2)
                else:
                    substrate = substrate / 4
            elif "TOO SLOW" in said:
                volume, substrate = min(volume * 2, 30.0), min(substrate * 4, 100.0)
            elif re.search(r"^Run \d+: rate", said):
                good = said
                break
        if not good:
            raise TimeoutError("good run: no run with a measured rate")
        self.record("good run", "notice", good)
        self.wait_for("the graph's description of the good run",
                      lambda: self.graph_descriptions and self.graph_descriptions[-1] == good)
        self.record("good run", "graph", self.graph_descriptions[-1])
        self.record("good run", "focus", self.focus_text())
        # The run's half hour moves the clock minute by minute; a screen reader gets one change.
        self.pump(1.5)
        self.record("good run", "clock", f"{self.clock_changes} name change" + ("s" if self.clock_changes != 1 else ""))

        # Four repeats of the same conditions (Repeat, reached by Tab, and Space).
        self.step = "repeats"
        successes = 1
        while successes < 5:
            self.pump(0.3)
            repeat = self.wait_for("Repeat enabled", lambda: self.find(self.app(), lambda o: o.get_name() == "Repeat"
                                   and o.get_state_set().contains(Atspi.StateType.ENABLED)))
            since = len(self.notices)
            try:
                repeat.do_action(0)
            except self.GLib.Error:
                pass  # an accident's message opened inside the press; it is answered below
            said = self.new_notice(since, r"^Run \d+: ", answer_messages=True)
            if re.search(r"^Run \d+: rate", said):
                successes += 1
            self.answer_questions()

        # A run with no substrate is too slow.
        self.step = "too slow run"
        failed_runs = 0   # runs since the last good one (an accident's SPLAT, then TOO SLOW)
        for _ in range(3):
            self.to_volume_box()
            self.key(self.TAB)
            self.key(self.TAB)
            since = len(self.notices)
            self.type("0\t0")
            self.key(self.RETURN)
            said = self.new_notice(since, r"^Run \d+: ", answer_messages=True)
            failed_runs += said.startswith("Run ")
            if "SPLAT" not in said:
                break
        self.record("too slow run", "notice", said)
        self.wait_for("the graph's description of the failed run",
                      lambda: self.graph_descriptions and "TOO SLOW" in self.graph_descriptions[-1])
        self.record("too slow run", "graph", self.graph_descriptions[-1])

        # The precision analysis from the menu; the dialog opens on the failed run's conditions.
        self.step = "precision selection opens"
        since = len(self.notices)
        # Alt+A opens the Analysis menu; its first item, Precision..., is chosen with Return.
        self.key(ord("a"), self.ALT)
        self.wait_for("the Analysis menu", lambda: self.focus_name() == "Precision...")
        self.key(self.RETURN)
        said = self.new_notice(since, r"^Experiments selected")
        self.record("precision selection opens", "notice", said)

        # Up past the failed runs to the last good one, Space to take its conditions.
        self.step = "space on a good run"
        self.pump(0.5)
        since = len(self.notices)
        for _ in range(max(failed_runs, 1)):
            self.key(self.UP)
        self.key(self.SPACE)
        said = self.new_notice(since, r"^Experiments selected")
        self.record("space on a good run", "notice", said)
        self.pump(0.3)
        self.record("space on a good run", "focus", self.focus_text())

        # Return is OK: the result and its values.
        self.step = "precision result"
        since = len(self.notices)
        self.key(self.RETURN)
        said = self.new_notice(since, r"^Precision")
        self.record("precision result", "notice", said)
        self.key(self.RETURN)
        self.answer_questions()

    def texts_of(self, root):
        out = []
        def visit(o, depth):
            if o is None or depth > 6:
                return
            if o.get_role() == self.Atspi.Role.LABEL and o.get_name():
                out.append(o.get_name())
            for i in range(o.get_child_count()):
                visit(o.get_child_at_index(i), depth + 1)
        try:
            if root.get_role() in (self.Atspi.Role.ALERT, self.Atspi.Role.DIALOG):
                visit(root, 0)
        except Exception:  # pylint: disable=broad-except
            pass
        return out

    def showing(self, obj):
        try:
            return obj.get_state_set().contains(self.Atspi.StateType.SHOWING)
        except Exception:  # pylint: disable=broad-except
            return False

    def dialog_open(self):
        try:
            return self.active is not None and self.showing(self.active) and \
                self.active.get_role() in (self.Atspi.Role.DIALOG, self.Atspi.Role.ALERT)
        except Exception:  # pylint: disable=broad-except
            return False

    def volume_box(self):
        def match(o):
            return o.get_role() == self.Atspi.Role.TEXT and (o.get_name() or "").startswith("Enzyme solution")
        return self.wait_for("the volume box", lambda: self.find(self.app(), match))

    def focus_bench(self):
        # There is no window manager to give the bench window the keyboard back when a panel
        # closes: the test does it, then puts the focus in the volume box as a screen reader's
        # "focus" command would.
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Zymvera$", "windowfocus"],
                       capture_output=True, check=False, timeout=10)
        self.pump(0.3)
        self.volume_box().grab_focus()
        self.wait_for("the focus in the volume box", lambda: self.focus_name().startswith("Enzyme solution"))

    def message_open(self):
        try:
            return self.active is not None and self.showing(self.active) and \
                self.active.get_role() == self.Atspi.Role.ALERT
        except Exception:  # pylint: disable=broad-except
            return False

    def to_volume_box(self):
        # Shift+Tab and Tab land in the volume box with its text selected, ready to be typed over.
        self.focus_bench()
        self.key(self.TAB, self.SHIFT)
        self.key(self.TAB)
        self.wait_for("the focus in the volume box", lambda: self.focus_name().startswith("Enzyme solution"))

    def answer_questions(self):
        # A clock event (lunch, tea) opens a message over the bench: Return answers it.
        self.pump(0.5)
        for _ in range(5):
            name = self.active_name()
            if self.find(self.active, lambda o: o.get_role() == self.Atspi.Role.ALERT, depth=0):
                log("answering:", name)
                self.key(self.RETURN)
                self.pump(0.5)
            else:
                break

    def report(self):
        missing = []
        for step, where, pattern in EXPECTED:
            texts = [t for s, w, t in self.heard if s == step and w == where]
            if not any(re.search(pattern, t) for t in texts):
                missing.append(f"{step} ({where}): expected /{pattern}/, heard {texts!r}")
        for line in self.failures:
            log("FAILED:", line)
        for line in missing:
            log("MISSING:", line)
        log("heard:")
        for step, where, text in self.heard:
            log(f"  {step:28} {where:7} {text}")
        return 0 if not missing and not self.failures else 1


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "--child":
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        sys.exit(Journey(sys.argv[2]).run())
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(parent(os.path.abspath(sys.argv[1])))


if __name__ == "__main__":
    main()
