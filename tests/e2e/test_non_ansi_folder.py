"""A program folder whose name the ANSI code page cannot spell (Cyrillic and Chinese): the first
start's choice is saved, the second start shows no options sheet and its options show that choice,
and Korvset finds the same file."""

import bench
import korvset
import options
import settings_file

with bench.Scenario("non_ansi_folder") as scenario:
    folder = scenario.work / "Программа 程序"
    scenario.folder.rename(folder)
    scenario.folder = folder
    config = folder / "Config.xml"
    desk = scenario.desktop(1280, 800)

    korvane = desk.start("Korvane.exe")
    sheet = options.Preferences(desk, korvane)
    sheet.slider(1036, 3)
    bench.wait_for(lambda: desk.text(sheet.control(1014)) == "30%", bench.PATIENCE, what="30% shown")
    sheet.ok()
    window = desk.wait_window(korvane, "Korvane")
    desk.send(window["hwnd"], bench.WM_COMMAND, settings_file.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
    assert settings_file.values(config)["General"]["Transparent"] == "30"

    # The ring window of a first start shows only after its options sheet.
    korvane = desk.start("Korvane.exe")
    window = desk.wait_window(korvane, "Korvane")
    assert not [w for w in desk.windows(korvane) if w["title"] == "Preferences"], "a first start again"
    desk.post(window["hwnd"], bench.WM_COMMAND, settings_file.ID_OPTION)
    sheet = options.Preferences(desk, korvane)
    assert sheet.slider(1036) == 3
    sheet.cancel()
    desk.send(window["hwnd"], bench.WM_COMMAND, settings_file.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0

    sheet = korvset.Sheet(desk, desk.start("Korvset.exe"))
    assert sheet.slider(1036) == 3
    sheet.close(options.IDCANCEL)
    assert settings_file.values(config)["General"]["Transparent"] == "30"
    assert sorted(path.name for path in folder.glob("Config*")) == ["Config.xml"]
