/*
 * Describes a launch that runs VORL_EXECUTABLE and changes nothing else.
 */
#include "vorl_program.h"

ProgramLaunch programLaunch() {
    return {{VORL_EXECUTABLE}, {}};
}
