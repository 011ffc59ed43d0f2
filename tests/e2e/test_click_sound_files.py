"""Korvane with a "Sound" folder that a folder walk or a sound load could be caught by: two links
back at the folder itself, five sound files of 200 MB each, and the stored click, a WAV whose "fmt "
and "data" chunks have a LIST block between them, as sound editors write. The window comes within
seconds, the big files are never read (resident memory stays near that of a run whose "Sound"
holds the click alone), the Sounds page lists the click once and nothing else, and a fired key
plays the click's samples, not its LIST block."""

import os
import struct
import time

import bench
import options
import ring

ID_OPTION = 32793
BIG = 200 * 1024 * 1024
# The window of a run with the click alone comes in a few seconds, on a loaded machine in more;
# a walk caught by the links gives none in minutes.
START_BOUND = 30
# Memory the big files may not take: one of them read whole is 200 MB.
MEMORY_SLACK = 64 * 1024 * 1024


def chunk(tag, body):
    return tag + struct.pack("<I", len(body)) + body + b"\0" * (len(body) % 2)


def wav(*chunks):
    fmt = chunk(b"fmt ", struct.pack("<HHIIHH", 1, 1, 22050, 44100, 2, 16))
    body = b"WAVE" + fmt + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


samples = b"".join(struct.pack("<h", 2000 + (k % 50) * 7) for k in range(3000))
# Bytes no sample stream holds, so that a capture shows whether the block was played.
info = chunk(b"LIST", b"INFO" + chunk(b"ISFT", b"Korvane test editor, version 1.0\xff\xfe"))
click = wav(info, chunk(b"data", samples))


def start(desk):
    """Korvane started and its window shown; with the seconds that took."""
    started = time.monotonic()
    korvane = desk.start("Korvane.exe")
    window = ring.Ring(desk, korvane)
    return korvane, window, time.monotonic() - started


with bench.Scenario("click_sound_files") as scenario:
    capture = scenario.audio_sink()
    sounds = scenario.folder / "Sound"
    for old in sounds.iterdir():
        old.unlink()
    (sounds / "edited.wav").write_bytes(click)
    (scenario.folder / "Config.xml").write_text(
        '<?xml version="1.0" ?>\r\n<KRV>\r\n    <Config>\r\n'
        '        <General AutoStart="0" TrayIcon="0" Transparent="100" />\r\n'
        '        <Sounds EnableSounds="1" SoundIndex="0" />\r\n'
        '        <OSK DisplaySenseEdge="0" EdgeCount="12" KeySize="48" LayoutStartAngle="-90" />\r\n'
        '    </Config>\r\n</KRV>\r\n')
    desk = scenario.desktop(1280, 800)

    korvane, window, _ = start(desk)
    time.sleep(2)
    alone = korvane.resident_bytes()
    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0

    os.symlink(".", sounds / "again")
    os.symlink(sounds, sounds / "and again")
    for k in range(5):
        with open(sounds / f"big {k}.wav", "wb") as big:
            big.write(wav(b"data" + struct.pack("<I", BIG - 44)))  # a data chunk that fills the file
            big.truncate(BIG)  # sparse: no disk is spent on it

    korvane, window, seconds = start(desk)
    assert seconds < START_BOUND, f"the window took {seconds:.1f} s"
    time.sleep(2)
    resident = korvane.resident_bytes()
    assert resident < alone + MEMORY_SLACK, f"{resident >> 20} MB resident, {alone >> 20} MB with the click alone"

    target = desk.typing_target(x=40, y=420, width=480, height=200)
    assert target.take_foreground()
    window.touch_centre()
    ring.Navigator(window, ring.KeyFile(scenario.folder / "Keys.xml"), target).type("a")

    bench.wait_for(lambda: samples in bench.played(capture), bench.PATIENCE,
                   what="the click's samples at the audio sink")
    assert info[8:] not in bench.played(capture), "the LIST block was played"
    assert bench.played(capture).count(samples) == 1

    desk.post(window.hwnd, bench.WM_COMMAND, ID_OPTION)
    sheet = options.Preferences(desk, korvane)
    sheet.show("Sounds")
    assert desk.combo(sheet.control(1038)) == {"items": ["(None)", "edited"], "selected": 1}
    sheet.ok()
    desk.wait_window(korvane, "Korvane")
    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
