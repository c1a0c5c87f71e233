# One set of flags for every target, so that they can share the precompiled header.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

include_directories(src)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pthread)
if(NOT CMAKE_CXX_FLAGS_DEBUG MATCHES "-O0")
    # The optimiser of g++ 12 raises these inside the standard library's strings, vectors and optionals.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
        -Wno-maybe-uninitialized -Wno-nonnull)
endif()
add_compile_options(-ffunction-sections -fdata-sections)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _GLIBCXX_ASSERTIONS)
add_link_options(-pthread -Wl,--gc-sections)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # Page-aligned segments: otherwise mold may start the range that is made read-only after relocation in a page
    # that nothing maps, and the loader refuses the program.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()
