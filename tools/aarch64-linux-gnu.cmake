# Cross-compiling for 64-bit Arm Linux with Debian's cross compiler and the arm64 libraries of
# dpkg's multiarch (found in /usr/lib/aarch64-linux-gnu); programs and tests run under qemu-user,
# which takes the arm64 C library from there as well. tools/cross-test uses it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
