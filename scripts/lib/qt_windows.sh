# Sourced, with $root set to the checkout, once the build packages are
# installed: the static Qt for Windows that scripts/lib/build-qt-windows
# builds, the host Qt tools its build and Vorl's run, and where both are kept.
#
# Vorl.exe is built against one Qt whatever the host: Debian 13's, an LTS
# release, from the source of that release's qt6-base.

. "$root/scripts/lib/apt_sources.sh"
. "$root/scripts/lib/packages.sh"

qt_windows_version=6.8.2
qt_windows_source_suite=trixie
qt_windows_toolchain=$root/cmake/toolchains/x86_64-w64-mingw32.cmake
qt_windows_cache=${VORL_CACHE_DIR:-$HOME/.cache/vorl}

# What of Qt Core neither Vorl nor Qt's own tools use: left out of both builds.
qt_core_unused=(
    -DFEATURE_mimetype=OFF
    -DFEATURE_filesystemwatcher=OFF
    -DFEATURE_sharedmemory=OFF
    -DFEATURE_systemsemaphore=OFF
    -DFEATURE_timezone=OFF
    -DFEATURE_jalalicalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
)

# Building Qt for another system runs Qt's own tools (moc, rcc, uic) of the
# same version on this one: the host's Qt where it is that version, else a
# Qt of tools alone, built from the same source into the cache
# (scripts/lib/build-qt-host-tools).
qt_host_tools_options=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_gui=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF
    # Tools the cross build does not run, and what of Qt Core no tool uses.
    -DFEATURE_qmake=OFF
    -DFEATURE_androiddeployqt=OFF
    -DFEATURE_animation=OFF
    "${qt_core_unused[@]}"
)
if [ "$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//')" = "$qt_windows_version" ]; then
    qt_host_tools_prefix=/usr
    qt_host_tools_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake
else
    qt_host_tools_key=$(printf '%s\n' "$qt_windows_version" "${qt_host_tools_options[@]}" | sha256sum | cut -c1-12)
    qt_host_tools_prefix=$qt_windows_cache/qt-$qt_windows_version-host-tools-$qt_host_tools_key
    qt_host_tools_cmake_dir=$qt_host_tools_prefix/lib/cmake
fi
# Qt's build and every build against the Qt for Windows are told where the
# tools are. Qt Linguist's tools (lrelease, lconvert, lupdate) stay the
# host's own, whatever its Qt's version: their files are read by any Qt 6.
qt_windows_host_options=(
    -DQT_HOST_PATH="$qt_host_tools_prefix"
    -DQT_HOST_PATH_CMAKE_DIR="$qt_host_tools_cmake_dir"
)

# Qt's own CMake options: static, built for size, and only what Vorl and its
# tests use: Qt Core, Gui, Widgets and Test; the Windows platform, and the
# offscreen one the widget tests run on; the Windows and Fusion styles of Qt
# Widgets itself. Every feature named OFF here is one the window never shows
# or the program never calls.
qt_windows_options=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    "${qt_windows_host_options[@]}"
    -DFEATURE_optimize_size=ON
    # Windows probes the stack as it grows by itself; Debian 12's MinGW
    # compiler also fails on some of Qt's sources with -fstack-clash-protection.
    -DFEATURE_stack_clash_protection=OFF
    # Qt's sources compiled up to 32 to a step, which reads their headers once.
    -DQT_UNITY_BUILD=ON
    # Modules.
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_accessibility=ON
    # Tools: Vorl builds with CMake alone.
    -DFEATURE_qmake=OFF
    # Qt's own copies of the libraries it uses, where it needs them at all.
    -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_doubleconversion=OFF
    # Qt Core: what no part of the program reaches. (Regular expressions stay:
    # Qt 6.8.2 cannot be configured without them, as it requires PCRE2 all
    # the same.)
    -DFEATURE_xmlstream=OFF
    "${qt_core_unused[@]}"
    -DFEATURE_commandlineparser=OFF
    -DFEATURE_proxymodel=OFF
    -DFEATURE_gestures=OFF
    # Qt Gui: images Vorl neither loads nor writes (its icon is XPM, the
    # Windows icon the program file's own), documents it neither reads nor
    # writes, and the desktop services it never asks for.
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_image_heuristic_mask=OFF
    -DFEATURE_image_text=OFF
    -DFEATURE_imageio_text_loading=OFF
    -DFEATURE_picture=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_raster_fp=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_cssparser=OFF
    -DFEATURE_standarditemmodel=OFF
    -DFEATURE_filesystemmodel=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_validator=OFF
    -DFEATURE_whatsthis=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_desktopservices=OFF
    # Debian's source leaves out the Wintab headers that tablet input needs.
    -DFEATURE_tabletevent=OFF
    # Qt builds its DirectWrite font database, Windows' default, only along
    # with Direct2D...
    -DFEATURE_direct2d=ON
    # ...but not the Direct2D platform plugin it would bring along: a second
    # build of the whole Windows platform plugin, which Vorl never loads.
    -DFEATURE_direct2d1_1=OFF
    # Qt Widgets: the window is a plain text edit, check boxes, group boxes,
    # labels and the edit's context menu. Qt's plugin of Windows' themed
    # styles (Vista's and Windows 11's) is left out: it cannot be built
    # without the item views, dialogs, combo boxes, graphics view and other
    # widgets that the window never shows, and it would take them all into
    # the program. The window is drawn in the Windows style of Qt Widgets
    # itself, and in Fusion in dark mode (ui/platform/windows/dark_mode.cpp).
    -DFEATURE_style_windowsvista=OFF
    -DFEATURE_style_stylesheet=OFF
    -DFEATURE_effects=OFF
    -DFEATURE_itemviews=OFF
    -DFEATURE_completer=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_stackedwidget=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_splitter=OFF
    -DFEATURE_formlayout=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_lineedit=OFF
    -DFEATURE_radiobutton=OFF
    -DFEATURE_spinbox=OFF
    -DFEATURE_tabbar=OFF
    -DFEATURE_tabwidget=OFF
    -DFEATURE_combobox=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_toolbutton=OFF
    -DFEATURE_toolbar=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_buttongroup=OFF
    -DFEATURE_mainwindow=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_resizehandler=OFF
    -DFEATURE_statusbar=OFF
    -DFEATURE_menubar=OFF
    -DFEATURE_progressbar=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_scroller=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_graphicseffect=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_rubberband=OFF
    -DFEATURE_sizegrip=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_dialog=OFF
    -DFEATURE_undoview=OFF
)
# Qt 6.8 takes UI Automation's declarations, which screen readers read the
# window through, from MinGW-w64's headers. Debian 12's (MinGW-w64 10) lack
# them and do not compile as C++; Qt's build then reads those of the release
# its source comes from (scripts/lib/fetch-mingw-uia-headers) before them.
if ! printf '#include <windows.h>\n#include <uiautomation.h>\nISelectionProvider *provider;\n' |
    x86_64-w64-mingw32-g++-posix -fsyntax-only -x c++ - 2>/dev/null; then
    qt_windows_uia_headers=$qt_windows_cache/mingw-w64-uia-headers-$qt_windows_source_suite
    qt_windows_options+=("-DCMAKE_CXX_FLAGS=-isystem $qt_windows_uia_headers")
fi

# Builds Qt from the source of its version into PREFIX, with the CMake
# options given, in the work folder WORK, from which an interrupted build goes
# on where it stopped; marks PREFIX complete and removes WORK.
# Usage: build_qt_into PREFIX WORK OPTION...
build_qt_into() {
    local prefix=$1 work=$2
    shift 2
    if [ ! -f "$work/build/build.ninja" ]; then
        rm -rf "$work"
        mkdir -p "$work"
        dpkg-source -x "$("$root/scripts/lib/fetch-qt-source")" "$work/source" >&2
        nice -n 19 cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >&2
    fi
    nice -n 19 cmake --build "$work/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-2}" >&2
    rm -rf "$prefix"
    cmake --install "$work/build" >&2
    touch "$prefix/.complete"
    rm -rf "$work"
}

# Fetches Debian packages of the release Qt for Windows comes from through an
# apt index of its own in DIR, leaving the machine's apt sources, and so what
# apt installs, as they are; apt checks what it fetches against the release's
# signature. Sets the array qt_source_apt to the options that use the index.
# Usage: qt_source_apt_index DIR deb|deb-src
qt_source_apt_index() {
    local dir=$1 type=$2 mirror
    mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial" "$dir/sources.list.d"
    # The Debian mirror this machine installs from, or Debian's own.
    mirror=$(debian_mirror "$(this_release)")
    echo "$type [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${mirror:-http://deb.debian.org/debian/} $qt_windows_source_suite main" \
        >"$dir/sources.list"
    qt_source_apt=(-o "Dir::Etc::SourceList=$dir/sources.list" -o "Dir::Etc::SourceParts=$dir/sources.list.d"
        -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache" -o APT::Sandbox::User=root)
    apt-get "${qt_source_apt[@]}" update -q >&2
}

qt_windows_key=$(
    {
        printf '%s\n' "$qt_windows_version" "${qt_windows_options[@]}"
        cat "$qt_windows_toolchain"
    } | sha256sum | cut -c1-12
)
qt_windows_prefix=$qt_windows_cache/qt-$qt_windows_version-win64-$qt_windows_key
