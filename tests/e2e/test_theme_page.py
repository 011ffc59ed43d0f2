"""The Theme page of the options sheet on a first start. With a "Clock" folder holding trad.png,
its hands trad_h.png and trad_m.png, and a subfolder with blue.png, the theme list reads "(None)",
trad, blue (the file finder's order) with the default theme trad selected. The browse button puts
the picture chosen in the open-file dialog into the page. A background path typed into the page and
the second hand's box are taken when the font button is pressed, although its dialog is cancelled
(the key font stays); 10-point bold italic chosen for the characters shows as "10 Tahoma"; blue is
taken as soon as it is chosen. The sheet is closed with Cancel, and still "Config.xml" holds them
all, and the clock shows the blue face."""

import shutil
import subprocess
import xml.etree.ElementTree as ElementTree

import bench
import options
import ring

IDOK, IDCANCEL = options.IDOK, options.IDCANCEL
IDC_FONT_PREVIEW, IDC_BACKGROUND_PICTURE, IDC_BROWSE_BACKGROUND, IDC_CHOOSE_FONT = 1044, 1045, 1046, 1047
IDC_SHOW_SECOND_HAND, IDC_CHAR_FONT_PREVIEW, IDC_CLOCK_THEMES = 1042, 1049, 1051
BM_GETCHECK, BST_CHECKED = 0x00F0, 1
IDC_CHOOSE_CHAR_FONT = 1048
FONT_STYLE, FONT_SIZE = 0x471, 0x472  # the font dialog's style and size lists
FILE_NAME = 1148  # the open-file dialog's file name: an edit in a combo box in an extended combo box


def theme_settings(path):
    return ElementTree.parse(path).getroot().find("Config").find("Theme").attrib


with bench.Scenario("theme_page") as scenario:
    clock = scenario.folder / "Clock"
    shutil.rmtree(clock)
    (clock / "winter").mkdir(parents=True)
    for name in ("trad.png", "trad_h.png", "trad_m.png"):
        shutil.copy(bench.DIST / "Clock" / name, clock / name)
    blue_face = clock / "winter" / "blue.png"
    subprocess.run(["convert", "-size", "200x200", "xc:#0000ff", f"PNG32:{blue_face}"], check=True, env=bench.ENV)
    background = scenario.folder / "Background"

    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    sheet = options.Preferences(desk, korvane)
    sheet.show("Theme")
    themes = sheet.control(IDC_CLOCK_THEMES)
    assert desk.combo(themes) == {"items": ["(None)", "trad", "blue"], "selected": 1}, desk.combo(themes)
    previews = [desk.text(sheet.control(i)) for i in (IDC_FONT_PREVIEW, IDC_CHAR_FONT_PREVIEW)]
    assert previews == ["12 Tahoma", "14 Tahoma"], previews

    def dialog(title):
        return desk.wait_window(korvane, title)["hwnd"]

    def dialog_closes(hwnd):
        bench.wait_for(lambda: all(w["hwnd"] != hwnd for w in desk.windows(korvane)), bench.PATIENCE,
                       what="the dialog to close")

    desk.click(sheet.control(IDC_BROWSE_BACKGROUND))
    open_dialog = dialog("Open")
    file_name = desk.control(desk.control(desk.control(open_dialog, FILE_NAME), FILE_NAME), FILE_NAME)
    # The dialog starts from the picture in use; the name is typed over it once it shows.
    bench.wait_for(lambda: desk.text(file_name) == "KorvLogo.png", bench.PATIENCE, what="the picture in use")
    chosen = bench.windows_path(background / "BKHot.png")
    desk.set_text(file_name, chosen)
    desk.post(open_dialog, bench.WM_COMMAND, IDOK)
    dialog_closes(open_dialog)
    picture_edit = sheet.control(IDC_BACKGROUND_PICTURE)
    assert desk.text(picture_edit) == chosen

    picture = bench.windows_path(background / "BK.png")
    desk.set_text(picture_edit, picture)
    second_hand = sheet.control(IDC_SHOW_SECOND_HAND)
    desk.click(second_hand)
    bench.wait_for(lambda: desk.send(second_hand, BM_GETCHECK) == BST_CHECKED, bench.PATIENCE, what="the check")
    desk.click(sheet.control(IDC_CHOOSE_FONT))
    font_dialog = dialog("Font")
    desk.post(font_dialog, bench.WM_COMMAND, IDCANCEL)
    dialog_closes(font_dialog)

    desk.click(sheet.control(IDC_CHOOSE_CHAR_FONT))
    font_dialog = dialog("Font")
    styles, sizes = desk.control(font_dialog, FONT_STYLE), desk.control(font_dialog, FONT_SIZE)
    bench.wait_for(lambda: desk.combo(styles)["selected"] == 0, bench.PATIENCE, what="the font dialog's styles")
    desk.select(styles, desk.combo(styles)["items"].index("Bold Italic"))
    desk.select(sizes, desk.combo(sizes)["items"].index("10"))
    desk.post(font_dialog, bench.WM_COMMAND, IDOK)
    dialog_closes(font_dialog)
    assert desk.text(sheet.control(IDC_CHAR_FONT_PREVIEW)) == "10 Tahoma"

    desk.select(themes, 2)
    sheet.cancel()

    theme = theme_settings(bench.wait_for_file(scenario.folder / "Config.xml"))
    assert theme["ClockTheme"].lower() == bench.windows_path(blue_face).lower(), theme
    assert (theme["BackgroundPicture"], theme["IsShowSecondHand"]) == (picture, "1"), theme
    assert (theme["FontName"], theme["FontSize"], theme["FontIsBold"]) == ("Tahoma", "12", "0"), theme
    # The italic flag is the dialog's italic byte, whatever non-zero value it gives.
    char_font = [theme[f"CharFont{field}"] for field in ("Name", "Size", "IsBold", "IsItalic")]
    assert char_font[:3] == ["Tahoma", "10", "1"] and char_font[3] != "0", char_font

    window = ring.Ring(desk, korvane)
    bench.wait_for(lambda: window.rect()[2] - window.rect()[0] == ring.WINDOW_SIZE, bench.PATIENCE,
                   what="the first paint")
    left, top = window.rect()[:2]
    # Left of the centre, clear of the date box on its right.
    x, y = left + ring.CENTRE - 50, top + ring.CENTRE

    def shows_blue():
        # The window's full opacity is 254 of 255, so a trace of the desktop shows through.
        red, green, blue = ring.Screen(desk.screenshot("clock")).at(x, y)
        return red < 20 and green < 20 and blue > 235

    bench.wait_for(shows_blue, bench.PATIENCE, interval=0.5, what="the blue clock face")
    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
