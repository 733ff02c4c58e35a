"""Serves the browser build's folder on 127.0.0.1 as a static host set up as the README suggests:
a precompressed copy (NAME.br, NAME.gz) in place of a file where the browser takes that encoding,
and the files whose names carry their content's hash kept for a year.
    python3 serve.py FOLDER PORT
"""
import functools
import http.server
import os
import re
import sys

HASHED = re.compile(r'\.[0-9a-f]{12}\.')


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.webmanifest': 'application/manifest+json'}

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = self.headers.get('Accept-Encoding', '')
        for encoding, suffix in (('br', '.br'), ('gzip', '.gz')):
            if encoding in accepted and os.path.isfile(path + suffix):
                self.encoding = encoding
                self.original = path
                return self.send_file(path + suffix, self.guess_type(path))
        self.encoding = None
        return super().send_head()

    def send_file(self, path, kind):
        handle = open(path, 'rb')
        self.send_response(200)
        self.send_header('Content-Type', kind)
        self.send_header('Content-Length', str(os.fstat(handle.fileno()).st_size))
        self.end_headers()
        return handle

    def end_headers(self):
        if getattr(self, 'encoding', None):
            self.send_header('Content-Encoding', self.encoding)
            self.send_header('Vary', 'Accept-Encoding')
        if HASHED.search(self.path):
            self.send_header('Cache-Control', 'public, max-age=31536000, immutable')
        else:
            self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, *args):
        pass


if __name__ == '__main__':
    folder, port = sys.argv[1], int(sys.argv[2])
    server = http.server.ThreadingHTTPServer(('127.0.0.1', port),
                                             functools.partial(Handler, directory=folder))
    server.serve_forever()
