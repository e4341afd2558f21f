# The Windows build, cross-built with cmake/toolchains/x86_64-w64-mingw32.cmake
# against a static Qt (scripts/build-windows sets it all up).

# The program file's icon, manifest and version information.
enable_language(RC)

# One program file that needs no DLL beyond Windows' own: the C++ runtime and
# its threads library go into it, as Qt's libraries do.
add_link_options(-static)
# Qt is built with stack protection and hands its compile option on to the
# code built against it; the checks' runtime is GCC's libssp, which the
# compiler links in only when told so at link time too.
add_link_options(-fstack-protector-strong)
# What users download carries no debug information.
add_link_options($<$<NOT:$<CONFIG:Debug>>:-s>)

# The hardening flags are ELF's. The Windows linker makes the program
# relocatable at a random address (with high entropy) and its data not
# executable by default.
set(VORL_HARDENING OFF)

# The zip's and the installer's folder holds the program at its top.
set(CMAKE_INSTALL_BINDIR . CACHE PATH "Where the program is installed")

# Every program of the build, the tests among them, runs under Wine, in a
# Wine prefix of the build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/windows/run-under-wine ${CMAKE_BINARY_DIR}/wine)

# Programs that the build runs come from a Linux build tree of the same source.
set(VORL_HOST_TOOLS_DIR "" CACHE PATH "The tools/ folder of a Linux build tree")
if(NOT VORL_HOST_TOOLS_DIR)
    message(FATAL_ERROR "Set VORL_HOST_TOOLS_DIR to the tools/ folder of a Linux build (scripts/build-windows does)")
endif()

set(VORL_WINDOWS_ICON ${CMAKE_BINARY_DIR}/Vorl.ico)
