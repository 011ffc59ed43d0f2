"""A well-formed "Config.xml" that lacks values gives the first start's ring: a file without the OSK
element, one without General, an empty Config element, and the file of Korvset's first OK in an
empty folder (an OSK element without EdgeCount and LayoutStartAngle). Each time Korvane shows the
360 x 360 ring of 12 places of 48 pixels, drawn, and its Exit saves the first start's values for
what the file lacked; start with Windows stays off unless the file says otherwise."""

import bench
import korvset
import options
import ring
import settings_file


def config_file(*elements):
    return ('<?xml version="1.0" ?>\r\n<KRV>\r\n    <Config>\r\n'
            + "".join(f"        {element}\r\n" for element in elements) + '    </Config>\r\n</KRV>\r\n')


CASES = [
    ("no OSK element", config_file('<General AutoStart="0" TrayIcon="0" Transparent="80" />',
                                   '<Sounds EnableSounds="0" SoundIndex="0" />'), {"Transparent": "80"}),
    ("no General element", config_file('<Sounds EnableSounds="0" SoundIndex="0" />',
                                       '<OSK DisplaySenseEdge="0" KeySize="48" />'), {}),
    ("an empty Config element", '<?xml version="1.0" ?>\r\n<KRV>\r\n    <Config />\r\n</KRV>\r\n', {}),
    ("Korvset's first OK in an empty folder", None, {"AutoStart": "1"}),
]


def shows_first_start_ring(desk, window):
    """The window at 360 x 360 with its clock drawn (not the desktop behind it)."""
    left, top, right, bottom = window.rect()
    if [right - left, bottom - top] != [ring.WINDOW_SIZE, ring.WINDOW_SIZE]:
        return False
    screen = window.grab()
    desktop = ring.Screen.grab(5, 5, 1, 1).at(5, 5)
    x, y = window.point()
    return any(ring.distinct(pixel, desktop) for pixel in screen.region(x - 60, y - 60, x + 60, y + 60))


with bench.Scenario("settings_missing_values") as scenario:
    config = scenario.folder / "Config.xml"
    desk = scenario.desktop(1280, 800)
    try:
        for what, file, general in CASES:
            print(what)
            korvset.SHORTCUT.unlink(missing_ok=True)
            config.unlink(missing_ok=True)
            if file:
                config.write_bytes(file.encode())
            else:
                korvset.Sheet(desk, desk.start("Korvset.exe")).close(options.IDOK)
                assert "EdgeCount" not in settings_file.values(config)["OSK"]

            korvane = desk.start("Korvane.exe")
            window = ring.Ring(desk, korvane)
            assert not [w for w in desk.windows(korvane) if w["title"] == "Preferences"], what
            bench.wait_for(lambda: shows_first_start_ring(desk, window), bench.PATIENCE,
                           what=f"the first start's ring, drawn, with {what}, not {window.rect()}")
            window.command(ring.ID_EXIT)
            assert korvane.wait(bench.PATIENCE) == 0

            saved = settings_file.values(config)
            assert saved["OSK"] == {"DisplaySenseEdge": "0", "EdgeCount": "12", "KeySize": "48",
                                    "LayoutStartAngle": "-90"}, (what, saved)
            assert saved["General"] == {"AutoStart": "0", "TrayIcon": "0", "Transparent": "100", **general}, \
                (what, saved)
            theme = saved["Theme"]
            assert (theme["FontName"], theme["FontSize"], theme["CharFontName"], theme["CharFontSize"]) == \
                ("Tahoma", "12", "Tahoma", "14"), (what, theme)
            assert theme["ClockTheme"].endswith("\\Clock\\trad.png"), (what, theme)
            assert korvset.SHORTCUT.exists() == (general.get("AutoStart") == "1"), what
    finally:
        korvset.SHORTCUT.unlink(missing_ok=True)
