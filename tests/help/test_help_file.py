"""The built help file read back: unpacked with 7-Zip, its table of contents and index name only
topics that are in it, every topic is in the table of contents, every local link and picture of
every topic resolves to a file in it, and no topic is empty.

    python3 test_help_file.py path/to/Korvane.chm
"""

import html.parser
import pathlib
import posixpath
import subprocess
import sys
import tempfile
import urllib.parse


class Page(html.parser.HTMLParser):
    """A topic's title, the text of its body and the addresses it refers to."""

    def __init__(self):
        super().__init__()
        self.title = ""
        self.text = []
        self.references = []
        self.sitemap_locals = []
        self._in = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for name in ("href", "src"):
            if attrs.get(name):
                self.references.append(attrs[name])
        if tag == "param" and (attrs.get("name") or "").lower() == "local":
            self.sitemap_locals.append(attrs.get("value") or "")
        if tag in ("title", "script", "style"):
            self._in = tag

    def handle_endtag(self, tag):
        if tag == self._in:
            self._in = None

    def handle_data(self, data):
        if self._in == "title":
            self.title += data
        elif self._in is None:
            self.text.append(data)


def read(path):
    page = Page()
    page.feed(path.read_text(encoding="utf-8", errors="replace"))
    return page


def local_target(topic, reference):
    """The file inside the help file a reference names, or None for a link that leaves it."""
    parts = urllib.parse.urlsplit(reference)
    if parts.scheme or parts.netloc or not parts.path:
        return None   # https:, mailto:, or a link within the page
    return posixpath.normpath(posixpath.join(posixpath.dirname(topic), urllib.parse.unquote(parts.path)))


def main(chm):
    problems = []
    with tempfile.TemporaryDirectory() as unpacked:
        subprocess.run(["7z", "x", "-y", f"-o{unpacked}", str(chm)], check=True, stdout=subprocess.DEVNULL)
        root = pathlib.Path(unpacked)
        files = {p.relative_to(root).as_posix() for p in root.rglob("*") if p.is_file()}
        topics = sorted(f for f in files if f.endswith((".html", ".htm")))
        for sitemap in ("toc.hhc", "index.hhk"):
            if sitemap not in files:
                problems.append(f"no {sitemap} in the help file")
        assert topics, f"no topics in {chm}: {sorted(files)}"

        contents = read(root / "toc.hhc").sitemap_locals if "toc.hhc" in files else []
        index = read(root / "index.hhk").sitemap_locals if "index.hhk" in files else []
        for sitemap, entries in (("table of contents", contents), ("index", index)):
            if not entries:
                problems.append(f"the {sitemap} names no topic")
            for entry in entries:
                target = local_target("", entry)
                if target not in files:
                    problems.append(f"the {sitemap} names {entry!r}, which the help file lacks")
        listed = {local_target("", entry) for entry in contents}
        for topic in topics:
            if topic not in listed:
                problems.append(f"{topic} is not in the table of contents")

            page = read(root / topic)
            words = " ".join(" ".join(page.text).split())
            if not page.title.strip():
                problems.append(f"{topic} has no title")
            if len(words.split()) < 40:
                problems.append(f"{topic} is (nearly) empty: {words!r}")
            for reference in page.references:
                target = local_target(topic, reference)
                if target is not None and target not in files:
                    problems.append(f"{topic} refers to {reference!r}, which the help file lacks")
    return problems


if __name__ == "__main__":
    found = main(pathlib.Path(sys.argv[1]))
    for problem in found:
        print(problem, file=sys.stderr)
    sys.exit(1 if found else 0)
