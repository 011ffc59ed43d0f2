"""Keys reach the program being typed into, whatever Korvane has shown meanwhile: a typing target
overlaps the ring window, and the ring stays drawn above it when the target is activated by a
click. As on Windows, a click on the notification area first puts the taskbar in front (here a
window of the taskbar's class in a program of the test's own takes the foreground); after the tray
menu has been opened and dismissed, after a command from it, after Option with OK, after the About
box and after the update check's message, a word fired from the ring arrives in the target, which
has the foreground again. While the update check's message (a window
of another of Korvane's threads) is in front, a fired Enter is sent nowhere and leaves it open. A fired Esc and a fired Enter go to the target and leave Korvane running and
shown; fired while the ring window itself has the foreground, they type nothing and still neither
end nor hide Korvane."""

import time

import bench
import options
import ring
import tray

VK_ESCAPE, VK_RETURN = 0x1B, 0x0D

with bench.Scenario("typing_after_menus") as scenario:
    (scenario.folder / "Config.xml").write_text(tray.SETTINGS)
    desk = scenario.desktop(1280, 800)
    korvane = desk.start("Korvane.exe")
    window = ring.Ring(desk, korvane)
    icon = tray.TrayIcon(desk, "Korvane")
    # The ring window lies at (540, 0) to (900, 360); the target covers most of it.
    target = desk.typing_target(x=500, y=100, width=480, height=300)
    assert target.take_foreground()
    outside_ring = (960, 390)   # the target's client area, beside the ring
    centre = window.point()     # the ring's centre, over the target's client area too

    def ring_on_top(name):
        def drawn_above():
            screen = ring.Screen(desk.screenshot(name))
            return screen.at(*centre) != screen.at(*outside_ring)
        bench.wait_for(drawn_above, bench.PATIENCE, interval=0.3, what=f"the ring above the target ({name})")

    def in_front(what):
        bench.wait_for(lambda: desk.foreground() == target.hwnd, bench.PATIENCE, what=f"the target in front {what}")

    ring_on_top("start")
    window.touch_centre()
    keys = ring.Navigator(window, ring.KeyFile(scenario.folder / "Keys.xml"), target)
    taskbar = desk.typing_target(x=1000, y=450, width=200, height=100, window_class="Shell_TrayWnd")

    def tray_menu():
        """Opens the tray menu the way Windows does it: the taskbar takes the foreground first."""
        assert taskbar.take_foreground()
        return icon.open_menu(korvane)

    # Another program takes the foreground; a click gives it back to the target, which the
    # virtual desktop then draws on top.
    desk.typing_target(x=40, y=500, width=300, height=200)
    bench.wait_for(lambda: desk.foreground() != target.hwnd, bench.PATIENCE, what="the other program in front")
    bench.click_at(*outside_ring)
    in_front("after the click")
    ring_on_top("click")

    def check_typing(word, after):
        in_front(after)
        typed = target.typed()
        keys.type(word)
        assert target.typed() == typed + word, f"{after}: {target.typed()!r}"
        ring_on_top(after)

    tray_menu()
    desk.press_keys(VK_ESCAPE)
    bench.wait_for(lambda: not desk.popup_menus(korvane), bench.PATIENCE, what="the menu to close")
    check_typing("bad", "after the tray menu")

    for _ in range(2):   # off and on again: the keys come back as they were
        tray_menu().choose("&Turn On")
        bench.wait_for(lambda: not desk.popup_menus(korvane), bench.PATIENCE, what="the menu to close")
    check_typing("ace", "after a tray menu command")

    tray_menu().choose("O&ption")
    options.Preferences(desk, korvane).ok()
    check_typing("fed", "after the options")

    def close(title, posted=False):
        """Clicks the one button of Korvane's window with that title, as a user does, or posted
        through the window system where the ring may lie over it."""
        box = desk.wait_window(korvane, title)
        button = next(c for c in desk.children(box["hwnd"]) if c["class"] == "Button" and c["visible"])
        if posted:
            desk.click(button["hwnd"])
        else:
            left, top, right, bottom = button["rect"]
            bench.click_at((left + right) // 2, (top + bottom) // 2)
        bench.wait_for(lambda: not any(w["hwnd"] == box["hwnd"] for w in desk.windows(korvane)), bench.PATIENCE,
                       what=f"{title} to close")

    tray_menu().choose("Abo&ut Korvane")
    close("About Korvane")
    check_typing("jig", "after the About box")

    # The update check answers in a message box of its own (here: it could not check), which
    # takes the foreground: a key fired meanwhile would go to Korvane itself.
    tray_menu().open_submenu("&Help").choose("Check for Updates")
    answer = desk.wait_window(korvane, "Software Update")
    bench.wait_for(lambda: desk.foreground() == answer["hwnd"], bench.PATIENCE, what="the answer in front")
    events, system = len(target.events()), len(target.system_keys())
    keys.fire_key("Enter")
    time.sleep(1)
    assert target.events()[events:] == [] and target.system_keys()[system:] == [], "a key was sent"
    assert desk.visible(answer["hwnd"]), "the answer took a fired Enter"
    # Wine makes the answer no topmost window (it is one on Windows), so the ring may lie over its
    # button.
    close("Software Update", posted=True)
    check_typing("hid", "after the update check's message")

    def key_downs():
        return [vk for kind, vk, _ in target.events() if kind == "KEYDOWN"]

    def still_shown(after):
        time.sleep(1)
        assert korvane.running(), f"Korvane ended {after}"
        assert desk.visible(window.hwnd), f"Korvane hid its window {after}"

    tray_menu()
    desk.press_keys(VK_ESCAPE)
    in_front("after the tray menu")
    for caption, vk in [("Esc", VK_ESCAPE), ("Enter", VK_RETURN)]:
        count = len(key_downs())
        keys.fire_key(caption)
        bench.wait_for(lambda: vk in key_downs()[count:], bench.PATIENCE, what=f"{caption} in the target")
        still_shown(f"after a fired {caption}")

    # No other window in front: the keys would go to Korvane itself.
    window.focus()
    events, system = len(target.events()), len(target.system_keys())
    for caption in ["Esc", "Enter"]:
        keys.fire_key(caption)
        still_shown(f"after {caption} fired into itself")
    assert target.events()[events:] == [] and target.system_keys()[system:] == [], "keys were sent"

    window.command(ring.ID_EXIT)
    assert korvane.wait(bench.PATIENCE) == 0
