if(NOT CMAKE_CXX_COMPILER_ID MATCHES Clang)
    message(FATAL_ERROR "Build with clang (cmake --preset release): g++ 12 miscompiles our routines.")
endif()

add_compile_options(-Wall -Wextra -Werror)
# Settings structs are filled by naming only the fields that differ from their defaults.
add_compile_options(-Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# libstdc++ 12 trips this warning inside its own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# The same seed must give the same game, so the compiler may not fuse floating-point operations.
add_compile_options(-ffp-contract=off)
# Lets ccache reuse what was built on a precompiled header.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)

# Rules and content gain nothing from more than -O1, and build much faster with it.
add_compile_options(-O1)
set(OPTIMISE_HOT_CODE -O2)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

option(GRINDMAW_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(GRINDMAW_SANITIZE)
    set(OPTIMISE_HOT_CODE -O1)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(-gline-tables-only)
    add_link_options(-fsanitize=address,undefined)
endif()
