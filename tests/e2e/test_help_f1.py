"""F1 opens the help: in Korvane's options sheet (its tree and a page's controls, also right after a
Shift press, which leaves Shift toggled but not held) and in the About box, through the help
command that the application object handles; and in Korvset's sheet, which opens the
"Korvane.chm" beside Korvset.exe also when Korvset was started from another folder."""

import bench
import help
import korvset
import options

IDM_ABOUTBOX = 16

with bench.Scenario("help_f1") as scenario:
    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    sheet = options.Preferences(desk, korvane)   # the first start's sheet
    help.press_f1(desk, sheet.hwnd)
    help.close_viewer(desk, korvane, help.wait_viewer(desk, korvane))
    # Shift let go before F1 (as after typing a capital) leaves only its toggle: F1 is plain F1.
    help.press_f1(desk, sheet.hwnd, help.VK_SHIFT)
    help.close_viewer(desk, korvane, help.wait_viewer(desk, korvane))
    sheet.show("On-Screen Keyboard")
    help.press_f1(desk, sheet.hwnd, help.VK_TAB)
    help.close_viewer(desk, korvane, help.wait_viewer(desk, korvane))
    assert sheet.open(), "F1 closed the sheet"
    sheet.ok()

    window = desk.wait_window(korvane, "Korvane")
    desk.post(window["hwnd"], bench.WM_SYSCOMMAND, IDM_ABOUTBOX)
    about = desk.wait_window(korvane, "About Korvane")
    help.press_f1(desk, about["hwnd"])
    help.close_viewer(desk, korvane, help.wait_viewer(desk, korvane))
    desk.send(about["hwnd"], bench.WM_COMMAND, options.IDOK)
    bench.wait_for(lambda: not any(w["hwnd"] == about["hwnd"] and w["visible"] for w in desk.windows(korvane)),
                   bench.PATIENCE, what="the About box to close")
    desk.send(window["hwnd"], bench.WM_COMMAND, 32789)
    assert korvane.wait(bench.PATIENCE) == 0

    elsewhere = scenario.work / "elsewhere"
    elsewhere.mkdir()
    # A desktop of its own: Korvane's may still be closing, and a program joining it would go with it.
    desk = scenario.desktop(1280, 800, name=f"{scenario.work.name}-korvset")
    program = desk.start("Korvset.exe", folder=elsewhere)
    settings = korvset.Sheet(desk, program)
    help.press_f1(desk, settings.hwnd)
    help.close_viewer(desk, program, help.wait_viewer(desk, program))
    settings.show("Sounds")
    help.press_f1(desk, settings.hwnd, help.VK_TAB)
    help.close_viewer(desk, program, help.wait_viewer(desk, program))
    settings.close(options.IDCANCEL)
