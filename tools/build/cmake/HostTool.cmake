# Build tools that run on the build machine during a cross build: the cross compiler cannot make
# them, so each is compiled from its one source file with the host's C++ compiler.
find_program(NONAGRID_HOST_CXX NAMES c++ g++ clang++)
if(NOT NONAGRID_HOST_CXX)
    message(FATAL_ERROR "No host C++ compiler (c++, g++ or clang++) to build the build tools with")
endif()
if(CMAKE_HOST_WIN32)
    set(NONAGRID_HOST_EXE_SUFFIX .exe)
endif()

# nonagrid_add_host_tool(NAME SOURCE): sets NAME_PATH to the tool's path in the build tree.
function(nonagrid_add_host_tool name source)
    set(tool ${CMAKE_CURRENT_BINARY_DIR}/${name}${NONAGRID_HOST_EXE_SUFFIX})
    add_custom_command(
        OUTPUT ${tool}
        COMMAND ${NONAGRID_HOST_CXX} -std=c++17 -O2 -Wall -Wextra -Wpedantic -Wshadow -Werror
                -o ${tool} ${source}
        DEPENDS ${source}
        COMMENT "Building the host tool ${name}"
        VERBATIM)
    set(${name}_PATH ${tool} PARENT_SCOPE)
endfunction()
