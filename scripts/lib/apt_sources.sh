# Sourced: a Debian release's own entries in apt's sources, in either of the
# forms a Debian machine may have them: deb822 stanzas in
# sources.list.d/*.sources, or one-line entries in sources.list and
# sources.list.d/*.list.
apt_dir=${VORL_APT_DIR:-/etc/apt}

# Prints the entries of type deb for the release RELEASE (a codename; its
# -updates and -security suites too) in deb822 form, one stanza each, with
# Types: deb.
release_deb_stanzas() {
    local release=$1 file
    for file in "$apt_dir"/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # One stanza a paragraph; a stanza switched off with Enabled: no is left out.
        awk -v RS= -v ORS='\n\n' -v release="$release" '
            /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ && $0 ~ "(^|\n)Suites:[^\n]*" release && !/(^|\n)Enabled: *no/ {
                sub(/(^|\n)Types:[^\n]*/, (substr($0, 1, 6) == "Types:" ? "" : "\n") "Types: deb")
                print
            }' "$file"
    done
    for file in "$apt_dir"/sources.list "$apt_dir"/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        # deb [options] URI SUITE COMPONENTS...
        awk -v release="$release" '$1 == "deb" {
                i = 2
                key = ""
                if ($2 ~ /^\[/) {
                    for (; i <= NF; i++) {
                        option = $i
                        gsub(/[][]/, "", option)
                        if (option ~ /^signed-by=/) key = substr(option, 11)
                        if ($i ~ /\]$/) break
                    }
                    i++
                }
                if (index($(i + 1), release) != 1) next
                printf "Types: deb\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
                for (j = i + 2; j <= NF; j++) printf " %s", $j
                if (key != "") printf "\nSigned-By: %s", key
                printf "\n\n"
            }' "$file"
    done
}

# Prints the Debian mirror apt installs the release RELEASE from, or nothing.
debian_mirror() {
    release_deb_stanzas "$1" | sed -n 's/^URIs: *\([^ ]*\).*/\1/p' | head -n 1
}
