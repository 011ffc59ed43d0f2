"""At rest the ring window shows the clock face with its date box; a press on the centre shows the
ring of level "03" with its places and captions, "NEXT" and "MAIN" among them; command 32787
turns the program off, leaving the whole window transparent, and on again with the keys as the
last centre press left them; a second press on the centre shows the clock again."""

import shutil

import bench
import options
import ring


def dark(pixel):
    return sum(pixel) < 240


with bench.Scenario("ring_clock_and_keys") as scenario:
    face_width, _ = ring.png_size(scenario.folder / "Clock" / "trad.png")
    desk = scenario.desktop(1280, 800)
    korvane = options.start(scenario, desk)
    window = ring.Ring(desk, korvane)
    bench.wait_for(lambda: window.rect()[2] - window.rect()[0] == ring.WINDOW_SIZE, bench.PATIENCE, what="the first paint")
    left, top = window.rect()[:2]
    cx, cy = left + ring.CENTRE, top + ring.CENTRE
    # The date box: at (2w/3, w/2 - 6) of the face, which is centred on the ring's centre.
    box_left = cx - face_width // 2 + (2 * face_width) // 3
    box_top = cy - 6

    def look(name):
        screen = ring.Screen(desk.screenshot(name))
        return screen, screen.at(5, 5)

    def shows_clock(screen, desktop):
        edge = [screen.at(box_left, y) for y in range(box_top + 1, box_top + 14)]
        assert all(dark(p) for p in edge), f"no date box at ({box_left}, {box_top}): {edge}"
        inside = screen.region(box_left + 1, box_top + 1, box_left + 14, box_top + 14)
        assert sum(dark(p) for p in inside) > 8, "no day of the month in the date box"
        assert ring.distinct(screen.at(cx, cy - 80), desktop), "no clock face"

    def shows_keys(screen, desktop):
        for place in range(ring.PLACES):
            x, y = window.point(ring.place_angle(place), ring.RADIUS + 18)
            assert ring.distinct(screen.at(x, y), desktop), f"place {place} not drawn"
            kx, ky = window.point(ring.place_angle(place), ring.RADIUS)
            ink = sum(dark(p) for p in screen.region(kx - 14, ky - 16, kx + 14, ky + 8))
            assert ink > 10, f"place {place} has no caption ({ink} dark pixels)"
            gap = window.point(ring.place_angle(place) + 15, ring.RADIUS + 20)
            assert not ring.distinct(screen.at(*gap), desktop), f"the ring is not clear between places at {gap}"
        # The clock's date box lies in the ring's hollow, which shows the desktop now.
        assert not ring.distinct(screen.at(box_left, box_top + 7), desktop), "the clock is still shown"
        assert ring.distinct(screen.at(cx, cy), desktop), "no centre picture"

    screen, desktop = look("clock")
    shows_clock(screen, desktop)

    window.touch_centre()
    screen, desktop = look("keys")
    shows_keys(screen, desktop)
    shutil.copy(desk.screenshot("keys"), scenario.work.parent / "ring_keys.png")

    window.command(ring.ID_TURN_ON)

    def drawn_pixels():
        screen, desktop = look("off")
        window_pixels = screen.region(left, top, left + ring.WINDOW_SIZE, top + ring.WINDOW_SIZE)
        return [p for p in window_pixels if ring.distinct(p, desktop)]

    bench.wait_for(lambda: not drawn_pixels(), bench.PATIENCE, interval=0.2,
                   what="the whole window transparent while off")

    window.command(ring.ID_TURN_ON)
    bench.wait_for(window.shows_keys, bench.PATIENCE, what="the keys again")
    screen, desktop = look("on again")
    shows_keys(screen, desktop)

    window.touch_centre()
    screen, desktop = look("clock again")
    shows_clock(screen, desktop)

    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
