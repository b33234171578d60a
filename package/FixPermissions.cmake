# SPDX-FileCopyrightText: 2026 The Quindle developers
# SPDX-License-Identifier: MIT
# What dh_fixperms and dpkg-deb do for a Debian package, for CPack's: the package must not carry
# the umask of whoever made it. Run by CPack twice: before packing, every folder of the staged
# tree becomes 0755; after, the package's own members are written again by GNU ar in its
# deterministic mode (mode 0644, owner 0, time 0), as CPack gives them the umask's mode.
if(NOT DEFINED CPACK_PACKAGE_FILES)
    file(GLOB_RECURSE folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
    foreach(folder "${CPACK_TEMPORARY_DIRECTORY}" ${folders})
        if(IS_DIRECTORY "${folder}")
            file(CHMOD "${folder}" DIRECTORY_PERMISSIONS
                OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                WORLD_READ WORLD_EXECUTE)
        endif()
    endforeach()
    return()
endif()
foreach(package ${CPACK_PACKAGE_FILES})
    set(members "${package}.members")
    file(REMOVE_RECURSE "${members}")
    file(MAKE_DIRECTORY "${members}")
    execute_process(COMMAND ar x "${package}" WORKING_DIRECTORY "${members}"
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ar t "${package}" OUTPUT_VARIABLE order COMMAND_ERROR_IS_FATAL ANY)
    string(STRIP "${order}" order)
    string(REPLACE "\n" ";" order "${order}")
    file(REMOVE "${package}")
    execute_process(COMMAND ar rcSD "${package}" ${order} WORKING_DIRECTORY "${members}"
        COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${members}")
endforeach()
