# libFuzzer target for the console-link frame decoders. It needs clang, which
# the build does not require (install it with `apt-get install -y clang`), so
# the target exists only when clang++ is found, and it is built on demand:
#   cmake --build build --target fuzz_rask_decoder   (or scripts/fuzz-rask)
# It compiles with clang directly, beside the project's own compiler.
find_program(QUORRAL_RASK_FUZZ_CXX NAMES clang++ clang++-16 clang++-15 clang++-14)
if(NOT QUORRAL_RASK_FUZZ_CXX)
    message(STATUS "clang++ not found: no console-link fuzz target")
    return()
endif()

set(rask_fuzz_out "${CMAKE_BINARY_DIR}/fuzz/fuzz_rask_decoder")
set(rask_fuzz_sources
    "${CMAKE_CURRENT_LIST_DIR}/fuzz_rask_decoder.cpp"
    "${PROJECT_SOURCE_DIR}/src/scorelink/rask/raskframedecoder.cpp")
add_custom_command(OUTPUT "${rask_fuzz_out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/fuzz"
    COMMAND ${QUORRAL_RASK_FUZZ_CXX} -std=c++17 -g -O1 -fPIC
            -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
            "-I$<JOIN:$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>,;-I>"
            "-I${PROJECT_SOURCE_DIR}/src"
            ${rask_fuzz_sources}
            "$<TARGET_LINKER_FILE:Qt6::Core>"
            -o "${rask_fuzz_out}"
    DEPENDS ${rask_fuzz_sources}
            "${PROJECT_SOURCE_DIR}/src/scorelink/rask/raskframedecoder.h"
            "${PROJECT_SOURCE_DIR}/src/clock/timertypes.h"
    COMMENT "Building the console-link fuzz target with clang"
    COMMAND_EXPAND_LISTS
    VERBATIM)
add_custom_target(fuzz_rask_decoder DEPENDS "${rask_fuzz_out}")
