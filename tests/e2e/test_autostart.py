"""With AutoStart on, Korvane puts its shortcut into the user's Startup folder when it saves its
settings at the end of a run; the shortcut starts the program in its own folder."""

import os
import pathlib
import pwd

import bench

SETTINGS = '<?xml version="1.0" ?>\n<KRV>\n    <Config>\n        <General AutoStart="1" />\n    </Config>\n</KRV>\n'

startup = (pathlib.Path(bench.ENV["WINEPREFIX"]) / "drive_c" / "users" / pwd.getpwuid(os.getuid()).pw_name
           / "AppData/Roaming/Microsoft/Windows/Start Menu/Programs/StartUp")
shortcut = startup / "Korvane.lnk"

with bench.Scenario("autostart") as scenario:
    shortcut.unlink(missing_ok=True)
    try:
        (scenario.folder / "Config.xml").write_text(SETTINGS)
        desk = scenario.desktop(1280, 800)
        korvane = desk.start("Korvane.exe")
        window = desk.wait_window(korvane, "Korvane")
        desk.send(window["hwnd"], bench.WM_COMMAND, 32789)
        assert korvane.wait(bench.PATIENCE) == 0
        assert shortcut.exists(), "no shortcut in the Startup folder"
        # The working folder is the program folder, in its forward-slash form.
        folder = bench.windows_path(scenario.folder).replace("\\", "/") + "/"
        assert folder.encode("utf-16-le") in shortcut.read_bytes(), "the shortcut is not this program's"
    finally:
        shortcut.unlink(missing_ok=True)
