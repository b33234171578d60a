# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Every committed file states its licence, in its own first lines or in .reuse/dep5, and the
package's machine-readable copyright file says the same of each file.
    check_licences.py SOURCE_TREE COPYRIGHT_FILE"""
import re
import subprocess
import sys

from debian.copyright import Copyright

SKIP = 77
HEADER_LINES = 5
# Written in two halves, so that REUSE does not take this file's pattern for its licence.
LICENCE_TAG = re.compile("SPDX-License-" r"Identifier: (\S+)")
# The licence texts themselves, which REUSE leaves out of its count.
LICENCE_TEXTS = re.compile(r"^(LICENSE|LICENSES/.*|\.reuse/dep5)$")


def committed_files(tree):
    listed = subprocess.run(["git", "-C", tree, "ls-files", "-z"], capture_output=True)
    if listed.returncode != 0:
        return None
    return [name for name in listed.stdout.decode().split("\0")
            if name and not LICENCE_TEXTS.match(name)]


def read_copyright(path):
    with open(path, encoding="utf-8") as text:
        return Copyright(text)


def licence_of(paragraph):
    return paragraph.license.synopsis if paragraph else None


def reuse_licence(tree, name, dep5):
    try:
        with open(f"{tree}/{name}", encoding="utf-8") as text:
            head = [next(text, "") for _ in range(HEADER_LINES)]
    except UnicodeDecodeError:
        head = []
    for line in head:
        found = LICENCE_TAG.search(line)
        if found:
            return found.group(1)
    return licence_of(dep5.find_files_paragraph(name))


def main(tree, copyright_file):
    files = committed_files(tree)
    if files is None:
        print(f"{tree} is not a git work tree: which files are committed is unknown")
        return SKIP
    dep5 = read_copyright(f"{tree}/.reuse/dep5")
    package = read_copyright(copyright_file)
    faults = []
    for name in files:
        licence = reuse_licence(tree, name, dep5)
        said = licence_of(package.find_files_paragraph(name))
        if licence is None:
            faults.append(f"{name}: no licence in its header or in .reuse/dep5")
        elif licence != said:
            faults.append(f"{name}: {licence} by REUSE, {said} by the copyright file")
    if faults:
        print("\n".join(faults))
        return 1
    print(f"{len(files)} files: each has a licence, the copyright file agrees on every one")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
