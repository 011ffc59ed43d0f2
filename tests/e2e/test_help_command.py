"""The help command, sent to the main window, reaches the application object, which opens the
shipped "Korvane.chm" beside the executable with HTML Help; the tray menu's help item opens the
same file."""

import bench
import help
import options

ID_HELP = 0xE146
ID_HELP_FILE = 32772

with bench.Scenario("help_command") as scenario:
    desk = scenario.desktop(1280, 800)
    korvane = options.start(scenario, desk)
    window = desk.wait_window(korvane, "Korvane")
    for command in (ID_HELP, ID_HELP_FILE):
        desk.send(window["hwnd"], bench.WM_COMMAND, command)
        help.close_viewer(desk, korvane, help.wait_viewer(desk, korvane))

    desk.send(window["hwnd"], bench.WM_COMMAND, 32789)
    assert korvane.wait(bench.PATIENCE) == 0
