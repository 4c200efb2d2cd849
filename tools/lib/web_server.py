#!/usr/bin/python3
"""Serves the web page's folder on 127.0.0.1 with the page's
Content-Security-Policy as a header too, for tools/run web, the benchmark
and the tests.

    web_server.py FOLDER [PORT]

The policy is the one in the folder's index.html (it names the hashes of
the style sheet and the script inside the page), with what only a header
can say added. Port 0 (the default) takes a free one. Prints the page's
address once it accepts connections, then serves until it is stopped.
"""
import functools
import html
import http.server
import os
import re
import sys

# What a policy in a <meta> element cannot say.
HEADER_ONLY = "frame-ancestors 'none'"


def page_policy(folder):
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as file:
        found = re.search(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">', file.read())
    if not found:
        sys.exit(f"web_server.py: {folder}/index.html names no Content-Security-Policy")
    return html.unescape(found.group(1)) + "; " + HEADER_ONLY


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # connections kept open, as any web server does
    # Each answer at once, not held back for the acknowledgement of the
    # one before on the same connection (as a web server does).
    disable_nagle_algorithm = True
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".svg": "image/svg+xml",
    }

    def __init__(self, *args, policy, **kwargs):
        self.policy = policy
        super().__init__(*args, **kwargs)

    def end_headers(self):
        self.send_header("Content-Security-Policy", self.policy)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    handler = functools.partial(Handler, directory=folder, policy=page_policy(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
