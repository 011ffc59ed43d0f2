"""The options sheet "Preferences" of a first start, General page first. The opacity slider writes the percentage at once, the AutoStart box makes and removes the
Startup shortcut at once, the hidden tray-icon box is still read by the page, the key-size slider
steps by 16 pixels, and a Round Count outside 8..30 or not a number keeps the page open with the
platform's message. OK saves what the pages hold."""

import os
import pathlib
import pwd
import xml.etree.ElementTree as ElementTree

import bench
import options

startup = (pathlib.Path(bench.ENV["WINEPREFIX"]) / "drive_c" / "users" / pwd.getpwuid(os.getuid()).pw_name
           / "AppData/Roaming/Microsoft/Windows/Start Menu/Programs/StartUp")
shortcut = startup / "Korvane.lnk"
BM_SETCHECK = 0x00F1


def saved(path):
    config = ElementTree.parse(path).getroot().find("Config")
    return {element.tag: element.attrib for element in config}


with bench.Scenario("options_general") as scenario:
    shortcut.unlink(missing_ok=True)
    try:
        desk = scenario.desktop(1280, 800)
        korvane = desk.start("Korvane.exe")
        sheet = options.Preferences(desk, korvane)
        assert sheet.page() == "General"

        # Opacity: position 3 is 30 percent.
        assert sheet.slider(1036) == 10
        sheet.slider(1036, 3)
        bench.wait_for(lambda: desk.text(sheet.control(1014)) == "30%", bench.PATIENCE, what="30% shown")

        # AutoStart: each click toggles the box and the shortcut with it.
        assert sheet.checked(1031)
        sheet_box = sheet.control(1031)
        desk.click(sheet_box)
        bench.wait_for(lambda: not sheet.checked(1031), bench.PATIENCE, what="AutoStart off")
        assert not shortcut.exists()
        desk.click(sheet_box)
        bench.wait_for(lambda: shortcut.exists(), bench.PATIENCE, what="the shortcut made at once")
        desk.click(sheet_box)
        bench.wait_for(lambda: not shortcut.exists(), bench.PATIENCE, what="the shortcut removed at once")

        # The tray-icon box is hidden, but the page still takes its value on OK.
        assert not sheet.checked(1033)
        desk.send(sheet.control(1033), BM_SETCHECK, 1)
        assert sheet.checked(1033)

        # On-Screen Keyboard: 48 pixels show as position 3; position 4 is 64.
        sheet.show("On-Screen Keyboard")
        assert sheet.slider(1000) == 3
        sheet.slider(1000, 4)
        for control, stored in [(1015, "12"), (1043, "-90")]:
            bench.wait_for(lambda: desk.text(sheet.control(control)) == stored, bench.PATIENCE,
                           what=f"{stored} in edit {control}")

        # A Round Count the page refuses keeps it open.
        for text, message in [("31", "Please enter an integer between 8 and 30."),
                              ("many", "Please enter an integer.")]:
            desk.set_text(sheet.control(1015), text)
            sheet.press(options.IDOK)
            sheet.answer_message(message)
            assert sheet.open() and sheet.page() == "On-Screen Keyboard", text
        desk.set_text(sheet.control(1015), "20")
        sheet.ok()

        window = desk.wait_window(korvane, "Korvane")
        written = saved(scenario.folder / "Config.xml")
        assert written["General"]["Transparent"] == "30", written
        assert written["General"]["AutoStart"] == "0", written
        assert written["General"]["TrayIcon"] == "1", written
        assert written["OSK"]["EdgeCount"] == "20" and written["OSK"]["KeySize"] == "64", written
        desk.send(window["hwnd"], bench.WM_COMMAND, 32789)
        assert korvane.wait(bench.PATIENCE) == 0
        assert not shortcut.exists()
    finally:
        shortcut.unlink(missing_ok=True)
