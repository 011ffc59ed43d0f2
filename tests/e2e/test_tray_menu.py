"""Korvane's icon in the notification area and its menus: the icon carries the tooltip "Korvane";
left clicks do nothing; a right click opens the tray menu with its items, their pictures and a
check mark at "&Turn On" exactly while the program is on; turning it off and on again brings
back the keyboard as it was; Option writes the settings; the window's context menu is the same
menu, plain; Exit, chosen in the tray menu by its mnemonic, ends the program, which saves its
settings and takes its icon away on the way out."""

import time

import bench
import options
import ring
import tray

PICTURES = bench.TOP / "resources" / "menu"
# (id, text, picture) of the tray menu and of its Help submenu; None stands for a separator.
MAIN_ITEMS = [(32787, "&Turn On", None), None, (32793, "O&ption", "option"), None, ("popup", "&Help", None),
              (32792, "Abo&ut Korvane", "about"), None, (32789, "E&xit", "exit")]
HELP_ITEMS = [(32772, "Help: Korvane        F1", "help"), (32773, "Open Web-site", "website"),
              (32781, "Contact Support Team", "support"), (32780, "Report the Error", "report"),
              (32782, "Check for Updates", "updates")]
WM_CONTEXTMENU = 0x007B
WS_DISABLED = 0x08000000


def ring_window_style(desk, korvane, window):
    return next(w["style"] for w in desk.windows(korvane) if w["hwnd"] == window.hwnd)


def check_items(menu, expected, owner_drawn, checked):
    """The items in order; owner-drawn or plain; which ids carry a check mark."""
    got = []
    for item in menu.items:
        if item["type"] & tray.MFT_SEPARATOR:
            got.append(None)
            continue
        got.append(("popup" if item["submenu"] else item["id"], item["text"]))
        assert bool(item["type"] & tray.MFT_OWNERDRAW) == owner_drawn, item
        assert bool(item["state"] & tray.MFS_CHECKED) == (item["id"] in checked), item
    assert got == [entry and entry[:2] for entry in expected], got


def check_pictures(desk, menu, expected, name):
    """Every item's picture on the screen, once the menu has been painted."""
    wanted = [(menu.item(entry[1])["rect"], tray.read_bmp(PICTURES / f"{entry[2]}.bmp"), entry[1])
              for entry in expected if entry and entry[2]]

    def missing():
        screen = ring.Screen(desk.screenshot(name))
        return [text for rect, picture, text in wanted if not tray.shows_picture(screen, rect, picture)]

    bench.wait_for(lambda: not missing(), bench.PATIENCE, interval=0.3, what=f"the pictures of {name}")


def ring_pixels(desk, window, name):
    left, top, right, bottom = window.rect()
    return ring.Screen(desk.screenshot(name)).region(left, top, right, bottom)


def settled_ring_pixels(desk, window, name):
    """The ring window's pixels once two screenshots a few redraws apart agree."""
    shots = [ring_pixels(desk, window, name)]

    def settled():
        time.sleep(3 * ring.TICKS)
        shots.append(ring_pixels(desk, window, name))
        return shots[-1] == shots[-2]

    bench.wait_for(settled, bench.PATIENCE, interval=0, what="the ring window to settle")
    return shots[-1]


with bench.Scenario("tray_menu") as scenario:
    (scenario.folder / "Config.xml").write_text(tray.SETTINGS)
    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    window = ring.Ring(desk, korvane)
    icon = tray.TrayIcon(desk, "Korvane")

    icon.click(1)
    icon.click(1, repeat=2)
    time.sleep(1)   # a menu would have opened by now
    assert not desk.popup_menus(korvane), "a left click opened a menu"

    menu = icon.open_menu(korvane)
    check_items(menu, MAIN_ITEMS, owner_drawn=True, checked={32787})
    check_pictures(desk, menu, MAIN_ITEMS, "tray-menu")
    help_menu = menu.open_submenu("&Help")
    check_items(help_menu, HELP_ITEMS, owner_drawn=True, checked=set())
    check_pictures(desk, help_menu, HELP_ITEMS, "help-menu")
    menu.close()

    # The keys shown, the pointer left outside the ring through NEXT (which only pages), so that
    # nothing fires on the way to the tray.
    window.touch_centre()
    window.fire(ring.NEXT_PLACE, back=False)
    keys = settled_ring_pixels(desk, window, "keys")
    desktop = ring.Screen(desk.screenshot("desktop")).at(5, 5)
    assert set(keys) != {desktop}

    icon.open_menu(korvane).choose("&Turn On")
    bench.wait_for(lambda: set(ring_pixels(desk, window, "off")) == {desktop}, bench.PATIENCE,
                   what="the ring window to show nothing")
    menu = icon.open_menu(korvane)
    check_items(menu, MAIN_ITEMS, owner_drawn=True, checked=set())
    menu.choose("&Turn On")
    bench.wait_for(lambda: ring_pixels(desk, window, "on") == keys, bench.PATIENCE,
                   what="the keys to come back as they were")

    # Option runs the options between a read and a write of the settings: once the sheet
    # ("Preferences") closes, whichever button closed it, the file is there again.
    settings = scenario.folder / "Config.xml"
    settings.unlink()
    icon.open_menu(korvane).choose("O&ption")
    sheet = options.Preferences(desk, korvane)
    # The ring window owns the sheet, which therefore stays above the topmost ring and keeps it
    # from taking input meanwhile.
    assert ring_window_style(desk, korvane, window) & WS_DISABLED, "the ring window takes input under the sheet"
    sheet.cancel()
    bench.wait_for_file(settings)
    assert not ring_window_style(desk, korvane, window) & WS_DISABLED

    # The context menu, as the keyboard asks for it: the same items, plain, without check mark.
    desk.post(window.hwnd, WM_CONTEXTMENU, window.hwnd, 0xFFFFFFFF)
    menu = tray.Menu.wait(desk, korvane)
    check_items(menu, MAIN_ITEMS, owner_drawn=False, checked=set())
    left, top = window.rect()[:2]
    popup = next(w for w in desk.popup_menus(korvane) if w["hwnd"] == menu.hwnd)
    assert popup["rect"][:2] == [left + 5, top + 5], popup
    menu.close()

    # Exit saves the settings once more and takes the icon away (the bench holds the desktop and
    # its tray open).
    settings.unlink()
    icon.open_menu(korvane)
    desk.press_keys(ord("X"))   # the item's mnemonic
    assert korvane.wait(bench.PATIENCE) == 0
    assert b"<KRV" in settings.read_bytes()
    # Wine's tray keeps the tool of a removed icon, with an empty place.
    bench.wait_for(lambda: not any(tool["text"] == "Korvane" and tray.has_place(tool) for w in desk.windows()
                                   if w["class"] == "Shell_TrayWnd" for tool in desk.tooltips(w["hwnd"])),
                   bench.PATIENCE, what="the icon to leave the tray")
