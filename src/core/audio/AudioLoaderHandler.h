#pragma once

#include "core/audio/SOAudioClipGroup.h"

namespace zibbo {

/// Holds groups of sounds in a table that the whole game shares, and plays whatever is in that table by id. A category
/// that is switched off is simply not held. With `persistentThroughoutScenes` it is carried, still sounding, into those
/// scenes, each of which should have a copy of it; the copy then makes way.
class AudioLoaderHandler : public Component {
public:
    /// Whether both have the same groups, in any order.
    bool Equals(const AudioLoaderHandler& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The first loader to ask for an id owns it. There is no config while it loads.
    struct Entry {
        const AudioLoaderHandler* owner = nullptr;
        AudioType type = AudioType::MUSIC;
        Shared<SOAudioClipConfig> config;
    };

    static Shared<SOAudioClipConfig> Find(const std::string& id);
    static void StrategyOnPlay(const std::string& id);
    static void StrategyPlayRetry(const std::string& id);
    static Task<> PlayOnceLoaded(std::string id);
    static void OnStop(const std::string& id);

    void OnPlay(const std::string& id) const { currentStrategyPlay(id); }
    void OnPause(bool paused);
    void OnMute(AudioType type, bool on);
    void OnBeforChangeScene(const std::string& sceneName);

    Task<> RetryForAWhile();
    void LoadGroups();
    Task<> LoadItem(AudioItem item);
    void UnloadOrHandOver();
    void Unload(bool full);
    bool IsOn(AudioType type) const { return type == AudioType::MUSIC ? isMusicOn : isSFXOn; }
    bool PersistsIn(const std::string& sceneName) const;
    std::vector<Ref<AudioLoaderHandler>>::iterator FindCarried() const;

    static inline std::map<std::string, Shared<Entry>> soundsDictionary;
    static inline std::vector<Ref<AudioLoaderHandler>> persistenHandlers;

    std::vector<Shared<SOAudioClipGroup>> audioGroups;
    bool isAutoLoad = true;
    std::vector<std::string> persistentThroughoutScenes;
    FIELDS(audioGroups, isAutoLoad, persistentThroughoutScenes)

    std::vector<Ref<AudioSource>> pauseList;
    bool isSFXOn = true;
    bool isMusicOn = true;
    void (*currentStrategyPlay)(const std::string& id) = &StrategyPlayRetry;
};

}  // namespace zibbo
