# Sourced: the project's Debian package lists, one file per purpose in packages/
# beside this file (build, run, test, windows, ...), one package per line, and
# packages/by-release, the releases Vorl builds on and the names that differ
# between them.

package_lists_dir=$(dirname "${BASH_SOURCE[0]}")/packages

# The codename of the Debian release this machine runs (VORL_OS_RELEASE names
# another os-release file, for the scripts' own tests), or nothing.
this_release() {
    (
        . "${VORL_OS_RELEASE:-/etc/os-release}" 2>/dev/null || exit 0
        # Another system is no failure here: its callers say what they support.
        if [ "${ID:-}" = debian ]; then
            echo "${VERSION_CODENAME:-}"
        fi
    )
}

# The releases Vorl builds on, by codename, in the table's order.
supported_releases() {
    awk '$1 == "release" { for (i = 2; i <= NF; i++) print $i; exit }' "$package_lists_dir/by-release"
}

# The releases Vorl builds on as people name them: "Debian 12 (bookworm), ...".
supported_releases_named() {
    awk '$1 == "release" { for (i = 2; i <= NF; i++) codename[i] = $i; n = NF }
         $1 == "version" { for (i = 2; i <= NF; i++) version[i] = $i }
         END { for (i = 2; i <= n; i++) printf "%sDebian %s (%s)", (i > 2 ? " and " : ""), version[i], codename[i] }' \
        "$package_lists_dir/by-release"
}

# Fails, saying which releases it supports, unless this machine runs one.
require_supported_release() {
    local release
    release=$(this_release)
    if [ -z "$release" ] || ! supported_releases | grep -qx "$release"; then
        local pretty
        pretty=$(. "${VORL_OS_RELEASE:-/etc/os-release}" 2>/dev/null && echo "${PRETTY_NAME:-}") || pretty=
        echo "Vorl's scripts install packages on $(supported_releases_named) only;" \
            "this machine runs ${pretty:-an unknown system}. Nothing was installed." >&2
        return 2
    fi
}

# Prints the names this release gives the packages of the named lists, one per line.
release_packages() {
    local list release
    release=$(this_release)
    for list in "$@"; do
        [ -f "$package_lists_dir/$list" ] || {
            echo "no package list $package_lists_dir/$list" >&2
            return 2
        }
    done
    for list in "$@"; do
        grep -v -e '^#' -e '^$' "$package_lists_dir/$list"
    done | awk -v release="$release" -v table="$package_lists_dir/by-release" '
        BEGIN {
            while ((getline line < table) > 0) {
                if (line ~ /^#/ || line ~ /^[ \t]*$/) continue
                n = split(line, field)
                if (field[1] == "version") continue
                if (field[1] == "release") {
                    for (i = 2; i <= n; i++) if (field[i] == release) column = i
                } else if (column) {
                    renamed[field[1]] = field[column]
                }
            }
        }
        { print ($1 in renamed) ? renamed[$1] : $1 }' | sort -u
}

# Prints the packages of the named lists that are not installed, one per line.
missing_packages() {
    local packages package status
    packages=$(release_packages "$@") || return
    while read -r package; do
        [ -n "$package" ] || continue
        status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
        [ "$status" = installed ] || echo "$package"
    done <<<"$packages"
}
