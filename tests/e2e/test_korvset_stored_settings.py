"""Korvset with a "Config.xml" that the main program wrote: the pages show the stored values, Cancel
leaves the file as it was, and OK saves the values it edits while everything else keeps its place."""

import bench
import korvset
import options

STORED = (
    '<?xml version="1.0" ?>\r\n'
    '<KRV>\r\n'
    '    <Config Version="0.9">\r\n'
    '        <!-- Settings for Config -->\r\n'
    '        <General AutoStart="0" TrayIcon="1" Transparent="40" />\r\n'
    '        <Sounds EnableSounds="1" SoundIndex="2" />\r\n'
    '        <OSK DisplaySenseEdge="1" EdgeCount="16" KeySize="64" LayoutStartAngle="-90" />\r\n'
    '        <Theme BackgroundPicture="C:\\Korvane\\Background\\KorvLogo.png" FontName="Tahoma" FontIsBold="0"'
    ' FontIsItalic="0" FontSize="12" CharFontName="Tahoma" CharFontIsBold="1" CharFontIsItalic="0"'
    ' CharFontSize="14" ClockTheme="C:\\Korvane\\Clock\\trad.png" IsShowSecondHand="1" />\r\n'
    '    </Config>\r\n'
    '</KRV>\r\n')

with bench.Scenario("korvset_stored_settings") as scenario:
    settings = scenario.folder / "Config.xml"
    settings.write_bytes(STORED.encode())
    desk = scenario.desktop(1280, 800)

    sheet = korvset.Sheet(desk, desk.start("Korvset.exe"))
    assert not sheet.checked(1031), "AutoStart"
    assert sheet.slider(1036) == 4, "opacity 40%"
    sheet.show("Sounds")
    assert sheet.checked(1032), "sounds on"
    assert desk.combo(sheet.control(1038))["selected"] == 3, "the third sound, after (None)"
    sheet.show("On-Screen Keyboard")
    assert sheet.checked(1042), "sense edge"
    assert sheet.slider(1000) == 4, "key size 64"
    sheet.close(options.IDCANCEL)
    assert settings.read_bytes().decode() == STORED, "Cancel changed the file"

    # A cleared box reaches the file; the other values go back as they came, and the version becomes
    # the main program's.
    sheet = korvset.Sheet(desk, desk.start("Korvset.exe"))
    sheet.show("On-Screen Keyboard")
    desk.click(sheet.control(1042))
    bench.wait_for(lambda: not sheet.checked(1042), bench.PATIENCE, what="the sense edge box cleared")
    sheet.close(options.IDOK)
    assert settings.read_bytes().decode() == (STORED.replace('"0.9"', f'"{korvset.product_version()}"')
                                              .replace('DisplaySenseEdge="1"', 'DisplaySenseEdge="0"'))
