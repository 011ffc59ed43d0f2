"""Driving Korvane through the notification area: its icon in the virtual desktop's tray, the
popup menus it opens, the pictures those menus draw, and a stand-in browser that records the links
the shell is asked to open.

Wine's tray draws the icons at the right end of the taskbar (class "Shell_TrayWnd") and shows
each icon's tooltip through a tool of its own, whose rectangle is the icon's place on the screen.
"""

import contextlib
import subprocess
import time

import bench

# Settings for a start that is not a first one (a first start would open the options first): the
# defaults, without the Startup shortcut.
SETTINGS = """<?xml version="1.0" ?>
<KRV>
    <Config>
        <General AutoStart="0" TrayIcon="0" Transparent="100" />
        <Sounds EnableSounds="0" SoundIndex="0" />
        <OSK DisplaySenseEdge="0" EdgeCount="12" KeySize="48" LayoutStartAngle="-90" />
    </Config>
</KRV>
"""

MFT_SEPARATOR = 0x800
MFT_OWNERDRAW = 0x100
MFS_CHECKED = 0x8


def has_place(tool):
    """Whether a tray tooltip's tool has a place on the screen: a removed icon's tool keeps its
    text but loses its place."""
    left, top, right, bottom = tool["rect"]
    return right > left and bottom > top


class TrayIcon:
    def __init__(self, desk, tooltip):
        self.desk = desk

        def find():
            # A scenario's stand-in for the taskbar has the same class and no tooltips.
            trays = [tray for tray in desk.windows() if tray["class"] == "Shell_TrayWnd" and tray["visible"]]
            return next((tool for tray in trays for tool in desk.tooltips(tray["hwnd"])
                         if tool["text"] == tooltip and has_place(tool)), None)

        self.rect = bench.wait_for(find, bench.PATIENCE, interval=0.2, what=f"a tray icon {tooltip!r}")["rect"]

    def click(self, button=1, repeat=1):
        left, top, right, bottom = self.rect
        bench.click_at((left + right) // 2, (top + bottom) // 2, button, repeat)

    def open_menu(self, program):
        self.click(3)
        return Menu.wait(self.desk, program)


class Menu:
    """An open popup menu of a program."""

    def __init__(self, desk, program, window):
        self.desk, self.program, self.hwnd = desk, program, window["hwnd"]
        self.items = desk.menu_items(self.hwnd)

    @classmethod
    def wait(cls, desk, program, known=()):
        """The first popup of the program that is not one of the known windows."""
        window = bench.wait_for(lambda: next((w for w in desk.popup_menus(program) if w["hwnd"] not in known), None),
                                bench.PATIENCE, interval=0.1, what="a popup menu")
        return cls(desk, program, window)

    def item(self, text):
        return next(item for item in self.items if item["text"] == text)

    def choose(self, text):
        left, top, right, bottom = self.item(text)["rect"]
        bench.click_at((left + right) // 2, (top + bottom) // 2)

    def open_submenu(self, text):
        left, top, right, bottom = self.item(text)["rect"]
        bench.move_pointer((left + right) // 2, (top + bottom) // 2)
        return Menu.wait(self.desk, self.program, known=[self.hwnd])

    def close(self):
        """A click on the empty desktop closes the menu and all its submenus, as for a user."""
        bench.click_at(10, 10)
        bench.wait_for(lambda: not self.desk.popup_menus(self.program), bench.PATIENCE, what="the menus to close")


def read_bmp(path):
    """The pixels of a 24-bit bottom-up BMP, rows from the top, as (red, green, blue)."""
    data = path.read_bytes()
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little")
    height = int.from_bytes(data[22:26], "little")
    assert int.from_bytes(data[28:30], "little") == 24, f"{path} is not 24-bit"
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = data[offset + y * stride:offset + y * stride + width * 3]
        rows.append([(row[x + 2], row[x + 1], row[x]) for x in range(0, width * 3, 3)])
    return rows


def shows_picture(screen, rect, picture):
    """Whether the picture's non-white pixels appear unchanged somewhere in the left part of the
    rectangle (white is the pictures' transparent colour)."""
    left, top, right, bottom = rect
    size = len(picture)
    opaque = [(x, y, picture[y][x]) for y in range(size) for x in range(size) if picture[y][x] != (255, 255, 255)]
    assert opaque, "a blank picture proves nothing"
    for y0 in range(top, bottom - size + 1):
        for x0 in range(left, min(left + 32, right - size + 1)):
            if all(screen.at(x0 + x, y0 + y) == colour for x, y, colour in opaque):
                return True
    return False


class LinkRecorder:
    """Points the https and mailto schemes (or the ones given) of the Wine prefix at a stand-in
    program for as long as it lives, so that links the shell opens are written to a file instead of
    starting a browser or a mail program; the schemes' own commands come back afterwards."""

    def __init__(self, scenario, schemes=("https", "mailto")):
        self.log = scenario.work / "links.log"
        self._schemes = schemes
        self._saved = {}

    def __enter__(self):
        recorder = bench.windows_path(bench.TOOLS / "link_recorder.exe")
        command = f'"{recorder}" "{bench.windows_path(self.log)}" "%1"'
        for scheme in self._schemes:
            self._saved[scheme] = self._command(scheme)
            self._set(scheme, command)
        return self

    def __exit__(self, *error):
        for scheme, command in self._saved.items():
            self._set(scheme, command)
        return False

    @staticmethod
    def _key(scheme):
        return rf"HKCR\{scheme}\shell\open\command"

    def _command(self, scheme):
        out = subprocess.run(["wine", "reg", "query", self._key(scheme), "/ve"], env=bench.ENV, capture_output=True,
                             timeout=60).stdout.decode(errors="replace")
        line = next((l for l in out.splitlines() if "REG_SZ" in l), None)
        return line.split("REG_SZ", 1)[1].strip() if line else None

    def _set(self, scheme, command):
        args = ["add", self._key(scheme), "/ve", "/d", command, "/f"] if command else ["delete", self._key(scheme), "/f"]
        subprocess.run(["wine", "reg", *args], check=True, env=bench.ENV, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)

    def links(self):
        return self.log.read_text(encoding="utf-8").splitlines() if self.log.exists() else []

    def wait_link(self, link, count=1):
        return bench.wait_for(lambda: self.links().count(link) >= count, bench.PATIENCE,
                              what=f"{link} opened {count} time(s): {self.links()}")
