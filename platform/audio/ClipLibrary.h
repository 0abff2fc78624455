#pragma once
// The game's sounds, made in code (no sound files): World::current().Service<ClipLibrary>().
// The library names and times every clip at once; each is synthesized on its first use (played
// through a sound device, or its samples read), so a run without sound never makes one.
//
// Effects: "uang", "level up", "build", "build jadi", "pickup", "notif", "buang sampah".
// Music: "music", a short chord loop whose end joins its start without a click.
// All are mono at sampleRate.
#include "platform/audio/AudioClip.h"
#include "platform/engine/World.h"

#include <string_view>
#include <vector>

namespace engine {

class ClipLibrary : public WorldService {
public:
    static constexpr int sampleRate = 44100;

    ClipLibrary();

    // Synthesizes every clip not made yet (safe beside the mixing thread).
    void Prepare() const;
    // The clip of exactly this name, or null.
    AudioClipPtr Find(std::string_view name) const;
    const std::vector<AudioClipPtr>& effects() const { return effects_; }
    const std::vector<AudioClipPtr>& music() const { return music_; }

private:
    std::vector<AudioClipPtr> effects_;
    std::vector<AudioClipPtr> music_;
};

} // namespace engine
