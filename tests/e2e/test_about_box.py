"""The About box, the links and the update check, chosen from the tray menu: the About box opens
from the tray menu and from the window's system menu, above the topmost ring window, which it
keeps disabled while it is open; it fades in to opaque, shows the built program's version and
build, and its link opens the web site; the Help submenu opens the web site and the two mail links
with the shell; the update check answers in a message box of its own (this machine has no
network, so it says it could not check, and why)."""

import os

import bench
import ring
import tray

VERSION = os.environ.get("KORV_VERSION", "1.0.0").split(".")
WEB_SITE = os.environ.get("KORV_WEB_SITE_URL", "https://korvane.example")
SUPPORT = "mailto:" + os.environ.get("KORV_SUPPORT_MAIL", "support@korvane.example")
BUG_REPORT = "mailto:" + os.environ.get("KORV_BUG_REPORT_MAIL", "bugs@korvane.example")
IDC_TITLE, IDC_BUILD, IDC_LINK = 1018, 1015, 1039
IDM_ABOUTBOX = 16
WS_DISABLED = 0x08000000


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def control(desk, dialog, control_id):
    return next(c for c in desk.children(dialog["hwnd"]) if c["id"] == control_id)


def close(desk, korvane, dialog):
    """Clicks the dialog's one button (Close, OK)."""
    button = next(c for c in desk.children(dialog["hwnd"]) if c["class"] == "Button" and c["visible"])
    bench.click_at(*centre(button["rect"]))
    bench.wait_for(lambda: not any(w["hwnd"] == dialog["hwnd"] and w["visible"] for w in desk.windows(korvane)),
                   bench.PATIENCE, what=f"{dialog['title']} to close")


def ring_window(desk, korvane):
    return next(w for w in desk.windows(korvane) if w["title"] == "Korvane")


def check_about(desk, korvane, links, opened):
    about = desk.wait_window(korvane, "About Korvane")
    bench.wait_for(lambda: desk.opacity(about["hwnd"]) == 255, bench.PATIENCE, what="the fade to end opaque")
    # The box covers the topmost clock where they meet: its caption runs unbroken across the clock.
    left, top, right, _ = about["rect"]
    clock = ring_window(desk, korvane)
    assert clock["style"] & WS_DISABLED, "the ring window takes input while the box is open"
    centre_x = clock["rect"][0] + ring.CENTRE
    assert abs(top + 8 - (clock["rect"][1] + ring.CENTRE)) < 80, "the caption does not cross the clock here"

    def caption_unbroken():
        screen = ring.Screen(desk.screenshot("about"))
        return screen.at(centre_x, top + 8) == screen.at(right - 60, top + 8)

    bench.wait_for(caption_unbroken, bench.PATIENCE, interval=0.3, what="the caption above the clock")
    assert control(desk, about, IDC_BUILD)["title"] == "Build: " + ".".join(VERSION + ["0"])
    assert control(desk, about, IDC_TITLE)["title"] == f"Korvane, Version {VERSION[0]}.{VERSION[1]}"
    link = control(desk, about, IDC_LINK)
    assert WEB_SITE in link["title"], link
    left, top, right, bottom = link["rect"]
    bench.click_at(left + 12, (top + bottom) // 2)
    links.wait_link(WEB_SITE, opened + 1)
    close(desk, korvane, about)
    assert not ring_window(desk, korvane)["style"] & WS_DISABLED


with bench.Scenario("about_box") as scenario, tray.LinkRecorder(scenario) as links:
    (scenario.folder / "Config.xml").write_text(tray.SETTINGS)
    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    window = desk.wait_window(korvane, "Korvane")
    icon = tray.TrayIcon(desk, "Korvane")

    icon.open_menu(korvane).choose("Abo&ut Korvane")
    check_about(desk, korvane, links, opened=0)
    desk.post(window["hwnd"], bench.WM_SYSCOMMAND, IDM_ABOUTBOX)
    check_about(desk, korvane, links, opened=1)

    for text, link in [("Open Web-site", WEB_SITE), ("Contact Support Team", SUPPORT), ("Report the Error", BUG_REPORT)]:
        count = links.links().count(link)
        icon.open_menu(korvane).open_submenu("&Help").choose(text)
        links.wait_link(link, count + 1)

    icon.open_menu(korvane).open_submenu("&Help").choose("Check for Updates")
    answer = desk.wait_window(korvane, "Software Update")
    texts = [c["title"] for c in desk.children(answer["hwnd"])]
    host = WEB_SITE.split("://", 1)[1].split("/", 1)[0]
    assert any(t.startswith(f"Could not check for updates: the update server {host} was not found.")
               for t in texts), texts
    close(desk, korvane, answer)
    assert links.links().count(WEB_SITE) == 3, "the update check opened a page"

    desk.send(window["hwnd"], bench.WM_COMMAND, 32789)
    assert korvane.wait(bench.PATIENCE) == 0
