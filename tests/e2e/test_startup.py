"""Korvane starts as a topmost tool window titled "Korvane", placed at the top of the screen
half the work-area width minus 100 from the left, with "About" in its system menu; a first
run (no "Config.xml"), its options closed with OK, leaves its settings file behind."""

import bench
import options

# Desktop sizes: an even and an odd work-area width (the left edge is truncated).
SIZES = [(1920, 1080), (1365, 768)]

with bench.Scenario("startup") as scenario:
    config = scenario.folder / "Config.xml"
    for width, height in SIZES:
        config.unlink(missing_ok=True)
        desk = scenario.desktop(width, height)
        area = desk.work_area()
        assert area[2] - area[0] == width, f"desktop {width} wide has work area {area}"

        korvane = options.start(scenario, desk)
        window = desk.wait_window(korvane, "Korvane")
        left, top = window["rect"][:2]
        assert (left, top) == (width // 2 - 100, 0), f"{width}: window at {window['rect']}"
        exstyle = window["exstyle"]
        assert exstyle & bench.WS_EX_TOOLWINDOW and exstyle & bench.WS_EX_TOPMOST, hex(exstyle)
        assert not exstyle & bench.WS_EX_APPWINDOW, hex(exstyle)
        assert [w["title"] for w in desk.windows(korvane) if w["visible"]] == ["Korvane"]

        menu = desk.system_menu(window["hwnd"])
        assert menu is not None, "the window has no system menu"
        separator, about = menu[-2:]
        assert separator["type"] & bench.MF_SEPARATOR, menu
        assert (about["id"], about["text"]) == (16, "&About Korvane..."), menu

        desk.send(window["hwnd"], bench.WM_COMMAND, 32789)
        assert korvane.wait(bench.PATIENCE) == 0
        assert "<KRV>" in config.read_text(), "a first run ends without saving its settings"
