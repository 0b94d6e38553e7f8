# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's toolchain: Debian's emscripten (scripts/web.sh sets
# NODE_PATH and the Python it needs, and names the prefixes of the GMP, MPFR
# and GoogleTest it built in CMAKE_PREFIX_PATH).
#
# Libraries and headers are looked for in CMAKE_PREFIX_PATH as well as in
# emscripten's sysroot (its own rule is the sysroot only); the host's
# libraries never match, since only static archives are taken.
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# The programs run under node, which has its own fetch from version 18 on;
# emscripten's code of this age mistakes it for a browser's and then fails to
# load its .wasm.
find_program(RZ_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${RZ_NODE};--no-experimental-fetch" CACHE STRING
    "How the build runs a WebAssembly program")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# C++ exceptions are how the core reports a fault: WebAssembly's own
# exception handling (node and every current browser have it), in the code
# and in the libraries linked.
set(CMAKE_C_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
# Programs: memory that grows as needed, and the exit code of main handed
# to node.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1")
