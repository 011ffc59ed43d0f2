"""Pointer movements alone type into another program: from the centre out through a key, paging
with NEXT (and through MAIN and the groups where needed), "hello world" arrives in the typing
target once, in order, with nothing extra. The target takes the foreground once, before the centre
press, and keeps it: the ring window never takes the focus. Then a right-button drag by (+30, -10)
moves the window by that much, and no key fires during it."""

import sys

import bench
import options
import ring

TEXT = "hello world"

with bench.Scenario("ring_typing") as scenario:
    desk = scenario.desktop(1280, 800)
    korvane = options.start(scenario, desk)
    window = ring.Ring(desk, korvane)
    target = desk.typing_target(x=40, y=420, width=480, height=200)
    assert target.take_foreground()

    window.touch_centre()
    assert desk.foreground() == target.hwnd, "the centre press took the focus"
    ring.Navigator(window, ring.KeyFile(scenario.folder / "Keys.xml"), target).type(TEXT)
    assert target.typed() == TEXT, repr(target.typed())
    downs = [vk for kind, vk, _ in target.events() if kind == "KEYDOWN"]
    ups = [vk for kind, vk, _ in target.events() if kind == "KEYUP"]
    assert downs == ups and len(downs) == len(TEXT), target.events()
    assert desk.foreground() == target.hwnd

    # The drag starts on a key and leaves the window's old place far behind.
    before = window.rect()
    moved = [before[0] + 30, before[1] - 10, before[2] + 30, before[3] - 10]
    # Under Xvfb, Wine now and then loses a press on the layered window while the ring redraws it.
    # The drag has started once the window holds the mouse capture; until then the pointer stays,
    # and a press that is not taken is made again, as a user would.
    events = len(target.events())
    window.move(ring.place_angle(3), ring.RADIUS)
    for attempt in range(3):
        ring.xdotool("mousedown", "3")
        try:
            bench.wait_for(lambda: desk.capture(window.hwnd) == window.hwnd, 5, what="the drag to start")
            break
        except bench.Failure:
            ring.xdotool("mouseup", "3")
            print(f"press {attempt + 1} on the ring did not start a drag", file=sys.stderr)
    start = window.point(ring.place_angle(3), ring.RADIUS)
    # One movement: Wine's virtual desktop maps a movement that races the window's own move
    # with the window's new place, so after several quick ones the window may trail by a step.
    bench.move_pointer(start[0] + 30, start[1] - 10)
    bench.wait_for(lambda: window.rect() == moved, bench.PATIENCE, what=f"the window moved by (+30, -10) from {before}")
    ring.xdotool("mouseup", "3")
    bench.wait_for(lambda: desk.capture(window.hwnd) == 0, bench.PATIENCE, what="the drag to end")
    assert window.rect() == moved, "the release moved the window"
    assert len(target.events()) == events, target.events()[events:]
    assert desk.foreground() == target.hwnd

    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
