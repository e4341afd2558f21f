# weston's module interface, for the modules the tests and the bench load into
# weston: `Vorl::Weston`. Each weston release is a library of its own, so the
# newest of those Vorl builds against is taken: weston 14 (Debian 13), whose
# libweston holds the desktop part, or weston 10 (Debian 12), where it is a
# library apart.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_search_module(WESTON IMPORTED_TARGET GLOBAL libweston-14)
if(NOT WESTON_FOUND)
    pkg_check_modules(WESTON REQUIRED IMPORTED_TARGET GLOBAL libweston-10 libweston-desktop-10)
endif()
add_library(vorl_weston_module_interface INTERFACE)
target_include_directories(vorl_weston_module_interface INTERFACE ${PROJECT_SOURCE_DIR}/tests/wayland/weston)
target_link_libraries(vorl_weston_module_interface INTERFACE PkgConfig::WESTON)
add_library(Vorl::Weston ALIAS vorl_weston_module_interface)
