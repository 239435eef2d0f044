set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# The sloppiness lets ccache work with precompiled headers; the base folder lets checkouts share its cache.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# Overrides and callbacks often have no use for a parameter, and aggregates are filled by designators.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
# Battles must come out the same on every machine: no fused multiply-add.
add_compile_options(-ffp-contract=off -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports overlaps inside std::string's operator+ that cannot happen.
    add_compile_options(-Wno-restrict)
    # Its optimiser also imagines overruns there, and unset strings inside a std::variant that holds a number.
    if(NOT CMAKE_CXX_FLAGS MATCHES "-O0")
        add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
    endif()
endif()

add_link_options(-fuse-ld=mold LINKER:--no-as-needed)
if(NOT EMBERHOLD_SANITIZED)
    add_link_options(LINKER:--no-undefined)
endif()
