"""A large ring on a small screen: 20 places of 64 pixels make a window of 600 x 600, which at its
start place (half the work area's width minus 100, at the top) would reach past the right edge of
an 800 x 600 desktop. The window is moved left just enough, every key lies in the work area and
fires. Moved partly off the screen, the window comes back into the work area when the work area
or the display changes."""

import bench
import ring
import tray

PLACES, KEY_SIZE = 20, 64
LETTERS = "abcdefghijklmnopqr"   # the 18 key places
WM_SETTINGCHANGE, WM_DISPLAYCHANGE, SPI_SETWORKAREA = 0x001A, 0x007E, 0x002F

SETTINGS = tray.SETTINGS.replace('EdgeCount="12" KeySize="48"', f'EdgeCount="{PLACES}" KeySize="{KEY_SIZE}"')
KEYS = ('<?xml version="1.0" encoding="windows-1252" ?>\n<Keyboard>\n    <Letters Type="1">\n'
        '        <Key OID="03" Name="Letters" />\n'
        + "".join(f'        <Action ActionID="{i + 1}" KeyCode="{ord(letter.upper())}/0" />'
                  f'<Key OID="03.{i + 1:02d}" Name="{letter}" ActionID="{i + 1}" />\n'
                  for i, letter in enumerate(LETTERS))
        + "    </Letters>\n</Keyboard>\n")

with bench.Scenario("ring_small_screen") as scenario:
    assert SETTINGS != tray.SETTINGS
    (scenario.folder / "Config.xml").write_text(SETTINGS)
    (scenario.folder / "Keys.xml").write_text(KEYS)
    desk = scenario.desktop(800, 600)
    korvane = desk.start("Korvane.exe")
    window = ring.Ring(desk, korvane, key_size=KEY_SIZE, places=PLACES)
    size = 2 * int(window.centre)
    assert size == 600
    bench.wait_for(lambda: window.rect()[2] - window.rect()[0] == size, bench.PATIENCE, what="the first paint")
    left, top, right, bottom = desk.work_area()
    assert right == 800 and 800 // 2 - 100 + size > right
    placed = [right - size, top]
    assert window.rect()[:2] == placed, window.rect()
    for place in range(PLACES):
        x, y = window.point(ring.place_angle(place, PLACES), window.radius)
        assert left <= x - KEY_SIZE // 2 and x + KEY_SIZE // 2 <= right and top <= y - KEY_SIZE // 2 \
            and y + KEY_SIZE // 2 <= bottom, (place, x, y, desk.work_area())

    target = desk.typing_target(x=0, y=380, width=200, height=150)
    assert target.take_foreground()
    window.touch_centre()
    for place, letter in enumerate(LETTERS):
        typed = len(target.typed())
        window.fire(place, fired=lambda: len(target.typed()) > typed)
    assert target.typed() == LETTERS, repr(target.typed())

    for message, wparam in [(WM_SETTINGCHANGE, SPI_SETWORKAREA), (WM_DISPLAYCHANGE, 32)]:
        desk.move(window.hwnd, 700, 500)
        bench.wait_for(lambda: window.rect()[:2] == [700, 500], bench.PATIENCE, what="the window moved away")
        desk.send(window.hwnd, message, wparam)
        bench.wait_for(lambda: window.rect()[:2] == placed, bench.PATIENCE,
                       what=f"the window back in the work area after message {message:#x}")

    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
