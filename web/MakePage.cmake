# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
# Writes the page from its template with the style sheet, the window's start (its menu bar and
# client area, MakeStart.py, and the board's view they draw), the game's script, the layout and
# the WebAssembly module (gzip-compressed, in base64) set inside it: a first visit then waits on
# no request for any of them. LANGUAGES is the file of the options of the page's list of languages
# (MakeLanguageOptions.cmake).
#   cmake -DTEMPLATE=... -DSTYLE=... -DSCRIPT=... -DLAYOUT=... -DSTART=... -DMENUS=... -DWINDOW=...
#         -DMODULE=... -DLANGUAGES=... -DPAGE=... -P MakePage.cmake
file(READ ${STYLE} QUINDLE_STYLE)
file(READ ${SCRIPT} QUINDLE_SCRIPT)
file(READ ${LAYOUT} QUINDLE_LAYOUT)
file(READ ${START} QUINDLE_START)
file(READ ${MENUS} QUINDLE_MENUS)
file(READ ${WINDOW} QUINDLE_WINDOW)
# Compressed, since a server's compression can do little with base64: the module, the most of a
# first visit, then costs 47 KB where it cost 62. -n leaves the file's name and time out, so that
# two builds give the same bytes. Base64, not hex: a third less for the browser to read through
# before it runs the script.
execute_process(COMMAND gzip -9 -n -c ${MODULE} COMMAND base64 --wrap=0
    OUTPUT_VARIABLE QUINDLE_MODULE COMMAND_ERROR_IS_FATAL ANY)
# Inside <script>, either would end the script early or change how the page reads the rest.
foreach(inside SCRIPT LAYOUT START)
    string(TOLOWER "${QUINDLE_${inside}}" text)
    foreach(breaker "</script" "<!--")
        string(FIND "${text}" "${breaker}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "${${inside}} holds ${breaker}, which cannot stand inside the page")
        endif()
    endforeach()
endforeach()
file(READ ${LANGUAGES} QUINDLE_LANGUAGES)
configure_file(${TEMPLATE} ${PAGE} @ONLY)
