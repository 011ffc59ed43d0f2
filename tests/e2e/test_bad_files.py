"""Korvane with bad files in its folder: a key picture ("Background/BK.png") that is a 109 KB PNG of
30000 x 30000 pixels, a clock theme that is a stray text file in "Clock", a damaged background
picture, and a key whose key string has 200,000 items. The window appears; a touch on its centre
(the blue disc, which stands in for the unreadable pictures) opens the ring, drawn without the huge
key picture; the long key types its first 1000 items and no more, and the program answers at once:
Exit ends it. Nothing outside the program folder changes."""

import struct
import time
import zlib

import bench
import outside
import ring

ITEMS = 200000
SENT = 1000


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def huge_png(side):
    """A black and white PNG of side x side pixels; all white, so it packs into a small file."""
    packer = zlib.compressobj(9)
    row = b"\x00" + b"\xff" * (side // 8)
    data = b"".join(packer.compress(row) for _ in range(side)) + packer.flush()
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 1, 0, 0, 0, 0)) +
            chunk(b"IDAT", data) + chunk(b"IEND", b""))


with bench.Scenario("bad_files") as scenario:
    folder = scenario.folder
    (folder / "Background" / "BK.png").write_bytes(huge_png(30000))
    logo = folder / "Background" / "KorvLogo.png"
    logo.write_bytes(logo.read_bytes()[:60])
    (folder / "Clock" / "notes.txt").write_text("Clock themes: a face and its _h, _m, _s images.\r\n")
    keys = folder / "Keys.xml"
    key_a = 'KeyCode="65/0" /><Key OID="03.01" Name="a"'
    assert key_a in keys.read_text(encoding="latin-1")
    keys.write_text(keys.read_text(encoding="latin-1").replace(
        key_a, key_a.replace("65/0", "+".join(["65/0"] * ITEMS))), encoding="latin-1")
    program = bench.windows_path(folder)
    (folder / "Config.xml").write_text(
        '<?xml version="1.0" ?>\r\n<KRV>\r\n    <Config>\r\n'
        '        <General AutoStart="0" TrayIcon="0" Transparent="100" />\r\n'
        '        <Sounds EnableSounds="0" SoundIndex="0" />\r\n'
        '        <OSK DisplaySenseEdge="0" EdgeCount="12" KeySize="48" LayoutStartAngle="-90" />\r\n'
        f'        <Theme BackgroundPicture="{program}\\Background\\KorvLogo.png" FontName="Tahoma" FontIsBold="0"'
        ' FontIsItalic="0" FontSize="12" CharFontName="Tahoma" CharFontIsBold="1" CharFontIsItalic="0"'
        f' CharFontSize="14" ClockTheme="{program}\\Clock\\notes.txt" IsShowSecondHand="1" />\r\n'
        '    </Config>\r\n</KRV>\r\n')
    before = outside.snapshot()

    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    window = ring.Ring(desk, korvane)
    target = desk.typing_target(x=40, y=420, width=480, height=200)
    assert target.take_foreground()
    window.touch_centre()
    ring.Navigator(window, ring.KeyFile(keys), target).type("a")
    bench.wait_for(lambda: len(target.typed()) >= SENT, bench.PATIENCE, what=f"{SENT} a's")
    time.sleep(1)
    assert target.typed() == "a" * SENT, f"{len(target.typed())} characters"

    assert korvane.running()
    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
    assert outside.changed_since(before) == []
