# Read by cpack before it builds the Debian package. CPackDeb takes the
# package's shared-library dependencies (Qt, the C++ and C libraries) from
# dpkg-shlibdeps, but without it quietly builds a package that depends on the
# font alone; it needs `file` to find the programs to look at. Either tool
# missing stops the package here instead.
cmake_policy(PUSH)
cmake_policy(SET CMP0109 NEW) # a program found must be one that can run
foreach(tool IN ITEMS dpkg-shlibdeps file)
    find_program(tesmar_tool_${tool} ${tool} NO_CACHE)
    if(NOT tesmar_tool_${tool})
        message(FATAL_ERROR "${tool} not found: the Debian package's dependencies could not be worked out. "
            "Install dpkg-dev and file (bash scripts/install-deps.sh --package) and package again.")
    endif()
endforeach()
cmake_policy(POP)
