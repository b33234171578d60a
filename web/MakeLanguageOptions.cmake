# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
# Writes the options of the page's list of languages: English first, then each language of
# LANGUAGES (parted by spaces), each named in its own words as its catalogue in CATALOGUES
# (LANG/LC_MESSAGES/quindle.mo) names it, printed by the board's PRINTER under NODE.
#   cmake -DNODE=... -DPRINTER=... -DLANGUAGES=... -DCATALOGUES=... -DOPTIONS=...
#         -P MakeLanguageOptions.cmake
function(own_name catalogue out)
    execute_process(COMMAND ${NODE} ${PRINTER} language ${catalogue} OUTPUT_VARIABLE json
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(JSON name GET "[${json}]" 0)
    # A translator's name reaches the page as text, never as markup.
    string(REPLACE "&" "&amp;" name "${name}")
    string(REPLACE "<" "&lt;" name "${name}")
    string(REPLACE ">" "&gt;" name "${name}")
    set(${out} "${name}" PARENT_SCOPE)
endfunction()

own_name("" english)
set(options "<option value=\"en\" lang=\"en\">${english}</option>")
string(REPLACE " " ";" languages "${LANGUAGES}")
foreach(language IN LISTS languages)
    own_name(${CATALOGUES}/${language}/LC_MESSAGES/quindle.mo name)
    string(REPLACE _ - tag ${language})
    string(APPEND options "\n    <option value=\"${language}\" lang=\"${tag}\">${name}</option>")
endforeach()
file(WRITE ${OPTIONS} "${options}")
