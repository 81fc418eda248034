#!/usr/bin/env python3
"""Shows that check_doc.py finds what it is there to find.

    check_doc_faults.py CHECK_DOC FOLDER [--tidy TIDY]

Copies the toolbox or help folder FOLDER, which check_doc.py must pass, and
breaks each copy in one way of the table below: check_doc.py must fail on
it and name the fault. Prints one line per case and "N cases, M missed";
exits 1 when a case is missed, or when FOLDER itself does not pass.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

# A folder of the build machine, as a page written with it would name it.
BUILD_PATH = "/home/builder/hyx/build/help"


def sub(path, pattern, replacement, flags=0):
    """path's text with the first match of pattern replaced; the case cannot
    be made without one."""
    with open(path, encoding="utf-8") as stream:
        text = stream.read()
    text, count = re.subn(pattern, replacement, text, count=1, flags=flags)
    if count == 0:
        raise ValueError("%s has no match of %s" % (path, pattern))
    with open(path, "w", encoding="utf-8", errors="surrogateescape") as stream:
        stream.write(text)


# The first link of the start page to another page of the folder.
PAGE_LINK = r'href="([^"#:/]+\.html)"'

# (what is broken, how, what check_doc.py must say)
CASES = [
    ("a link to a page that is not there",
     lambda f: sub(f("doc/index.html"), PAGE_LINK, 'href="no_such_page.html"'),
     r"doc/index\.html:\d+: link 'no_such_page\.html': no such file"),
    ("a link to an id that is not there",
     lambda f: sub(f("doc/index.html"), PAGE_LINK, r'href="\1#no-such-id"'),
     r"no id 'no-such-id'"),
    ("a link by an absolute file path",
     lambda f: sub(f("doc/index.html"), PAGE_LINK, r'href="file:///tmp/\1"'),
     r"link 'file:///tmp/[^']*' is an absolute file path"),
    ("a folder of the build machine in a page",
     lambda f: sub(f("doc/index.html"), r"</body>", "<p>%s</p>\n</body>" % BUILD_PATH),
     r"doc/index\.html:\d+: names %s" % re.escape(BUILD_PATH)),
    ("an element not closed",
     lambda f: sub(f("doc/index.html"), r"</body>", "<div>\n</body>"),
     r"doc/index\.html:\d+: tidy: Warning: missing </div>"),
    ("an element HTML does not have",
     lambda f: sub(f("doc/index.html"), r"</body>", "<tabel></tabel>\n</body>"),
     r"tidy: Error: <tabel> is not recognized"),
    ("a page that is not UTF-8",
     lambda f: sub(f("doc/index.html"), r"</body>", "<p>\udcff</p>\n</body>"),
     r"doc/index\.html:\d+: not UTF-8"),
    ("a page that nothing links to",
     lambda f: shutil.copy(f("doc/index.html"), f("doc/orphan.html")),
     r"doc/orphan\.html: an orphan"),
    ("info.xml that is no XML",
     lambda f: sub(f("info.xml"), r"</productinfo>", ""),
     r"info\.xml:\d+: not XML"),
    ("info.xml without the pages' folder",
     lambda f: sub(f("info.xml"), r"<help_location>[^<]*</help_location>", ""),
     r"info\.xml: no <help_location>"),
    ("info.xml naming a folder that is not there",
     lambda f: sub(f("info.xml"), r"<help_location>[^<]*</help_location>",
                   "<help_location>no_such_folder</help_location>"),
     r"<help_location> 'no_such_folder': no such folder"),
    ("helptoc.xml that is no XML",
     lambda f: sub(f("doc/helptoc.xml"), r"</tocitem>", "</tocitm>"),
     r"doc/helptoc\.xml:\d+: not XML"),
    ("helptoc.xml with another root",
     lambda f: (sub(f("doc/helptoc.xml"), r"<toc\b", "<contents"), sub(f("doc/helptoc.xml"), r"</toc>", "</contents>")),
     r'the root is <contents version="2\.0">, not <toc version="2\.0">'),
    ("a helptoc.xml target that is not there",
     lambda f: sub(f("doc/helptoc.xml"), r'target="[^"]*"', 'target="no_such_target.html"'),
     r"target 'no_such_target\.html': no such file"),
]


def run_check(check_doc, folder, tidy):
    command = [sys.executable, check_doc, folder, "--no-path", BUILD_PATH]
    if tidy:
        command += ["--tidy", tidy]
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return result.returncode, result.stdout


def main():
    args = sys.argv[1:]
    tidy = None
    if "--tidy" in args:
        at = args.index("--tidy")
        tidy = args[at + 1]
        del args[at:at + 2]
    check_doc, folder = args
    missed = []
    with tempfile.TemporaryDirectory() as scratch:
        status, output = run_check(check_doc, folder, tidy)
        if status != 0:
            print(output, end="")
            print("%s does not pass unbroken: no case can show anything" % folder)
            return 1
        for number, (what, breaks, expected) in enumerate(CASES):
            copy = os.path.join(scratch, "case%d" % number)
            shutil.copytree(folder, copy)
            try:
                breaks(lambda name: os.path.join(copy, name))
            except ValueError as error:
                missed.append(what)
                print("MISSED %s: the case cannot be made: %s" % (what, error))
                continue
            status, output = run_check(check_doc, copy, tidy)
            if status == 1 and re.search(expected, output):
                print("found  %s" % what)
            else:
                missed.append(what)
                print("MISSED %s: exit %d, no line like '%s' in:\n%s" % (what, status, expected, output))
    print("%d cases, %d missed" % (len(CASES), len(missed)))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
