# The sources of every library the Android build compiles, pinned to the versions the desktop build
# takes from Debian 12, and fetched from Debian's archive. Each SHA-256 is the one Debian's signed
# .dsc file of that version lists for the tarball; CMake refuses a download that does not match.
set(BRENVOLT_DEBIAN_POOL "https://deb.debian.org/debian/pool/main" CACHE STRING
    "Debian archive (or a mirror of it) the Android build fetches library sources from")

set(SDL2_VERSION 2.26.5)
set(SDL2_URL ${BRENVOLT_DEBIAN_POOL}/libs/libsdl2/libsdl2_2.26.5+dfsg.orig.tar.gz)
set(SDL2_SHA256 b3f2c822151804125d08db94c65852f711c2e5df2145a59da120748dc32eb9c3)

set(SDL2_IMAGE_URL ${BRENVOLT_DEBIAN_POOL}/libs/libsdl2-image/libsdl2-image_2.6.3+dfsg.orig.tar.gz)
set(SDL2_IMAGE_SHA256 6ab05c624f6c7a5d2701e36d6b16079be8c6445fca29f6f0a85eb8e746b4b3d6)

set(SDL2_MIXER_URL ${BRENVOLT_DEBIAN_POOL}/libs/libsdl2-mixer/libsdl2-mixer_2.6.2+dfsg.orig.tar.xz)
set(SDL2_MIXER_SHA256 648d9545a92a4839b5edecc775d54608516bc8963d609a8d2193df94518ca072)

set(BULLET_URL ${BRENVOLT_DEBIAN_POOL}/b/bullet/bullet_3.24+dfsg.orig.tar.xz)
set(BULLET_SHA256 43c1edae2024ba18bb5d7bfd3bb2394b066a79151a29789504a2d8efcdc333d7)

set(SQLITE_URL ${BRENVOLT_DEBIAN_POOL}/s/sqlite3/sqlite3_3.40.1.orig.tar.xz)
set(SQLITE_SHA256 aaa776260ab4dc976db34aa7891819484c8676b5b2783123ebc6301e2ca5d655)

set(PUGIXML_URL ${BRENVOLT_DEBIAN_POOL}/p/pugixml/pugixml_1.13.orig.tar.gz)
set(PUGIXML_SHA256 5c5ad5d7caeb791420408042a7d88c2c6180781bf218feca259fd9d840a888e1)

set(IMGUI_URL ${BRENVOLT_DEBIAN_POOL}/i/imgui/imgui_1.86+ds.orig.tar.xz)
set(IMGUI_SHA256 0dace0e8e57d298eb6e93af12dc19420cb96330832f6495c733b90aeeef11f64)

set(GLM_URL ${BRENVOLT_DEBIAN_POOL}/g/glm/glm_0.9.9.8+ds.orig.tar.xz)
set(GLM_SHA256 0e678af38374a9d49dbd19f206bbc31564ddcd91449fe48ea8967a51ab3ccd69)
