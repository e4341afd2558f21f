# Sourced, with $root set to the checkout, once the build packages are
# installed (the host Qt's version names it): the static Qt for Windows that
# scripts/lib/build-qt-windows builds, and where it keeps it.
qt_windows_version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/+.*//')
qt_windows_toolchain=$root/cmake/toolchains/x86_64-w64-mingw32.cmake
# A Qt for Windows built here runs the host's own Qt tools (moc, rcc, uic):
# Qt's build and every build against it are told where they are.
qt_windows_host_options=(
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
# Qt's own CMake options. Left out: modules Vorl does not use, image formats
# it does not load, and OpenGL and Vulkan (it paints with the raster engine).
qt_windows_options=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    "${qt_windows_host_options[@]}"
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
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_textmarkdownreader=OFF
    # Debian's source leaves out the Wintab headers that tablet input needs.
    -DFEATURE_tabletevent=OFF
    # Qt 6.4.2 builds its DirectWrite font database only along with Direct2D:
    # without direct2d the Windows platform plugin does not link.
    -DFEATURE_direct2d=ON
    # ...but not the Direct2D platform plugin it would bring along: a second
    # build of the whole Windows platform plugin, which Vorl never loads.
    -DFEATURE_direct2d1_1=OFF
)
qt_windows_key=$(
    {
        printf '%s\n' "$qt_windows_version" "${qt_windows_options[@]}"
        cat "$qt_windows_toolchain"
        cat "$root"/cmake/qt-windows-patches/*.patch 2>/dev/null || true
    } | sha256sum | cut -c1-12
)
qt_windows_cache=${VORL_CACHE_DIR:-$HOME/.cache/vorl}
qt_windows_prefix=$qt_windows_cache/qt-$qt_windows_version-win64-$qt_windows_key
