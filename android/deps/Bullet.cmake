# Bullet, built by the game on every platform from its pinned source: its three core libraries
# through their one-file builds, single precision as Debian's, without fused multiply-add (the
# project's compile options) and on the game's own sines and arctangents (BulletPortableMath.h),
# so that the physics step gives the same bits on x86-64 and on a phone's ARM64. Debian's ARM64
# package fuses, and every platform's maths library rounds in its own way.
include(${CMAKE_CURRENT_LIST_DIR}/Fetch.cmake)
brenvolt_fetch(BULLET)
add_library(bullet STATIC ${BULLET_DIR}/src/btBulletDynamicsAll.cpp ${BULLET_DIR}/src/btBulletCollisionAll.cpp
                          ${BULLET_DIR}/src/btLinearMathAll.cpp)
target_include_directories(bullet SYSTEM PUBLIC ${BULLET_DIR}/src)
target_include_directories(bullet PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(bullet PRIVATE -include ${CMAKE_SOURCE_DIR}/engine/physics/BulletPortableMath.h)
add_library(PkgConfig::BULLET ALIAS bullet)
set(BULLET_INCLUDE_DIRS ${BULLET_DIR}/src)
