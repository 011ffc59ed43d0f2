"""One Korvane at a time: a second start ends quietly, without a window and without touching
"Config.xml", while the first runs on, holding the mutex "CInstanceLimit_0"; the first saves
its settings as it ends (Exit, the other exit command, or Escape), and then a new start
succeeds."""

import time

import bench

MUTEX = "CInstanceLimit_0"
SETTINGS = '<?xml version="1.0" ?>\n<KRV>\n    <Config>\n        <General Transparent="40" />\n    </Config>\n</KRV>\n'


def exit_command(command):
    return lambda desk, hwnd: desk.send(hwnd, bench.WM_COMMAND, command)


def escape_key(desk, hwnd):
    # Posted, so that it takes the way of a real key through the dialog's message loop.
    desk.post(hwnd, bench.WM_KEYDOWN, bench.VK_ESCAPE, 0x00010001)


ENDINGS = [("Exit command", exit_command(32789)), ("command 32784", exit_command(32784)),
           ("Escape", escape_key)]

with bench.Scenario("single_instance") as scenario:
    desk = scenario.desktop(1280, 800)
    assert not desk.mutex_exists(MUTEX)

    config = scenario.folder / "Config.xml"
    for ending, end in ENDINGS:
        config.write_text(SETTINGS)
        first = desk.start("Korvane.exe")
        window = desk.wait_window(first, "Korvane")
        assert desk.mutex_exists(MUTEX), ending

        second = desk.start("Korvane.exe")
        started = time.monotonic()
        while second.running():
            assert not desk.windows(second), f"the second start made a window ({ending})"
            assert time.monotonic() - started < bench.PATIENCE, "the second start is still running"
        assert second.wait(bench.PATIENCE) == 0
        assert config.read_text() == SETTINGS, "the second start touched the settings file"

        assert first.running(), f"the first instance ended with the second ({ending})"
        # The same window (its style and size may have changed since: the first paint makes it layered).
        assert desk.wait_window(first, "Korvane")["hwnd"] == window["hwnd"], "the first instance's window changed"

        end(desk, window["hwnd"])
        assert first.wait(bench.PATIENCE) == 0, ending
        saved = config.read_text()
        assert saved != SETTINGS and 'Transparent="40"' in saved, f"settings not saved at the end ({ending})"
        assert not desk.mutex_exists(MUTEX), f"the mutex outlived the program ({ending})"
