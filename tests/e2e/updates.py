"""The update checker's answers as the scenarios see them: the message boxes that update_check.exe
(the checker library driven the way the main program drives it) shows."""

import bench

TITLE = "Software Update"
MESSAGE_TEXT_ID = 0xFFFF
IDOK, IDYES, IDNO = 1, 6, 7
FEED = """<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
<channel><title>Korvane</title><link>{channel}</link>{items}</channel></rss>
"""


def feed(items, channel="https://korvane.invalid/"):
    return FEED.format(channel=channel, items=items)


def newer(links=""):
    """A feed whose one item announces version 9.0, with the given link elements."""
    return feed(f'<item>{links}<enclosure sparkle:version="9.0"/></item>')


class Answer:
    """A message box of the checker: its text and the ids of its buttons."""

    def __init__(self, desk, check, window):
        self._desk, self._check = desk, check
        self.hwnd = window["hwnd"]
        self.text = desk.text(desk.control(self.hwnd, MESSAGE_TEXT_ID))
        self.buttons = sorted(c["id"] for c in desk.children(self.hwnd) if c["class"] == "Button" and c["visible"])

    def press(self, button):
        self._desk.click(self._desk.control(self.hwnd, button))
        bench.wait_for(lambda: not any(w["hwnd"] == self.hwnd for w in self._desk.windows(self._check)),
                       bench.PATIENCE, what=f"{self.text!r} to close")


def wait_answer(desk, check, words="", timeout=bench.PATIENCE):
    """The first message box of the checker in check whose text begins with words."""

    def find():
        for window in desk.windows(check):
            if window["visible"] and window["title"] == TITLE:
                answer = Answer(desk, check, window)
                if answer.text.startswith(words):
                    return answer
        check.check_running(f"answering {words!r}")
        return None

    return bench.wait_for(find, timeout, interval=0.2, what=f"an answer {words!r}")
