# How everything is compiled, and the two kinds of target that the project has.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Saved games depend on exact float results, so multiplies and adds are never fused.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
# When optimising, g++ 12 reports overlaps and overruns inside the standard strings that are not there.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>)

if(LUDREL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

function(ludrel_sources target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  target_sources(${target} PRIVATE ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_precompile_headers(${target} PRIVATE <standard_headers.h>)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
endfunction()

# A library of every source file under the given folders.
function(ludrel_layer target)
  add_library(${target} STATIC)
  ludrel_sources(${target} ${ARGN})
endfunction()

# A program of every source file under the given folders, with the assets built beside it.
function(ludrel_program target)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" LINK)
  add_executable(${target})
  ludrel_sources(${target} ${program_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE ${program_LINK})
  add_dependencies(${target} ludrel-assets)
endfunction()

# Lets a program's sources compile while its libraries and assets are still being made.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
