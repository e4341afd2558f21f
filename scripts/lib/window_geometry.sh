# Sourced, with $root set to the checkout: the window's geometry as the tests
# state it, read by name from the one place that states it.
geometry_value() {
    local value
    value=$(sed -n "s/^constexpr int $1 = \([0-9]*\);.*/\1/p" "$root/tests/support/window_geometry.cpp")
    [ -n "$value" ] || {
        echo "window_geometry.cpp states no $1" >&2
        return 1
    }
    echo "$value"
}
client_width=$(geometry_value kClientWidth)
client_height=$(geometry_value kClientHeight)
group1_left=$(geometry_value kGroup1Left)
group_top=$(geometry_value kGroupTop)
group_height=$(geometry_value kGroupHeight)
