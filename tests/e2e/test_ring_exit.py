"""Leaving the program lets go of the modifiers its keys left down: after a mode-1 key string has
pressed Shift, the Exit command sends a Shift key-up that the typing target receives; after the
Caps key has turned Caps Lock on, a Caps Lock key-up; and Escape, while the ring window has the
focus, ends the program the same way, so Shift is up for the system afterwards.

After firing, the pointer stays outside the ring: Wine resynchronises its modifier state with the
X server's whenever the pointer enters one of its windows or the focus moves, which would let go
of Shift silently."""

import bench
import options
import ring

VK_SHIFT, VK_CAPITAL = 0x10, 0x14


def start(scenario, desk):
    korvane = options.start(scenario, desk)
    window = ring.Ring(desk, korvane)
    target = desk.typing_target(x=40, y=420, width=480, height=200)
    assert target.take_foreground()
    window.touch_centre()
    return korvane, window, target, ring.Navigator(window, ring.KeyFile(scenario.folder / "Keys.xml"), target)


def wait_event(target, event, after=0):
    return bench.wait_for(lambda: event in [(k, vk) for k, vk, _ in target.events()[after:]], bench.PATIENCE,
                          what=f"{event} in the typing target")


with bench.Scenario("ring_exit") as scenario:
    desk = scenario.desktop(1280, 800)
    try:
        for caption, vk in [("Shift", VK_SHIFT), ("Caps", VK_CAPITAL)]:
            korvane, window, target, keys = start(scenario, desk)
            keys.fire_key(caption, back=False)
            wait_event(target, ("KEYDOWN", vk))
            pressed = len(target.events())
            window.command(ring.ID_EXIT)
            wait_event(target, ("KEYUP", vk), after=pressed)
            assert korvane.wait(bench.PATIENCE) == 0
            target.stop()

        # The ring window has the focus first: Wine lets go of injected modifiers when the focus
        # moves. The Shift key-up then goes to the ring window, and the target sees it as a key
        # event of the system.
        korvane = options.start(scenario, desk)
        window = ring.Ring(desk, korvane)
        watcher = desk.typing_target(x=40, y=420, width=480, height=200)
        window.focus()
        window.touch_centre()
        ring.Navigator(window, ring.KeyFile(scenario.folder / "Keys.xml"), watcher).fire_key("Shift", back=False)
        bench.wait_for(lambda: ("down", VK_SHIFT) in watcher.system_keys(), bench.PATIENCE, what="Shift down")
        assert desk.foreground() == window.hwnd
        seen = len(watcher.system_keys())
        desk.press_keys(bench.VK_ESCAPE)
        assert korvane.wait(bench.PATIENCE) == 0
        bench.wait_for(lambda: ("up", VK_SHIFT) in watcher.system_keys()[seen:], bench.PATIENCE, what="the Shift key-up")
        assert not watcher.events(), "keys went to the typing target"
    finally:
        # Caps Lock stays toggled on for the whole Wine session; later scenarios type lower case.
        desk.press_keys(VK_CAPITAL)
        desk.press_keys(VK_SHIFT)
