"""The Sounds page lists "(None)" and then every file under the "Sound" folder, a subfolder's files
where the subfolder stands in the file search's order, and selects the sound of the stored index
(0 on a first start: the first file). Choosing a sound plays it at once and makes it the click;
"(None)" changes nothing. OK saves the index and the Enable Sounds box."""

import struct
import wave
import xml.etree.ElementTree as ElementTree

import bench
import options


def write_sound(path, level):
    """A short PCM sound whose samples no other sound of the scenario has."""
    samples = b"".join(struct.pack("<h", level + (k % 40) * 3) for k in range(3000))
    with wave.open(str(path), "wb") as sound:
        sound.setnchannels(1)
        sound.setsampwidth(2)
        sound.setframerate(22050)
        sound.writeframes(samples)
    return samples


with bench.Scenario("options_sounds") as scenario:
    capture = scenario.audio_sink()
    sounds = scenario.folder / "Sound"
    for old in sounds.iterdir():
        old.unlink()
    (sounds / "x").mkdir()
    samples = {name: write_sound(sounds / f"{name}.wav", 1000 * (level + 1))
               for level, name in enumerate(["a", "b", "c"])}
    samples["d"] = write_sound(sounds / "x" / "d.wav", 5000)

    desk = scenario.desktop(1280, 800)
    expected = ["(None)"] + [name.rsplit(".", 1)[0] for name in desk.walk_files(sounds)]
    assert sorted(expected) == ["(None)", "a", "b", "c", "d"], expected

    korvane = desk.start("Korvane.exe")
    sheet = options.Preferences(desk, korvane)
    sheet.show("Sounds")
    assert desk.text(sheet.control(1005)) == "\u25b6"
    sounds_list = sheet.control(1038)
    assert desk.combo(sounds_list) == {"items": expected, "selected": 1}

    entry_c = expected.index("c")
    desk.select(sounds_list, entry_c)
    bench.wait_for(lambda: samples["c"] in bench.played(capture), bench.PATIENCE,
                   what="the sound c at the audio device")
    desk.select(sounds_list, 0)
    assert not sheet.checked(1032)
    desk.click(sheet.control(1032))
    bench.wait_for(lambda: sheet.checked(1032), bench.PATIENCE, what="Enable Sounds ticked")
    sheet.ok()

    window = desk.wait_window(korvane, "Korvane")
    written = ElementTree.parse(scenario.folder / "Config.xml").getroot().find("Config/Sounds").attrib
    assert written == {"EnableSounds": "1", "SoundIndex": str(entry_c - 1)}, written
    desk.send(window["hwnd"], bench.WM_COMMAND, 32789)
    assert korvane.wait(bench.PATIENCE) == 0
