"""Feeds and servers that would hold the update checker: a feed nested 10,000 deep is "not an
update feed", and a good feed checked next in the same run answers; a server that never answers,
one that sends its status line a byte a second and one that sends its body a byte a second each
get the "did not answer in time" words within the check's deadline, while a second check asked
for meanwhile says that one is already running. The checker lets go of the silent and the slow
body's connections by the deadline too."""

import time

import bench
import feeds
import updates

# The checker gives a check 20 s from the request to the last byte; the answer is given this long
# after the request came, whatever else the machine is doing.
ANSWERED_WITHIN = 30
DEPTH = 10000

# Whether the checker lets go of the connection by the deadline too: WinHTTP's calls cannot be
# cut short, and the one that reads the status line and headers goes on for as long as bytes come.
stalls = {
    "/silent.xml": (feeds.Stall(), True),
    "/slow-status.xml": (feeds.Stall(drip=b"HTTP/1.1 200 OK\r\nX-Wait: " + b"." * 200), False),
    "/slow-body.xml": (feeds.Stall(head=b"HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\n"
                                        b"Content-Length: 100000\r\n\r\n",
                                   drip=updates.newer().encode()[:200]), True),
}
deep = updates.feed("<item>" + "<d>" * DEPTH + "</d>" * DEPTH + '<enclosure sparkle:version="9.0"/></item>')
routes = {"/deep.xml": (200, deep), "/newer.xml": (200, updates.newer()),
          **{path: stall for path, (stall, _) in stalls.items()}}

with bench.Scenario("update_feed_stalls") as scenario, feeds.FeedServer(scenario, routes) as server:
    server.trust()
    desk = scenario.desktop(1280, 800)
    desk.typing_target()
    paths = ["/deep.xml", "/newer.xml", *stalls]
    check = desk.start(bench.TOOLS / "update_check.exe", *(server.url(path) for path in paths))
    tool = desk.wait_window(check, "update check")

    def check_again(path):
        desk.post(tool["hwnd"], bench.WM_APP, paths.index(path))

    updates.wait_answer(desk, check, "Could not check for updates: the update server 127.0.0.1 sent something "
                                     "that is not an update feed.").press(updates.IDOK)
    check_again("/newer.xml")
    updates.wait_answer(desk, check, "Version 9.0 is available").press(updates.IDNO)

    for path, (stall, lets_go) in stalls.items():
        check_again(path)
        bench.wait_for(lambda: stall.came, bench.PATIENCE, what=f"the request of {path}")
        check_again("/newer.xml")
        updates.wait_answer(desk, check, "A check for updates is already running.").press(updates.IDOK)
        answer = updates.wait_answer(desk, check, "Could not check for updates: the update server 127.0.0.1 did "
                                                  "not answer in time.", timeout=ANSWERED_WITHIN)
        answered = time.monotonic() - stall.came
        assert answered < ANSWERED_WITHIN, (path, answered)
        answer.press(updates.IDOK)
        if lets_go:
            bench.wait_for(lambda: stall.left, ANSWERED_WITHIN, what=f"the checker to let go of {path}")
            assert stall.left - stall.came < ANSWERED_WITHIN, (path, stall.left - stall.came)
        held = f"let go after {stall.left - stall.came:.1f} s" if stall.left else "still held"
        print(f"{path}: answered after {answered:.1f} s, {held}", flush=True)
