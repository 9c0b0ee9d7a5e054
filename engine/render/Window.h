#pragma once
// The window: SDL2 video with an OpenGL 3.3 core context, or OpenGL ES 3.0 (always on Android;
// through EGL on X11), vsync on, resizable, landscape only on phones.
// It hands every event to the registered handlers (input layer, GUI) and reacts itself to a few:
// quit or the system terminating the app stops the engine; going to the background (minimised on
// a desktop) pauses the app and coming back resumes it, remaking the GL context if the system
// destroyed it; F11 or Alt+Enter toggles fullscreen; a resize updates Screen. SDL's video subsystem stays up after the window closes, for
// the rest of the process: the GL driver stays loaded and a new window opens quickly.
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Which GL the window's context speaks.
enum class GlApi { Core33, Es30 };
#if defined(__ANDROID__)
inline constexpr GlApi kDefaultGlApi = GlApi::Es30;
#else
inline constexpr GlApi kDefaultGlApi = GlApi::Core33;
#endif

class Window {
 public:
  using EventHandler = std::function<void(const SDL_Event&)>;

  /// Opens a window of width × height screen units with a current GL context of the given API;
  /// null, with a log line, on failure.
  static std::unique_ptr<Window> Create(int width, int height, GlApi api = kDefaultGlApi,
                                        const std::string& title = "Brenvolt");
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Calls the handler with every event from now on, after the window's own handling.
  void AddEventHandler(EventHandler handler);
  /// Takes every pending event and dispatches it.
  void PumpEvents();
  /// Shows the frame drawn into the back buffer.
  void SwapBuffers();

  void SetFullscreen(bool fullscreen);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
  bool fullscreen() const { return fullscreen_; }
  /// Drawable size in pixels (also in Screen).
  int width() const;
  int height() const;

  /// Replaces the GL context with a new one, as after the system destroyed it: the engine's
  /// systems drop their GPU objects first and make them again after. False, logged, if no new
  /// context could be made (nothing draws until one is).
  bool ResetContext();

  /// For the GUI backend; the window lives as long as this, the context until ResetContext.
  SDL_Window* sdlWindow() const { return window_; }
  void* glContext() const { return context_; }

 private:
  Window(SDL_Window* window, void* context);
  void Handle(const SDL_Event& event);
  void UpdateScreenSize();
  void SetPaused(bool paused);
  void ComeBack();

  SDL_Window* window_;
  void* context_;
  std::vector<EventHandler> handlers_;
  bool fullscreen_ = false;
  bool paused_ = false;
  // Screen goes back to what it was when the window closes (headless code after it expects the default).
  int previousScreenWidth_;
  int previousScreenHeight_;
};

}  // namespace engine
