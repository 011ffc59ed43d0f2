"""The end-to-end bench: the real programs under Wine, each scenario in a Wine virtual desktop.

A scenario is a plain Python 3 script (standard library only) beside this file, registered in
tests/e2e/CMakeLists.txt with korv_e2e_test(). CTest runs it on the private X server and the
persistent wineserver of scripts/test.sh (run alone it needs DISPLAY set; the Wine environment of
scripts/wine-env.sh is taken when WINEPREFIX is not set). A scenario fails by raising (an assert
or bench.Failure) and passes by returning.

    import bench

    with bench.Scenario("startup") as s:          # a fresh copy of the program folder
        desk = s.desktop(1365, 768)                 # a virtual desktop of that size
        korvane = desk.start("Korvane.exe")         # started in the program folder copy
        window = desk.wait_window(korvane, "Korvane")
        assert window["rect"][:2] == [582, 0]
        desk.send(window["hwnd"], bench.WM_COMMAND, 32789)
        assert korvane.wait(10) == 0

Everything a scenario starts is ended by its process id when the `with` block is left, also
when it fails; after a failure the scenario's folder is kept, with a screenshot, and its path
is printed.

Every wait has a deadline of PATIENCE seconds, long enough for a machine that runs other builds and
Wine sessions beside the bench; only a failure waits that long. A wait on something a program is
to do fails at once when that program has ended, with its exit code and the end of its output, so
a program that is gone is told apart from one that is slow.

Scenario(name)
    .folder                   the program folder copy (pathlib.Path): Korvane.exe, WinSparkle.dll,
                              the assets; put fixtures ("Config.xml", "Keys.xml") here first
    .work                     a scratch folder for logs, screenshots and typing-target files
    .audio_sink() -> Path     a private audio sink for the programs started afterwards: every
                              stream they play is written to a file in the returned folder;
                              bench.played(folder) -> bytes: all of them, stream after stream
    .desktop(width, height, name=None) -> Desktop
                              a virtual desktop of its own, made (with the shell's tray window)
                              before anything else joins it and held open until the scenario ends
Desktop
    .start(exe, *args, folder=None) -> Program
                              exe: a name in the program folder ("Korvane.exe") or a Path; runs
                              with the program folder (or folder) as its current folder
    .windows(program=None) -> [window]
                              top-level windows of the desktop (of one program): dicts with hwnd,
                              pid, title, class, style, exstyle, rect [left, top, right, bottom],
                              visible
    .wait_window(program, title=None, timeout=PATIENCE) -> window
                                                           fails at once when the program ends
    .system_menu(hwnd) -> [{"id", "type", "text"}] or None (read inside the window's process)
    .mutex_exists(name) -> bool
    .work_area() -> [left, top, right, bottom]
    .send(hwnd, message, wparam=0, lparam=0) -> result     SendMessage, at most 5 s
    .post(hwnd, message, wparam=0, lparam=0)               PostMessage
    .cursor() -> [x, y]                                    GetCursorPos in the desktop
    .press_keys(*vks)                                      press and release each key (keybd_event)
                                                           into the foreground window
    .foreground(hwnd=None) -> hwnd                         the foreground window; with hwnd, first
                                                           brings that window there
    .key_down(vk) -> bool                                  whether the key is down for the system
    .popup_menus(program) -> [window]                      the program's open popup menus (class "#32768")
    .menu_items(hwnd) -> [{"id", "type", "state", "submenu", "data", "rect", "text"}]
                                                           items of an open popup menu, rect on the screen
    .tooltips(hwnd) -> [{"text", "rect"}]                  tools of the tooltips serving a window
                                                           (the shell's tray: one per icon)
    .children(hwnd) -> [window]                            child windows, all levels, as .windows()
                                                           describes them, with their control "id"
    .opacity(hwnd) -> 0..255 or None                       a layered window's opacity
    .control(hwnd, id) -> hwnd                             the window's descendant with that control id
    .text(hwnd) -> str, .set_text(hwnd, text)              WM_GETTEXT, WM_SETTEXT
    .click(hwnd)                                           clicks a button (posted)
    .combo(hwnd) -> {"items": [str], "selected": index}    a combo box's entries
    .select(hwnd, index)                                   chooses a combo box entry as a user does
    .tree_select(hwnd, index)                              selects a tree view's visible item (posted)
    .files(pattern) -> [{"name", "folder"}]                what a file search finds, in its order
    .visible(hwnd) -> bool                                 whether the window is visible
    .capture(hwnd) -> hwnd or 0                            the mouse capture of the window's thread
    .move(hwnd, x, y)                                      moves a window's top-left corner, as a drag does
    .typing_target(x=40, y=300, width=480, height=200, window_class=None, topmost=False) -> TypingTarget
                                                           window_class: its class name (a stand-in
                                                           for another program's window, such as
                                                           the taskbar); topmost: always on top
    .screenshot(name="screen") -> Path                     the X screen; the desktop sits at 0, 0
Program
    .pid                      the Windows process id
    .running() -> bool
    .wait(timeout) -> exit code; raises Failure when it is still running after timeout
    .stop()                   ends it by its process id (nothing when it has ended)
    .check_running(what)      raises Ended, naming what it was waiting for, when it has ended
    .resident_bytes() -> int  the resident memory of its Linux process (VmRSS)
TypingTarget (a Program)
    .hwnd
    .events() -> [(kind, vk, char)], e.g. ("KEYDOWN", 65, 97); kinds KEYDOWN KEYUP SYSKEYDOWN
                 SYSKEYUP CHAR SYSCHAR DEADCHAR SYSDEADCHAR
    .messages() -> [{"kind", "vk", "char", "scan", "ext", "caps"}]   the same events with lParam's
                 scan code and extended bit, and the Caps Lock toggle the target's thread read
    .key_down_times() -> [seconds]   when each KEYDOWN arrived, on the clock of time.time()
    .typed() -> str           the characters of its CHAR events
    .system_keys() -> [("down" | "up", vk)]   every key event of the system, to whichever window
    .take_foreground(timeout=PATIENCE) -> bool
move_pointer(x, y)            moves the X pointer (xdotool); GetCursorPos follows within ~20 ms
click_at(x, y, button=1, repeat=1)
                              moves the X pointer there and clicks (xdotool; 3 is the right button)
wait_for(probe, timeout, interval=0.05, what="") -> the first truthy result of probe()
                              a probe that raises Failure is asked again; one that raises Ended
                              ends the wait at once
wait_for_file(path, timeout=PATIENCE) -> path
PATIENCE                      how long a scenario waits for an effect before it fails
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

WM_KEYDOWN = 0x0100
WM_KEYUP = 0x0101
WM_COMMAND = 0x0111
WM_SYSCOMMAND = 0x0112
WM_APP = 0x8000
VK_ESCAPE = 0x1B
VK_RETURN = 0x0D

WS_SYSMENU = 0x00080000
WS_EX_TOPMOST = 0x00000008
WS_EX_TOOLWINDOW = 0x00000080
WS_EX_APPWINDOW = 0x00040000
WS_EX_NOACTIVATE = 0x08000000
MF_SEPARATOR = 0x00000800

TOP = pathlib.Path(os.environ.get("KORV_TOP", pathlib.Path(__file__).resolve().parents[2]))
DIST = pathlib.Path(os.environ.get("KORV_DIST", TOP / "build" / "dist"))
TOOLS = pathlib.Path(os.environ.get("KORV_BENCH", TOP / "build" / "tree" / "bench"))


# desktop_run's exit code when it could not start its program.
LAUNCH_FAILED = 125
LAUNCH_ATTEMPTS = 3


class Failure(AssertionError):
    pass


class Ended(Failure):
    """A program that a wait depends on has ended: waiting longer cannot help."""


def _wine_environment():
    if "WINEPREFIX" in os.environ:
        return dict(os.environ)
    out = subprocess.run(["bash", "-c", f'. "{TOP}/scripts/wine-env.sh" && env -0'],
                         check=True, capture_output=True).stdout
    return dict(item.split("=", 1) for item in out.decode().split("\0") if "=" in item)


ENV = _wine_environment()


# Seconds a scenario waits for an effect before it fails. Only a failure waits that long; a loaded
# machine (other builds and Wine sessions beside the bench) has taken more than 30 s to start a
# program and show its first window.
PATIENCE = 90


# Wine makes a desktop in a second or two, and in a few more on a busy machine; one that is not
# there after this many seconds is not coming.
DESKTOP_PATIENCE = 30
DESKTOP_ATTEMPTS = 3


def windows_path(path):
    """The Wine view of a Unix path (drive Z: is the Unix root)."""
    return "Z:" + str(pathlib.Path(path).resolve()).replace("/", "\\")


def wait_for(probe, timeout, interval=0.05, what=""):
    deadline = time.monotonic() + timeout
    while True:
        # A probe can fail while things settle (a window being replaced does not answer); it is
        # asked again, and its last failure is told when the time is up.
        try:
            result, problem = probe(), None
        except Ended:
            raise
        except Failure as failure:
            result, problem = None, failure
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what or probe}"
                          + (f" (last: {problem})" if problem else ""))
        time.sleep(interval)


def wait_for_file(path, timeout=PATIENCE):
    path = pathlib.Path(path)
    return wait_for(lambda: path.exists() and path, timeout, what=f"file {path}")


def played(capture):
    """Every sample the audio sink has received, each stream's capture in turn."""
    return b"".join(path.read_bytes() for path in sorted(pathlib.Path(capture).iterdir()))


def move_pointer(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True, env=ENV)


def click_at(x, y, button=1, repeat=1):
    move_pointer(x, y)
    # A pointer that has just arrived may not have been seen yet by the window under it.
    time.sleep(0.2)
    subprocess.run(["xdotool", "click", "--repeat", str(repeat), str(button)], check=True, env=ENV)


class Program:
    """A Windows program running in a desktop, through the launcher that waits for it."""

    def __init__(self, scenario, desktop, exe, args, folder=None):
        self._scenario = scenario
        self.name = name = pathlib.Path(exe).stem
        self._pid_file = scenario._unique(f"{name}.pid")
        self._output_path = scenario._unique(f"{name}.out")
        self._path = windows_path(exe)
        command = subprocess.list2cmdline([self._path, *map(str, args)])
        scenario._programs.append(self)
        for attempt in range(LAUNCH_ATTEMPTS):
            self._output = open(self._output_path, "wb")
            self._launcher = subprocess.Popen(
                ["wine", str(TOOLS / "desktop_run.exe"), desktop.name, desktop.size,
                 windows_path(self._pid_file), command],
                cwd=folder or scenario.folder, env=scenario.env, stdout=self._output, stderr=subprocess.STDOUT)
            try:
                wait_for(lambda: self._pid_file.exists() or self._launcher.poll() is not None,
                         PATIENCE, what=f"{name} to start")
                if self._pid_file.exists():
                    self.pid = int(self._pid_file.read_text())
                    return
                # Now and then, on a busy machine, Wine refuses to make the process (error 1359):
                # the launcher's own failure, before anything was started, so it is tried again.
                if self._launcher.returncode != LAUNCH_FAILED or attempt == LAUNCH_ATTEMPTS - 1:
                    raise Failure(f"{name} did not start (launcher code {self._launcher.returncode})"
                                  f"{self._output_tail()}")
                print(f"{name} did not start{self._output_tail()}; started again", file=sys.stderr)
                self._output.close()
            except BaseException:
                self.stop()
                raise

    def running(self):
        return self._launcher.poll() is None

    def resident_bytes(self):
        # Wine gives a program's Linux process its Windows command line, which starts with the path.
        for entry in pathlib.Path("/proc").iterdir():
            try:
                if entry.name.isdigit() and (entry / "cmdline").read_bytes().startswith(self._path.encode()):
                    status = (entry / "status").read_text()
                    return 1024 * int(status.split("VmRSS:")[1].split()[0])
            except (OSError, IndexError, ValueError):
                pass  # a process that has just ended
        raise Failure(f"no Linux process of {self.name}")

    def check_running(self, what):
        if not self.running():
            raise Ended(f"{self.name} ({getattr(self, 'pid', '?')}) ended with code {self._launcher.returncode} "
                        f"before {what}{self._output_tail()}")

    def output(self):
        """What the program has written to its standard output and error so far."""
        return self._output_path.read_bytes().decode(errors="replace")

    def _output_tail(self):
        lines = self.output().strip().splitlines()[-8:]
        return "; its output ends:\n" + "\n".join(lines) if lines else ""

    def wait(self, timeout):
        try:
            return self._launcher.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"process {getattr(self, 'pid', '?')} still runs after {timeout} s") from None

    def stop(self):
        if self.running() and hasattr(self, "pid"):
            subprocess.run(["wine", str(TOOLS / "inspect.exe"), "kill", str(self.pid)],
                           env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        try:
            self._launcher.wait(10)
        except subprocess.TimeoutExpired:
            # Ending the launcher closes its job, which ends the program with it.
            self._launcher.kill()
            self._launcher.wait(10)
        self._output.close()


class TypingTarget(Program):
    def __init__(self, scenario, desktop, x, y, width, height, window_class=None, topmost=False):
        self._log = scenario._unique("typing.log")
        self._front = scenario._unique("typing.front")
        kind = (["topmost"] if topmost else []) + ([window_class] if window_class else [])
        super().__init__(scenario, desktop, TOOLS / "typing_target.exe",
                         [windows_path(self._log), windows_path(self._front), x, y, width, height, *kind])
        ready = wait_for(lambda: self.check_running("it was ready") or (self._lines() and self._lines()[0]),
                         PATIENCE, what="the typing target")
        self.hwnd = int(ready.split()[1])

    def _lines(self):
        return self._log.read_text().splitlines() if self._log.exists() else []

    def messages(self):
        messages = []
        for line in self._lines():
            kind, *fields = line.split()
            if kind in ("READY", "FOREGROUND", "SYSTEM"):
                continue
            values = dict(field.split("=") for field in fields)
            messages.append({"kind": kind, **{name: int(value) for name, value in values.items() if name != "t"}})
        return messages

    def events(self):
        return [(message["kind"], message["vk"], message["char"]) for message in self.messages()]

    def key_down_times(self):
        return [float(line.rsplit(" t=", 1)[1]) for line in self._lines() if line.startswith("KEYDOWN ")]

    def system_keys(self):
        """Every key event of the system since the target started: [("down" or "up", vk)]."""
        return [(line.split()[1], int(line.split()[2][3:])) for line in self._lines() if line.startswith("SYSTEM ")]

    def typed(self):
        return "".join(chr(char) for kind, _, char in self.events() if kind == "CHAR")

    def take_foreground(self, timeout=PATIENCE):
        answered = len([line for line in self._lines() if line.startswith("FOREGROUND")])
        self._front.write_text("")
        answers = wait_for(lambda: [l for l in self._lines() if l.startswith("FOREGROUND")][answered:],
                           timeout, what="the typing target to take the foreground")
        return answers[0] == "FOREGROUND 1"


class Desktop:
    def __init__(self, scenario, name, width, height):
        self._scenario = scenario
        self.name = name
        self.width, self.height = width, height
        self.size = f"{width}x{height}"
        self._holder = None

    def _hold(self):
        """Makes the desktop, once, through a program that holds it open: two programs that make
        one desktop at the same moment can fail on a window of the other's (X BadWindow), and a
        desktop whose last program has ended closes under the next one that joins it. Now and
        then, on a busy machine, Wine never makes a desktop (its screen stays black); nothing has
        joined it yet, so another one is made under a new name."""
        if self._holder is not None:
            return
        first_name = self.name
        for attempt in range(DESKTOP_ATTEMPTS):
            if attempt:
                self.name = f"{first_name}-{attempt + 1}"
            holder = Program(self._scenario, self, TOOLS / "inspect.exe", ["hold", self.width, self.height])
            try:
                wait_for(lambda: holder.check_running("the desktop was made") or "READY" in holder.output(),
                         DESKTOP_PATIENCE, what=f"the desktop {self.name} with its tray window")
            except Failure as failure:
                holder.stop()
                print(f"{failure}; another desktop is made", file=sys.stderr)
                continue
            self._holder = holder
            return
        raise Failure(f"no desktop made in {DESKTOP_ATTEMPTS} attempts")

    def start(self, exe, *args, folder=None):
        self._hold()
        path = exe if isinstance(exe, pathlib.Path) else self._scenario.folder / exe
        return Program(self._scenario, self, path, args, folder)

    def _inspect(self, *args):
        """Runs inspect.exe in this desktop; its answer parsed from JSON."""
        self._hold()
        command = subprocess.list2cmdline([windows_path(TOOLS / "inspect.exe"), *map(str, args)])
        for attempt in range(3):
            with tempfile.TemporaryFile(dir=self._scenario.work) as out:
                code = subprocess.run(["wine", str(TOOLS / "desktop_run.exe"), self.name, self.size, "-", command],
                                      env=ENV, stdout=out, stderr=subprocess.STDOUT, timeout=60).returncode
                out.seek(0)
                text = out.read().decode(errors="replace")
            # The launcher's own failure (Wine refusing the process now and then on a busy machine)
            # is no answer of the inspector, and neither is a failure without a word: the inspector
            # says why whenever it fails, so it died before it answered (Wine ends a process on an X
            # error while its desktop settles). It is started again.
            if code != LAUNCH_FAILED and (code == 0 or text.strip()):
                break
            print(f"inspect {args[0]}: {text.strip()}; started again", file=sys.stderr)
        if code != 0:
            raise Failure(f"inspect {' '.join(map(str, args))} failed ({code}): {text.strip()}")
        return json.loads(text) if text.strip() else None

    def windows(self, program=None):
        return self._inspect("windows", *([program.pid] if program else []))

    def wait_window(self, program, title=None, timeout=PATIENCE):
        def find():
            program.check_running(f"showing a window {title or ''}")
            return next((w for w in self.windows(program)
                         if w["visible"] and (title is None or w["title"] == title)), None)
        return wait_for(find, timeout, interval=0.1, what=f"a window {title or ''} of {program.pid}")

    def system_menu(self, hwnd):
        return self._inspect("sysmenu", hwnd)

    def mutex_exists(self, name):
        return self._inspect("mutex", name)

    def work_area(self):
        return self._inspect("workarea")

    def send(self, hwnd, message, wparam=0, lparam=0):
        return self._inspect("send", hwnd, message, wparam, lparam)

    def post(self, hwnd, message, wparam=0, lparam=0):
        self._inspect("post", hwnd, message, wparam, lparam)

    def cursor(self):
        return self._inspect("cursor")

    def press_keys(self, *vks):
        self._inspect("keys", *vks)

    def foreground(self, hwnd=None):
        return self._inspect("foreground", *([hwnd] if hwnd else []))

    def key_down(self, vk):
        return self._inspect("keydown", vk)

    def popup_menus(self, program):
        return [w for w in self.windows(program) if w["class"] == "#32768" and w["visible"]]

    def menu_items(self, hwnd):
        return self._inspect("popupmenu", hwnd)

    def tooltips(self, hwnd):
        return self._inspect("tooltips", hwnd)

    def children(self, hwnd):
        return self._inspect("children", hwnd)

    def opacity(self, hwnd):
        return self._inspect("opacity", hwnd)
    def control(self, hwnd, control_id):
        return self._inspect("control", hwnd, control_id)

    def text(self, hwnd):
        return self._inspect("text", hwnd)

    def set_text(self, hwnd, text):
        self._inspect("settext", hwnd, text)

    def click(self, hwnd):
        # A click that could not be posted changed nothing, and is posted again.
        wait_for(lambda: self._inspect("click", hwnd) is None, PATIENCE, what=f"a click on {hwnd}")

    def combo(self, hwnd):
        return self._inspect("items", hwnd)

    def select(self, hwnd, index):
        self._inspect("select", hwnd, index)

    def tree_select(self, hwnd, index):
        self._inspect("treeselect", hwnd, index)

    def visible(self, hwnd):
        return self._inspect("visible", hwnd)

    def capture(self, hwnd):
        return self._inspect("capture", hwnd)

    def move(self, hwnd, x, y):
        self._inspect("move", hwnd, x, y)

    def files(self, pattern):
        return self._inspect("files", pattern)

    def walk_files(self, folder):
        """File names under folder in the order the programs walk it: depth first, in the
        search's order."""
        names = []
        for entry in self.files(windows_path(folder) + "\\*.*"):
            if entry["folder"]:
                names += self.walk_files(folder / entry["name"])
            else:
                names.append(entry["name"])
        return names

    def typing_target(self, x=40, y=300, width=480, height=200, window_class=None, topmost=False):
        self._hold()
        return TypingTarget(self._scenario, self, x, y, width, height, window_class, topmost)

    def screenshot(self, name="screen"):
        return self._scenario.screenshot(name)


class Scenario:
    def __init__(self, name):
        self.name = name
        self._programs = []
        self._counter = 0
        self.env = ENV  # of the programs it starts

    def __enter__(self):
        if not os.environ.get("DISPLAY"):
            raise Failure("no DISPLAY: run the scenarios through ./korv test")
        root = TOP / "build" / "e2e"
        root.mkdir(parents=True, exist_ok=True)
        self.work = pathlib.Path(tempfile.mkdtemp(prefix=f"{self.name}-", dir=root))
        self.folder = self.work / "program"
        shutil.copytree(DIST, self.folder)
        return self

    def __exit__(self, kind, error, trace):
        if kind is not None:
            try:
                print(f"screenshot at failure: {self.screenshot('failure')}", file=sys.stderr)
            except Exception as problem:   # the failure itself matters more
                print(f"no screenshot: {problem}", file=sys.stderr)
        for program in reversed(self._programs):
            program.stop()
        if kind is None:
            shutil.rmtree(self.work, ignore_errors=True)
        else:
            print(f"scenario files kept in {self.work}", file=sys.stderr)
        return False

    def audio_sink(self):
        capture = self.work / "audio"
        capture.mkdir(exist_ok=True)
        config = self.work / "alsa.conf"
        config.write_text('</usr/share/alsa/alsa.conf>\npcm.!default {\n  type file\n  slave.pcm "null"\n'
                          f'  file "{capture}/%r_%c_%b.raw"\n  format "raw"\n  truncate false\n}}\n')
        self.env = dict(self.env, ALSA_CONFIG_PATH=str(config), KORV_AUDIO_CAPTURE=str(capture))
        return capture

    def desktop(self, width, height, name=None):
        # A name of its own: a desktop of the same name that an earlier scenario left is still
        # closing for a moment, and a program that joins it dies on the vanished window.
        return Desktop(self, name or f"{self.work.name}-{width}x{height}", width, height)

    def screenshot(self, name="screen"):
        path = self._unique(f"{name}.png")
        subprocess.run(["import", "-window", "root", str(path)], check=True, env=ENV,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        return path

    def _unique(self, name):
        self._counter += 1
        return self.work / f"{self._counter:02d}-{name}"
