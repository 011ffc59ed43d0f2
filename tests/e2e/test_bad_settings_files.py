"""Settings and key files that are not as the programs write them.

An editor saved "Config.xml" again with a byte-order mark, or as UTF-16: both programs read its values
and their saves keep them. "Config.xml" and "Keys.xml" nested 10,000 elements deep: both programs start
and show their windows (the ring at the size of a first start), Korvane runs on and its save keeps the
user's file beside the new one; a file named like the old temporary file, a link to a file outside the
program folder, is neither written through nor moved."""

import os

import bench
import korvset
import options
import settings_file


def nested(root, levels):
    return f"<?xml version=\"1.0\" ?>\n<{root}>" + "<a>" * levels + "</a>" * levels + f"</{root}>\n"


with bench.Scenario("bad_settings_files") as scenario:
    config = scenario.folder / "Config.xml"
    stored = settings_file.STORED.format(folder=bench.windows_path(scenario.folder) + "\\")
    desk = scenario.desktop(1280, 800)

    # A byte-order mark: Korvane reads the values and its Exit saves them, not the defaults.
    config.write_bytes(b"\xef\xbb\xbf" + stored.encode())
    korvane = desk.start("Korvane.exe")
    window = desk.wait_window(korvane, "Korvane")
    assert not [w for w in desk.windows(korvane) if w["title"] == "Preferences"]
    desk.send(window["hwnd"], bench.WM_COMMAND, settings_file.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
    saved = settings_file.values(config)
    assert saved["General"] == {"AutoStart": "0", "TrayIcon": "0", "Transparent": "70"}, saved
    assert saved["OSK"]["EdgeCount"] == "16" and saved["Theme"]["FontName"] == "Courier New", saved
    assert not config.read_bytes().startswith(b"\xef\xbb\xbf")

    # UTF-16: Korvset's OK keeps Korvane's theme and ring values.
    config.write_bytes(stored.encode("utf-16"))
    sheet = korvset.Sheet(desk, desk.start("Korvset.exe"))
    assert sheet.slider(1036) == 7
    sheet.close(options.IDOK)
    saved = settings_file.values(config)
    assert saved["General"]["Transparent"] == "70" and saved["OSK"]["EdgeCount"] == "16", saved
    assert saved["Theme"]["FontName"] == "Courier New" and saved["Theme"]["CharFontSize"] == "15", saved

    # Nested 10,000 deep (about 70 KB each), and a link where the old save put its temporary file.
    deep_config = nested("KRV", 10000).encode()
    config.write_bytes(deep_config)
    (scenario.folder / "Keys.xml").write_bytes(nested("Keyboard", 10000).encode())
    outside = scenario.work / "outside"
    outside.mkdir()
    (outside / "target.txt").write_bytes(b"not the settings")
    os.symlink(outside / "target.txt", scenario.folder / "Config.xml.tmp")

    sheet = korvset.Sheet(desk, desk.start("Korvset.exe"))
    sheet.close(options.IDCANCEL)
    assert config.read_bytes() == deep_config

    korvane = desk.start("Korvane.exe")
    window = desk.wait_window(korvane, "Korvane")

    def ring_size():
        left, top, right, bottom = next(w["rect"] for w in desk.windows(korvane) if w["hwnd"] == window["hwnd"])
        return [right - left, bottom - top]

    # The size of a first start's ring: 12 places of 48 pixels.
    bench.wait_for(lambda: ring_size() == [360, 360], bench.PATIENCE, what="the ring window at 360 x 360")
    assert korvane.running()
    desk.send(window["hwnd"], bench.WM_COMMAND, settings_file.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0

    assert (scenario.folder / "Config (unreadable).xml").read_bytes() == deep_config
    assert settings_file.values(config)["OSK"]["KeySize"] == "48"
    assert (scenario.folder / "Config.xml.tmp").is_symlink()
    assert os.readlink(scenario.folder / "Config.xml.tmp") == str(outside / "target.txt")
    assert [p.name for p in outside.iterdir()] == ["target.txt"]
    assert (outside / "target.txt").read_bytes() == b"not the settings"
