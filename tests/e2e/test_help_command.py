"""The help command, sent to the main window, reaches the application object, which opens
"Korvane.chm" beside the executable with HTML Help; the tray menu's help item opens the same file."""

import subprocess

import bench
import options

ID_HELP = 0xE146
ID_HELP_FILE = 32772
WM_CLOSE = 0x0010
TITLE = "Korvane help fixture"

with bench.Scenario("help_command") as scenario:
    source = scenario.work / "help"
    source.mkdir()
    (source / "index.html").write_text("<html><head><title>Fixture</title></head><body>Help</body></html>\n")
    (source / "help.hhp").write_text(
        f"[OPTIONS]\nCompiled file=Korvane.chm\nDefault topic=index.html\nTitle={TITLE}\n\n[FILES]\nindex.html\n")
    subprocess.run(["chmcmd", "help.hhp"], cwd=source, check=True, capture_output=True)
    (source / "Korvane.chm").rename(scenario.folder / "Korvane.chm")

    desk = scenario.desktop(1280, 800)
    korvane = options.start(scenario, desk)
    window = desk.wait_window(korvane, "Korvane")
    desk.send(window["hwnd"], bench.WM_COMMAND, ID_HELP)
    viewer = desk.wait_window(korvane, TITLE)
    desk.send(viewer["hwnd"], WM_CLOSE)
    bench.wait_for(lambda: not any(w["hwnd"] == viewer["hwnd"] and w["visible"] for w in desk.windows(korvane)),
                   bench.PATIENCE, what="the help viewer to close")
    desk.send(window["hwnd"], bench.WM_COMMAND, ID_HELP_FILE)
    desk.wait_window(korvane, TITLE)

    desk.send(window["hwnd"], bench.WM_COMMAND, 32789)
    assert korvane.wait(bench.PATIENCE) == 0
