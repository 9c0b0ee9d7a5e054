// The Java bridge on a phone, through JNI on SDL's thread and activity. Built for Android alone.
#if defined(__ANDROID__)
#include <SDL_system.h>
#include <jni.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "platform/android/JavaBridge.h"

namespace platform {
namespace {

// A JNIEnv belongs to one thread, so it is fetched anew by each method rather than kept in the
// bridge.
JNIEnv* Env() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }

// A Java exception is logged and cleared, so the next call can run.
bool Failed(JNIEnv* env, const std::string& what) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  engine::Log::Warning("android: ", what, " failed");
  return true;
}

char ReturnType(const std::string& signature) {
  const size_t close = signature.find(')');
  return close == std::string::npos || close + 1 >= signature.size() ? 'V' : signature[close + 1];
}

class JniBridge : public JavaBridge {
 public:
  ~JniBridge() override {
    JNIEnv* env = Env();
    // Global references outlive native frames, so objects the caller did not release would stay
    // alive in Java without this.
    for (const auto& [id, object] : objects_) env->DeleteGlobalRef(object);
  }

  Ref NewObject(const std::string& className) override {
    JNIEnv* env = Env();
    jclass type = FindClass(env, className);
    if (!type) return {};
    jmethodID make = env->GetMethodID(type, "<init>", "()V");
    jobject made = make && !Failed(env, className + "()") ? env->NewObject(type, make) : nullptr;
    env->DeleteLocalRef(type);
    // One check covers both a missing constructor and one that threw; deleting a local reference,
    // as above, is among the few calls JNI permits with an exception pending. Hold turns the null
    // into an empty Ref.
    return Hold(env, Failed(env, "new " + className) ? nullptr : made);
  }

  Ref StaticField(const std::string& className, const std::string& field, const std::string& type) override {
    JNIEnv* env = Env();
    jclass owner = FindClass(env, className);
    if (!owner) return {};
    jfieldID id = env->GetStaticFieldID(owner, field.c_str(), type.c_str());
    jobject value = id && !Failed(env, className + "." + field) ? env->GetStaticObjectField(owner, id) : nullptr;
    env->DeleteLocalRef(owner);
    return Hold(env, value);
  }

  Ref CurrentActivity() override {
    JNIEnv* env = Env();
    return Hold(env, static_cast<jobject>(SDL_AndroidGetActivity()));
  }

  void Call(Ref target, const std::string& method, const std::string& signature,
            const std::vector<Arg>& args) override {
    JNIEnv* env = Env();
    const auto object = objects_.find(target.id);
    if (object == objects_.end()) return;
    jclass type = env->GetObjectClass(object->second);
    jmethodID id = env->GetMethodID(type, method.c_str(), signature.c_str());
    // The method id stays valid without this reference, because the object keeps its class loaded.
    env->DeleteLocalRef(type);
    if (!id || Failed(env, method)) return;
    std::vector<jobject> locals;
    const std::vector<jvalue> values = Values(env, args, locals);
    // JNI has a separate call function for each kind of result. Anything but void goes the object
    // way here, so the signature must return nothing or an object.
    if (ReturnType(signature) == 'V') {
      env->CallVoidMethodA(object->second, id, values.data());
    } else if (jobject result = env->CallObjectMethodA(object->second, id, values.data())) {
      // The dropped result is still a local reference and would hold its place until the native
      // frame ends.
      env->DeleteLocalRef(result);
    }
    Failed(env, method);
    for (jobject local : locals) env->DeleteLocalRef(local);
  }

  int CallStatic(const std::string& className, const std::string& method, const std::string& signature,
                 const std::vector<Arg>& args) override {
    JNIEnv* env = Env();
    jclass type = FindClass(env, className);
    if (!type) return 0;
    jmethodID id = env->GetStaticMethodID(type, method.c_str(), signature.c_str());
    int answer = 0;
    if (id && !Failed(env, className + "." + method)) {
      std::vector<jobject> locals;
      const std::vector<jvalue> values = Values(env, args, locals);
      if (ReturnType(signature) == 'I') {
        answer = env->CallStaticIntMethodA(type, id, values.data());
      } else {
        env->CallStaticVoidMethodA(type, id, values.data());
      }
      // After an exception the returned number means nothing, so the caller gets 0.
      if (Failed(env, className + "." + method)) answer = 0;
      for (jobject local : locals) env->DeleteLocalRef(local);
    }
    env->DeleteLocalRef(type);
    return answer;
  }

  void Release(Ref object) override {
    const auto held = objects_.find(object.id);
    // A second release finds nothing and returns; ids only count up, so it cannot hit a newer
    // object.
    if (held == objects_.end()) return;
    Env()->DeleteGlobalRef(held->second);
    objects_.erase(held);
  }

 private:
  // Framework classes come from the system's loader; the game's own need the activity's.
  jclass FindClass(JNIEnv* env, const std::string& className) {
    // JNI's FindClass wants android/content/Intent where loadClass further down wants
    // android.content.Intent, so both spellings are kept.
    std::string path = className;
    std::replace(path.begin(), path.end(), '.', '/');
    if (jclass found = env->FindClass(path.c_str())) return found;
    env->ExceptionClear();
    jobject activity = static_cast<jobject>(SDL_AndroidGetActivity());
    jclass activityType = env->GetObjectClass(activity);
    jmethodID getLoader = env->GetMethodID(activityType, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallObjectMethod(activity, getLoader);
    jclass loaderType = env->GetObjectClass(loader);
    jmethodID loadClass = env->GetMethodID(loaderType, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jstring name = env->NewStringUTF(className.c_str());
    auto* found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    // The activity is on this list too: SDL hands it out as a new local reference that the caller
    // has to delete.
    for (jobject local : {static_cast<jobject>(name), static_cast<jobject>(loaderType), loader,
                          static_cast<jobject>(activityType), activity}) {
      env->DeleteLocalRef(local);
    }
    return Failed(env, "finding " + className) ? nullptr : found;
  }

  // Takes over the local reference: it is swapped for a global one, which stays valid across
  // calls, and then deleted, so callers must not use it afterwards. Null gives the empty Ref and
  // uses up no id.
  Ref Hold(JNIEnv* env, jobject local) {
    if (!local) return {};
    const Ref held{++lastId_};
    objects_[held.id] = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    return held;
  }

  // Each argument fills the union member of its own type, so it must match the signature: an int
  // for I, a long long for J. Strings made here go into locals for the caller to delete after the
  // call; held objects do not, as the bridge still owns them.
  std::vector<jvalue> Values(JNIEnv* env, const std::vector<Arg>& args, std::vector<jobject>& locals) {
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
      if (const auto* text = std::get_if<std::string>(&args[i])) {
        locals.push_back(env->NewStringUTF(text->c_str()));
        values[i].l = locals.back();
      } else if (const auto* object = std::get_if<Ref>(&args[i])) {
        const auto held = objects_.find(object->id);
        // An id that is not held, 0 included, is passed as a Java null.
        values[i].l = held == objects_.end() ? nullptr : held->second;
      } else if (const auto* number = std::get_if<int>(&args[i])) {
        values[i].i = *number;
      } else {
        values[i].j = std::get<long long>(args[i]);
      }
    }
    return values;
  }

  std::map<int, jobject> objects_;
  int lastId_ = 0;
};

}  // namespace

// Each call makes a bridge with its own table and count, so a Ref is good only with the bridge
// that gave it out.
std::shared_ptr<JavaBridge> JavaBridge::System() { return std::make_shared<JniBridge>(); }

}  // namespace platform
#endif
