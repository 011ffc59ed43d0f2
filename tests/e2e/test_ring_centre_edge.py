"""A touch toggles between the clock and the keys anywhere within the centre picture's width of the
ring's centre, not only at the centre itself. With the keys shown the centre picture is the
64-pixel background picture, and places of 32 pixels lie across that edge: a press on a place just
outside it leaves the keys shown, a press just inside it shows the clock."""

import bench
import ring
import tray

SETTINGS = tray.SETTINGS.replace('KeySize="48"', 'KeySize="32"')
KEY_SIZE = 32
OUTSIDE = (46, -46)   # on place 1, 65.05 pixels from the centre
LIT = (46, 46)        # on place 4, as far out
INSIDE = (45, 45)     # on place 4, 63.64 pixels from the centre

with bench.Scenario("ring_centre_edge") as scenario:
    (scenario.folder / "Config.xml").write_text(SETTINGS)
    width, _ = ring.png_size(scenario.folder / "Background" / "KorvLogo.png")
    assert OUTSIDE[0] ** 2 + OUTSIDE[1] ** 2 >= width ** 2 > INSIDE[0] ** 2 + INSIDE[1] ** 2
    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    window = ring.Ring(desk, korvane, key_size=KEY_SIZE)
    size = 2 * int(window.centre)
    bench.wait_for(lambda: window.rect()[2] - window.rect()[0] == size, bench.PATIENCE, what="the first paint")
    left, top = window.rect()[:2]

    def at(offset):
        return left + int(window.centre) + offset[0], top + int(window.centre) + offset[1]

    window.touch_centre()
    bench.move_pointer(*at(OUTSIDE))
    ring.xdotool("click", "1")
    # The press reads the cursor when it is handled. Input comes before the painter's timer, so
    # once a later place is lit under the pointer, the press has been handled where it was made.
    bench.move_pointer(*at(LIT))
    bench.wait_for(lambda: window.place_look(4) == "lit", bench.PATIENCE, what="place 4 lit under the pointer")
    assert window.shows_keys(), "a press outside the centre picture's width showed the clock"

    bench.move_pointer(*at(INSIDE))
    ring.xdotool("click", "1")
    bench.wait_for(lambda: korvane.check_running("the clock showed") or not window.shows_keys(), bench.PATIENCE,
                   what="the clock after a press just inside the centre picture's width")

    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
