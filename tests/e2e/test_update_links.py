"""The pages a feed names for a newer version: only an https address is offered and, on Yes,
opened. A program by path or by file: URL, a script, a plain http page, and a release-notes or
channel link that is a program are never handed to the shell: the answer names the newer version
and offers nothing to open. Each stand-in program leaves a mark when it runs; the shell's http and
https commands are the link recorder's."""

import shutil

import bench
import feeds
import tray
import updates

with bench.Scenario("update_links") as scenario, tray.LinkRecorder(scenario, ("https", "http")) as links:
    programs = scenario.work / "programs"
    programs.mkdir()

    def program(name):
        shutil.copy(bench.TOOLS / "ran_marker.exe", programs / name)
        return bench.windows_path(programs / name)

    def script(name):
        (programs / name).write_text(f'@echo ran > "{bench.windows_path(programs / name)}.ran"\r\n')
        return bench.windows_path(programs / name)

    def file_url(path):
        return "file:///" + path.replace("\\", "/")

    routes = {}
    with feeds.FeedServer(scenario, routes) as server:
        refused = {
            "/path.xml": updates.newer(f"<link>{program('path.exe')}</link>"),
            "/file-url.xml": updates.newer(f"<link>{file_url(program('file-url.exe'))}</link>"),
            "/script.xml": updates.newer(f"<link>{script('script.bat')}</link>"),
            "/http.xml": updates.newer(f"<link>{server.url('/9.0.html').replace('https:', 'http:')}</link>"),
            "/notes.xml": updates.newer("<sparkle:releaseNotesLink>"
                                        f"{file_url(script('notes.bat'))}</sparkle:releaseNotesLink>"),
            "/channel.xml": updates.feed('<item><enclosure sparkle:version="9.0"/></item>',
                                         channel=program("channel.exe")),
        }
        page = server.url("/9.0.html")
        routes.update({path: (200, text) for path, text in refused.items()})
        routes["/page.xml"] = (200, updates.newer(f"<link>{page}</link>"))
        server.trust()
        desk = scenario.desktop(1280, 800)
        desk.typing_target()

        # Each check's program stays until the end, so that whatever its answer handed to the
        # shell has started by the time the https page, opened last, is seen.
        offered = {}
        for path in [*refused, "/page.xml"]:
            check = desk.start(bench.TOOLS / "update_check.exe", server.url(path))
            answer = updates.wait_answer(desk, check)
            assert answer.text.startswith("Version 9.0 is available; you have"), (path, answer.text)
            offered[path] = answer.buttons
            answer.press(updates.IDYES if updates.IDYES in answer.buttons else updates.IDOK)
        links.wait_link(page)

        assert not list(programs.glob("*.ran")), f"started: {list(programs.glob('*.ran'))}"
        assert links.links() == [page], links.links()
        assert offered["/page.xml"] == [updates.IDYES, updates.IDNO], offered
        assert all(offered[path] == [updates.IDOK] for path in refused), offered
