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
IDRETRY = 4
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
        return message(self.desk, self.korvane, besides=self.hwnd)

    def answer_message(self, expected, button=IDOK):
        """Waits for the message box with the expected text and closes it with that button."""
        answer_message(self.desk, self.korvane, lambda text: text == expected, button, besides=self.hwnd,
                       what=f"the message {expected!r}")

    def open(self):
        return any(w["hwnd"] == self.hwnd and w["visible"] for w in self.desk.windows(self.korvane))

    def _close(self, button):
        self.press(button)
        bench.wait_for(lambda: not self.open(), bench.PATIENCE, what="the options sheet to close")

    def ok(self):
        self._close(IDOK)

    def cancel(self):
        self._close(IDCANCEL)


def _message_boxes(desk, program, besides):
    # The ring window is a dialog too, but a tool window.
    return [w for w in desk.windows(program) if w["visible"] and w["class"] == "#32770"
            and w["hwnd"] != besides and not w["exstyle"] & bench.WS_EX_TOOLWINDOW]


def message(desk, program, besides=None):
    """The text of a message box the program shows (other than the window besides), or None."""
    boxes = _message_boxes(desk, program, besides)
    return desk.text(desk.control(boxes[0]["hwnd"], MESSAGE_TEXT_ID)) if boxes else None


def answer_message(desk, program, wanted, button=IDOK, besides=None, what="the message"):
    """Waits for a message box whose text wanted(text) accepts, closes it with that button and
    returns its text."""
    def shown():
        program.check_running(what)
        text = message(desk, program, besides)
        return text if text is not None and wanted(text) else None

    text = bench.wait_for(shown, bench.PATIENCE, what=what)
    box = _message_boxes(desk, program, besides)[0]["hwnd"]
    desk.click(desk.control(box, button))
    # The program may show its next message at once.
    def closed():
        return not program.running() or all(w["hwnd"] != box for w in _message_boxes(desk, program, besides))

    bench.wait_for(closed, bench.PATIENCE, what="the message to close")
    return text


def start(scenario, desk):
    """Starts Korvane from the scenario's program folder; on a first start (no "Config.xml" yet)
    its options sheet is closed with OK, as by a user who keeps the defaults."""
    first = not (scenario.folder / "Config.xml").exists()
    korvane = desk.start("Korvane.exe")
    if first:
        Preferences(desk, korvane).ok()
    return korvane
