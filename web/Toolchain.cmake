# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
# Debian's emscripten. Its compiler runs on node and loads Debian's node modules; its cache of
# prebuilt system libraries is read-only, so the build reads it through a tree of links in
# EM_CACHE (set by the web preset, inside the build tree) and writes nothing outside that.
if(NOT DEFINED ENV{EM_CACHE})
    message(FATAL_ERROR "configure the web edition with its preset: cmake --preset web")
endif()
set(ENV{NODE_PATH} /usr/share/nodejs)
if(NOT EXISTS "$ENV{EM_CACHE}/sysroot_install.stamp")
    file(MAKE_DIRECTORY "$ENV{EM_CACHE}")
    execute_process(COMMAND cp -as /usr/share/emscripten/cache/. "$ENV{EM_CACHE}/"
                    COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "$ENV{EM_CACHE}/cache.lock")
endif()
# Builds run by ninja alone see the same settings.
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=$ENV{NODE_PATH} EM_CACHE=$ENV{EM_CACHE})
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=$ENV{NODE_PATH} EM_CACHE=$ENV{EM_CACHE})
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
