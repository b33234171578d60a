# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
"""The languages the environment asks for, best first, as the game reads them: the web
screenshots hand them to the browser as its preferred languages."""
import os
import re


def _looked_for(locale):
    """"de_DE.UTF-8" is looked for as "de_DE", then "de"; the C locale asks for English."""
    name = re.split("[.@]", locale)[0]
    if name in ("C", "POSIX"):
        return []
    return [name, name.split("_")[0]]


def wanted(environ=os.environ):
    """The catalogues to look for, best first: each entry of LANGUAGE, then the locale of
    messages (the first set of LC_ALL, LC_MESSAGES and LANG)."""
    messages = environ.get("LC_ALL") or environ.get("LC_MESSAGES") or environ.get("LANG") or ""
    names = []
    for locale in environ.get("LANGUAGE", "").split(":") + [messages]:
        for name in _looked_for(locale):
            if name and name not in names:
                names.append(name)
    return names
