/*
 * Fills a shared table with the sounds of its groups, and answers the play, stop, pause and mute
 * signals from it. Enabling subscribes and, with isAutoLoad, loads; an entry belongs to the loader
 * that made it and is removed only by that one. Before a scene change, a loader that lists
 * persistent scenes is either carried over or unloaded and destroyed. An equal copy in the next
 * scene finds the carried loader as it is enabled, and gives up its own node.
 */
#include "core/audio/AudioLoaderHandler.h"

#include "core/signals/SignalsSceneManager.h"

namespace zibbo {

COMPONENT(AudioLoaderHandler)

namespace {

/// For this long after a load begins, a request waits for its sound.
constexpr auto RETRY_PERIOD = 3000ms;
// A try comes before each wait and a last one after them all, so a request gives up after 20 + 120
// + 220 + 320 + 420 = 1100 ms.
constexpr std::array RETRY_WAITS{20ms, 120ms, 220ms, 320ms, 420ms};

}  // namespace

// Pointers are compared, not contents: two separate groups with the same sounds still differ.
bool AudioLoaderHandler::Equals(const AudioLoaderHandler& other) const {
    return std::ranges::is_permutation(audioGroups, other.audioGroups);
}

void AudioLoaderHandler::OnEnable() {
    // The copy leaves before it subscribes or loads, so it owns no entry.
    if (FindCarried() != persistenHandlers.end()) {
        Destroy(node);
        return;
    }
    RetryForAWhile();
    SignalsAudio::_OnMute.Add(this, &AudioLoaderHandler::OnMute);
    SignalsAudio::_OnPlay.Add(this, &AudioLoaderHandler::OnPlay);
    SignalsAudio::_OnStop.Add(this, &AudioLoaderHandler::OnStop);
    SignalsAudio::_OnPause.Add(this, &AudioLoaderHandler::OnPause);
    // LoadGroups goes by these two flags, so the queries come before it. Without an answer a flag
    // keeps its value, which is true at first.
    SignalsAudio::QueryMute(AudioType::MUSIC, [this](bool on) { isMusicOn = on; });
    SignalsAudio::QueryMute(AudioType::SFX, [this](bool on) { isSFXOn = on; });
    if (!persistentThroughoutScenes.empty()) {
        SignalsSceneManager::_OnBeforChangeScene.Add(this, &AudioLoaderHandler::OnBeforChangeScene);
    }
    if (isAutoLoad) {
        LoadGroups();
    }
}

void AudioLoaderHandler::OnDisable() {
    UnloadOrHandOver();
    SignalsAudio::_OnMute.RemoveAll(this);
    SignalsAudio::_OnPlay.RemoveAll(this);
    SignalsAudio::_OnStop.RemoveAll(this);
    SignalsAudio::_OnPause.RemoveAll(this);
    SignalsSceneManager::_OnBeforChangeScene.RemoveAll(this);
}

void AudioLoaderHandler::OnDestroy() {
    // Its sources go with it, so even a loader that was being carried leaves nothing in the table.
    Unload(true);
    std::erase(persistenHandlers, Ref(this));
}

// Gives null for an unknown id, for an entry that is still loading and for a config without a
// source, so callers need only one test.
Shared<SOAudioClipConfig> AudioLoaderHandler::Find(const std::string& id) {
    const auto found = soundsDictionary.find(id);
    const Shared<SOAudioClipConfig> config = found == soundsDictionary.end() ? nullptr : found->second->config;
    return config && config->Source ? config : nullptr;
}

// A sound that is already playing is left alone, not started afresh.
void AudioLoaderHandler::StrategyOnPlay(const std::string& id) {
    if (const auto config = Find(id); config && !config->Source->IsPlaying()) {
        config->Source->Play();
    }
}

void AudioLoaderHandler::StrategyPlayRetry(const std::string& id) {
    PlayOnceLoaded(id);
}

// Static and with its own copy of the id, so the wait depends neither on the loader nor on the
// caller's string.
Task<> AudioLoaderHandler::PlayOnceLoaded(std::string id) {
    for (const auto wait : RETRY_WAITS) {
        if (Find(id)) {
            break;
        }
        co_await Delay(wait);
    }
    StrategyOnPlay(id);
}

void AudioLoaderHandler::OnStop(const std::string& id) {
    if (const auto config = Find(id); config && config->Source->IsPlaying()) {
        config->Source->Stop();
    }
}

void AudioLoaderHandler::OnPause(bool paused) {
    if (!paused) {
        // The exchange empties the list first, so a second resume without a pause in between does
        // nothing.
        for (const Ref<AudioSource>& source : std::exchange(pauseList, {})) {
            if (source) {
                source->UnPause();
            }
        }
        return;
    }
    // The table is shared, so sounds that other loaders own are paused as well.
    for (const auto& [id, entry] : soundsDictionary) {
        if (const auto config = Find(id); config && config->Source->IsPlaying()) {
            config->Source->Pause();
            pauseList.push_back(config->Source);
        }
    }
}

void AudioLoaderHandler::OnMute(AudioType type, bool on) {
    (type == AudioType::MUSIC ? isMusicOn : isSFXOn) = on;
    // Here `on` means that the category is to be heard. Switching on loads what is missing and
    // lets requests wait for it; switching off drops this loader's entries of silent categories.
    if (on) {
        RetryForAWhile();
        LoadGroups();
    } else {
        Unload(false);
    }
}

void AudioLoaderHandler::OnBeforChangeScene(const std::string& sceneName) {
    // What was paused in the old scene must not be resumed by a carried loader in the new one.
    pauseList.clear();
    // A loader that is still on the list, because no copy took it off, is not carried a second
    // time.
    if (PersistsIn(sceneName) && FindCarried() == persistenHandlers.end()) {
        node->MakePersistent();
        persistenHandlers.emplace_back(this);
    } else {
        UnloadOrHandOver();
        Destroy(node);
    }
}

Task<> AudioLoaderHandler::RetryForAWhile() {
    currentStrategyPlay = &StrategyPlayRetry;
    co_await Delay(RETRY_PERIOD);
    currentStrategyPlay = &StrategyOnPlay;
}

void AudioLoaderHandler::LoadGroups() {
    for (const Shared<SOAudioClipGroup>& group : audioGroups) {
        for (const AudioItem& item : group->audioItemsReference) {
            // An entry counts from the moment its load begins, so another call during the wait
            // starts no second load.
            if (IsOn(item.audioType) && !soundsDictionary.contains(item.name)) {
                LoadItem(item);
            }
        }
    }
}

Task<> AudioLoaderHandler::LoadItem(AudioItem item) {
    // Only the table keeps the entry, so an unload during the wait is seen here.
    const std::weak_ptr<Entry> placeholder = soundsDictionary[item.name] =
        std::make_shared<Entry>(this, item.audioType);
    Shared<SOAudioClipConfig> config;
    try {
        config = co_await item.configReference.LoadAsync();
    } catch (...) {
        // If the placeholder is gone, the name may already belong to a newer entry, which must
        // stay.
        if (!placeholder.expired()) {
            soundsDictionary.erase(item.name);
        }
        throw;
    }
    // The entry was unloaded during the wait, so the asset goes straight back. OnDestroy unloads
    // too, so this return also keeps a destroyed loader from reaching the node below.
    if (placeholder.expired()) {
        Assets::Release(config);
        co_return;
    }
    config->Name = item.name;
    config->Type = item.audioType;
    config->Source = node->Add<AudioSource>([&config](AudioSource& source) {
        source.clip = config->Clip();
        source.label = config->Name;
        source.SetVolume(config->Volumen());
        source.SetPitch(config->Pitch());
        source.SetLoop(config->Loop());
    });
    // Filled in last; until then Find treats the id as still loading.
    placeholder.lock()->config = config;
}

/// When a scene's copy makes way for the carried loader, that one leaves the list and so can be carried again.
void AudioLoaderHandler::UnloadOrHandOver() {
    if (const auto carried = FindCarried(); carried != persistenHandlers.end() && PersistsIn(Scenes::ActiveName())) {
        persistenHandlers.erase(carried);
    } else {
        Unload(true);
    }
}

void AudioLoaderHandler::Unload(bool full) {
    std::erase_if(soundsDictionary, [&](const auto& named) {
        const Entry& entry = *named.second;
        // A partial unload after music is switched off removes this loader's music and keeps its
        // effects, if those are on.
        if (entry.owner != this || (!full && IsOn(entry.type))) {
            return false;
        }
        // An entry without a config is still loading. Removing it is enough, as LoadItem then
        // releases what arrives.
        if (entry.config) {
            if (const Ref<AudioSource> source = std::exchange(entry.config->Source, {})) {
                source->Stop();
                Destroy(source);
            }
            Assets::Release(entry.config);
        }
        return true;
    });
}

bool AudioLoaderHandler::PersistsIn(const std::string& sceneName) const {
    return std::ranges::count(persistentThroughoutScenes, sceneName) > 0;
}

std::vector<Ref<AudioLoaderHandler>>::iterator AudioLoaderHandler::FindCarried() const {
    return std::ranges::find_if(persistenHandlers, [this](const auto& carried) { return Equals(*carried); });
}

}  // namespace zibbo
