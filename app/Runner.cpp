#include "app/Runner.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/DemoScene.h"
#include "app/MemoryShare.h"
#include "app/PointerBridge.h"
#include "app/ProcessStats.h"
#include "app/SceneLog.h"
#include "app/ServicePump.h"
#include "app/StopSignals.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/LibraryLogs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTimeline.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderScale.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiDrawSystem.h"
#include "game/Game.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/Orlim.h"
#include "platform/ads/Zorva.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/analytics/EventFile.h"
#include "platform/browser/Browser.h"
#include "platform/clock/WallClock.h"
#include "platform/notifications/AndroidNotifications.h"
#include "platform/notifications/DesktopPresenter.h"
#include "platform/notifications/Notifications.h"
#include "platform/reachability/Reachability.h"
#include "platform/safe_area/SafeArea.h"
#include "platform/share/Share.h"

#ifndef BRENVOLT_SOURCE_ASSETS
#define BRENVOLT_SOURCE_ASSETS ""
#endif

namespace app {
namespace {

using Clock = Runner::Clock;

// Both analytics services' events, one JSON object a line.
constexpr const char* kAnalyticsFileName = "analytics.jsonl";

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

engine::Json StoreToJson() {
  engine::Json store = engine::Json::MakeObject();
  for (const auto& [key, value] : engine::Store::All()) {
    std::visit([&, k = key](const auto& v) { store.Set(k, engine::Json(v)); }, value);
  }
  return store;
}

// The reminders still to come: channel, title and due moment.
engine::Json NotificationsToJson() {
  engine::Json pending = engine::Json::MakeArray();
  for (const platform::HeldNotification& held : platform::Notifications::Get().Pending()) {
    engine::Json entry = engine::Json::MakeObject();
    entry.Set("channel", held.channel)
        .Set("title", held.notification.title)
        .Set("due", platform::FormatUtc(held.notification.fireTime));
    pending.Push(std::move(entry));
  }
  return pending;
}

engine::Json AdsToJson() {
  engine::Json ads = engine::Json::MakeArray();
  for (const platform::AdEvent& e : platform::RecordedAdEvents()) {
    engine::Json event = engine::Json::MakeObject();
    event.Set("network", e.network).Set("format", e.format).Set("event", e.event);
    event.Set("seconds", engine::Rounded(e.seconds, 3));
    ads.Push(std::move(event));
  }
  return ads;
}

// The phone services this machine stands in for: both ad networks drawing on the screen, the
// network reachability and the safe area (a simulated phone's with --device).
void SetUpPhoneServices(const Options& options) {
  platform::orlim::Network::Set(std::make_shared<platform::orlim::LocalNetwork>());
  platform::zorva::Network::Set(std::make_shared<platform::zorva::LocalNetwork>());
  platform::Reachability::Set(std::make_shared<platform::LocalReachability>(options.offline));
  const platform::SimulatedPhone* phone = platform::FindSimulatedPhone(options.device);
  engine::Screen::simulatedDensity = phone ? phone->dpi / 160 : 0;
  if (phone) engine::Screen::density = engine::Screen::simulatedDensity;
#if defined(__ANDROID__)
  platform::SafeAreaProvider::Set(std::make_shared<platform::AndroidSafeArea>());
#else
  platform::SafeAreaProvider::Set(phone ? std::make_shared<platform::SimulatedSafeArea>(*phone) : nullptr);
#endif
}

engine::Json AnalyticsToJson() {
  engine::Json events = engine::Json::MakeArray();
  for (const platform::AnalyticsEvent& e : platform::LocallySentEvents()) events.Push(platform::EventJson(e));
  return events;
}

// Writes text to path whole or not at all: into a file beside it, flushed to the disk and checked,
// then renamed over it. A full disk or a failed write leaves what was at the path before. Returns
// the reason of a failure, "" on success.
std::string WriteWholeFile(const std::string& path, const std::string& text) {
  const std::string partial = path + ".partial";
  const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  std::string error;
  for (size_t done = 0; done < text.size() && error.empty();) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) error = wrote < 0 ? std::strerror(errno) : "nothing written";
    if (wrote > 0) done += static_cast<size_t>(wrote);
  }
  if (error.empty() && ::fsync(fd) != 0) error = std::strerror(errno);
  if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
  if (error.empty() && std::rename(partial.c_str(), path.c_str()) != 0) error = std::strerror(errno);
  if (!error.empty()) std::remove(partial.c_str());
  return error;
}

// One match's outcome for a --matches report: the game's own fields and its length in display
// frames and in steps of frame logic.
engine::Json MatchSummary(long long frames, long long steps) {
  engine::Json game = engine::Json::MakeObject();
  game::FillReport(game);
  engine::Json summary = engine::Json::MakeObject();
  for (const char* key : {"clock", "score", "result", "goals", "stats"}) {
    if (const engine::Json* value = game.Get(key)) summary.Set(key, *value);
  }
  summary.Set("frames", frames);
  summary.Set("steps", steps);
  return summary;
}

}  // namespace

Runner::Runner(Options options, std::string executablePath, Clock::time_point processStart)
    : options_(std::move(options)), executablePath_(std::move(executablePath)), processStart_(processStart) {}

Runner::~Runner() {
  engine_.reset();
  engine::Store::Close();
  platform::orlim::Network::Set(nullptr);
  platform::zorva::Network::Set(nullptr);
  engine::Screen::simulatedDensity = 0;
}

bool Runner::SetUp() {
  // Off from the first line, before any scene's switch can act: the store and the window speak first.
  engine::Log::SetEnabled(!options_.logOff);
  game::SetLogsOff(options_.logOff);
  engine::librarylogs::Route();
  engine::Log::SetFile(engine::DataFolder() + "/brenvolt.log");
  if (!PathsAreOfTheirKind()) return false;
  const std::string assets = engine::Resources::Locate(options_.assetsDir, executablePath_, BRENVOLT_SOURCE_ASSETS);
  if (assets.empty()) engine::Log::Warning("no assets folder found; play goes on without resources");
  engine::Resources::SetRoot(assets);

  const std::string store = options_.storePath.empty() ? engine::Store::DefaultPath() : options_.storePath;
  engine::Store::Open(store);
  if (!ApplyPrefs()) return false;
  game::ApplySettings();
  platform::WallClock::Set(options_.clock ? std::make_shared<platform::StartedWallClock>(*options_.clock) : nullptr);
  SetUpServices();

  engine::EngineOptions engineOptions;
  engineOptions.seed = options_.seed;
  engine_ = std::make_unique<engine::Engine>(engineOptions);
  platform::ClearRecordedAdEvents();
  SetUpPhoneServices(options_);
  AddSystems();
  LogRenderScale();
  RegisterDemoScene();
  game::RegisterScenes();
  if (options_.level) game::OpenLevel(*options_.level, SceneName());
  if (options_.autoplay) game::EnableAutoplay(options_.botRoute, options_.botNovice);
  if (!options_.inputFile.empty() && !AddTimeline()) return false;
  return engine_->Start(SceneName());
}

// The local services that keep their data in the data folder.
void Runner::SetUpServices() {
  auto events = std::make_shared<platform::EventFile>(engine::DataFolder() + "/" + kAnalyticsFileName);
  platform::Analytics::Set(std::make_shared<platform::LocalAnalytics>(events));
  platform::EngineAnalytics::Set(std::make_shared<platform::LocalEngineAnalytics>(events));
}

// A phone's own services take the reminders and the shares. A desktop keeps reminders in the
// store's file and shows a due one on the desktop, and shares on the clipboard; headless, a due
// reminder is logged and a share recorded.
void Runner::SetUpDeviceServices() {
  std::shared_ptr<platform::LocalNotifications> local;
  std::shared_ptr<platform::DesktopPresenter> desktop;
  if (auto java = platform::JavaBridge::System()) {
    platform::Notifications::Set(std::make_shared<platform::AndroidNotifications>(java));
    platform::Share::Set(std::make_shared<platform::AndroidShare>(std::move(java)));
  } else {
    if (!headless_) desktop = std::make_shared<platform::DesktopPresenter>();
    local = std::make_shared<platform::LocalNotifications>(desktop);
    platform::Notifications::Set(local);
    platform::Share::Set(headless_ ? nullptr : std::make_shared<platform::ClipboardShare>());
  }
  engine_->AddSystem(std::make_unique<ServicePump>(std::move(local), std::move(desktop)));
}

// A path option naming the wrong kind of thing is a mistake to stop for, not one to play past: the
// store would be kept in memory, or the resources looked for elsewhere.
bool Runner::PathsAreOfTheirKind() const {
  std::error_code error;
  if (std::filesystem::is_directory(options_.storePath, error)) {
    engine::Log::Error("--store ", options_.storePath, " names a folder; give the path of a store file");
    return false;
  }
  if (std::filesystem::exists(options_.assetsDir, error) && !std::filesystem::is_directory(options_.assetsDir, error)) {
    engine::Log::Error("--assets ", options_.assetsDir, " is not a folder; give the resources folder");
    return false;
  }
  return true;
}

// Unscaled seconds since the scene was loaded, a hair over so that a time on the command line
// counts as reached in the frame that reaches it.
double Runner::PlaySeconds() const { return engine::Time::unscaledTime - playStartTime_ + 1e-9; }

std::string Runner::SceneName() const { return options_.scene.empty() ? game::FirstScene() : options_.scene; }

bool Runner::Reload() {
  if (!engine_->sceneManager().LoadSceneNow(SceneName())) return false;
  playStartTime_ = engine::Time::unscaledTime;
  // The report's figures are the last run's: its frames and the CPU they took.
  stats_ = FrameStats(engine_->profile());
  renderFigures_ = RenderFigures();
  return true;
}

void Runner::AddSystems() {
  std::unique_ptr<engine::Window> window;
  if (!options_.headless) {
    const auto api = options_.gles ? engine::GlApi::Es30 : engine::kDefaultGlApi;
    {
      // The GL driver's own lines as log lines, silenced with the rest by the log switch.
      engine::librarylogs::StderrCapture driver("GL driver");
      window = engine::Window::Create(options_.width, options_.height, api);
    }
    if (!window) engine::Log::Warning("no window could be opened; running headless");
  }
  headless_ = !window;
  // With nothing drawn, the bones no play reads, the UI's paint and the heads' turns are skipped:
  // the report is the same (--full-simulation computes them anyway, to show it).
  engine_->SetComputeUnseen(!headless_ || options_.fullSimulation);
  engine_->SetInterpolateDraw(!headless_);
  sceneLog_ = &engine_->AddSystem(std::make_unique<SceneLog>());
  // Headless, an address is recorded, never opened.
  platform::Browser::Set(headless_ ? nullptr : std::make_shared<platform::SystemBrowser>());
  SetUpDeviceServices();
  auto& input = engine_->AddSystem(std::make_unique<engine::InputSystem>());
  input.SetScreenSize(engine::Screen::width, engine::Screen::height);
  ui_ = &engine_->AddSystem(std::make_unique<engine::CanvasSystem>(engine::Screen::width, engine::Screen::height));
  // The adverts take the touches before the interface sees them; nobody taps them headless or
  // while the bot plays, so they close by themselves there.
  engine_->AddSystem(std::make_unique<platform::AdScreen>(options_.seed, headless_ || options_.autoplay,
                                                          platform::AdSettings::Load()));
  engine_->AddSystem(std::make_unique<PointerBridge>(*ui_));
  const auto audio = headless_ ? engine::AudioOutput::Silent : engine::AudioOutput::Device;
  engine_->AddSystem(std::make_unique<engine::AudioSystem>(audio));
  if (headless_) {
    engine_->AddSystem(std::make_unique<engine::UiDrawSystem>());
    return;
  }
  engine::Window& w = *window;
  render_ = &engine_->AddSystem(std::make_unique<engine::RenderSystem>(std::move(window)));
  engine::CanvasSystem* ui = ui_;
  w.AddEventHandler([&input, ui](const SDL_Event& event) {
    input.HandleSdlEvent(event);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      input.SetScreenSize(engine::Screen::width, engine::Screen::height);
      ui->SetScreenSize(engine::Screen::width, engine::Screen::height);
    }
  });
  gui_ = &engine_->AddSystem(
      std::make_unique<engine::UiDrawSystem>(w.sdlWindow(), w.glContext(), engine::Resources::root() + "/Fonts"));
}

// Headless too, so a run shows the resolution its screen would draw the scene at.
void Runner::LogRenderScale() const {
  const auto [width, height] = engine::InternalResolution(engine::Screen::width, engine::Screen::height,
                                                           engine::RenderScale::quality);
  engine::Log::Info("render: quality ", engine::QualityName(engine::RenderScale::quality), ", the 3D scene at ", width,
                    "x", height, " on a screen of ", engine::Screen::width, "x", engine::Screen::height);
}

bool Runner::AddTimeline() {
  // Read as a text resource: a folder, a device or an oversized file is refused, not taken as empty.
  const std::optional<std::string> text = engine::Resources::ReadFile(options_.inputFile, engine::ResourceKind::Text);
  if (!text) {
    engine::Log::Error("cannot read the input timeline ", options_.inputFile);
    return false;
  }
  engine::InputTimeline timeline = engine::ParseInputTimeline(*text, options_.inputFile);
  engine::CanvasSystem* ui = ui_;
  engine::InputSystem::Current()->AddSource(std::make_shared<engine::ScriptedInput>(
      std::move(timeline.events), [ui](const std::string& name) { ui->ClickByName(name); }));
  return true;
}

bool Runner::ApplyPrefs() {
  for (const std::string& pref : options_.prefs) {
    std::string key, error;
    PrefValue value;
    if (!ParsePref(pref, key, value, error)) {
      engine::Log::Error(error);
      return false;
    }
    switch (value.kind) {
      case PrefValue::Kind::Int: engine::Store::SetInt(key, value.intValue); break;
      case PrefValue::Kind::Float: engine::Store::SetFloat(key, value.floatValue); break;
      case PrefValue::Kind::Text: engine::Store::SetString(key, value.text); break;
    }
  }
  return true;
}

bool Runner::ShouldStop() const {
  if (engine_->quitRequested() || StopSignal() != 0) return true;
  // A requested picture is taken before any other end: a frame that shows nothing new, as those
  // just after a load, leaves it for the next. A screenshot run with no other end then stops.
  if (render_ && render_->screenshotPending()) return false;
  if (screenshotTaken_ && !options_.seconds && !options_.untilEnd) return true;
  const double now = PlaySeconds();
  if (options_.seconds) return now >= *options_.seconds;
  if (options_.untilEnd) {
    if (game::HasEnded()) return true;
    if (now < kUntilEndLimitSeconds) return false;
    engine::Log::Warning("--until-end: nothing ended after ", kUntilEndLimitSeconds, " s; stopping");
    return true;
  }
  return headless_ && now >= kDefaultHeadlessSeconds;
}

void Runner::Play() {
  // Headless, the display's frames last exactly 1/rate; in a window as long as they really took
  // (vsync paces them). Either way the frame logic steps at 60 a second.
  const double headlessFrame = 1.0 / options_.frameRate;
  auto last = Clock::now();
  while (!ShouldStop()) {
    const auto start = Clock::now();
    RequestScreenshotWhenDue();
    const double seconds = headless_ ? headlessFrame : std::chrono::duration<double>(start - last).count();
    engine_->DisplayFrame(seconds, [this] { return ShouldStop(); });
    last = start;
    ++displayFrames_;
    stats_.Add(MillisecondsSince(start), PlaySeconds());
    if (render_) renderFigures_.Add(engine::DrawCounts(render_->sceneCounts()) += gui_->counts());
    if (startupMs_ < 0) startupMs_ = MillisecondsSince(processStart_);
  }
}

void Runner::RequestScreenshotWhenDue() {
  if (options_.screenshotFile.empty() || screenshotTaken_ || PlaySeconds() < options_.screenshotAt) return;
  screenshotTaken_ = true;
  if (!render_) {
    engine::Log::Warning("--screenshot needs a window; none is taken in a headless run");
    return;
  }
  render_->RequestScreenshot(options_.screenshotFile);
}

bool Runner::PlayRuns(int count, const std::function<void()>& afterEach) {
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !Reload()) return false;
    Play();
    afterEach();
    if (engine_->quitRequested() || StopSignal() != 0) return true;
  }
  return true;
}

int Runner::Run() {
  const auto start = Clock::now();
  if (!SetUp()) return 2;
  // With --matches, one summary a match; the report's other fields are the last match's.
  engine::Json matches = engine::Json::MakeArray();
  long long firstFrame = displayFrames_, firstStep = engine::Time::frameCount;
  const bool played = PlayRuns(options_.matches, [&] {
    if (options_.matches > 1) {
      matches.Push(MatchSummary(displayFrames_ - firstFrame, engine::Time::frameCount - firstStep));
    }
    firstFrame = displayFrames_;
    firstStep = engine::Time::frameCount;
  });
  const double wallSeconds = MillisecondsSince(start) / 1000.0;
  if (!WriteReport(wallSeconds, std::move(matches))) return 1;
  return played ? 0 : 1;
}

bool Runner::WriteReport(double wallSeconds, engine::Json matches) const {
  if (options_.reportFile.empty()) return true;
  engine::Json report = engine::Json::MakeObject();
  report.Set("scene", engine_->scene().name());
  report.Set("seed", options_.seed);
  if (StopSignal() != 0) report.Set("stopped_by", StopSignalName(StopSignal()));
  report.Set("frames", displayFrames_);
  report.Set("steps", engine::Time::frameCount);
  report.Set("game_seconds", engine::Rounded(engine::Time::time, 3));
  game::FillReport(report);
  report.Set("analytics", AnalyticsToJson());
  report.Set("ads", AdsToJson());
  report.Set("notifications", NotificationsToJson());
  report.Set("scenes", sceneLog_->ToJson());
  engine::Json urls = engine::Json::MakeArray();
  for (const std::string& url : platform::OpenedUrls()) urls.Push(engine::Json(url));
  report.Set("urls", std::move(urls));
  if (render_) report.Set("render", renderFigures_.ToJson(render_->internalResolution()));
  report.Set("store", StoreToJson());
  if (options_.matches > 1) report.Set("matches", std::move(matches));
  engine::Json realtime = stats_.ToJson(wallSeconds, engine_->profile());
  realtime.Set("startup_ms", engine::Rounded(startupMs_, 1));
  realtime.Set("peak_rss_mb", engine::Rounded(PeakResidentMb(), 1));
  realtime.Set("memory", MeasureMemory().ToJson());
  const double cpuSeconds = CpuSeconds();
  realtime.Set("cpu_seconds", engine::Rounded(cpuSeconds, 3));
  realtime.Set("main_thread_cpu_seconds", engine::Rounded(ThreadCpuSeconds(), 3));
  realtime.Set("game_seconds_per_cpu_second", cpuSeconds > 0 ? engine::Rounded(engine::Time::time / cpuSeconds, 0) : 0.0);
  report.Set("realtime", std::move(realtime));
  const std::string error = WriteWholeFile(options_.reportFile, report.Dump() + '\n');
  if (error.empty()) return true;
  engine::Log::Error("cannot write the report to ", options_.reportFile, " (", error, ")");
  return false;
}

}  // namespace app
