"""Without a "Clock" folder the Theme page lists "(None)" alone and shows it selected, while the
theme in use (the default, whose file is gone) stays in force: Cancel saves it unchanged."""

import shutil
import xml.etree.ElementTree as ElementTree

import bench
import options

IDC_CLOCK_THEMES = 1051

with bench.Scenario("theme_page_no_clock") as scenario:
    shutil.rmtree(scenario.folder / "Clock")
    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    sheet = options.Preferences(desk, korvane)
    sheet.show("Theme")
    themes = sheet.control(IDC_CLOCK_THEMES)
    assert desk.combo(themes) == {"items": ["(None)"], "selected": 0}, desk.combo(themes)
    sheet.cancel()

    config = ElementTree.parse(bench.wait_for_file(scenario.folder / "Config.xml")).getroot()
    default_theme = bench.windows_path(scenario.folder / "Clock" / "trad.png")
    assert config.find("Config").find("Theme").get("ClockTheme").lower() == default_theme.lower()
