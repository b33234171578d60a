# Writes the page from its template with the style sheet and the game's script set inside it:
# a first visit then waits on no request for either, and no separate script file is compiled
# and cached before the game can start.
#   cmake -DTEMPLATE=... -DSTYLE=... -DSCRIPT=... -DCONTACT=... -DPAGE=... -P MakePage.cmake
file(READ ${STYLE} QUINDLE_STYLE)
file(READ ${SCRIPT} QUINDLE_SCRIPT)
# Inside <script>, either would end the script early or change how the page reads the rest.
string(TOLOWER "${QUINDLE_SCRIPT}" script)
foreach(breaker "</script" "<!--")
    string(FIND "${script}" "${breaker}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${SCRIPT} holds ${breaker}, which cannot stand inside the page")
    endif()
endforeach()
set(QUINDLE_CONTACT ${CONTACT})
configure_file(${TEMPLATE} ${PAGE} @ONLY)
