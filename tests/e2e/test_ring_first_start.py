"""A first start in an empty copy of the program folder shows the options sheet on its General page
before the ring window; Cancel still writes "Config.xml", with the defaults, which are read back: the
ring window is 360 x 360 (key size 48) at the top of the screen, half the
work-area width minus 100 from the left. Escape, while the window has the focus, ends the program,
which writes "Config.xml" once more."""

import xml.etree.ElementTree as ElementTree

import bench
import options
import ring

DEFAULTS = {
    "General": {"AutoStart": "1", "TrayIcon": "0", "Transparent": "100"},
    "Sounds": {"EnableSounds": "0", "SoundIndex": "0"},
    "OSK": {"DisplaySenseEdge": "0", "EdgeCount": "12", "KeySize": "48", "LayoutStartAngle": "-90"},
}


def settings(path):
    root = ElementTree.parse(path).getroot()
    assert root.tag == "KRV"
    config = root.find("Config")
    return {element.tag: element.attrib for element in config}


with bench.Scenario("ring_first_start") as scenario:
    config = scenario.folder / "Config.xml"
    assert not config.exists()
    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    sheet = options.Preferences(desk, korvane)
    assert sheet.page() == "General"
    assert not [w for w in desk.windows(korvane) if w["visible"] and w["title"] == "Korvane"], \
        "the ring window shows before the options"
    assert not config.exists()
    sheet.cancel()
    window = ring.Ring(desk, korvane)

    written = settings(bench.wait_for_file(config))
    for element, values in DEFAULTS.items():
        assert written[element] == values, (element, written[element])
    theme = written["Theme"]
    assert theme["ClockTheme"].endswith("\\Clock\\trad.png"), theme
    assert theme["BackgroundPicture"].endswith("\\Background\\KorvLogo.png"), theme

    width = desk.work_area()[2]
    left = width // 2 - 100
    bench.wait_for(lambda: window.rect() == [left, 0, left + 360, 360], bench.PATIENCE,
                   what=f"the 360 x 360 window at ({left}, 0), not {window.rect()}")

    config.unlink()
    window.focus()
    desk.press_keys(bench.VK_ESCAPE)
    assert korvane.wait(bench.PATIENCE) == 0
    assert settings(config)["OSK"] == DEFAULTS["OSK"]
