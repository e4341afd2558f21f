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

# The prefixes as a list, then as the manual page sets a list of literal
# words: each in bold, the separating punctuation in roman, the last followed
# by the sentence's own mark, which the template writes after the list.
_vorl_read_fact(${_core}/integer_text.h kHexPrefixes quoted_list)
string(REGEX MATCHALL "\"[^\"]*\"" quoted_prefixes "${quoted_list}")
set(VORL_HEX_PREFIXES "")
foreach(quoted IN LISTS quoted_prefixes)
    _vorl_unquote(${quoted} prefix)
    list(APPEND VORL_HEX_PREFIXES "${prefix}")
endforeach()
list(LENGTH VORL_HEX_PREFIXES count)
if(count EQUAL 0)
    message(FATAL_ERROR "core/integer_text.h: no prefix in kHexPrefixes")
endif()
math(EXPR last "${count} - 1")
math(EXPR before_last "${count} - 2")
set(VORL_HEX_PREFIXES_ROFF "")
foreach(index RANGE ${last})
    list(GET VORL_HEX_PREFIXES ${index} prefix)
    if(index EQUAL last)
        string(APPEND VORL_HEX_PREFIXES_ROFF ".BR ${prefix} ")
    elseif(index EQUAL before_last)
        string(APPEND VORL_HEX_PREFIXES_ROFF ".B ${prefix}\nor\n")
    else()
        string(APPEND VORL_HEX_PREFIXES_ROFF ".BR ${prefix} ,\n")
    endif()
endforeach()
unset(_core)
