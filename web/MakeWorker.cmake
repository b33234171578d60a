# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
# Writes the service worker from its template, its offline cache named by a hash of the site's
# other files, those it keeps at once (FILES) and those it keeps once fetched (FETCHED): the name
# changes exactly when what it keeps does.
#   cmake -DTEMPLATE=... -DSITE=... -DFILES=index.html|fonts/...|... -DFETCHED=locale/...|...
#         -DWORKER=... -P MakeWorker.cmake
string(REPLACE "|" ";" files "${FILES}|${FETCHED}")
set(hashes "")
foreach(file ${files})
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND hashes "${hash}  ${file}\n")
endforeach()
string(SHA256 QUINDLE_SITE_HASH "${hashes}")
string(SUBSTRING ${QUINDLE_SITE_HASH} 0 16 QUINDLE_SITE_HASH)
# The faces of the languages of other scripts, kept with their catalogues: "fonts/...-ru.woff2".
string(REPLACE "|" ";" fetched "${FETCHED}")
list(FILTER fetched INCLUDE REGEX "^fonts/")
list(JOIN fetched " " QUINDLE_LANGUAGE_FACES)
configure_file(${TEMPLATE} ${WORKER} @ONLY)
