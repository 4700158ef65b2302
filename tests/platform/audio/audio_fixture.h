/*
 * Hands the engine a call-logging backend during SetUp, so that tests act through sounds() and
 * read what was sent through backend() and LastCall().
 */
#pragma once
// A fresh engine whose sound manager talks to a recording backend.
#include <memory>

#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/sound_manager.h"
#include "support/engine_fixture.h"

namespace tank::testing {

class RecordedAudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto backend = std::make_unique<RecordingAudioBackend>();
        // Taken before the move, which empties the unique_ptr.
        _backend = backend.get();
        _sounds = &SoundManager::Initialise(std::move(backend));
    }

    RecordingAudioBackend& backend() { return *_backend; }
    SoundManager& sounds() { return *_sounds; }
    // Needs at least one recorded call, because back() on an empty vector is undefined.
    const RecordingAudioBackend::Call& LastCall() { return _backend->Calls.back(); }

private:
    RecordingAudioBackend* _backend = nullptr;
    SoundManager* _sounds = nullptr;
};

}  // namespace tank::testing
