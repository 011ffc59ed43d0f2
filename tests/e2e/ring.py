"""Driving Korvane's ring window in the scenarios: where its places are on the screen, the outward
gesture that fires a place, the centre touch, the shipped key file's groups and pages, and the
pixels of a screenshot.

The default settings give 12 places of 48 pixels starting straight up: the window is 360 x 360,
the ring's centre is at (180, 180) of the window, the key centres lie 92.73 pixels from it and the
outer circle, through which a key fires, 116.73 pixels. Place i is centred at -75 + 30 i degrees
(0 is to the right, angles grow clockwise on the screen); place 10 is NEXT and place 11 MAIN.
"""

import math
import subprocess
import time
import xml.etree.ElementTree as ElementTree

import bench

WINDOW_SIZE = 360
CENTRE = 180
RADIUS = 92.729
KEY_SIZE = 48
OUTER = RADIUS + KEY_SIZE / 2
PLACES = 12
KEYS_PER_PAGE = PLACES - 2
NEXT_PLACE, MAIN_PLACE = PLACES - 2, PLACES - 1
# The painter polls the pointer every 50 ms; three ticks give it time even on a busy machine.
TICKS = 0.15

ID_TURN_ON = 32787
ID_EXIT = 32789


def place_angle(place):
    return -90 + 360 / PLACES * (place + 0.5)


class Ring:
    """The ring window of a running Korvane."""

    def __init__(self, desk, korvane):
        self.desk = desk
        self.korvane = korvane
        self.hwnd = desk.wait_window(korvane, "Korvane")["hwnd"]
        self.origin = self.rect()[:2]

    def rect(self):
        """The window's rectangle now; the points below use its corner as last read here."""
        rect = next(w["rect"] for w in self.desk.windows(self.korvane) if w["hwnd"] == self.hwnd)
        self.origin = rect[:2]
        return rect

    def at_rest(self):
        """Whether the window stays where it is for a few ticks."""
        place = self.rect()
        time.sleep(2 * TICKS)
        return self.rect() == place

    def point(self, degrees=0.0, radius=0.0):
        """Screen point at that angle and distance from the ring's centre."""
        left, top = self.origin
        radians = math.radians(degrees)
        return (round(left + CENTRE + radius * math.cos(radians)),
                round(top + CENTRE + radius * math.sin(radians)))

    def move(self, degrees=0.0, radius=0.0, settle=TICKS):
        bench.move_pointer(*self.point(degrees, radius))
        time.sleep(settle)

    def touch_centre(self):
        """A left click on the centre: switches between the clock and the keys."""
        self.move()
        xdotool("click", "1")
        time.sleep(2 * TICKS)

    def fire(self, place, back=True):
        """The gesture: from the centre (arming the ring) straight out through the place, and
        back to the centre unless told otherwise."""
        self.move()
        self.move(place_angle(place), OUTER + 40)
        if back:
            self.move()

    def command(self, command_id):
        self.desk.send(self.hwnd, bench.WM_COMMAND, command_id)

    def focus(self):
        """Gives the ring window the keyboard focus, as a click on a normal window would."""
        bench.wait_for(lambda: self.desk.foreground(self.hwnd) == self.hwnd, bench.PATIENCE, what="the ring window's focus")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, env=bench.ENV)


class KeyFile:
    """Groups and keys of a "Keys.xml": captions by key id, and the ids below each group."""

    def __init__(self, path):
        self.captions = {}
        for key in ElementTree.parse(path).iter("Key"):
            self.captions[key.get("OID")] = key.get("Name")
        self.groups = sorted(k for k in self.captions if "." not in k)

    def keys(self, group):
        return sorted(k for k in self.captions if k.startswith(group + "."))


class Navigator:
    """Plans the firings that type a text on the ring, from level "03" on its first page, the way
    the pointer tracker moves: NEXT pages by ten and wraps after the last page, MAIN goes to the
    top level (first page), a group key enters its group at the page offset of the level it is on."""

    CAPTIONS = {" ": "Space"}

    def __init__(self, ring, key_file, target):
        self.ring = ring
        self.keys = key_file
        self.target = target
        self.path, self.offset = "03", 0

    def _level(self):
        return self.keys.groups if self.path == "" else self.keys.keys(self.path)

    def _place_of(self, key_id):
        """The place that shows key_id on the current page, or None."""
        for place in range(KEYS_PER_PAGE):
            number = f"{self.offset + place + 1:02d}"
            if (number if self.path == "" else f"{self.path}.{number}") == key_id:
                return place
        return None

    def _next(self):
        count = len(self._level())
        if count <= KEYS_PER_PAGE:
            raise bench.Failure(f"level {self.path!r} has one page only")
        self.ring.fire(NEXT_PLACE)
        self.offset += KEYS_PER_PAGE
        if -(-count // KEYS_PER_PAGE) <= self.offset // KEYS_PER_PAGE:
            self.offset = 0

    def _show(self, key_id):
        """Fires NEXT, MAIN and group keys until key_id is on the ring."""
        level = key_id.rsplit(".", 1)[0] if "." in key_id else ""
        if self.path != level:
            self.ring.fire(MAIN_PLACE)
            self.path, self.offset = "", 0
            if level:
                self._show(level)
                self.ring.fire(self._place_of(level))
                self.path = level
        while self._place_of(key_id) is None:
            self._next()

    def fire_key(self, caption, back=True):
        """Fires the key with that caption, preferring one of the current group."""
        candidates = [k for k in sorted(self.keys.captions) if "." in k and self.keys.captions[k] == caption]
        key_id = next((k for k in candidates if k.startswith(self.path + ".")), candidates[0])
        self._show(key_id)
        self.ring.fire(self._place_of(key_id), back)

    def type(self, text):
        for char in text:
            typed = len(self.target.typed())
            self.fire_key(self.CAPTIONS.get(char, char))
            bench.wait_for(lambda: len(self.target.typed()) > typed, bench.PATIENCE, what=f"the key for {char!r}")


class Screen:
    """The pixels of a screenshot, as (red, green, blue)."""

    def __init__(self, path):
        self.width = int(subprocess.run(["identify", "-format", "%w", str(path)], check=True,
                                        capture_output=True, env=bench.ENV).stdout)
        self.rgb = subprocess.run(["convert", str(path), "rgb:-"], check=True, capture_output=True,
                                  env=bench.ENV).stdout

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def region(self, left, top, right, bottom):
        return [self.at(x, y) for y in range(top, bottom) for x in range(left, right)]


def png_size(path):
    """Width and height of a PNG file, from its header."""
    with open(path, "rb") as file:
        header = file.read(24)
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
