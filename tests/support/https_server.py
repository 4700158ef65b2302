#!/usr/bin/env python3
"""A small HTTPS server on 127.0.0.1 for the web client's tests.

    https_server.py CERT KEY REQUEST_LOG

Prints its port on the first line of stdout, then serves until killed. Every request path is appended to
REQUEST_LOG. Paths (each ending in /getIp, the address service's):
    /city/<name>/getIp    a good answer naming that city (the name percent-encoded)
    /malformed/getIp      a body that is not JSON
    /missing/getIp        JSON without the data's city
    /deep/getIp           JSON nested 5 000 deep
    /large/getIp          a body of 100 000 bytes
    /status500/getIp      status 500
    /silent/getIp         reads the request and never answers
"""
import http.server
import json
import ssl
import sys
import threading
import time
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        with open(self.server.request_log, "a") as log:
            log.write(self.path + "\n")
        parts = self.path.strip("/").split("/")
        kind = parts[0]
        if kind == "city":
            city = urllib.parse.unquote(parts[1])
            body = {"code": 0, "data": {"country": "中国", "province": "省", "city": city, "ip": "127.0.0.1",
                                        "server_time": 1707012000}}
            self.answer(200, json.dumps(body, ensure_ascii=False).encode())
        elif kind == "malformed":
            self.answer(200, b"<html>not json")
        elif kind == "missing":
            self.answer(200, b'{"code": 0, "data": {"country": "x"}}')
        elif kind == "deep":
            self.answer(200, b"[" * 5000 + b"]" * 5000)
        elif kind == "large":
            self.answer(200, b" " * 100000)
        elif kind == "status500":
            self.answer(500, b"{}")
        elif kind == "silent":
            time.sleep(3600)
        else:
            self.answer(404, b"{}")


def main():
    cert, key, request_log = sys.argv[1:4]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.request_log = request_log
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    sys.stdin.read()  # ends when the test closes its end of the pipe (or dies)


if __name__ == "__main__":
    main()
