"""Update feeds for the scenarios: an https server on the loopback address, with a certificate of
its own that the Wine prefix trusts from trust() until the server ends.

    with feeds.FeedServer(scenario, {"/feed.xml": (200, text)}) as server:
        server.url("/feed.xml")        # https://127.0.0.1:<port>/feed.xml
        server.trust()
"""

import http.server
import ssl
import subprocess
import threading

import bench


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
                status, body = routes.get(self.path, (404, "<html><body>Not found</body></html>"))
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
