# Shorter loading: our own symbols stay inside our binaries instead of joining
# the dynamic symbol table, no library is recorded as needed unless something
# in it is used, and the linker optimises the tables the loader reads.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
add_link_options(-Wl,-O1 -Wl,--as-needed)
