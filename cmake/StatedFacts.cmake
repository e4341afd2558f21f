# What the program says about itself outside its code (the manual page, the
# package descriptions, the software-centre entry, the Windows readme) is read
# here from the core's headers, so that a changed limit, glyph or syntax
# reaches every text at the next configure instead of waiting to be found.
set(_core ${PROJECT_SOURCE_DIR}/core)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${_core}/field_limits.h ${_core}/glyphs.h ${_core}/integer_text.h)

# One fact from a header line `inline constexpr TYPE NAME = VALUE;` or
# `... NAME{VALUE};`, its value as written (quotes kept).
function(_vorl_read_fact header name out)
    file(STRINGS ${header} lines REGEX "inline constexpr .* ${name}( = |{)")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${header}: expected one line defining ${name}, found ${count}")
    endif()
    # file(STRINGS) escapes the line's semicolon as a list would hold it.
    string(REGEX REPLACE "\\\\?;$" "" line "${lines}")
    if(line MATCHES "${name}{(.*)}$")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    elseif(line MATCHES "${name} = (.*)$")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        message(FATAL_ERROR "${header}: cannot read ${name} from: ${line}")
    endif()
endfunction()

function(_vorl_unquote text out)
    if(NOT text MATCHES "^\"([^\"]*)\"$")
        message(FATAL_ERROR "expected a quoted text, found ${text}")
    endif()
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

_vorl_read_fact(${_core}/field_limits.h kMaxValue VORL_MAX_VALUE)
if(NOT VORL_MAX_VALUE MATCHES "^[0-9]+$")
    message(FATAL_ERROR "core/field_limits.h: kMaxValue is not a plain number: ${VORL_MAX_VALUE}")
endif()

_vorl_read_fact(${_core}/glyphs.h kSetGlyphWords quoted)
_vorl_unquote(${quoted} VORL_SET_GLYPH_WORDS)
_vorl_read_fact(${_core}/glyphs.h kClearGlyphWords quoted)
_vorl_unquote(${quoted} VORL_CLEAR_GLYPH_WORDS)

# The kinds of number the field reads and the prefixes of each, one row a
# line in the header, written as the texts name them: the metainfo lists the
# kinds ("decimal or hexadecimal"); the manual page names each kind with its
# prefixes, as it sets a list of literal words: each in bold, the separating
# punctuation in roman, the last followed by the sentence's own mark, which the
# template writes after the list.

# `words` as the manual page lists literal words, the last followed by `mark`.
function(_vorl_roff_list words mark out)
    list(LENGTH words count)
    math(EXPR last "${count} - 1")
    math(EXPR before_last "${count} - 2")
    set(roff "")
    foreach(index RANGE ${last})
        list(GET words ${index} word)
        if(index EQUAL last)
            string(APPEND roff ".BR ${word} ${mark}")
        elseif(index EQUAL before_last)
            string(APPEND roff ".B ${word}\nor\n")
        else()
            string(APPEND roff ".BR ${word} ,\n")
        endif()
    endforeach()
    set(${out} "${roff}" PARENT_SCOPE)
endfunction()

# Sets VORL_INTEGER_KINDS and VORL_INTEGER_SYNTAX_ROFF from the header's rows.
function(_vorl_integer_syntax header)
    file(STRINGS ${header} prefix_rows REGEX "^ *IntegerPrefix{")
    file(STRINGS ${header} kind_rows REGEX "^ *IntegerKind{")
    if(NOT kind_rows)
        message(FATAL_ERROR "${header}: no row of kIntegerKinds")
    endif()
    list(LENGTH kind_rows kind_count)
    math(EXPR last_kind "${kind_count} - 1")
    set(kinds "")
    set(roff "")
    set(kind_index 0)
    foreach(row IN LISTS kind_rows)
        if(NOT row MATCHES "IntegerKind{([0-9]+), \"([^\"]+)\"}")
            message(FATAL_ERROR "${header}: cannot read a kind from: ${row}")
        endif()
        set(base ${CMAKE_MATCH_1})
        set(name ${CMAKE_MATCH_2})
        set(prefixes "")
        foreach(prefix_row IN LISTS prefix_rows)
            if(NOT prefix_row MATCHES "IntegerPrefix{\"([^\"]+)\", ([0-9]+)}")
                message(FATAL_ERROR "${header}: cannot read a prefix from: ${prefix_row}")
            endif()
            if(CMAKE_MATCH_2 EQUAL base)
                list(APPEND prefixes "${CMAKE_MATCH_1}")
            endif()
        endforeach()
        # "a, b or c" for the kinds; in the manual page every kind but the
        # last ends in a comma, and the last begins with "or".
        if(kind_index EQUAL 0)
            set(separator "")
        elseif(kind_index EQUAL last_kind)
            set(separator " or ")
            string(APPEND roff "or ")
        else()
            set(separator ", ")
        endif()
        string(APPEND kinds "${separator}${name}")
        if(kind_index EQUAL last_kind)
            set(mark "")
        else()
            set(mark ",")
        endif()
        if(prefixes)
            _vorl_roff_list("${prefixes}" "${mark}" roff_prefixes)
            string(APPEND roff "${name} after\n${roff_prefixes}")
        else()
            string(APPEND roff "${name}${mark}")
        endif()
        if(NOT kind_index EQUAL last_kind)
            string(APPEND roff "\n")
        endif()
        math(EXPR kind_index "${kind_index} + 1")
    endforeach()
    set(VORL_INTEGER_KINDS "${kinds}" PARENT_SCOPE)
    set(VORL_INTEGER_SYNTAX_ROFF "${roff}" PARENT_SCOPE)
endfunction()

_vorl_integer_syntax(${_core}/integer_text.h)
unset(_core)
