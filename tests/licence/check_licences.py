# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""Every committed file states its licence, in its own first lines or in REUSE.toml, and the
package's machine-readable copyright file says the same of each file. Where Debian's reuse can
read REUSE.toml (version 3 and later), `reuse lint` must pass too.
    check_licences.py SOURCE_TREE COPYRIGHT_FILE
    check_licences.py --reuse-lint SOURCE_TREE"""
import fnmatch
import re
import subprocess
import sys
import tomllib

from debian.copyright import Copyright

SKIP = 77
HEADER_LINES = 5
# Written in two halves, so that REUSE does not take this file's pattern for its licence.
LICENCE_TAG = re.compile("SPDX-License-" r"Identifier: (\S+)")
# The licence texts themselves, which REUSE leaves out of its count.
LICENCE_TEXTS = re.compile(r"^(LICENSE|LICENSES/.*)$")


def committed_files(tree):
    listed = subprocess.run(["git", "-C", tree, "ls-files", "-z"], capture_output=True)
    if listed.returncode != 0:
        return None
    return [name for name in listed.stdout.decode().split("\0")
            if name and not LICENCE_TEXTS.match(name)]


def toml_pattern(path):
    """REUSE.toml's globs: * stays within a folder, ** crosses folders."""
    return re.compile("^" + ".*".join("[^/]*".join(re.escape(part) for part in piece.split("*"))
                                      for piece in path.split("**")) + "$")


def annotations(tree):
    with open(f"{tree}/REUSE.toml", "rb") as toml:
        table = tomllib.load(toml)
    for entry in table["annotations"]:
        paths = entry["path"] if isinstance(entry["path"], list) else [entry["path"]]
        for path in paths:
            yield toml_pattern(path), entry["SPDX-License-Identifier"]


def reuse_licence(tree, name, annotated):
    try:
        with open(f"{tree}/{name}", encoding="utf-8") as text:
            head = [next(text, "") for _ in range(HEADER_LINES)]
    except UnicodeDecodeError:
        head = []
    for line in head:
        found = LICENCE_TAG.search(line)
        if found:
            return found.group(1)
    matches = [licence for pattern, licence in annotated if pattern.match(name)]
    return matches[-1] if matches else None


def reuse_lint(tree):
    version = subprocess.run(["reuse", "--version"], capture_output=True, text=True).stdout
    if int(re.search(r"(\d+)\.", version).group(1)) < 3:
        print(f"reuse lint not run: {version.strip()} cannot read REUSE.toml (version 3 can)")
        return SKIP
    lint = subprocess.run(["reuse", "--root", tree, "lint"], capture_output=True, text=True)
    print(lint.stdout)
    return lint.returncode


def package_agrees(tree, copyright_file):
    files = committed_files(tree)
    if files is None:
        print(f"{tree} is not a git work tree: which files are committed is unknown")
        return SKIP
    with open(copyright_file, encoding="utf-8") as text:
        package = Copyright(text)
    annotated = list(annotations(tree))
    faults = []
    for name in files:
        licence = reuse_licence(tree, name, annotated)
        paragraph = package.find_files_paragraph(name)
        said = paragraph.license.synopsis if paragraph else None
        if licence is None:
            faults.append(f"{name}: no licence in its header or in REUSE.toml")
        elif licence != said:
            faults.append(f"{name}: {licence} by REUSE, {said} by the copyright file")
    if faults:
        print("\n".join(faults))
        return 1
    print(f"{len(files)} files: each has a licence, the copyright file agrees on every one")
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "--reuse-lint":
        sys.exit(reuse_lint(sys.argv[2]))
    sys.exit(package_agrees(*sys.argv[1:3]))
