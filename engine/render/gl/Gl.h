#pragma once
// The GL declarations the renderer is written against: OpenGL ES 3.0's header on Android (and in
// the build's check that nothing beyond ES 3.0 is called), else OpenGL 3.3 core, whose entry
// points the system's libGL exports, so no loader is needed.
#if defined(__ANDROID__) || defined(BRENVOLT_GLES_HEADER)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
