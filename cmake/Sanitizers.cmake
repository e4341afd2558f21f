# Builds in which the sanitizers watch every run: the sanitized test tree
# (VORL_SANITIZE, see scripts/sanitize) and the fuzzer (VORL_BUILD_FUZZER, see
# scripts/fuzz). Everything is instrumented, the core included, because the
# faults worth finding are in the code the tests and the fuzzer call into.

option(VORL_SANITIZE "Build with AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer" OFF)

if(VORL_SANITIZE OR VORL_BUILD_FUZZER)
    # No recovery: a report must end the program so the run fails, not scroll
    # past in a log.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(VORL_BUILD_FUZZER)
    # Coverage for libFuzzer in every library; the engine itself is linked
    # only into the fuzz programs.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
