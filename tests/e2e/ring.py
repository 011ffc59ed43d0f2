"""Driving Korvane's ring window in the scenarios: where its places are on the screen, the outward
gesture that fires a place, the centre touch, the shipped key file's groups and pages, and the
pixels of a screenshot.

The default settings give 12 places of 48 pixels starting straight up: the window is 360 x 360,
the ring's centre is at (180, 180) of the window, the key centres lie 92.73 pixels from it and the
outer circle, through which a key fires, 116.73 pixels. Place i is centred at -75 + 30 i degrees
(0 is to the right, angles grow clockwise on the screen); place 10 is NEXT and place 11 MAIN.

The painter polls the pointer on its timer, which a busy machine delays, so the ring is driven by
what it draws: a centre touch returns once the other face is shown, and a firing first waits for
its place (or a neighbour) to be lit under the pointer, which shows the ring armed, and then for
the firing to show.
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
# Three periods of the painter's timer, for the few waits that have nothing to watch.
TICKS = 0.15

ID_TURN_ON = 32787
ID_EXIT = 32789


def place_angle(place, places=PLACES):
    return -90 + 360 / places * (place + 0.5)


def ring_layout(key_size, places=PLACES):
    """Radius of the key centres and the centre's place in the window, as the program lays out
    that many places of that size."""
    radius = key_size / 2 / math.sin(math.pi / places)
    margin = (int(radius) + 99) & ~99
    return radius, margin + key_size / 2


class Ring:
    """The ring window of a running Korvane, its places of key_size pixels."""

    def __init__(self, desk, korvane, key_size=KEY_SIZE, places=PLACES):
        self.desk = desk
        self.korvane = korvane
        self.hwnd = desk.wait_window(korvane, "Korvane")["hwnd"]
        self.key_size = key_size
        self.places = places
        self.radius, self.centre = ring_layout(key_size, places)
        self.outer = self.radius + key_size / 2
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
        return (round(left + self.centre + radius * math.cos(radians)),
                round(top + self.centre + radius * math.sin(radians)))

    def move(self, degrees=0.0, radius=0.0, settle=TICKS):
        bench.move_pointer(*self.point(degrees, radius))
        time.sleep(settle)

    def grab(self):
        """The pixels of the window's place on the screen now."""
        left, top, right, bottom = self.rect()
        return Screen.grab(left, top, right - left, bottom - top)

    def place_look(self, place, screen=None):
        """How the place is drawn: "fired" (filled blue), "lit" (its hot picture or disc, under
        the pointer) or None (as usual, or nothing)."""
        screen = screen or self.grab()
        x, y = self.point(place_angle(place, self.places), self.radius)
        below = y + round(self.key_size * 0.3)   # below the caption
        looks = [look_of(screen.at(x + dx, below)) for dx in range(-6, 7, 2)]
        return max(set(looks), key=looks.count)

    def shows_keys(self, screen=None):
        """Whether the ring of keys is shown (and not the clock): most places drawn (a picture or
        at least a caption), and the gaps between them clear, where a clock face would lie."""
        screen = screen or self.grab()
        desktop = Screen.grab(5, 5, 1, 1).at(5, 5)
        gaps = [self.point(place_angle(place, self.places) + 180 / self.places, self.radius + self.key_size / 2 - 4)
                for place in range(self.places)]
        if any(distinct(screen.at(*gap), desktop) for gap in gaps):
            return False
        half = int(self.key_size / 2) - 4

        def drawn(place):
            x, y = self.point(place_angle(place, self.places), self.radius)
            return any(distinct(pixel, desktop) for pixel in screen.region(x - half, y - half, x + half, y + half))

        return sum(drawn(place) for place in range(self.places)) > self.places // 2

    def press(self, degrees=0.0, radius=0.0):
        """A left click at that point."""
        self.move(degrees, radius, settle=0)
        xdotool("click", "1")

    def touch_centre(self):
        """A left click on the centre: switches between the clock and the keys, and returns once
        most places look different (whatever lies behind the window)."""
        before = self.grab()
        self.press()
        bench.wait_for(lambda: self.korvane.check_running("the centre touch showed")
                       or self._changed_places(before, self.grab()) > self.places // 2,
                       bench.PATIENCE, interval=0.1, what="the switch between the clock and the keys")

    def fire(self, place, back=True, fired=None):
        """The gesture: the pointer on the place (on a neighbour when the place is the one that
        fired last, which is not lit), seen there by the ring, then straight out through the place,
        and back to the centre unless told otherwise. Returns once fired() is true; without it,
        once the place shows blue, or, when it did already, once other places change."""
        before = self.grab()
        refire = self.place_look(place, before) == "fired"
        arming = (place + 1) % self.places if refire else place
        self.move(place_angle(arming, self.places), self.radius, settle=0)
        bench.wait_for(lambda: self.korvane.check_running("the ring saw the pointer")
                       or self.place_look(arming) == "lit", bench.PATIENCE, interval=0.05,
                       what=f"place {arming} lit under the pointer")
        armed = self.grab()
        self.move(place_angle(place, self.places), self.outer + 40, settle=0)
        if fired is None and not refire:
            fired = lambda: self.place_look(place) == "fired"
        elif fired is None:
            fired = lambda: self._changed_places(armed, self.grab(), {arming, place}) > 0
        bench.wait_for(lambda: self.korvane.check_running(f"place {place} fired") or fired(), bench.PATIENCE,
                       interval=0.05, what=f"place {place} to fire")
        if back:
            self.move(settle=0)

    def _changed_places(self, earlier, now, skipped=()):
        """How many places, skipped ones aside, look different in the two grabs."""
        half = int(self.key_size / 2) - 4
        changed = 0
        for place in set(range(self.places)) - set(skipped):
            x, y = self.point(place_angle(place, self.places), self.radius)
            changed += earlier.region(x - half, y - half, x + half, y + half) != now.region(x - half, y - half, x + half, y + half)
        return changed

    def command(self, command_id):
        self.desk.send(self.hwnd, bench.WM_COMMAND, command_id)

    def focus(self):
        """Gives the ring window the keyboard focus, as a click on a normal window would."""
        bench.wait_for(lambda: self.desk.foreground(self.hwnd) == self.hwnd, bench.PATIENCE, what="the ring window's focus")


def distinct(a, b):
    return sum(abs(x - y) for x, y in zip(a, b)) > 60


def look_of(pixel):
    """What a key's pixel shows: the blue of a fired place, the yellow of the hot picture (or
    disc), or neither."""
    red, green, blue = pixel
    if blue > 200 and red < 80 and green < 80:
        return "fired"
    if red > 200 and green > 150 and blue < 170:
        return "lit"
    return None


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

    def fire_key(self, caption, back=True, fired=None):
        """Fires the key with that caption, preferring one of the current group."""
        candidates = [k for k in sorted(self.keys.captions) if "." in k and self.keys.captions[k] == caption]
        key_id = next((k for k in candidates if k.startswith(self.path + ".")), candidates[0])
        self._show(key_id)
        self.ring.fire(self._place_of(key_id), back, fired)

    def type(self, text):
        for char in text:
            typed = len(self.target.typed())
            self.fire_key(self.CAPTIONS.get(char, char), fired=lambda: len(self.target.typed()) > typed)


class Screen:
    """The pixels of a screenshot (or of a part of the screen, grabbed), as (red, green, blue),
    by screen coordinates."""

    def __init__(self, path=None):
        self.left = self.top = 0
        if path is not None:
            self.width = int(subprocess.run(["identify", "-format", "%w", str(path)], check=True,
                                            capture_output=True, env=bench.ENV).stdout)
            self.rgb = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"], check=True,
                                      capture_output=True, env=bench.ENV).stdout

    @classmethod
    def grab(cls, left, top, width, height):
        """That rectangle of the X screen now, without a file."""
        # The part on the screen: a window dragged past the top edge reaches above it.
        right, bottom = left + width, top + height
        left, top = max(left, 0), max(top, 0)
        width, height = right - left, bottom - top
        screen = cls()
        screen.left, screen.top, screen.width = left, top, width
        screen.rgb = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
                                     "+repage", "-depth", "8", "rgb:-"], check=True, capture_output=True,
                                    env=bench.ENV, timeout=60).stdout
        return screen

    def at(self, x, y):
        i = 3 * ((y - self.top) * self.width + x - self.left)
        return tuple(self.rgb[i:i + 3])

    def region(self, left, top, right, bottom):
        return [self.at(x, y) for y in range(top, bottom) for x in range(left, right)]


def png_size(path):
    """Width and height of a PNG file, from its header."""
    with open(path, "rb") as file:
        header = file.read(24)
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def caps_lock_off(desk):
    """Turns Caps Lock off for the rest of the Wine session, where a scenario may have left it on:
    a letter typed through Windows into a typing target of its own tells."""
    VK_A, VK_CAPITAL = 0x41, 0x14
    target = desk.typing_target(x=40, y=420, width=200, height=100)
    try:
        if not target.take_foreground():
            return
        desk.press_keys(VK_A)
        typed = bench.wait_for(lambda: target.typed(), bench.PATIENCE, what="a letter in the typing target")
        if typed == "A":
            desk.press_keys(VK_CAPITAL)
    finally:
        target.stop()
