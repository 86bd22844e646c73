"""A tiny HTTP/1.x server for tests, on 127.0.0.1 only.

usage: http_server.py PORT ROUTES_FILE LOG_FILE READY_FILE

Each line of ROUTES_FILE is tab separated, either
    TARGET <tab> CONTENT_TYPE <tab> BODY_FILE
or  TARGET <tab> HANG              (the request is read and never answered).
A request's target is looked up as received, then without its query; "*" takes the rest.
Every target is appended to LOG_FILE as received, undecoded, one per line, before it is
answered. When listening, the actual port is written to READY_FILE. Port 0 picks a free one.
"""

import errno
import os
import socketserver
import sys
import threading

MAX_LINE = 65536
MAX_HEADERS = 200


def load_routes(path):
    routes = {}
    with open(path, "rb") as f:
        for line in f.read().split(b"\n"):
            if not line:
                continue
            fields = line.split(b"\t")
            if len(fields) == 2 and fields[1] == b"HANG":
                routes[fields[0]] = None
            elif len(fields) == 3:
                with open(fields[2], "rb") as body:
                    routes[fields[0]] = (fields[1], body.read())
            else:
                raise ValueError("bad route line: %r" % line)
    return routes


class Handler(socketserver.StreamRequestHandler):
    def handle(self):
        line = self.rfile.readline(MAX_LINE + 1)
        if not line:
            return
        line = line.rstrip(b"\r\n")
        method, _, rest = line.partition(b" ")
        target, _, version = rest.rpartition(b" ")
        if not version.startswith(b"HTTP/"):
            target = rest
        length = 0
        for _ in range(MAX_HEADERS):
            header = self.rfile.readline(MAX_LINE + 1)
            if header in (b"\r\n", b"\n", b""):
                break
            name, _, value = header.partition(b":")
            if name.strip().lower() == b"content-length" and value.strip().isdigit():
                length = int(value.strip())
        if length:
            self.rfile.read(length)

        server = self.server
        with server.log_lock:
            server.log.write(target + b"\n")
            server.log.flush()

        routes = server.routes
        path = target.split(b"?", 1)[0]
        key = target if target in routes else path if path in routes else b"*" if b"*" in routes else None
        if key is not None and routes[key] is None:
            server.stopping.wait()
            return
        if key is None:
            status, content_type, body = b"404 Not Found", b"text/plain", b"not found\n"
        else:
            status, (content_type, body) = b"200 OK", routes[key]
        head = (b"HTTP/1.1 " + status + b"\r\nContent-Type: " + content_type
                + b"\r\nContent-Length: " + str(len(body)).encode()
                + b"\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n")
        self.wfile.write(head if method == b"HEAD" else head + body)


class Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True


def main():
    port, routes_file, log_file, ready_file = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    routes = load_routes(routes_file)
    try:
        server = Server(("127.0.0.1", port), Handler)
    except OSError as e:
        if e.errno == errno.EADDRINUSE:
            sys.stderr.write("port %d on 127.0.0.1 is busy\n" % port)
        else:
            sys.stderr.write("cannot listen on 127.0.0.1:%d: %s\n" % (port, e))
        sys.exit(2)
    server.routes = routes
    server.log = open(log_file, "ab")
    server.log_lock = threading.Lock()
    server.stopping = threading.Event()
    with open(ready_file + ".part", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(ready_file + ".part", ready_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
