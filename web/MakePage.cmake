# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
# Writes the page from its template with the style sheet and the first frame's (the scale its
# media queries choose) and the window's start (its menu bar and client area, MakeStart.py, and the
# board's view they draw) set inside it: its first frame then waits on no request but for the
# fonts, and on no script. LANGUAGES is the file of the options of the page's list of languages
# (MakeLanguageOptions.cmake), shown below the window from the first frame on; LAYOUT the layout;
# KEPT the key the game is kept under (site/page/kept.json).
#   cmake -DTEMPLATE=... -DSTYLE=... -DSTART_STYLE=... -DMENUS=... -DWINDOW=... -DLANGUAGES=...
#         -DLAYOUT=... -DKEPT=... -DPAGE=... -P MakePage.cmake
file(READ ${STYLE} QUINDLE_STYLE)
file(READ ${START_STYLE} QUINDLE_START_STYLE)
string(APPEND QUINDLE_STYLE "${QUINDLE_START_STYLE}")
file(READ ${MENUS} QUINDLE_MENUS)
file(READ ${WINDOW} QUINDLE_WINDOW)
file(READ ${LANGUAGES} QUINDLE_LANGUAGES)
# The list's label, in the layout's English, as the page's script later writes it (host.js).
file(READ ${LAYOUT} layout)
string(JSON QUINDLE_LANGUAGE_LABEL GET "${layout}" captions language)
string(REPLACE "&" "&amp;" QUINDLE_LANGUAGE_LABEL "${QUINDLE_LANGUAGE_LABEL}")
string(REPLACE "<" "&lt;" QUINDLE_LANGUAGE_LABEL "${QUINDLE_LANGUAGE_LABEL}")
# The key the game is kept under, which the head reads before the page's script has run.
file(READ ${KEPT} kept)
string(JSON QUINDLE_GAME_KEY GET "${kept}" game)
configure_file(${TEMPLATE} ${PAGE} @ONLY)
