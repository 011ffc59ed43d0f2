"""What the ring types, as a program that reads the keys sees it. Fired keys carry their scan
codes, and the arrows and Delete the extended-key bit. A pointer that has slid out through a key
and trembles across the outer circle types the key once; slid back into the keys and out again it
types every key. The captions follow Shift and Caps Lock as the program being typed into has them
(Korvane's own thread never reads the keys it sends): upper case after Shift and after Caps, lower
case after Shift Up and after Caps Lock pressed on a keyboard, and a letter typed then is what they
show. Exit turns Caps Lock off: the
typing target's own key state says so, and a letter typed afterwards is lower case.

Letters are typed through Windows (keybd_event), never through the X keyboard: Wine sets Caps Lock
back to the X server's state on every X key event. The pointer stays outside the ring meanwhile,
as a finger that has just fired a key does."""

import bench
import ring
import tray

VK_A, VK_SHIFT, VK_CAPITAL, VK_LEFT, VK_DELETE = 0x41, 0x10, 0x14, 0x25, 0x2E

KEYS = """<?xml version="1.0" encoding="windows-1252" ?>
<Keyboard>
    <Letters Type="1">
        <Key OID="03" Name="Letters" />
        <Action ActionID="1" KeyCode="65/0" /><Key OID="03.01" Name="a" ActionID="1" />
        <Action ActionID="2" KeyCode="66/0" /><Key OID="03.02" Name="b" ActionID="2" />
        <Action ActionID="3" KeyCode="16/1" /><Key OID="03.03" Name="Shift" ActionID="3" />
        <Action ActionID="4" KeyCode="16/2" /><Key OID="03.04" Name="Shift Up" ActionID="4" />
        <Action ActionID="5" KeyCode="20/0" /><Key OID="03.05" Name="Caps" ActionID="5" />
        <Action ActionID="6" KeyCode="37/0" /><Key OID="03.06" Name="Left" ActionID="6" />
        <Action ActionID="7" KeyCode="46/0" /><Key OID="03.07" Name="Del" ActionID="7" />
    </Letters>
</Keyboard>
"""
LETTER_PLACES = (0, 1)


def key_messages(target, vk, after):
    return [(m["kind"], m["scan"], m["ext"]) for m in target.messages()[after:]
            if m["vk"] == vk and m["kind"] in ("KEYDOWN", "KEYUP")]


with bench.Scenario("ring_keys") as scenario:
    (scenario.folder / "Config.xml").write_text(tray.SETTINGS)
    (scenario.folder / "Keys.xml").write_text(KEYS)
    desk = scenario.desktop(1280, 800)
    try:
        korvane = desk.start("Korvane.exe")
        window = ring.Ring(desk, korvane)
        target = desk.typing_target(x=40, y=420, width=480, height=200)
        assert target.take_foreground()
        window.touch_centre()
        keys = ring.Navigator(window, ring.KeyFile(scenario.folder / "Keys.xml"), target)

        for caption, vk, scan, extended in [("a", VK_A, 0x1E, 0), ("Left", VK_LEFT, 0x4B, 1),
                                            ("Del", VK_DELETE, 0x53, 1)]:
            before = len(target.messages())
            keys.fire_key(caption, fired=lambda: len(key_messages(target, vk, before)) >= 2)
            assert key_messages(target, vk, before) == [("KEYDOWN", scan, extended), ("KEYUP", scan, extended)], \
                (caption, target.messages()[before:])

        # Out through "a", then five tremors of 3 pixels either side of the outer circle.
        window.move(ring.place_angle(0), window.radius, settle=0)
        bench.wait_for(lambda: window.place_look(0) == "lit", bench.PATIENCE, what="place 0 lit under the pointer")
        window.move(ring.place_angle(0), window.outer + 20, settle=0)
        bench.wait_for(lambda: target.typed() == "aa", bench.PATIENCE, what="the slide out to type a")
        for _ in range(5):
            window.move(ring.place_angle(0), window.outer - 3)
            window.move(ring.place_angle(0), window.outer + 3)
        window.move(settle=2 * ring.TICKS)
        assert target.typed() == "aa", f"the tremors typed {target.typed()!r}"
        keys.type("aba")
        assert target.typed() == "aaaba", repr(target.typed())

        def letters():
            """The pixels of the letter keys' captions as drawn now (clear of the neighbours' squares,
            which a fired neighbour fills)."""
            screen = window.grab()
            half = window.key_size // 4
            points = [window.point(ring.place_angle(place), window.radius) for place in LETTER_PLACES]
            return [screen.region(x - half, y - half, x + half, y + half) for x, y in points]

        # Each modifier is fired, and the pointer left outside the ring, or pressed on a keyboard of
        # another program (keybd_event); once the target has got the key and the captions show it,
        # a letter is typed. The letters are drawn as usual first: the last key fired is not one
        # of them.
        keys.fire_key("Left")
        lower = letters()
        upper = None
        for caption, shown, vk, kind in [("Shift", "upper", VK_SHIFT, "KEYDOWN"), ("Shift Up", "lower", VK_SHIFT, "KEYUP"),
                                         ("Caps", "upper", VK_CAPITAL, "KEYUP"), (None, "lower", VK_CAPITAL, "KEYUP"),
                                         (None, "upper", VK_CAPITAL, "KEYUP")]:
            before = len(target.messages())
            got = lambda: (kind, vk) in [(m["kind"], m["vk"]) for m in target.messages()[before:]]
            if caption:
                keys.fire_key(caption, back=False, fired=got)
            else:
                desk.press_keys(vk)
                bench.wait_for(got, bench.PATIENCE, what="the key pressed on the keyboard")
            if upper is None:
                bench.wait_for(lambda: letters() != lower, bench.PATIENCE, what="the captions to change after Shift")
                upper = letters()
            wanted = upper if shown == "upper" else lower
            bench.wait_for(lambda: letters() == wanted, bench.PATIENCE,
                           what=f"{shown}-case captions after {caption or 'a key of the keyboard'}")
            typed = target.typed()
            desk.press_keys(VK_A)
            bench.wait_for(lambda: target.typed() != typed, bench.PATIENCE, what=f"a letter after {caption}")
            assert target.typed() == typed + ("A" if shown == "upper" else "a"), (caption, target.typed())

        caps = [m for m in target.messages() if m["vk"] == VK_CAPITAL]
        assert caps and caps[-1]["caps"] == 1, caps
        before = len(target.messages())
        window.command(ring.ID_EXIT)
        assert korvane.wait(bench.PATIENCE) == 0
        bench.wait_for(lambda: len(key_messages(target, VK_CAPITAL, before)) >= 2, bench.PATIENCE,
                       what="Caps Lock pressed and released by Exit")
        assert key_messages(target, VK_CAPITAL, before) == [("KEYDOWN", 0x3A, 0), ("KEYUP", 0x3A, 0)]
        assert target.messages()[-1]["caps"] == 0, target.messages()[before:]
        typed = target.typed()
        desk.press_keys(VK_A)
        bench.wait_for(lambda: target.typed() != typed, bench.PATIENCE, what="a letter typed through Windows")
        assert target.typed() == typed + "a", repr(target.typed())
    finally:
        ring.caps_lock_off(desk)
