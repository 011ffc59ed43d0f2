"""The update check's answers, each in the checker's own message box: a loopback https server
answers with a feed announcing a newer version, with status 404, with a web page, and with a feed
without any item; a server whose certificate is not trusted, a port where nothing listens, a name
that does not resolve and a plain http address each get their own words."""

import bench
import feeds
import updates

NEWER = updates.newer("<link>https://korvane.invalid/9.0</link>")


def answer(desk, url):
    """The text of the message box that a check of url shows."""
    check = desk.start(bench.TOOLS / "update_check.exe", url)
    text = updates.wait_answer(desk, check).text
    check.stop()
    return text


with bench.Scenario("update_check_answers") as scenario, \
        feeds.FeedServer(scenario, {"/newer.xml": (200, NEWER), "/page.html": (200, "<html><body>Hi</body></html>"),
                                    "/empty.xml": (200, updates.feed(""))}) as server:
    desk = scenario.desktop(1280, 800)
    # The desktop lives as long as this window, so the checks that come and go neither create nor
    # close it: a program that joins a desktop while Wine makes or ends it can die with its window.
    desk.typing_target()
    untrusted = answer(desk, server.url("/newer.xml"))
    assert untrusted.startswith("Could not check for updates: no secure connection could be made to the update "
                                "server 127.0.0.1"), untrusted

    server.trust()
    cases = [
        ("/newer.xml", "Version 9.0 is available"),
        ("/missing.xml", "Could not check for updates: the update server 127.0.0.1 answered with status 404 "
                         "instead of the update feed."),
        ("/page.html", "Could not check for updates: the update server 127.0.0.1 sent something that is not an "
                       "update feed."),
        ("/empty.xml", "Could not check for updates: the update feed announces no version."),
    ]
    for path, words in cases:
        text = answer(desk, server.url(path))
        assert text.startswith(words), (path, text)

    for url, words in [
        ("https://127.0.0.1:9/files/krvupdate.xml", "Could not check for updates: the update server 127.0.0.1 could "
                                                    "not be reached. Please check your Internet connection"),
        ("https://korvane.invalid/files/krvupdate.xml", "Could not check for updates: the update server "
                                                        "korvane.invalid was not found."),
        (server.url("/newer.xml").replace("https:", "http:"), "Could not check for updates: the update feed's "
                                                              "address is not secure (https)."),
    ]:
        text = answer(desk, url)
        assert text.startswith(words), (url, text)
