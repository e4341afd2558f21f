# Cross-building for 64-bit Windows with Debian's MinGW-w64 compilers, for Qt
# itself (scripts/build-qt-windows) and for Vorl (scripts/build-windows).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(vorl_mingw_triple x86_64-w64-mingw32)
# The -posix compilers: Qt needs std::thread and std::mutex, which the default
# win32-threads alternative does not have.
set(CMAKE_C_COMPILER ${vorl_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${vorl_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${vorl_mingw_triple}-windres)

# A static Qt for Windows is given as -DCMAKE_FIND_ROOT_PATH=<its prefix>;
# nothing is looked up among the host's own libraries and packages.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${vorl_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
