#include "engine/render/Window.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GpuResources.h"

namespace engine {
namespace {

// A football: a white disc with a dark centre patch, five patches around it and a dark rim.
SDL_Surface* MakeIcon() {
  constexpr int kSize = 32;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return nullptr;
  const float c = (kSize - 1) * 0.5f, radius = kSize * 0.45f;
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch);
    for (int x = 0; x < kSize; ++x) {
      const float dx = static_cast<float>(x) - c, dy = static_cast<float>(y) - c;
      const float d = std::sqrt(dx * dx + dy * dy);
      bool dark = d < radius * 0.3f || d > radius - 1.2f;
      for (int k = 0; k < 5 && !dark; ++k) {
        const float a = glm::radians(90.0f + 72.0f * static_cast<float>(k));
        const float px = c + std::cos(a) * radius * 0.78f, py = c - std::sin(a) * radius * 0.78f;
        dark = std::hypot(static_cast<float>(x) - px, static_cast<float>(y) - py) < radius * 0.22f;
      }
      const Uint8 v = dark ? 30 : 245;
      row[x] = d <= radius ? SDL_MapRGBA(icon->format, v, v, v, 255) : SDL_MapRGBA(icon->format, 0, 0, 0, 0);
    }
  }
  return icon;
}

void RequestContext(GlApi api) {
  const bool es = api == GlApi::Es30;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

const char* ApiName(GlApi api) { return api == GlApi::Es30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core"; }

// Late swap tearing when the driver offers it (steadier pacing on phones), else plain vsync.
void SetSwapInterval() {
  if (SDL_GL_SetSwapInterval(-1) == 0) return;
  if (SDL_GL_SetSwapInterval(1) != 0) Log::Warning("window: vsync unavailable: ", SDL_GetError());
}

// Desktops seldom say which way up their display is; the window's own shape tells then.
ScreenOrientation OrientationOf(SDL_DisplayOrientation display, int width, int height) {
  switch (display) {
    case SDL_ORIENTATION_LANDSCAPE:
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return ScreenOrientation::Landscape;
    case SDL_ORIENTATION_PORTRAIT:
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return ScreenOrientation::Portrait;
    default: return width >= height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
  }
}

bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;
  const bool altEnter = (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
  return key.keysym.sym == SDLK_F11 || altEnter;
}

}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRENVOLT_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BRENVOLT_ASAN)
// libdbus, which SDL opens at start-up, keeps one allocation for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

std::unique_ptr<Window> Window::Create(int width, int height, GlApi api, const std::string& title) {
  // The game is played in landscape; phones must not turn it upright.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // On X11 an ES context comes through EGL, as on a phone.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, api == GlApi::Es30 ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("window: no video: ", SDL_GetError());
    return nullptr;
  }
  RequestContext(api);
  // Loaded once for the process, so closing a window does not unload the driver (later windows
  // and remade contexts start faster, and the driver's own allocations keep their library's name
  // in leak reports).
  static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
  if (!driverLoaded) Log::Warning("window: GL library: ", SDL_GetError());
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error("window: cannot open ", width, "x", height, ": ", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    Log::Error("window: no ", ApiName(api), " context: ", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SetSwapInterval();
  if (SDL_Surface* icon = MakeIcon()) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  return std::unique_ptr<Window>(new Window(window, context));
}

Window::Window(SDL_Window* window, void* context)
    : window_(window), context_(context), previousScreenWidth_(Screen::width), previousScreenHeight_(Screen::height) {
  gl::ContextCreated();
  UpdateScreenSize();
}

Window::~Window() {
  gl::ContextDestroyed();
  if (context_) SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  Screen::width = previousScreenWidth_;
  Screen::height = previousScreenHeight_;
  Screen::density = 1;
  Screen::orientation = ScreenOrientation::Landscape;
}

void Window::AddEventHandler(EventHandler handler) { handlers_.push_back(std::move(handler)); }

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    Handle(event);
    // By index: a handler may add another.
    for (size_t i = 0; i < handlers_.size(); ++i) handlers_[i](event);
  }
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      if (Engine* engine = Engine::Current()) engine->Quit();
      break;
    case SDL_APP_TERMINATING:
      if (Engine* engine = Engine::Current()) engine->Quit();
      break;
    case SDL_APP_LOWMEMORY: Log::Warning("window: the system is low on memory"); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: ComeBack(); break;
    case SDL_KEYDOWN:
      if (IsFullscreenKey(event.key)) ToggleFullscreen();
      break;
    case SDL_WINDOWEVENT:
      // A mere loss of focus (another window in front, a notification shade) leaves play going.
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: ComeBack(); break;
        default: break;
      }
      break;
    default: break;
  }
}

void Window::ComeBack() {
  // Android may destroy the context while the app is away; the old one then cannot be made current.
  if (SDL_GL_MakeCurrent(window_, context_) != 0) {
    Log::Warning("window: the GL context was lost in the background (", SDL_GetError(), "); making a new one");
    gl::ContextDestroyed();
    ResetContext();
  }
  SetPaused(false);
}

bool Window::ResetContext() {
  Engine* engine = Engine::Current();
  if (engine) engine->NotifyGraphicsContext(false);
  gl::ContextDestroyed();
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    Log::Error("window: no new GL context: ", SDL_GetError());
    return false;
  }
  gl::ContextCreated();
  SetSwapInterval();
  if (engine) engine->NotifyGraphicsContext(true);
  return true;
}

void Window::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (Engine* engine = Engine::Current()) engine->NotifyApplicationPause(paused);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void Window::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("window: fullscreen switch failed: ", SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
  UpdateScreenSize();
}

int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::UpdateScreenSize() {
  SDL_GL_GetDrawableSize(window_, &Screen::width, &Screen::height);
  const int display = SDL_GetWindowDisplayIndex(window_);
  float dpi = 0;
  Screen::density = display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi / 160 : 1;
  if (Screen::simulatedDensity > 0) Screen::density = Screen::simulatedDensity;
  Screen::orientation = OrientationOf(display >= 0 ? SDL_GetDisplayOrientation(display) : SDL_ORIENTATION_UNKNOWN,
                                      Screen::width, Screen::height);
}

}  // namespace engine
