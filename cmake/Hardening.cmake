# Debian's hardening flags, as `DEB_BUILD_MAINT_OPTIONS=hardening=+all
# dpkg-buildflags` gives them on Debian 12, set here so that every build of the
# program is hardened: scripts/build, the benchmarks and the package alike. A
# packager's own CPPFLAGS/CXXFLAGS/LDFLAGS still come on top of these.
#
# Control-flow protection (-fcf-protection) and stack clash protection are not
# yet in Debian 12's list but are in later Debian releases; they are added
# where the compiler offers them. Debian 12's own start files (Scrt1.o, crti.o)
# carry no control-flow marking, so the linker cannot mark the program as a
# whole even though every object of ours is built for it.

option(VORL_HARDENING "Build with Debian's hardening flags" ON)
set(VORL_HARDENED OFF)

# The sanitizers watch memory more closely than the fortified functions, and
# those hide some accesses from them, so the two are not combined.
if(VORL_HARDENING AND NOT VORL_SANITIZE AND NOT VORL_BUILD_FUZZER)
    set(VORL_HARDENED ON)
    include(CheckCXXCompilerFlag)
    include(CheckPIESupported)

    # PIE, for address space layout randomisation of the program itself.
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)

    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # The fortified functions need the optimiser to know buffer sizes; an
    # unoptimised build would only warn.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)

    check_cxx_compiler_flag(-fcf-protection VORL_HAS_CF_PROTECTION)
    if(VORL_HAS_CF_PROTECTION)
        add_compile_options(-fcf-protection)
    endif()
    # Arm's branch protection (BTI and pointer authentication), as Debian
    # builds for arm64; no other processor takes the flag.
    check_cxx_compiler_flag(-mbranch-protection=standard VORL_HAS_BRANCH_PROTECTION)
    if(VORL_HAS_BRANCH_PROTECTION)
        add_compile_options(-mbranch-protection=standard)
    endif()
    check_cxx_compiler_flag(-fstack-clash-protection VORL_HAS_STACK_CLASH_PROTECTION)
    if(VORL_HAS_STACK_CLASH_PROTECTION)
        add_compile_options(-fstack-clash-protection)
    endif()

    # Full RELRO: relocations read-only, and every symbol bound at start.
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
