#!/usr/bin/env python3
"""Renders pages with headless Chromium into PNG files, for a person to look at.

    screenshots.py PAGE PNG [PAGE PNG]...

Each PAGE, an HTML file, is rendered at 1280 by 900 pixels into PNG, which
is made anew. The browser is $CHROMIUM, or else the first of chromium,
chromium-browser and google-chrome on the PATH. Fails when there is no
browser, a page is missing, or a PNG is missing, empty, not a PNG or not of
that size.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 1280, 900
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def browser():
    named = os.environ.get("CHROMIUM")
    if named:
        return shutil.which(named)
    for name in ("chromium", "chromium-browser", "google-chrome"):
        if shutil.which(name):
            return shutil.which(name)
    return None


def png_fault(path):
    """What is wrong with the PNG file at path, or None."""
    if not os.path.isfile(path):
        return "not made"
    with open(path, "rb") as stream:
        head = stream.read(24)
    if not head:
        return "empty"
    # The signature, then the IHDR chunk: length, type, width, height.
    if len(head) < 24 or not head.startswith(PNG_SIGNATURE) or head[12:16] != b"IHDR":
        return "not a PNG"
    width, height = struct.unpack(">II", head[16:24])
    if (width, height) != (WIDTH, HEIGHT):
        return "%d by %d pixels, not %d by %d" % (width, height, WIDTH, HEIGHT)
    return None


def main():
    args = sys.argv[1:]
    if not args or len(args) % 2:
        print(__doc__)
        return 2
    chromium = browser()
    if not chromium:
        print("FAULT no Chromium: set CHROMIUM, or install chromium (scripts/deps)")
        return 1
    faults = []
    # A profile of its own: nothing of the user's is read or written.
    with tempfile.TemporaryDirectory() as profile:
        for page, png in zip(args[0::2], args[1::2]):
            page = os.path.abspath(page)
            if not os.path.isfile(page):
                faults.append("%s: no such page" % page)
                continue
            os.makedirs(os.path.dirname(os.path.abspath(png)), exist_ok=True)
            if os.path.exists(png):
                os.remove(png)
            command = [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                       "--hide-scrollbars", "--no-first-run", "--user-data-dir=" + profile,
                       "--window-size=%d,%d" % (WIDTH, HEIGHT), "--screenshot=" + os.path.abspath(png),
                       "file://" + page]
            try:
                result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                        errors="replace", timeout=120)
                output, status = result.stdout, result.returncode
            except subprocess.TimeoutExpired:
                output, status = "", "a timeout of 120 s"
            fault = png_fault(png)
            if status != 0 or fault:
                faults.append("%s: %s exited with %s, and %s is %s:\n%s" % (page, os.path.basename(chromium), status,
                                                                         png, fault or "a PNG", output))
            else:
                print("%s: %s, %d bytes" % (png, page, os.path.getsize(png)))
    for fault in faults:
        print("FAULT %s" % fault)
    print("%d pages, %d faults" % (len(args) // 2, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
