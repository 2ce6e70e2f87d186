# The hardening of Debian's own packages, for the native build that the package ships: what
# DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags gives on Debian 13 (Debian 12's is the
# same without the stack clash and control flow protection, which its compiler has too), less
# its -g -O2: the optimisation stays the build type's. Named here rather than asked of
# dpkg-buildflags, so that the build does not change with the machine's dpkg and a missing flag
# is a change to this file. tests/build/check-hardening checks the program that comes out.
if(WIN32 OR NONAGRID_SANITIZE)
    message(FATAL_ERROR "NONAGRID_HARDEN is for the native build without sanitizers")
endif()
add_compile_options(-Wdate-time -D_FORTIFY_SOURCE=2 -fstack-protector-strong
                    -fstack-clash-protection -Wformat -Werror=format-security)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    add_compile_options(-fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    add_compile_options(-mbranch-protection=standard)
endif()
# Debian's compilers make position-independent executables already.
add_link_options(-Wl,-z,relro -Wl,-z,now)
