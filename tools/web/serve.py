#!/usr/bin/python3
"""Serves the built page over plain http and prints where to open it.

Usage: serve.py FOLDER [--port N] [--local-only]
"""
import argparse
import functools
import http.server
import socket
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # WebAssembly compiles while it downloads only when served as such.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json'}

    def log_message(self, *args):
        pass


def make_server(folder, host='127.0.0.1', port=0):
    return http.server.ThreadingHTTPServer((host, port), functools.partial(PageHandler, directory=folder))


def lan_address():
    """This machine's address on the local network; None without one. Sends nothing."""
    probe = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        probe.connect(('10.255.255.255', 1))
        address = probe.getsockname()[0]
        return None if address.startswith('127.') else address
    except OSError:
        return None
    finally:
        probe.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('--local-only', action='store_true', help='listen on 127.0.0.1 only')
    options = parser.parse_args()
    host = '127.0.0.1' if options.local_only else '0.0.0.0'
    try:
        server = make_server(options.folder, host, options.port)
    except OSError as error:
        print('serve: cannot listen on port %d (%s); pick another with --port N' % (options.port, error.strerror),
              file=sys.stderr)
        return 2
    port = server.server_address[1]
    print('Gillbound is served at http://127.0.0.1:%d/ (open it in a browser on this machine)' % port)
    lan = None if options.local_only else lan_address()
    if lan:
        print('On a phone in the same network: http://%s:%d/' % (lan, port))
        print('  Over plain http from another device the browser offers no install to the home screen,')
        print('  and may clear the save at any time; on this machine (127.0.0.1) both work.')
    print('Ctrl+C stops the server.')
    sys.stdout.flush()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
