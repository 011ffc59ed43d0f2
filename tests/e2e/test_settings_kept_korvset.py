"""Korvset saves while Korvane runs: Korvane's save at its Exit keeps what Korvset saved (opacity,
sounds) and its own values (theme, ring); its next start's options show Korvset's values. Korvane
saves while Korvset's sheet is open: Korvset's OK keeps Korvane's opacity and saves the sounds it
changed."""

import bench
import korvset
import options
import settings_file

with bench.Scenario("settings_kept_korvset") as scenario:
    config = scenario.folder / "Config.xml"
    config.write_bytes(settings_file.STORED.format(folder=bench.windows_path(scenario.folder) + "\\").encode())
    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    window = desk.wait_window(korvane, "Korvane")

    sheet = korvset.Sheet(desk, desk.start("Korvset.exe"))
    assert sheet.slider(1036) == 7
    sheet.slider(1036, 4)
    bench.wait_for(lambda: desk.text(sheet.control(1014)) == "40%", bench.PATIENCE, what="40% shown")
    sheet.show("Sounds")
    desk.click(sheet.control(1032))
    bench.wait_for(lambda: sheet.checked(1032), bench.PATIENCE, what="sounds on")
    sheet.close(options.IDOK)
    saved = settings_file.values(config)
    assert saved["General"]["Transparent"] == "40" and saved["Sounds"]["EnableSounds"] == "1", saved

    desk.send(window["hwnd"], bench.WM_COMMAND, settings_file.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
    kept = settings_file.values(config)
    assert kept["General"]["Transparent"] == "40", kept
    assert kept["Sounds"]["EnableSounds"] == "1", kept
    assert kept["General"]["AutoStart"] == "0", kept
    assert kept["OSK"]["EdgeCount"] == "16" and kept["Theme"]["FontName"] == "Courier New", kept

    korvane = desk.start("Korvane.exe")
    window = desk.wait_window(korvane, "Korvane")
    settings = korvset.Sheet(desk, desk.start("Korvset.exe"))
    desk.post(window["hwnd"], bench.WM_COMMAND, settings_file.ID_OPTION)
    sheet = options.Preferences(desk, korvane)
    assert sheet.slider(1036) == 4, "opacity as Korvset saved it"
    sheet.show("Sounds")
    assert sheet.checked(1032), "sounds as Korvset saved them"
    sheet.show("General")
    sheet.slider(1036, 6)
    bench.wait_for(lambda: desk.text(sheet.control(1014)) == "60%", bench.PATIENCE, what="60% shown")
    sheet.ok()
    # Korvane saves once its sheet has closed, a moment after the sheet's window has gone.
    bench.wait_for(lambda: settings_file.values(config)["General"]["Transparent"] == "60", bench.PATIENCE,
                   what="Korvane's save of the options")

    settings.show("Sounds")
    desk.click(settings.control(1032))
    bench.wait_for(lambda: not settings.checked(1032), bench.PATIENCE, what="sounds off")
    settings.close(options.IDOK)
    kept = settings_file.values(config)
    assert kept["General"]["Transparent"] == "60" and kept["Sounds"]["EnableSounds"] == "0", kept

    desk.send(window["hwnd"], bench.WM_COMMAND, settings_file.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
    kept = settings_file.values(config)
    assert kept["General"]["Transparent"] == "60" and kept["Sounds"]["EnableSounds"] == "0", kept
