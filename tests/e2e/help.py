"""The help viewer in the scenarios: HTML Help shows the shipped "Korvane.chm" in a top-level window
of class "HH Parent" titled with the file's title; F1 is pressed into the foreground window.

    viewer = help.wait_viewer(desk, program)
    help.close_viewer(desk, program, viewer)
"""

import bench

TITLE = "Korvane Help"
VIEWER_CLASS = "HH Parent"
VK_F1, VK_TAB, VK_SHIFT = 0x70, 0x09, 0x10
WM_CLOSE = 0x0010


def viewers(desk, program):
    return [w for w in desk.windows(program) if w["class"] == VIEWER_CLASS and w["visible"]]


def wait_viewer(desk, program):
    viewer = bench.wait_for(lambda: next(iter(viewers(desk, program)), None), bench.PATIENCE,
                            interval=0.1, what="the help viewer")
    assert viewer["title"] == TITLE, viewer
    return viewer


def close_viewer(desk, program, viewer):
    desk.send(viewer["hwnd"], WM_CLOSE)
    bench.wait_for(lambda: not viewers(desk, program), bench.PATIENCE, what="the help viewer to close")


def press_f1(desk, window, *keys_before):
    """F1 into window, brought to the foreground first; keys_before are pressed before it (Tab
    moves the focus on)."""
    bench.wait_for(lambda: desk.foreground(window) == window, bench.PATIENCE, what="the window's focus")
    desk.press_keys(*keys_before, VK_F1)
