# Sourced: Debian 12's own entries in apt's sources, in either of the forms a
# Debian 12 machine may have them: deb822 stanzas in sources.list.d/*.sources,
# or one-line entries in sources.list and sources.list.d/*.list.
apt_dir=${VORL_APT_DIR:-/etc/apt}

# Prints the bookworm entries of type deb in deb822 form, one stanza each,
# with Types: deb.
bookworm_deb_stanzas() {
    local file
    for file in "$apt_dir"/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # One stanza a paragraph; a stanza switched off with Enabled: no is left out.
        awk -v RS= -v ORS='\n\n' '
            /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ && /(^|\n)Suites:[^\n]*bookworm/ && !/(^|\n)Enabled: *no/ {
                sub(/(^|\n)Types:[^\n]*/, (substr($0, 1, 6) == "Types:" ? "" : "\n") "Types: deb")
                print
            }' "$file"
    done
    for file in "$apt_dir"/sources.list "$apt_dir"/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        # deb [options] URI SUITE COMPONENTS...
        awk '$1 == "deb" {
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
                if ($(i + 1) !~ /^bookworm/) next
                printf "Types: deb\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
                for (j = i + 2; j <= NF; j++) printf " %s", $j
                if (key != "") printf "\nSigned-By: %s", key
                printf "\n\n"
            }' "$file"
    done
}

# Prints the Debian mirror apt installs bookworm from, or nothing.
debian_mirror() {
    bookworm_deb_stanzas | sed -n 's/^URIs: *\([^ ]*\).*/\1/p' | head -n 1
}
