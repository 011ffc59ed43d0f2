"""The options sheet "Preferences" of a running Korvane, driven through its real windows.

    sheet = options.Preferences(desk, korvane)   # waits for the sheet
    sheet.show("On-Screen Keyboard")             # chooses the page in the tree
    edit = sheet.control(1015)                   # a control of the page shown
    sheet.ok()                                   # or sheet.cancel(); waits until it is gone
"""

import bench

PSM_GETCURRENTPAGEHWND = 0x0476
TBM_GETPOS = 0x0400
TBM_SETPOS = 0x0405
BM_GETCHECK = 0x00F0
IDOK = 1
IDCANCEL = 2
TREE_ID = 0x7E01
MESSAGE_TEXT_ID = 0xFFFF

# The tree's items, in the sheet's page order.
PAGES = ["General", "Theme", "On-Screen Keyboard", "Sounds"]


class Preferences:
    def __init__(self, desk, korvane):
        self.desk = desk
        self.korvane = korvane
        self.hwnd = desk.wait_window(korvane, "Preferences")["hwnd"]

    def page(self):
        """The caption of the page shown."""
        return self.desk.text(self.desk.send(self.hwnd, PSM_GETCURRENTPAGEHWND))

    def show(self, caption):
        self.desk.tree_select(self.desk.control(self.hwnd, TREE_ID), PAGES.index(caption))
        bench.wait_for(lambda: self.page() == caption, bench.PATIENCE, what=f"the page {caption}")

    def control(self, control_id):
        return self.desk.control(self.desk.send(self.hwnd, PSM_GETCURRENTPAGEHWND), control_id)

    def slider(self, control_id, position=None):
        """The slider's position, after moving it to position when one is given."""
        hwnd = self.control(control_id)
        if position is not None:
            self.desk.send(hwnd, TBM_SETPOS, 1, position)
        return self.desk.send(hwnd, TBM_GETPOS)

    def checked(self, control_id):
        return self.desk.send(self.control(control_id), BM_GETCHECK) == 1

    def press(self, button):
        self.desk.click(self.desk.control(self.hwnd, button))

    def message(self):
        """The text of a message box the program shows, or None."""
        boxes = self._message_boxes()
        return self.desk.text(self.desk.control(boxes[0]["hwnd"], MESSAGE_TEXT_ID)) if boxes else None

    def _message_boxes(self):
        # The ring window is a dialog too, but a tool window.
        return [w for w in self.desk.windows(self.korvane) if w["visible"] and w["class"] == "#32770"
                and w["hwnd"] != self.hwnd and not w["exstyle"] & bench.WS_EX_TOOLWINDOW]

    def answer_message(self, expected):
        """Waits for the message box with the expected text and closes it with its OK button."""
        bench.wait_for(lambda: self.message() == expected, bench.PATIENCE, what=f"the message {expected!r}")
        box = self._message_boxes()[0]
        self.desk.click(self.desk.control(box["hwnd"], IDOK))
        bench.wait_for(lambda: self.message() is None, bench.PATIENCE, what="the message to close")

    def open(self):
        return any(w["hwnd"] == self.hwnd and w["visible"] for w in self.desk.windows(self.korvane))

    def _close(self, button):
        self.press(button)
        bench.wait_for(lambda: not self.open(), bench.PATIENCE, what="the options sheet to close")

    def ok(self):
        self._close(IDOK)

    def cancel(self):
        self._close(IDCANCEL)


def start(scenario, desk):
    """Starts Korvane from the scenario's program folder; on a first start (no "Config.xml" yet)
    its options sheet is closed with OK, as by a user who keeps the defaults."""
    first = not (scenario.folder / "Config.xml").exists()
    korvane = desk.start("Korvane.exe")
    if first:
        Preferences(desk, korvane).ok()
    return korvane
