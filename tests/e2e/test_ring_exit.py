"""Leaving the program lets go of the modifiers its keys left down: after a mode-1 key string has
pressed Shift, the Exit command sends a Shift key-up that the typing target receives; after the
Caps key has turned Caps Lock on, a Caps Lock press that turns it off; and Escape, while the ring window has the
focus, ends the program the same way. A key fired while the ring window itself has the focus is
not sent at all: typed into Korvane it could hide or end it.

After firing, the pointer stays outside the ring: Wine resynchronises its modifier state with the
X server's whenever the pointer enters one of its windows or the focus moves, which would let go
of Shift silently."""

import time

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

        # The ring window has the focus: the fired Shift is not sent; Escape from the keyboard ends
        # the program. The target sees every key event of the system.
        korvane = options.start(scenario, desk)
        window = ring.Ring(desk, korvane)
        watcher = desk.typing_target(x=40, y=420, width=480, height=200)
        window.focus()
        window.touch_centre()
        ring.Navigator(window, ring.KeyFile(scenario.folder / "Keys.xml"), watcher).fire_key("Shift", back=False)
        time.sleep(1)
        assert ("down", VK_SHIFT) not in watcher.system_keys(), "the fired Shift was sent into Korvane"
        assert desk.foreground() == window.hwnd
        desk.press_keys(bench.VK_ESCAPE)
        assert korvane.wait(bench.PATIENCE) == 0
        assert not desk.key_down(VK_SHIFT)
        # Korvane ends on Escape's key-down; its key-up goes to whichever window is in front then.
        stray = [event for event in watcher.events() if event[:2] != ("KEYUP", bench.VK_ESCAPE)]
        assert not stray, f"keys went to the typing target: {stray}"
    finally:
        # Caps Lock and Shift would stay for the whole Wine session; later scenarios type lower case.
        ring.caps_lock_off(desk)
        desk.press_keys(VK_SHIFT)
