# Every compile goes through ccache where it is installed (scripts/build's
# packages bring it): a source compiled before with the same flags, in this
# tree or another, on this branch or the last, is taken from its cache rather
# than compiled again. A launcher given on the command line is kept.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(VORL_CCACHE ccache)
    if(VORL_CCACHE)
        set(CMAKE_CXX_COMPILER_LAUNCHER "${VORL_CCACHE}")
    endif()
endif()
