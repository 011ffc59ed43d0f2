"""The ring stays on top without pushing other topmost windows down: an always-on-top window of
another program over the ring's centre stays above it, drawn there and first in the z-order, after
the foreground has gone to another program; once it has gone, a window clicked into over the ring
is drawn below the ring. The ring keeps its topmost flag throughout."""

import time

import bench
import ring
import tray

with bench.Scenario("ring_stacking") as scenario:
    (scenario.folder / "Config.xml").write_text(tray.SETTINGS)
    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    window = ring.Ring(desk, korvane)
    centre = window.point()   # (720, 180): the ring window lies at (540, 0) to (900, 360)

    def check_ring_topmost(what):
        ring_window = next(w for w in desk.windows(korvane) if w["hwnd"] == window.hwnd)
        assert ring_window["exstyle"] & bench.WS_EX_TOPMOST, f"{what}: exstyle {ring_window['exstyle']:#x}"

    def shows(point, what, other, name):
        """Whether the screen shows at point what it shows at other, a point of a window's client area
        beside the ring."""
        screen = ring.Screen(desk.screenshot(name))
        return (screen.at(*point) == screen.at(*other)) == what

    always_on_top = desk.typing_target(x=650, y=110, width=310, height=140, topmost=True)
    beside_ring = (940, 200)  # its client area, beside the ring window
    bench.wait_for(lambda: shows(centre, True, beside_ring, "topmost shown"), bench.PATIENCE,
                   what="the topmost window over the ring")

    # The foreground goes to another program, beside the ring.
    other = desk.typing_target(x=40, y=400, width=400, height=200)
    bench.click_at(240, 500)
    bench.wait_for(lambda: desk.foreground() == other.hwnd, bench.PATIENCE, what="the other program in front")
    for look in range(8):
        assert shows(centre, True, beside_ring, f"topmost {look}"), "the ring went above the topmost window"
        check_ring_topmost(f"look {look}")
        time.sleep(0.25)
    order = [w["hwnd"] for w in desk.windows() if w["visible"]]
    assert order.index(always_on_top.hwnd) < order.index(window.hwnd), "the topmost window went below the ring"
    always_on_top.stop()

    # A window clicked into over the ring is drawn below it.
    target = desk.typing_target(x=500, y=100, width=480, height=300)
    outside_ring = (960, 390)
    bench.click_at(*outside_ring)
    bench.wait_for(lambda: desk.foreground() == target.hwnd, bench.PATIENCE, what="the target in front")
    bench.wait_for(lambda: shows(centre, False, outside_ring, "target clicked"), bench.PATIENCE, interval=0.3,
                   what="the ring above the window clicked into")
    check_ring_topmost("after the click")

    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
