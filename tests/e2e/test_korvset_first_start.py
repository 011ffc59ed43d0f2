"""Korvset without "Config.xml": its sheet, the three pages in a tree, Cancel that writes nothing,
and OK that creates the file from the pages' defaults and the main program's Startup shortcut."""

import bench
import korvset
import options

with bench.Scenario("korvset_first_start") as scenario:
    korvset.SHORTCUT.unlink(missing_ok=True)
    try:
        settings = scenario.folder / "Config.xml"
        desk = scenario.desktop(1280, 800)

        sheet = korvset.Sheet(desk, desk.start("Korvset.exe"))
        assert sheet.page() == "General"
        tree = desk.control(sheet.hwnd, options.TREE_ID)
        assert desk.send(tree, korvset.TVM_GETCOUNT) == len(korvset.PAGES)
        for caption in reversed(korvset.PAGES):
            sheet.show(caption)
        assert sheet.shows(options.IDOK) and sheet.shows(options.IDCANCEL)
        assert not sheet.shows(korvset.IDHELP) and not sheet.shows(korvset.ID_APPLY_NOW)
        sheet.close(options.IDCANCEL)
        assert not settings.exists(), "Cancel wrote the settings"
        assert not korvset.SHORTCUT.exists()

        sheet = korvset.Sheet(desk, desk.start("Korvset.exe"))
        sheet.close(options.IDOK)
        assert settings.read_bytes().decode() == (
            '<?xml version="1.0" ?>\r\n'
            '<KRV>\r\n'
            f'    <Config Version="{korvset.product_version()}">\r\n'
            '        <!-- Settings for Config -->\r\n'
            '        <General AutoStart="1" TrayIcon="0" Transparent="100" />\r\n'
            '        <Sounds EnableSounds="0" SoundIndex="0" />\r\n'
            '        <OSK DisplaySenseEdge="0" KeySize="48" />\r\n'
            '    </Config>\r\n'
            '</KRV>\r\n')
        # AutoStart is on by default: the save puts the main program, not Korvset, into the Startup folder.
        target = bench.windows_path(scenario.folder / "Korvane.exe")
        assert target.encode() in korvset.SHORTCUT.read_bytes(), "the shortcut does not start Korvane"
    finally:
        korvset.SHORTCUT.unlink(missing_ok=True)
