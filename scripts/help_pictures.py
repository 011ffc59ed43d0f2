"""The help file's pictures, taken from Korvane and Korvset running on the scenario bench (see
tests/e2e/bench.py); called by scripts/make-help-pictures.sh with the folder to write them to."""

import pathlib
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests" / "e2e"))
import bench      # noqa: E402
import korvset    # noqa: E402
import options    # noqa: E402
import ring       # noqa: E402
import tray       # noqa: E402

ID_OPTION = 32793
IDC_CHECK_AUTOSTART, IDC_BACKGROUND_PICTURE = 1031, 1045
BM_SETCHECK = 0x00F1
INSTALLED_LOGO = "C:\\Program Files\\Korvane\\Background\\KorvLogo.png"

target = pathlib.Path(sys.argv[1])
target.mkdir(parents=True, exist_ok=True)


def save(scenario, name, rect, scale=100):
    """The screen's rectangle [left, top, right, bottom] as a small PNG named name."""
    shot = scenario.screenshot(name)
    left, top, right, bottom = rect
    subprocess.run(["convert", str(shot), "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                    "-resize", f"{scale}%", "-strip", "-colors", "256",
                    "-define", "png:exclude-chunks=date,time", str(target / f"{name}.png")], check=True)
    print(f"{name}.png")


def show_as_installed(desk, sheet):
    """The page as on a user's machine: Windows startup ticked, as a first start leaves it (the
    shortcut that the saves then make is removed at the end), and a program folder's path in
    place of the bench's."""
    if sheet.page() == "General":
        desk.send(sheet.control(IDC_CHECK_AUTOSTART), BM_SETCHECK, 1)
    elif sheet.page() == "Theme":
        desk.set_text(sheet.control(IDC_BACKGROUND_PICTURE), INSTALLED_LOGO)


def settle():
    # The painter redraws every 50 ms; the clock every sixth tick.
    time.sleep(1.0)


with bench.Scenario("help_pictures") as scenario:
    (scenario.folder / "Config.xml").write_text(tray.SETTINGS)
    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    keyboard = ring.Ring(desk, korvane)
    settle()
    save(scenario, "clock", keyboard.rect(), 75)
    # The pointer stays in the middle: leaving the open ring would fire a key.
    keyboard.touch_centre()
    settle()
    save(scenario, "ring", keyboard.rect(), 75)
    keyboard.touch_centre()

    desk.post(keyboard.hwnd, bench.WM_COMMAND, ID_OPTION)
    sheet = options.Preferences(desk, korvane)
    sheet_rect = next(w["rect"] for w in desk.windows(korvane) if w["hwnd"] == sheet.hwnd)
    for caption, name in [("General", "page_general"), ("Theme", "page_theme"),
                          ("On-Screen Keyboard", "page_keyboard"), ("Sounds", "page_sounds")]:
        sheet.show(caption)
        show_as_installed(desk, sheet)
        settle()
        save(scenario, name, sheet_rect)
    sheet.cancel()
    desk.send(keyboard.hwnd, bench.WM_COMMAND, ring.ID_EXIT)
    korvane.wait(bench.PATIENCE)

    program = desk.start("Korvset.exe")
    settings = korvset.Sheet(desk, program)
    desk.foreground(settings.hwnd)
    show_as_installed(desk, settings)
    settle()
    save(scenario, "korvset", next(w["rect"] for w in desk.windows(program) if w["hwnd"] == settings.hwnd))
    settings.close(options.IDCANCEL)
    korvset.SHORTCUT.unlink(missing_ok=True)
