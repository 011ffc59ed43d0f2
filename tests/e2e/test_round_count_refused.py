"""A Round Count the page refuses, followed by Cancel: the refused number never reaches the file or
the ring; the file keeps the last accepted count and the ring window its size."""

import bench
import options
import ring
import settings_file

with bench.Scenario("round_count_refused") as scenario:
    config = scenario.folder / "Config.xml"
    config.write_bytes(settings_file.STORED.format(folder=bench.windows_path(scenario.folder) + "\\").encode())
    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    window = ring.Ring(desk, korvane)
    size = window.rect()

    for refused in ["4", "5"]:
        written = config.stat().st_mtime_ns
        desk.post(window.hwnd, bench.WM_COMMAND, settings_file.ID_OPTION)
        sheet = options.Preferences(desk, korvane)
        sheet.show("On-Screen Keyboard")
        assert desk.text(sheet.control(1015)) == "16"
        desk.set_text(sheet.control(1015), refused)
        sheet.press(options.IDOK)
        sheet.answer_message("Please enter an integer between 8 and 30.")
        assert sheet.open() and sheet.page() == "On-Screen Keyboard"
        sheet.cancel()
        # Cancel saves the accepted values and reads them back.
        bench.wait_for(lambda: config.stat().st_mtime_ns != written, bench.PATIENCE, what="the save after Cancel")
        assert settings_file.values(config)["OSK"]["EdgeCount"] == "16", refused
        bench.wait_for(window.at_rest, bench.PATIENCE, what="the ring to settle")
        assert window.rect() == size, (refused, window.rect(), size)

    desk.send(window.hwnd, bench.WM_COMMAND, settings_file.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
    assert settings_file.values(config)["OSK"]["EdgeCount"] == "16"
