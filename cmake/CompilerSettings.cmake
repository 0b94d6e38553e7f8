# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler settings of the project, as interface targets that the targets
# link (usage requirements), not as flags for everything in a directory.
#
#   rz_fp_model   the floating-point model of the code that computes (the
#                 number core and the figure's layout link it PUBLIC, so code
#                 that compiles their inline functions gets it too): IEEE
#                 semantics kept exactly, no fast-math, no fused multiply-add
#                 contraction, and the compiler must assume that the rounding
#                 mode and the exception flags can be observed (the
#                 conversions test FE_INVALID / FE_OVERFLOW / FE_DIVBYZERO
#                 after each operation).
#   rz_warnings   the warnings (and -Werror with RZ_WERROR); rz_add_warnings()
#                 at the end of the top-level list gives it to every target
#                 built from this tree.
include(CheckCXXSourceCompiles)

add_library(rz_fp_model INTERFACE)
target_compile_options(rz_fp_model INTERFACE -fno-fast-math -ffp-contract=off -frounding-math)

option(RZ_WERROR "Treat warnings as errors" OFF)
add_library(rz_warnings INTERFACE)
target_compile_options(rz_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  $<$<BOOL:${RZ_WERROR}>:-Werror>)

# Links rz_warnings into every library and program defined in `dir` and the
# folders below it.
function(rz_add_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      target_link_libraries(${target} PRIVATE rz_warnings)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    rz_add_warnings(${subdir})
  endforeach()
endfunction()

# The number core computes in the x87 extended format (src/triangle/extended.h):
# where `long double` is that format (x86, x86-64) it is the hardware type,
# elsewhere (aarch64's 128-bit quadruple, targets whose long double is a
# double) a software type with the same results bit for bit, built on MPFR.
# RZ_SOFT_EXTENDED=ON takes the software type on x86 too, to test it there.
# Every target that computes links rz_fp_model, which carries the choice, so
# all of them see the same Extended.
option(RZ_SOFT_EXTENDED "Use the software extended type even where long double is the x87 format" OFF)
check_cxx_source_compiles([=[
#include <cfloat>
#if !defined(__x86_64__) && !defined(__i386__)
#error "not x86"
#endif
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384);
int main() { return 0; }
]=] RZ_LONG_DOUBLE_IS_X87_EXTENDED)
if(RZ_SOFT_EXTENDED OR NOT RZ_LONG_DOUBLE_IS_X87_EXTENDED)
  set(RZ_EXTENDED_IS_SOFT ON)
  message(STATUS "Extended: software type (MPFR)")
  target_compile_definitions(rz_fp_model INTERFACE RZ_SOFT_EXTENDED=1)
else()
  set(RZ_EXTENDED_IS_SOFT OFF)
  message(STATUS "Extended: x87 long double")
  target_compile_definitions(rz_fp_model INTERFACE RZ_SOFT_EXTENDED=0)
endif()

# Hardening of every program and library built here, not only the package's:
# the stack protector for functions with arrays or addresses of locals, the C
# library's checked functions (they need the optimiser, so not in Debug, and
# they stand aside for the sanitizers, which check the same calls), read-only
# relocations and binding at start (the whole table resolved before main, then
# made read-only). Not for Windows, whose executables have no such tables.
# RELRO and immediate binding where the linker takes the ELF options -z relro
# and -z now (GNU ld, gold, lld; not Apple's linker). GNU ld only warns about
# a -z option it does not know, so the check makes warnings fatal. On Linux a
# linker without them is an error rather than a program quietly built without.
option(RZ_HARDEN "Build with the stack protector, _FORTIFY_SOURCE, RELRO and immediate binding" ON)
if(RZ_HARDEN AND NOT WIN32)
  add_compile_options(-fstack-protector-strong)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "LINKER:--fatal-warnings,-z,relro" RZ_LINKER_HAS_RELRO)
  check_linker_flag(CXX "LINKER:--fatal-warnings,-z,now" RZ_LINKER_HAS_NOW)
  if(RZ_LINKER_HAS_RELRO AND RZ_LINKER_HAS_NOW)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
  elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    message(FATAL_ERROR "The linker does not take -z relro and -z now (RZ_HARDEN=OFF builds without them)")
  endif()
endif()

option(RZ_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(RZ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(RZ_HARDEN AND NOT WIN32 AND NOT RZ_SANITIZE)
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

# The debug information of a RelWithDebInfo build: "full" (-g, for stepping
# through it in a debugger; also when empty) or "lines" (-g1: the functions
# and the line tables, which is what the sanitizers' reports and a crash's
# backtrace show). The CI sets "lines" (RZ_DEBUG_INFO in its environment,
# which the presets pass on): nobody debugs its builds, and they compile and
# link faster without the rest.
set(RZ_DEBUG_INFO "" CACHE STRING "Debug information of RelWithDebInfo builds: full (or empty) or lines")
if(RZ_DEBUG_INFO STREQUAL "lines")
  foreach(lang C CXX)
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_${lang}_FLAGS_RELWITHDEBINFO
           "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
  endforeach()
elseif(NOT RZ_DEBUG_INFO STREQUAL "" AND NOT RZ_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "RZ_DEBUG_INFO is full or lines, not \"${RZ_DEBUG_INFO}\"")
endif()
