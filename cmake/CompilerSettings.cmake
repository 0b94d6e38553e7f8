# Warnings and the floating-point model shared by every target.
#
# The number code relies on IEEE semantics being kept exactly: no fast-math,
# no fused multiply-add contraction, and the compiler must assume that the
# rounding mode and the exception flags can be observed (the conversions test
# FE_INVALID / FE_OVERFLOW / FE_DIVBYZERO after each operation).
add_compile_options(
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  -fno-fast-math -ffp-contract=off -frounding-math)

option(RZ_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(RZ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

option(RZ_WERROR "Treat warnings as errors" OFF)
if(RZ_WERROR)
  add_compile_options(-Werror)
endif()
