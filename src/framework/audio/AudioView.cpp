/*
 * Plays music on one player and sound effects on players that move between a free list and a
 * playing list. PlaySfx takes a player from the free list, starts it, raises the effect's count
 * and sets a timer for the clip's length; the timer's callback lowers the count and moves the
 * player back. Stopping sounds changes neither list nor the counts, so that bookkeeping rests on
 * the timers alone.
 */
#include "framework/audio/AudioView.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/audio/SoundEffect.h"
#include "framework/core/ZorCoroutineRunner.h"

namespace zor::audio {

AudioView* AudioView::Create(engine::Scene& scene, const engine::TemplateRef& prefab) {
  AudioView* view = scene.Instantiate(prefab).GetComponent<AudioView>();
  view->Init();
  return view;
}

void AudioView::StopSfx() {
  for (const engine::Ref<engine::AudioSource>& player : _playingSfxAudioSources) {
    if (player) player->Stop();
  }
}

void AudioView::Describe(engine::Fields& fields) {
  fields.Field("_musicAudioSource", _musicAudioSource);
  fields.Field("_sfxAudioSourcePrefab", _sfxAudioSourcePrefab);
}

void AudioView::Validate(engine::Fields& faults) {
  if (!_musicAudioSource)
    faults.Fault("_musicAudioSource", "must point to the music's AudioSource");
  if (!_sfxAudioSourcePrefab) {
    faults.Fault("_sfxAudioSourcePrefab", "must point to the AudioSource sound players copy");
  }
}

void AudioView::Init() {
  // Needs the player template to be set; Validate reports a missing one.
  engine::GameObject& holder = _sfxAudioSourcePrefab->GetGameObject();
  for (int i = 0; i < kInitialSfxPlayers; ++i) {
    _sfxAudioSources.emplace_back(&holder.AddComponent<engine::AudioSource>());
  }
}

void AudioView::PlayMusic(const std::string& clip) {
  engine::AudioSource& music = *_musicAudioSource;
  if (!_isMusicEnabled || clip.empty() || music.Clip() == clip) return;
  music.SetClip(clip);
  music.Play();
}

void AudioView::ReplayMusic(const std::string& clip) {
  if (!_isMusicEnabled) return;
  // Unloading the clip first gets past PlayMusic's check for the clip already loaded. An empty
  // name therefore leaves the music player with no clip and starts nothing.
  _musicAudioSource->SetClip({});
  PlayMusic(clip);
}

void AudioView::StopMusic() { _musicAudioSource->Stop(); }

void AudioView::PlaySfx(SoundEffect& soundEffect) {
  if (!_isSfxEnabled || soundEffect.AudioClip().empty()) return;
  // A sound over the cap is dropped, not queued: with a cap of 2, a third call while two are still
  // counted does nothing.
  if (!soundEffect.CanBePlayed()) return;
  engine::AudioSource& player = TakeFreeSfxPlayer();
  player.SetClip(soundEffect.AudioClip());
  player.Play();
  soundEffect.SetPlayingInstances(soundEffect.PlayingInstances() + 1);
  engine::Ref<engine::AudioSource> handle(&player);
  _playingSfxAudioSources.push_back(handle);
  // The callback holds a plain pointer to the effect, so the effect must outlive the clip's timer.
  core::ZorCoroutineRunner::Run(
      this, player.ClipLength(), nullptr, [this, effect = &soundEffect, handle] {
        // Lowered before the player is checked, so the effect gets its slot back even when the
        // player has been destroyed.
        effect->SetPlayingInstances(effect->PlayingInstances() - 1);
        // Players sit below the view, so a live player means a live view.
        if (!handle) return;
        _sfxAudioSources.push_back(handle);
        const auto playing =
            std::find(_playingSfxAudioSources.begin(), _playingSfxAudioSources.end(), handle);
        if (playing != _playingSfxAudioSources.end()) _playingSfxAudioSources.erase(playing);
      });
}

void AudioView::SetSfxEnabled(bool enabled) {
  _isSfxEnabled = enabled;
  if (!enabled) StopSfx();
}

engine::AudioSource& AudioView::TakeFreeSfxPlayer() {
  if (!_sfxAudioSources.empty()) {
    engine::AudioSource& free = *_sfxAudioSources.front();
    // Players leave at the front and return at the back, so they are used in turn.
    _sfxAudioSources.erase(_sfxAudioSources.begin());
    return free;
  }
  // No player is free, so a new one is made on its own object below the view, taking the template
  // object's name and its music flag. It joins the free list when its first clip's time has run.
  const engine::AudioSource& prefab = *_sfxAudioSourcePrefab;
  engine::GameObject& copy =
      GetScene().CreateObject(prefab.GetGameObject().Name(), &GetTransform());
  auto& player = copy.AddComponent<engine::AudioSource>();
  player.SetMusic(prefab.IsMusic());
  return player;
}

}  // namespace zor::audio
