"""Update feeds for the scenarios: an https server on the loopback address, with a certificate of
its own that the Wine prefix trusts from trust() until the server ends.

    with feeds.FeedServer(scenario, {"/feed.xml": (200, text)}) as server:
        server.url("/feed.xml")        # https://127.0.0.1:<port>/feed.xml
        server.trust()

A route is a status and a body, or a Stall: a server that takes the request and never ends its answer.
"""

import http.server
import socket
import ssl
import subprocess
import threading
import time

import bench


class Stall:
    """An answer that never ends: head at once, then drip one byte a second (nothing more when drip
    is empty) until the client lets go. came and left say when the request came and when the
    client let go (time.monotonic); a stall gives up after two minutes."""

    def __init__(self, head=b"", drip=b""):
        self._head, self._drip = head, drip
        self.came = self.left = None

    def __call__(self, handler):
        self.came = time.monotonic()
        connection = handler.connection
        connection.settimeout(1)
        try:
            connection.sendall(self._head)
            for second in range(120):
                if second < len(self._drip):
                    connection.sendall(self._drip[second:second + 1])
                try:
                    if not connection.recv(1):
                        break
                except socket.timeout:
                    pass
        except OSError:
            pass
        self.left = time.monotonic()
        handler.close_connection = True


class FeedServer:
    def __init__(self, scenario, routes):
        self._work = scenario.work
        self._routes = routes
        self._trusted = False

    def __enter__(self):
        key, self._certificate = self._work / "feed-key.pem", self._work / "feed-cert.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                        "-keyout", str(key), "-out", str(self._certificate), "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=DNS:127.0.0.1,IP:127.0.0.1",
                        "-addext", "basicConstraints=critical,CA:TRUE"],
                       check=True, capture_output=True)
        self._der = self._work / "feed-cert.der"
        subprocess.run(["openssl", "x509", "-in", str(self._certificate), "-outform", "der", "-out", str(self._der)],
                       check=True, capture_output=True)
        routes = self._routes

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                route = routes.get(self.path, (404, "<html><body>Not found</body></html>"))
                if isinstance(route, Stall):
                    return route(self)
                status, body = route
                data = body.encode()
                self.send_response(status)
                self.send_header("Content-Type", "application/xml")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data)

            def log_message(self, *args):
                pass

        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(self._certificate, key)
        self._server.socket = context.wrap_socket(self._server.socket, server_side=True)
        threading.Thread(target=self._server.serve_forever, daemon=True).start()
        return self

    def url(self, path):
        return f"https://127.0.0.1:{self._server.server_address[1]}{path}"

    def trust(self):
        self._trust_root("add")
        self._trusted = True

    def _trust_root(self, action):
        subprocess.run(["wine", str(bench.TOOLS / "trust_root.exe"), action, bench.windows_path(self._der)],
                       check=True, env=bench.ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)

    def __exit__(self, *error):
        if self._trusted:
            self._trust_root("remove")
        self._server.shutdown()
        self._server.server_close()
        return False
