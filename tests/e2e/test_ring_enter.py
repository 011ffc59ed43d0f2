"""Enter, while the ring window has the focus, only hides the window: the program keeps running
(and still answers its commands) until it is ended."""

import bench
import options
import ring

WM_NULL = 0x0000

with bench.Scenario("ring_enter") as scenario:
    desk = scenario.desktop(1280, 800)
    korvane = options.start(scenario, desk)
    window = ring.Ring(desk, korvane)
    window.focus()
    desk.press_keys(bench.VK_RETURN)
    bench.wait_for(lambda: not any(w["visible"] for w in desk.windows(korvane) if w["hwnd"] == window.hwnd), bench.PATIENCE,
                   what="the window to hide")
    # Still running once the hide is seen: the window answers a message sent after the key.
    assert desk.send(window.hwnd, WM_NULL) == 0 and korvane.running(), "Enter ended the program"
    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
