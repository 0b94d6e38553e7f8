# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit ARM Linux (Debian arm64) with Debian's cross compiler
# and the multiarch arm64 libraries (scripts/arm64-deps.sh installs both):
#
#   cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake
#
# Qt's code generators (moc, uic, rcc) are the host's; the test programs run
# under qemu-user (CMAKE_CROSSCOMPILING_EMULATOR), for CTest and for the
# discovery of the GoogleTest cases alike.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
find_program(CMAKE_STRIP aarch64-linux-gnu-strip REQUIRED)
find_program(CMAKE_OBJCOPY aarch64-linux-gnu-objcopy)

# Multiarch: the arm64 libraries live beside the host's in
# /usr/lib/aarch64-linux-gnu, the headers are shared in /usr/include. Only
# programs are searched on the host.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_PREFIX_PATH /usr/lib/aarch64-linux-gnu/cmake)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu)

# pkg-config reads the arm64 .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Qt's host tools, and the arm64 Qt for everything linked.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

find_program(RZ_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${RZ_QEMU_AARCH64})
