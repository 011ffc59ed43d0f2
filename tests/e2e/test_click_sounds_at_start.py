"""Korvane restarted with the click on ("EnableSounds" 1) clicks from its first fired key, without
its Sounds page ever being shown, and with the sound the stored index named: files under "Sound"
that the player cannot take (a desktop.ini, an MP3, a WAV whose header says 255 channels) take no
place among the sounds. The chosen click is a streamed WAV, whose header gives no data size: its
samples are played once and its device closes. The program keeps running, ends normally, and
changes nothing outside its folder."""

import struct
import time
import wave

import bench
import outside
import ring


def samples_of(level):
    """Samples that no other sound of the scenario has."""
    return b"".join(struct.pack("<h", level + (k % 40) * 3) for k in range(3000))


def write_sound(path, samples):
    with wave.open(str(path), "wb") as sound:
        sound.setnchannels(1)
        sound.setsampwidth(2)
        sound.setframerate(22050)
        sound.writeframes(samples)


def header(channels, data_size, riff_size):
    block = channels * 2
    return (b"RIFF" + struct.pack("<I", riff_size) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, channels, 22050, 22050 * block, block, 16) +
            b"data" + struct.pack("<I", data_size))


with bench.Scenario("click_sounds_at_start") as scenario:
    capture = scenario.audio_sink()
    sounds = scenario.folder / "Sound"
    for old in sounds.iterdir():
        old.unlink()
    good = {"tick.wav": samples_of(1000), "tock.wav": samples_of(3000), "streamed.wav": samples_of(5000)}
    for name in ("tick.wav", "tock.wav"):
        write_sound(sounds / name, good[name])
    # Streamed: the sizes in its header are 0xFFFFFFFF.
    (sounds / "streamed.wav").write_bytes(header(1, 0xFFFFFFFF, 0xFFFFFFFF) + good["streamed.wav"])
    refused = {"many channels.wav": samples_of(7000)}
    (sounds / "many channels.wav").write_bytes(header(255, 6000, 6036) + refused["many channels.wav"])
    (sounds / "desktop.ini").write_text("[.ShellClassInfo]\r\nIconResource=sounds.dll,3\r\n")
    (sounds / "song.mp3").write_bytes(b"ID3\x03\x00\x00\x00\x00\x00\x00" + samples_of(9000)[:2000])

    desk = scenario.desktop(1280, 800)
    order = desk.walk_files(sounds)
    playable = [name for name in order if name in good]
    index = playable.index("streamed.wav")
    (scenario.folder / "Config.xml").write_text(
        '<?xml version="1.0" ?>\r\n<KRV>\r\n    <Config>\r\n'
        '        <General AutoStart="0" TrayIcon="0" Transparent="100" />\r\n'
        f'        <Sounds EnableSounds="1" SoundIndex="{index}" />\r\n'
        '        <OSK DisplaySenseEdge="0" EdgeCount="12" KeySize="48" LayoutStartAngle="-90" />\r\n'
        '    </Config>\r\n</KRV>\r\n')
    # The scenario shows the fault only where a refused file comes before the click in the walk.
    assert any(name not in good for name in order[:order.index("streamed.wav")]), order
    before = outside.snapshot()

    korvane = desk.start("Korvane.exe")
    window = ring.Ring(desk, korvane)
    target = desk.typing_target(x=40, y=420, width=480, height=200)
    assert target.take_foreground()
    window.touch_centre()
    ring.Navigator(window, ring.KeyFile(scenario.folder / "Keys.xml"), target).type("a")

    bench.wait_for(lambda: good["streamed.wav"] in bench.played(capture), bench.PATIENCE,
                   what=f"the stored click, sound {index} of {playable} (all files: {order})")
    assert bench.played(capture).count(good["streamed.wav"]) == 1
    assert not any(samples in bench.played(capture) for samples in (good["tick.wav"], good["tock.wav"]))
    assert refused["many channels.wav"] not in bench.played(capture)
    assert not [path.name for path in capture.iterdir() if "_255_" in path.name]
    # Once its samples are out the device closes: the capture stops growing (an open device keeps
    # writing silence).
    sizes = None
    for _ in range(3):
        time.sleep(1)
        if sizes == (sizes := {path.name: path.stat().st_size for path in capture.iterdir()}):
            break
    else:
        raise bench.Failure(f"the click's device stays open: {sizes}")

    assert korvane.running()
    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
    assert outside.changed_since(before) == []
