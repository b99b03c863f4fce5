#!/usr/bin/env python3
"""Serves the page's folder (web/package.py made it) to browsers:

    serve.py SITE_FOLDER [--port N] [--lan]

- only the files the page build listed (its .served file): any other path,
  a folder, a dot file or a build leftover is 404;
- a file's brotli or gzip copy when the browser accepts it (the copies were
  made at build time), with the original's type;
- every answer revalidated (no-cache with an ETag), so a new build reaches
  the page at once and an unchanged file costs a 304;
- on 127.0.0.1 unless --lan: then on every interface, for a phone on the
  same network, and the addresses to open are printed. Browsers allow the
  service worker, the sensors and the microphone only on a secure origin,
  which a plain address on the network is not (docs/web.md says how to
  reach the phone's browser as localhost instead).

--port 0 picks a free port; the first line printed is the address."""
from __future__ import annotations

import argparse
import hashlib
import json
import socket
import sys
from http import HTTPStatus
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import unquote, urlsplit

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}


class Site:
    def __init__(self, folder: Path):
        self.folder = folder.resolve()
        listed = self.folder / ".served"
        if not listed.is_file():
            sys.exit(f"serve.py: {listed} is missing: build the page first (scripts/web --build)")
        self.names = set(json.loads(listed.read_text(encoding="utf-8")))

    def find(self, name: str, accepted: str) -> tuple[Path, str | None] | None:
        """The file to send for a request's path, and its content encoding."""
        if name not in self.names:
            return None
        path = self.folder / name
        if not path.is_file():
            return None
        encodings = {part.split(";")[0].strip() for part in accepted.split(",")}
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            copy = path.with_name(path.name + suffix)
            if encoding in encodings and copy.is_file():
                return copy, encoding
        return path, None


def handler_for(site: Site):
    class Handler(BaseHTTPRequestHandler):
        server_version = "outwit"
        sys_version = ""

        def do_GET(self):  # noqa: N802 (the standard library's name)
            self.answer(send_body=True)

        def do_HEAD(self):  # noqa: N802
            self.answer(send_body=False)

        def answer(self, send_body: bool) -> None:
            name = unquote(urlsplit(self.path).path).lstrip("/") or "index.html"
            found = site.find(name, self.headers.get("Accept-Encoding", ""))
            if found is None:
                self.send_error(HTTPStatus.NOT_FOUND)
                return
            path, encoding = found
            data = path.read_bytes()
            tag = '"' + hashlib.sha256(data).hexdigest()[:20] + '"'
            if self.headers.get("If-None-Match") == tag:
                self.send_response(HTTPStatus.NOT_MODIFIED)
                self.send_header("ETag", tag)
                self.end_headers()
                return
            self.send_response(HTTPStatus.OK)
            self.send_header("Content-Type", TYPES.get(Path(name).suffix, "application/octet-stream"))
            self.send_header("Content-Length", str(len(data)))
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Cache-Control", "no-cache")
            self.send_header("ETag", tag)
            self.send_header("X-Content-Type-Options", "nosniff")
            self.end_headers()
            if send_body:
                self.wfile.write(data)

        def log_message(self, format, *args):  # noqa: A002 (the standard library's name)
            if self.server.quiet:
                return
            super().log_message(format, *args)

    return Handler


def lan_addresses() -> list[str]:
    addresses = set()
    try:
        # The interface a packet to the outside would leave by; nothing is sent.
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
            probe.connect(("192.0.2.1", 9))
            addresses.add(probe.getsockname()[0])
    except OSError:
        pass
    try:
        addresses.update(info[4][0] for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET))
    except OSError:
        pass
    return sorted(address for address in addresses if not address.startswith("127."))


def main() -> None:
    parser = argparse.ArgumentParser(description="Serves the game's page folder.")
    parser.add_argument("site", type=Path)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--lan", action="store_true", help="listen on every interface, for a phone on this network")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    arguments = parser.parse_args()
    site = Site(arguments.site)
    server = ThreadingHTTPServer(("0.0.0.0" if arguments.lan else "127.0.0.1", arguments.port), handler_for(site))
    server.quiet = arguments.quiet
    server.daemon_threads = True
    port = server.server_address[1]
    print(f"http://127.0.0.1:{port}/", flush=True)
    if arguments.lan:
        for address in lan_addresses():
            print(f"  on this network: http://{address}:{port}/  (plain http: no offline copy, sensors or microphone"
                  " on most phones)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
