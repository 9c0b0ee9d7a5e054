#pragma once
// A narrow way into the phone's Java side: make an object, read a static field, call a method by
// its JNI signature. On Android the JNI bridge (JniBridge.cpp, built there alone) does it on the
// engine's current activity; tests record the calls instead.
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class JavaBridge {
 public:
  /// A Java object the bridge holds for the caller; 0 is none.
  struct Ref {
    int id = 0;
    bool operator==(const Ref&) const = default;
  };
  /// A call's argument: a java.lang.String, an object, a Java int or long.
  using Arg = std::variant<std::string, Ref, int, long long>;

  virtual ~JavaBridge() = default;
  /// A new object of the class ("android.content.Intent"), made with no arguments.
  virtual Ref NewObject(const std::string& className) = 0;
  /// The value of a static object field (type as JNI writes it: "Ljava/lang/String;").
  virtual Ref StaticField(const std::string& className, const std::string& field, const std::string& type) = 0;
  /// The engine's current activity.
  virtual Ref CurrentActivity() = 0;
  /// Calls a method of the object; its result, if any, is dropped.
  virtual void Call(Ref target, const std::string& method, const std::string& signature,
                    const std::vector<Arg>& args) = 0;
  /// Calls a static method that returns a Java int (signature ending in "I"), or nothing (0).
  virtual int CallStatic(const std::string& className, const std::string& method, const std::string& signature,
                         const std::vector<Arg>& args) = 0;
  /// Lets go of an object the bridge held.
  virtual void Release(Ref object) = 0;

  /// The bridge of this build: the JNI one on Android, none elsewhere (null).
  static std::shared_ptr<JavaBridge> System();
};

/// Notes every call as a line, objects as "#<id>" and texts quoted; static fields read back as
/// objects named after them. Static calls answer `staticAnswer`.
class RecordingJavaBridge : public JavaBridge {
 public:
  Ref NewObject(const std::string& className) override;
  Ref StaticField(const std::string& className, const std::string& field, const std::string& type) override;
  Ref CurrentActivity() override;
  void Call(Ref target, const std::string& method, const std::string& signature, const std::vector<Arg>& args) override;
  int CallStatic(const std::string& className, const std::string& method, const std::string& signature,
                 const std::vector<Arg>& args) override;
  void Release(Ref object) override;

  std::vector<std::string> calls;
  int staticAnswer = 0;

 private:
  Ref Made(std::string line);
  int lastId_ = 0;
};

}  // namespace platform
