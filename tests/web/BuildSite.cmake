# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
# Brings the web build up to date before the web tests read it: after a change to the board they
# must test the module that change makes, not the one built before it.
#   cmake -DWEB_BUILD=... -P BuildSite.cmake
if(NOT EXISTS ${WEB_BUILD}/CMakeCache.txt)
    message(STATUS "no web build in ${WEB_BUILD} (cmake --preset web makes one): web tests skip")
    return()
endif()
# As the web preset sets them, should the build need to configure itself again.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env EM_CACHE=${WEB_BUILD}/em-cache NODE_PATH=/usr/share/nodejs
        ${CMAKE_COMMAND} --build ${WEB_BUILD}
    COMMAND_ERROR_IS_FATAL ANY)
