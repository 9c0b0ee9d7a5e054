#pragma once
// Typed loads from the resources folder by name ("Textures/Numbers/10", "Sounds/whistle",
// "Animations/running"). Each returns null, with a log line, when the name is refused, missing or
// unreadable. Results are shared and cached per name for the run.
#include <memory>
#include <string_view>

namespace engine {

class AudioClip;
class Texture;
struct AnimationClip;

/// A PNG image (".png" may be left off).
std::shared_ptr<Texture> LoadTexture(std::string_view name);
/// An Ogg Vorbis or WAV sound (".ogg"/".wav" may be left off; the Ogg file is taken when both are there).
std::shared_ptr<AudioClip> LoadAudioClip(std::string_view name);
/// An animation clip file (".clip" may be left off). The clip is shared: copy it before adding
/// events that only one object should hear.
std::shared_ptr<AnimationClip> LoadAnimationClipResource(std::string_view name);
/// Forgets every cached load (tests that swap the resources folder call it).
void ClearAssetCache();

}  // namespace engine
