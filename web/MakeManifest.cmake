# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
# Writes the web app manifest of one language from its template, its description the board's in
# that language, printed from the language's catalogue (none for English).
#   cmake -DTEMPLATE=... -DNODE=... -DPRINTER=... -DCATALOGUE=... -DLANG=de -DMANIFEST=...
#         -P MakeManifest.cmake
execute_process(COMMAND ${NODE} ${PRINTER} description ${CATALOGUE}
    OUTPUT_VARIABLE QUINDLE_DESCRIPTION OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QUINDLE_LANG ${LANG})
configure_file(${TEMPLATE} ${MANIFEST} @ONLY)
