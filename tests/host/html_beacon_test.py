#!/usr/bin/env python3
"""Opening the HTML report calls nowhere.

A download whose profile holds the address of a listener on this machine as
a picture, a stylesheet, an import, a frame and links is exported to HTML by
the viewer; headless Chromium then opens the report, and the listener must
get no request. The same Chromium run on a small page without the report's
protections, which loads a picture from the listener, must reach it: that
proves the listener would have seen a beacon.

The report escapes the crafted markup, so it would call nowhere even without
its Content-Security-Policy. That policy is tried on its own: a copy of the
report with the escaping undone must still call nowhere, and the same copy
without the policy must reach the listener.

Usage: html_beacon_test.py VIEWER CHROMIUM SAMPLE_DOWNLOAD
"""

import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
from xml.sax.saxutils import escape

CHROMIUM_SECONDS = 90


class Listener:
    """An HTTP server on 127.0.0.1, on a free port, that records every request."""

    def __init__(self):
        requests = self.requests = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def record(self):
                requests.append('%s %s' % (self.command, self.path))
                self.send_response(200)
                self.send_header('Content-Length', '0')
                self.end_headers()

            do_GET = do_POST = do_HEAD = do_OPTIONS = record

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
        self.address = 'http://127.0.0.1:%d' % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def crafted_profile(sample_profile, address):
    """The sample's profile with the listener's address in every place a page could load or follow it."""
    with open(sample_profile, encoding='utf-8') as f:
        xml = f.read()
    hostile = (
        '<img src="{0}/text-img.png">'
        '<link rel="stylesheet" href="{0}/text-link.css">'
        '<style>@import url({0}/text-import.css); body {{ background: url({0}/text-background.png); }}</style>'
        '<iframe src="{0}/text-frame.html"></iframe>'
        '<script src="{0}/text-script.js"></script>'
        '<a href="{0}/text-link" ping="{0}/text-ping">x</a>').format(address)
    replacements = {
        '<Url>https://plus.google.com/104857600123456789012</Url>': '<Url>%s/profile-url</Url>' % address,
        '<Url>https://example.org/photos/elodie.png</Url>': '<Url>%s/picture.png</Url>' % address,
        '<Value>https://example.org/portfolio</Value>': '<Value>%s/website</Value>' % address,
        '<Tagline>Maps, mountains &amp; marginalia</Tagline>': '<Tagline>%s</Tagline>' % escape(hostile),
        '<Occupation>Cartographer</Occupation>':
            '<Occupation>%s</Occupation>' % escape('@import url("%s/occupation-import.css");' % address),
    }
    for old, new in replacements.items():
        if old not in xml:
            sys.exit('html_beacon_test: the sample profile has no %s' % old)
        xml = xml.replace(old, new)
    return xml


def run_chromium(chromium, page, home):
    """Chromium's DOM of page, once it has loaded what it would load."""
    result = subprocess.run(
        [chromium, '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
         '--virtual-time-budget=3000', '--dump-dom', 'file://' + page],
        env=dict(os.environ, HOME=home), capture_output=True, text=True, timeout=CHROMIUM_SECONDS)
    if result.returncode != 0 or '<body' not in result.stdout:
        sys.exit('html_beacon_test: Chromium failed on %s (%d):\n%s' % (page, result.returncode, result.stderr))
    return result.stdout


def main():
    if len(sys.argv) != 4:
        sys.exit('usage: html_beacon_test.py VIEWER CHROMIUM SAMPLE_DOWNLOAD')
    viewer, chromium, sample = sys.argv[1:]
    listener = Listener()
    work = tempfile.mkdtemp(prefix='html-beacon-')
    try:
        home = os.path.join(work, 'home')
        os.mkdir(home)

        # The control: a page without the report's protections reaches the listener.
        control = os.path.join(work, 'control.html')
        with open(control, 'w', encoding='utf-8') as f:
            f.write('<!DOCTYPE html><html><body><img src="%s/control.png"></body></html>' % listener.address)
        run_chromium(chromium, control, home)
        if 'GET /control.png' not in listener.requests:
            sys.exit('html_beacon_test: the control page did not reach the listener, so the test sees no beacon: %r'
                     % listener.requests)
        del listener.requests[:]

        download = os.path.join(work, 'download')
        shutil.copytree(sample, download)
        profile = os.path.join(download, 'UserInfo', 'UserInfo.xml')
        xml = crafted_profile(profile, listener.address)
        with open(profile, 'w', encoding='utf-8') as f:
            f.write(xml)
        report = os.path.join(work, 'report.html')
        viewer_env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, '.config'),
                          QT_QPA_PLATFORM='offscreen')
        result = subprocess.run(
            [viewer, '--export', report, os.path.join(download, 'Manifest', 'Manifest.xml')],
            env=viewer_env, capture_output=True, text=True, timeout=120)
        if result.returncode != 0:
            sys.exit('html_beacon_test: the viewer failed (%d):\n%s' % (result.returncode, result.stderr))
        with open(report, encoding='utf-8') as f:
            html = f.read()
        # The crafted values are in the report, as text or as links (the
        # picture's address is not shown: the report holds the avatar file).
        for path in ('/profile-url', '/website', '/text-img.png', '/text-import.css', '/occupation-import.css'):
            if listener.address + path not in html:
                sys.exit('html_beacon_test: the report does not hold %s%s' % (listener.address, path))

        dom = run_chromium(chromium, report, home)
        if listener.requests:
            sys.exit('html_beacon_test: opening the report called the listener: %r' % listener.requests)
        if 'Content-Security-Policy' not in dom:
            sys.exit('html_beacon_test: Chromium did not show the report')

        policy = re.search(r'<meta http-equiv="Content-Security-Policy"[^>]*>', html)
        if not policy:
            sys.exit('html_beacon_test: the report has no Content-Security-Policy')
        unescaped = html.replace('&lt;', '<').replace('&gt;', '>').replace('&quot;', '"')
        live = os.path.join(work, 'live.html')
        with open(live, 'w', encoding='utf-8') as f:
            f.write(unescaped)
        run_chromium(chromium, live, home)
        if listener.requests:
            sys.exit('html_beacon_test: the report\'s policy let live markup call the listener: %r' % listener.requests)
        with open(live, 'w', encoding='utf-8') as f:
            f.write(unescaped.replace(policy.group(0), ''))
        run_chromium(chromium, live, home)
        if not listener.requests:
            sys.exit('html_beacon_test: live markup without the policy did not reach the listener')
        print('html_beacon_test: the control page reached the listener; the report called nowhere, '
              'nor did its live markup under its policy (%d calls without it)' % len(listener.requests))
    finally:
        listener.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
