# Warnings, sanitizers and the tools that shorten a rebuild when they are installed.

# Records are filled with designated initialisers that leave the other members at their defaults.
add_compile_options(-Wall -Wextra -Wconversion -Wshadow -Wno-missing-field-initializers)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # g++ 12 reports impossible overlaps inside std::string's own operator+.
  add_compile_options(-Wno-restrict)
endif()

if(HALVENOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(HALVENOR_CCACHE ccache)
if(HALVENOR_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${HALVENOR_CCACHE})
endif()

find_program(HALVENOR_MOLD mold)
if(HALVENOR_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
