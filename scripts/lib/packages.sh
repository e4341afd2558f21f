# Sourced: the project's Debian package lists, one file per purpose in packages/
# beside this file (build, run, test, windows, ...), one package per line.

# Prints the packages of the named lists that are not installed, one per line.
missing_packages() {
    local lists_dir list package status
    lists_dir=$(dirname "${BASH_SOURCE[0]}")/packages
    for list in "$@"; do
        [ -f "$lists_dir/$list" ] || {
            echo "no package list $lists_dir/$list" >&2
            return 2
        }
        grep -v -e '^#' -e '^$' "$lists_dir/$list"
    done | sort -u | while read -r package; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
        [ "$status" = installed ] || echo "$package"
    done
}
