#!/usr/bin/env python3
"""Checks the pages for MATLAB's Help browser in a toolbox folder.

    check_doc.py [--tidy TIDY] [--no-path DIR]... FOLDER

FOLDER holds info.xml, which names the pages' folder (help_location), which
holds helptoc.xml. A fault is:
  - an HTML file that tidy finds an error or a warning in (HTML5), that is
    not UTF-8, declares no UTF-8 charset or no <!DOCTYPE html>;
  - a link (href, src; url() in a style sheet) to a file that is not there,
    out of FOLDER, or to a #fragment that is no id of its page; a link or a
    target that is an absolute file path; DIR written in a page (a path of
    the build's machine, given with --no-path);
  - info.xml or helptoc.xml that is no XML, or lacks the root or the
    elements that MATLAB's custom documentation asks for; a helptoc.xml
    target that is not there;
  - an HTML page that neither helptoc.xml nor a page reached from it links
    to.
Prints one line per fault, then one line with the counts; exits 1 on any
fault.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import urllib.parse
import xml.etree.ElementTree as ElementTree
from html.parser import HTMLParser

# tidy 5.6 (Debian 12) predates these attributes of current HTML and calls
# them proprietary: loading and decoding of <img>, inert, aria-current.
TIDY_ALLOWED = [
    re.compile(r'proprietary attribute "(loading|decoding|inert|aria-current)"'),
]
# tidy's "trimming empty <p>" and the like stay faults: the one empty
# element these pages may want, a link target with an id, tidy leaves
# alone; an empty paragraph or heading is a text that the writer lost.

# MATLAB's info.xml: the elements it needs, in the order of its template.
INFO_ELEMENTS = ["matlabrelease", "name", "type", "icon", "help_location"]
INFO_TYPES = {"matlab", "toolbox", "simulink", "blockset", "links_targets", "other"}

LINK_ATTRIBUTES = {"href", "src"}
CSS_URL = re.compile(r"url\(\s*(['\"]?)([^'\")]*)\1\s*\)")


class Page(HTMLParser):
    """The ids, links, doctype and charset of one HTML page."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.ids = set()
        self.links = []  # (line, value)
        self.doctype = None
        self.charset = None

    def handle_decl(self, decl):
        self.doctype = decl

    def handle_starttag(self, tag, attrs):
        line = self.getpos()[0]
        for name, value in attrs:
            if name == "id" or (tag == "a" and name == "name"):
                self.ids.add(value or "")
            elif name in LINK_ATTRIBUTES and value is not None:
                self.links.append((line, value))
        if tag == "meta":
            values = dict(attrs)
            if "charset" in values:
                self.charset = values["charset"] or ""
            elif (values.get("http-equiv") or "").lower() == "content-type":
                match = re.search(r"charset=([\w-]+)", values.get("content") or "")
                self.charset = match.group(1) if match else ""

    handle_startendtag = handle_starttag


class Checker:
    def __init__(self, folder, tidy, no_paths):
        self.folder = os.path.realpath(folder)
        self.tidy = tidy
        self.no_paths = [p for p in no_paths if p]
        self.faults = []
        self.pages = {}  # real path -> Page, or None when it cannot be read
        self.link_count = 0

    def fault(self, path, line, message):
        where = os.path.relpath(path, self.folder)
        if line:
            where += ":%d" % line
        self.faults.append("%s: %s" % (where, message))

    # ---- files -------------------------------------------------------------

    def read_text(self, path):
        """The file's text, or None (a fault) when it is not UTF-8."""
        with open(path, "rb") as stream:
            data = stream.read()
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError as error:
            self.fault(path, data.count(b"\n", 0, error.start) + 1, "not UTF-8: %s" % error.reason)
            return None
        for no_path in self.no_paths:
            if no_path in text:
                self.fault(path, text.count("\n", 0, text.index(no_path)) + 1,
                           "names %s, a folder of the machine that built it" % no_path)
        return text

    def page(self, path):
        """The page at path, parsed once, with its tidy and charset checks."""
        if path in self.pages:
            return self.pages[path]
        self.pages[path] = None
        text = self.read_text(path)
        if text is None:
            return None
        page = Page()
        page.feed(text)
        page.close()
        if (page.doctype or "").strip().lower() != "doctype html":
            self.fault(path, 1, "no <!DOCTYPE html>, which makes a page HTML5")
        if (page.charset or "").lower() not in ("utf-8", "utf8"):
            self.fault(path, 0, "declares no charset utf-8 (<meta charset=\"utf-8\">)")
        self.run_tidy(path)
        self.pages[path] = page
        return page

    def run_tidy(self, path):
        result = subprocess.run([self.tidy, "-q", "-e", "-utf8", path],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
        found = False
        for line in result.stderr.splitlines():
            match = re.match(r"line (\d+) column \d+ - (Warning|Error): (.*)", line)
            if not match:
                continue
            found = True
            if not any(allowed.search(match.group(3)) for allowed in TIDY_ALLOWED):
                self.fault(path, int(match.group(1)), "tidy: %s: %s" % (match.group(2), match.group(3)))
        if result.returncode not in (0, 1) and not found:
            self.fault(path, 0, "tidy ended with %d: %s" % (result.returncode, result.stderr.strip()))

    # ---- links -------------------------------------------------------------

    def resolve(self, source, line, value, what="link"):
        """The file a relative link leads to and its fragment, or (None, None)
        for a link to no file of the folder (a web address, a MATLAB command)
        or one at fault."""
        self.link_count += 1
        if value.strip() == "":
            self.fault(source, line, "an empty %s" % what)
            return None, None
        if "\\" in value:
            self.fault(source, line, "%s '%s' has a backslash, which no URL has" % (what, value))
            return None, None
        parts = urllib.parse.urlsplit(value)
        if parts.scheme == "file" or value.startswith("/") or len(parts.scheme) == 1 or parts.netloc:
            self.fault(source, line, "%s '%s' is an absolute file path" % (what, value))
            return None, None
        if parts.scheme:
            return None, None
        base = os.path.dirname(source)
        target = os.path.realpath(os.path.join(base, urllib.parse.unquote(parts.path))) if parts.path else source
        if os.path.commonpath([target, self.folder]) != self.folder:
            self.fault(source, line, "%s '%s' leads out of the folder" % (what, value))
            return None, None
        if not os.path.isfile(target):
            self.fault(source, line, "%s '%s': no such file" % (what, value))
            return None, None
        return target, urllib.parse.unquote(parts.fragment)

    def follow(self, source, line, value, what="link"):
        """Checks a link, and its fragment against the ids of its page; the
        page it leads to, if it is one."""
        target, fragment = self.resolve(source, line, value, what)
        if target is None or not is_html(target):
            return None
        page = self.page(target)
        if fragment and page is not None and fragment not in page.ids:
            self.fault(source, line, "%s '%s': no id '%s' in %s" % (what, value, fragment,
                                                                     os.path.relpath(target, self.folder)))
        return target

    def check_css(self, path):
        text = self.read_text(path)
        if text is None:
            return
        for match in CSS_URL.finditer(text):
            if not match.group(2).startswith("data:"):
                self.resolve(path, text.count("\n", 0, match.start()) + 1, match.group(2), "url()")

    # ---- MATLAB's XML files -----------------------------------------------

    def parse_xml(self, path):
        if not os.path.isfile(path):
            self.fault(path, 0, "missing")
            return None
        if self.read_text(path) is None:
            return None
        try:
            return ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            self.fault(path, error.position[0], "not XML: %s" % error)
            return None

    def help_folder(self):
        """info.xml's help_location, checked; None when it names none."""
        info = os.path.join(self.folder, "info.xml")
        root = self.parse_xml(info)
        if root is None:
            return None
        if root.tag != "productinfo":
            self.fault(info, 0, "the root is <%s>, not <productinfo>" % root.tag)
            return None
        children = [child.tag for child in root]
        present = [tag for tag in INFO_ELEMENTS if tag in children]
        for tag in INFO_ELEMENTS:
            if tag not in children:
                self.fault(info, 0, "no <%s>, which MATLAB needs" % tag)
        if [tag for tag in children if tag in INFO_ELEMENTS] != present:
            self.fault(info, 0, "the elements are not in MATLAB's order, %s" % ", ".join(INFO_ELEMENTS))
        for tag in ("matlabrelease", "name", "help_location"):
            element = root.find(tag)
            if element is not None and not (element.text or "").strip():
                self.fault(info, 0, "<%s> is empty" % tag)
        kind = root.find("type")
        if kind is not None and (kind.text or "").strip() not in INFO_TYPES:
            self.fault(info, 0, "<type> '%s' is none of %s" % (kind.text, ", ".join(sorted(INFO_TYPES))))
        location = root.find("help_location")
        if location is None or not (location.text or "").strip():
            return None
        value = location.text.strip()
        if os.path.isabs(value) or re.match(r"^[A-Za-z]:", value) or value.startswith("\\"):
            self.fault(info, 0, "<help_location> '%s' is an absolute file path" % value)
            return None
        folder = os.path.realpath(os.path.join(self.folder, value))
        if not os.path.isdir(folder):
            self.fault(info, 0, "<help_location> '%s': no such folder" % value)
            return None
        return folder

    def check_toc(self, help_folder):
        """helptoc.xml's targets, checked: the pages they lead to."""
        toc = os.path.join(help_folder, "helptoc.xml")
        root = self.parse_xml(toc)
        if root is None:
            return []
        if root.tag != "toc" or root.get("version") != "2.0":
            self.fault(toc, 0, "the root is <%s version=\"%s\">, not <toc version=\"2.0\">"
                       % (root.tag, root.get("version", "")))
        items = list(root.iter("tocitem"))
        if not items:
            self.fault(toc, 0, "no <tocitem>")
        for element in root.iter():
            if element is not root and element.tag != "tocitem":
                self.fault(toc, 0, "<%s> in the contents, where only <tocitem> goes" % element.tag)
        starts = []
        for item in items:
            title = (item.text or "").strip()
            if not title:
                self.fault(toc, 0, "a <tocitem> without a title (target '%s')" % item.get("target", ""))
            if item.get("target") is None:
                self.fault(toc, 0, "<tocitem> '%s' has no target" % title)
                continue
            page = self.follow(toc, 0, item.get("target"), "target")
            if page is not None:
                starts.append(page)
        return starts

    # ---- the whole folder --------------------------------------------------

    def run(self):
        if not self.tidy:
            self.fault(self.folder, 0, "tidy not found: the pages cannot be checked as HTML5 (scripts/deps installs it)")
        html_files, css_files = [], []
        for top, folders, files in os.walk(self.folder):
            folders.sort()
            for name in sorted(files):
                path = os.path.realpath(os.path.join(top, name))
                if is_html(path):
                    html_files.append(path)
                elif name.endswith(".css"):
                    css_files.append(path)
        help_folder = self.help_folder()
        starts = self.check_toc(help_folder) if help_folder else []
        # The pages reached from the contents, link by link.
        reached = set()
        queue = list(starts)
        while queue:
            path = queue.pop()
            if path in reached:
                continue
            reached.add(path)
            page = self.page(path)
            for line, value in page.links if page else []:
                target = self.follow(path, line, value)
                if target is not None and target not in reached:
                    queue.append(target)
        for path in html_files:
            page = self.page(path)
            if path not in reached:
                for line, value in page.links if page else []:
                    self.follow(path, line, value)
                if help_folder:
                    self.fault(path, 0, "an orphan: neither helptoc.xml nor a page reached from it links to it")
        for path in css_files:
            self.check_css(path)
        return len(html_files)


def is_html(path):
    return path.endswith((".html", ".htm"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--tidy", default=shutil.which("tidy"))
    parser.add_argument("--no-path", action="append", default=[])
    args = parser.parse_args()
    tidy = args.tidy if args.tidy and shutil.which(args.tidy) else None
    checker = Checker(args.folder, tidy, args.no_path)
    pages = checker.run()
    for fault in checker.faults:
        print("FAULT %s" % fault)
    print("check_doc: %s: %d pages, %d links, %d faults" % (args.folder, pages, checker.link_count,
                                                         len(checker.faults)))
    return 1 if checker.faults else 0


if __name__ == "__main__":
    sys.exit(main())
