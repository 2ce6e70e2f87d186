# Cross build for 32-bit Windows with Debian's mingw-w64 (g++-mingw-w64-i686).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(NONAGRID_MINGW_PREFIX i686-w64-mingw32)
# The posix thread model: GoogleTest needs std::mutex, which the win32 model lacks.
set(CMAKE_C_COMPILER ${NONAGRID_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NONAGRID_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${NONAGRID_MINGW_PREFIX}-windres)
set(CMAKE_STRIP ${NONAGRID_MINGW_PREFIX}-strip)

set(CMAKE_FIND_ROOT_PATH /usr/${NONAGRID_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Windows ships no mingw runtime DLLs: link the C and C++ runtimes statically.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
