# Qt's own translations cut down to the words Vorl shows, for a program that
# carries them inside itself (Vorl.exe: the static Qt brings no translations).
# The host's Debian translations are those of the same Qt version. All of
# qtbase is about 4.7 MB over 29 languages; Vorl shows a few dozen of its
# messages: whole contexts, or a context's messages named by source text.
#   QWidgetTextControl          the field's context menu
#   QShortcut                   the modifier names beside the menu's items, and
#                               the + that joins them to the key (Strg+Z; Hebrew
#                               marks the key left to right after it)
#   QGuiApplication             the language's direction
#   QAccessibleActionInterface  the actions screen readers name
set(VORL_QT_SHOWN_MESSAGES
    QWidgetTextControl
    "QShortcut=Ctrl|Shift|Alt|Meta|+"
    "QGuiApplication=QT_LAYOUT_DIRECTION"
    QAccessibleActionInterface)
set(VORL_QT_HOST_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "The host's Qt translations (qtbase_*.qm)")

# Adds the cut qtbase_LANGUAGE.qm of every language the host has to
# `target`'s resources, under :/qt/translations.
function(vorl_add_shown_qt_translations target)
    if(TARGET Qt6::lconvert)
        set(lconvert $<TARGET_FILE:Qt6::lconvert>)
    else()
        find_program(VORL_LCONVERT lconvert PATHS /usr/lib/qt6/bin REQUIRED)
        set(lconvert ${VORL_LCONVERT})
    endif()
    file(GLOB translations ${VORL_QT_HOST_TRANSLATIONS}/qtbase_*.qm)
    # English is the source language: there is nothing to load for it.
    list(FILTER translations EXCLUDE REGEX "/qtbase_en\\.qm$")
    if(NOT translations)
        message(FATAL_ERROR "No Qt translations in ${VORL_QT_HOST_TRANSLATIONS} (Debian: qt6-translations-l10n)")
    endif()
    set(cut_dir ${CMAKE_CURRENT_BINARY_DIR}/qt_translations)
    set(cut_script ${PROJECT_SOURCE_DIR}/cmake/cut-qt-translation.cmake)
    set(cut_files)
    foreach(translation ${translations})
        get_filename_component(name ${translation} NAME_WE)
        set(cut ${cut_dir}/${name}.qm)
        add_custom_command(OUTPUT ${cut}
            COMMAND ${lconvert} -i ${translation} -o ${cut_dir}/${name}.all.ts
            COMMAND ${CMAKE_COMMAND} -DIN=${cut_dir}/${name}.all.ts -DOUT=${cut_dir}/${name}.ts
                    "-DKEEP=${VORL_QT_SHOWN_MESSAGES}" -P ${cut_script}
            COMMAND ${lconvert} -i ${cut_dir}/${name}.ts -o ${cut}
            DEPENDS ${translation} ${cut_script}
            COMMENT "Cutting ${name}.qm to the words Vorl shows"
            VERBATIM)
        list(APPEND cut_files ${cut})
    endforeach()
    # rcc leaves a file as it is unless compressing saves 70 %; these save
    # about 60 % each, some 55 KB of the program file in all.
    qt_add_resources(${target} vorl_qt_translations PREFIX /qt/translations BASE ${cut_dir} FILES ${cut_files}
        OPTIONS --compress-algo zlib --compress 9 --threshold 10)
endfunction()
