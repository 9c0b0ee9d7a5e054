/*
 * Turns each bridge call into one line of text, so that a run without a phone can show what would
 * have gone to Java. Calls that yield an object go through one helper that numbers it, and later
 * lines name the object by that number.
 */
#include "platform/android/JavaBridge.h"

namespace platform {
namespace {

// A long carries an L, so that 5 and 5L, which need different JNI signatures, stay apart in the
// record.
std::string Shown(const JavaBridge::Arg& arg) {
  if (const auto* text = std::get_if<std::string>(&arg)) return "\"" + *text + "\"";
  if (const auto* object = std::get_if<JavaBridge::Ref>(&arg)) return "#" + std::to_string(object->id);
  if (const auto* number = std::get_if<int>(&arg)) return std::to_string(*number);
  return std::to_string(std::get<long long>(arg)) + "L";
}

std::string ShownArgs(const std::vector<JavaBridge::Arg>& args) {
  std::string shown;
  // No shown argument is empty, since even an empty text has its quotes, so an empty string here
  // means the first one.
  for (const auto& arg : args) shown += (shown.empty() ? "" : ", ") + Shown(arg);
  return shown;
}

}  // namespace

#if !defined(__ANDROID__)
std::shared_ptr<JavaBridge> JavaBridge::System() { return nullptr; }
#endif

JavaBridge::Ref RecordingJavaBridge::Made(std::string line) {
  // Counting up first makes the first id 1, as 0 stands for no object.
  const Ref made{++lastId_};
  calls.push_back("#" + std::to_string(made.id) + " = " + std::move(line));
  return made;
}

JavaBridge::Ref RecordingJavaBridge::NewObject(const std::string& className) { return Made("new " + className); }

JavaBridge::Ref RecordingJavaBridge::StaticField(const std::string& className, const std::string& field,
                                                 const std::string& /*type*/) {
  return Made(className + "." + field);
}

JavaBridge::Ref RecordingJavaBridge::CurrentActivity() { return Made("activity"); }

void RecordingJavaBridge::Call(Ref target, const std::string& method, const std::string& signature,
                               const std::vector<Arg>& args) {
  // The signature brings its own brackets, so a line reads #1.setFlags(I)V(5).
  calls.push_back("#" + std::to_string(target.id) + "." + method + signature + "(" + ShownArgs(args) + ")");
}

int RecordingJavaBridge::CallStatic(const std::string& className, const std::string& method,
                                    const std::string& signature, const std::vector<Arg>& args) {
  calls.push_back(className + "." + method + signature + "(" + ShownArgs(args) + ")");
  return staticAnswer;
}

void RecordingJavaBridge::Release(Ref object) { calls.push_back("release #" + std::to_string(object.id)); }

}  // namespace platform
