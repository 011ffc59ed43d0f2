"""Korvset's "Preferences" sheet in the scenarios: Korvane's options sheet helper with the settings
program's page order, the end of the program with the sheet, and the main program's Startup shortcut.

    sheet = korvset.Sheet(desk, desk.start("Korvset.exe"))   # waits for the sheet
    sheet.show("Sounds")
    sheet.close(options.IDOK)                                 # waits until the program has ended
"""

import os
import pathlib
import pwd
import re

import bench
import options

PAGES = ["General", "Sounds", "On-Screen Keyboard"]

TVM_GETCOUNT = 0x1105
IDHELP, ID_APPLY_NOW = 9, 0x3021

SHORTCUT = (pathlib.Path(bench.ENV["WINEPREFIX"]) / "drive_c" / "users" / pwd.getpwuid(os.getuid()).pw_name
            / "AppData/Roaming/Microsoft/Windows/Start Menu/Programs/StartUp/Korvane.lnk")


def product_version():
    """"major.minor" of the build's project version, which both programs carry."""
    text = (bench.TOP / "CMakeLists.txt").read_text()
    major, minor = re.search(r"project\(Korvane VERSION (\d+)\.(\d+)", text).groups()
    return f"{major}.{minor}"


class Sheet(options.Preferences):
    def show(self, caption):
        self.desk.tree_select(self.desk.control(self.hwnd, options.TREE_ID), PAGES.index(caption))
        bench.wait_for(lambda: self.page() == caption, bench.PATIENCE, what=f"the page {caption}")

    def shows(self, button):
        """Whether the sheet shows that button; False also when it has none."""
        try:
            return self.desk.visible(self.desk.control(self.hwnd, button))
        except bench.Failure:
            return False

    def close(self, button):
        """Presses OK or Cancel; the program ends with its sheet."""
        self.press(button)
        assert self.korvane.wait(bench.PATIENCE) == 0
