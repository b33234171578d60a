# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
# Writes the page from its template with the style sheet, the game's script and its WebAssembly
# module (in hex) set inside it: a first visit then waits on no request for any of them, and the
# game is dealt in the same task that runs the script.
#   cmake -DTEMPLATE=... -DSTYLE=... -DSCRIPT=... -DMODULE=... -DCONTACT=... -DVERSION=...
#         -DPAGE=...
#         -P MakePage.cmake
file(READ ${STYLE} QUINDLE_STYLE)
file(READ ${SCRIPT} QUINDLE_SCRIPT)
file(READ ${MODULE} QUINDLE_MODULE HEX)
# Inside <script>, either would end the script early or change how the page reads the rest.
string(TOLOWER "${QUINDLE_SCRIPT}" script)
foreach(breaker "</script" "<!--")
    string(FIND "${script}" "${breaker}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${SCRIPT} holds ${breaker}, which cannot stand inside the page")
    endif()
endforeach()
configure_file(${TEMPLATE} ${PAGE} @ONLY)
