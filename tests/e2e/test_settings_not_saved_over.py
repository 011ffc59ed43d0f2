""""Config.xml" that another program holds open without sharing, that is read-only, or that lies on
a full disk is never saved over.

Held at Korvset's start: Korvset says it cannot read the file, naming it, and shows no values not
read from it; Cancel leaves, Retry after the other program let go shows the user's values, and OK
keeps them, start with Windows off, no Startup shortcut made. Held at Korvane's start: Korvane
shows the first start's ring, and its Exit leaves the file byte for byte while it is held, or saves
the user's values once it can read them again. Read-only: Korvset's OK tells the user, the sheet
stays open, and neither program changes the file's bytes or its read-only mode. A full disk (a
small tmpfs holding the program folder): Korvset's OK tells the user and keeps the sheet open, and
the OK after space was freed saves what the user set."""

import os
import shutil
import subprocess

import bench
import korvset
import options
import ring
import settings_file

SLIDER_TRANSPARENT, OPACITY_TEXT, CHECK_AUTOSTART = 1036, 1014, 1031


class Holder:
    """file_holder.exe holding a file open without sharing until it is told to let go."""

    def __init__(self, scenario, desk, path):
        self.release = scenario.work / f"{path.name}.release"
        self.release.unlink(missing_ok=True)
        self.program = desk.start(bench.TOOLS / "file_holder.exe", bench.windows_path(path),
                                  bench.windows_path(self.release))
        bench.wait_for(lambda: self.program.check_running("it held the file") or "HELD" in self.program.output(),
                       bench.PATIENCE, what=f"{path.name} held")

    def let_go(self):
        self.release.write_text("")
        assert self.program.wait(bench.PATIENCE) == 0


def cannot_read(config):
    return lambda text: "cannot read" in text and bench.windows_path(config) in text


def could_not_save(config):
    return lambda text: "could not save" in text and bench.windows_path(config) in text


with bench.Scenario("settings_not_saved_over") as scenario:
    config = scenario.folder / "Config.xml"
    users = settings_file.STORED.format(folder=bench.windows_path(scenario.folder) + "\\").encode()
    desk = scenario.desktop(1280, 800)
    korvset.SHORTCUT.unlink(missing_ok=True)
    try:
        config.write_bytes(users)
        users_values = settings_file.values(config)

        # Korvset while the file is held: told why, Cancel leaves without a sheet or a save.
        holder = Holder(scenario, desk, config)
        program = desk.start("Korvset.exe")
        print(options.answer_message(desk, program, cannot_read(config), options.IDCANCEL,
                                     what="Korvset's word on the held file"))
        assert program.wait(bench.PATIENCE) == 0
        # Retry once the other program has let go: the user's values, and OK keeps them.
        program = desk.start("Korvset.exe")
        options.answer_message(desk, program, cannot_read(config), options.IDRETRY, what="the word again")
        options.answer_message(desk, program, cannot_read(config), options.IDRETRY, what="the word, still held")
        holder.let_go()
        options.answer_message(desk, program, cannot_read(config), options.IDRETRY, what="the word, let go")
        sheet = korvset.Sheet(desk, program)
        assert sheet.slider(SLIDER_TRANSPARENT) == 7 and not sheet.checked(CHECK_AUTOSTART)
        sheet.close(options.IDOK)
        assert settings_file.values(config) == users_values
        assert not korvset.SHORTCUT.exists(), "the OK switched start with Windows on"

        # Korvane while the file is held: the first start's ring; its Exit leaves the file, and the
        # next one, once it could read the file again, keeps the user's values.
        for let_go_before_exit in (False, True):
            config.write_bytes(users)
            holder = Holder(scenario, desk, config)
            korvane = desk.start("Korvane.exe")
            window = ring.Ring(desk, korvane)
            bench.wait_for(lambda: window.rect()[2] - window.rect()[0] == ring.WINDOW_SIZE, bench.PATIENCE,
                           what="the first start's 360 x 360 ring")
            if let_go_before_exit:
                holder.let_go()
            window.command(ring.ID_EXIT)
            assert korvane.wait(bench.PATIENCE) == 0
            if not let_go_before_exit:
                holder.let_go()
                assert config.read_bytes() == users, "Korvane saved over the held file"
            else:
                assert settings_file.values(config) == users_values, settings_file.values(config)
            assert not korvset.SHORTCUT.exists()

        # Read-only: Korvset's OK is told and the sheet stays; Korvane's Exit leaves it too.
        config.write_bytes(users)
        os.chmod(config, 0o444)
        sheet = korvset.Sheet(desk, desk.start("Korvset.exe"))
        sheet.slider(SLIDER_TRANSPARENT, 4)
        bench.wait_for(lambda: desk.text(sheet.control(OPACITY_TEXT)) == "40%", bench.PATIENCE, what="40% shown")
        sheet.press(options.IDOK)
        print(options.answer_message(desk, sheet.korvane, could_not_save(config), besides=sheet.hwnd,
                                     what="Korvset's word on the read-only file"))
        assert sheet.open() and desk.text(sheet.control(OPACITY_TEXT)) == "40%", "the sheet closed"
        sheet.close(options.IDCANCEL)
        korvane = desk.start("Korvane.exe")
        window = ring.Ring(desk, korvane)
        window.command(ring.ID_EXIT)
        assert korvane.wait(bench.PATIENCE) == 0
        assert config.read_bytes() == users and config.stat().st_mode & 0o777 == 0o444
        os.chmod(config, 0o644)
        assert sorted(p.name for p in scenario.folder.glob("Config*")) == ["Config.xml"]
    finally:
        korvset.SHORTCUT.unlink(missing_ok=True)

    # A full disk: the program folder on a small tmpfs, filled up.
    disk = scenario.work / "disk"
    disk.mkdir()
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16m", "tmpfs", str(disk)], check=True)
    try:
        folder = disk / "program"
        shutil.copytree(scenario.folder, folder)
        full_config = folder / "Config.xml"
        full_config.write_bytes(users)
        filler = disk / "filler"
        out = os.open(filler, os.O_WRONLY | os.O_CREAT)
        try:
            for size in (1 << 16, 1 << 12, 1):
                try:
                    while True:
                        os.write(out, b"\0" * size)
                except OSError:
                    pass
        finally:
            os.close(out)
        program = desk.start(folder / "Korvset.exe", folder=folder)
        sheet = korvset.Sheet(desk, program)
        sheet.slider(SLIDER_TRANSPARENT, 4)
        bench.wait_for(lambda: desk.text(sheet.control(OPACITY_TEXT)) == "40%", bench.PATIENCE, what="40% shown")
        sheet.press(options.IDOK)
        print(options.answer_message(desk, program, could_not_save(full_config), besides=sheet.hwnd,
                                     what="Korvset's word on the full disk"))
        assert sheet.open(), "the sheet closed"
        assert full_config.read_bytes() == users
        assert sorted(p.name for p in folder.glob("Config*")) == ["Config.xml"]
        filler.unlink()
        sheet.close(options.IDOK)
        assert settings_file.values(full_config)["General"]["Transparent"] == "40"
    finally:
        for program in scenario._programs:
            program.stop()
        if subprocess.run(["umount", str(disk)]).returncode != 0:
            subprocess.run(["umount", "-l", str(disk)], check=True)
