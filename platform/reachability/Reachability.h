#pragma once
// Internet reachability: whether the device has a network, and which kind. The local one answers
// the desktop's case (a local network) unless the run is --offline; the recording one answers
// what a test sets.
#include <memory>

namespace platform {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Reachability {
 public:
  virtual ~Reachability() = default;
  /// The device's reachability now.
  virtual NetworkReachability Status() const = 0;

  /// The service in use (a local, reachable one when none was set).
  static Reachability& Get();
  /// Replaces the service in use (null restores a local, reachable one).
  static void Set(std::shared_ptr<Reachability> service);
  /// True when the device reports any reachability.
  static bool Online() { return Get().Status() != NetworkReachability::NotReachable; }
};

/// The desktop: a local network, or none for a run told it is offline.
class LocalReachability : public Reachability {
 public:
  explicit LocalReachability(bool offline = false) : offline_(offline) {}
  NetworkReachability Status() const override {
    return offline_ ? NetworkReachability::NotReachable : NetworkReachability::ViaLocalAreaNetwork;
  }

 private:
  bool offline_;
};

/// Answers the status a test set, and counts how often it was asked.
class RecordingReachability : public Reachability {
 public:
  NetworkReachability Status() const override {
    ++asked;
    return status;
  }
  NetworkReachability status = NetworkReachability::ViaLocalAreaNetwork;
  mutable int asked = 0;
};

}  // namespace platform
