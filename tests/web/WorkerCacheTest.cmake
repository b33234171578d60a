# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
# The service worker's offline cache is named by what it keeps: the same site gives the same name,
# and any change to any kept file a new one.
#   cmake -DMAKE_WORKER=.../MakeWorker.cmake -DTEMPLATE=.../sw.js -DSCRATCH=...
#         -P WorkerCacheTest.cmake
function(cache_name out)
    execute_process(COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${TEMPLATE} -DSITE=${SCRATCH}
        -DFILES=index.html|fonts/a.woff2 -DFETCHED=locale/de.mo -DWORKER=${SCRATCH}/sw.js
        -P ${MAKE_WORKER}
        COMMAND_ERROR_IS_FATAL ANY)
    file(STRINGS ${SCRATCH}/sw.js line REGEX "^const CACHE = ")
    if(NOT line MATCHES "^const CACHE = 'quindle-[0-9a-f]+'")
        message(FATAL_ERROR "no cache name in the worker: ${line}")
    endif()
    set(${out} "${line}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(WRITE ${SCRATCH}/index.html "<p>page</p>\n")
file(WRITE ${SCRATCH}/fonts/a.woff2 "font")
file(WRITE ${SCRATCH}/locale/de.mo "catalogue")
cache_name(first)
cache_name(again)
file(WRITE ${SCRATCH}/fonts/a.woff2 "font, changed")
cache_name(font_changed)
file(WRITE ${SCRATCH}/fonts/a.woff2 "font")
file(WRITE ${SCRATCH}/index.html "<p>page, changed</p>\n")
cache_name(page_changed)
file(WRITE ${SCRATCH}/index.html "<p>page</p>\n")
file(WRITE ${SCRATCH}/locale/de.mo "catalogue, changed")
cache_name(catalogue_changed)
file(REMOVE_RECURSE ${SCRATCH})

if(NOT first STREQUAL again)
    message(FATAL_ERROR "the same site named two caches: ${first} and ${again}")
endif()
foreach(changed font_changed page_changed catalogue_changed)
    if(${changed} STREQUAL first)
        message(FATAL_ERROR "${changed}: a changed site kept the old cache name ${first}")
    endif()
endforeach()
message(STATUS "cache names: the same for the same site, new for each change")
