# Bullet, built by the game on every platform from its pinned source: its three core libraries
# through their one-file builds, single precision as Debian's, without fused multiply-add (the
# project's compile options) and on the game's own sines and arctangents (BulletPortableMath.h),
# so that the physics step gives the same bits on x86-64 and on a phone's ARM64. Debian's ARM64
# package fuses, and every platform's maths library rounds in its own way.
include(${CMAKE_CURRENT_LIST_DIR}/Fetch.cmake)
brenvolt_fetch(BULLET)

# One word changed in the pinned source: a body's predicted pose becomes virtual, so that the
# game's bodies (engine/physics/BulletBody.h) remember the turn Bullet works out three times a step
# for the same inputs. A subclass of the world could not reach it without copying Bullet's
# integration and continuous-collision code, and a forced-include macro cannot replace a member.
set(bullet_body_header ${BULLET_DIR}/src/BulletDynamics/Dynamics/btRigidBody.h)
set(bullet_prediction "void predictIntegratedTransform(btScalar step, btTransform& predictedTransform);")
file(READ ${bullet_body_header} bullet_body_text)
string(FIND "${bullet_body_text}" "\tvirtual ${bullet_prediction}" bullet_patched)
if(bullet_patched EQUAL -1)
  string(FIND "${bullet_body_text}" "\t${bullet_prediction}" bullet_plain)
  if(bullet_plain EQUAL -1)
    message(FATAL_ERROR "btRigidBody.h declares predictIntegratedTransform otherwise than Bullet.cmake expects")
  endif()
  string(REPLACE "\t${bullet_prediction}" "\tvirtual ${bullet_prediction}" bullet_body_text "${bullet_body_text}")
  file(WRITE ${bullet_body_header} "${bullet_body_text}")
endif()
add_library(bullet STATIC ${BULLET_DIR}/src/btBulletDynamicsAll.cpp ${BULLET_DIR}/src/btBulletCollisionAll.cpp
                          ${BULLET_DIR}/src/btLinearMathAll.cpp)
target_include_directories(bullet SYSTEM PUBLIC ${BULLET_DIR}/src)
target_include_directories(bullet PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(bullet PRIVATE -include ${CMAKE_SOURCE_DIR}/engine/physics/BulletPortableMath.h)
add_library(PkgConfig::BULLET ALIAS bullet)
set(BULLET_INCLUDE_DIRS ${BULLET_DIR}/src)
