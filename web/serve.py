#!/usr/bin/env python3
"""Serves a folder on the loopback address only, with the types a WebAssembly page needs and no caching.
For local tries and the page tests."""
import argparse
import functools
import http.server
import os


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
    }

    also = {}

    def translate_path(self, path):
        # --also NAME=DIR serves DIR under /NAME/ (the page tests' input scripts).
        first = path.lstrip("/").split("/", 1)
        if len(first) == 2 and first[0] in self.also:
            rest = first[1].split("?", 1)[0].split("#", 1)[0]
            parts = [p for p in rest.split("/") if p and p not in (".", "..")]
            return os.path.join(self.also[first[0]], *parts)
        return super().translate_path(path)

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, fmt, *args):
        if os.environ.get("SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--also", action="append", default=[], help="NAME=DIR: serve DIR under /NAME/")
    args = parser.parse_args()
    for item in args.also:
        name, _, folder = item.partition("=")
        Handler.also[name] = os.path.abspath(folder)
    handler = functools.partial(Handler, directory=args.dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"serving {args.dir} on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
