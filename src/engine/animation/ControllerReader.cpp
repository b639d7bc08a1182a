/*
 * Fills a controller from a YAML file and the files it includes, which are read first. A state
 * that is copied or used in a blend must already have been read. Names in starts, followers and
 * transitions may point ahead, so they are collected and checked at the end. Tracks of all states
 * share the controller's channels, one for each path and property.
 */
#include "engine/animation/ControllerReader.h"

#include "engine/animation/Keyframes.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using enum Channel::Property;

float AsNumber(const Value& value) {
    return value.AsFloat();
}
// A squash of 2 gives a width scale of 0.5 and a height scale of 2, which keeps the area. Zero has
// no reciprocal, and negative values are refused with it.
float AsReciprocal(const Value& value) {
    if (value.AsFloat() <= 0) {
        value.Fail("expected a squash above 0");
    }
    return 1 / value.AsFloat();
}
float AsSwitch(const Value& value) {
    return value.AsBool() ? 1 : 0;
}
// Reads the whole colour and keeps one part, so each of the three colour channels parses the same
// text.
template <float Color::* PART>
float AsColorPart(const Value& value) {
    return FieldReader().Read<Color>(value).*PART;
}

/// A property as files name it, and one of the channels that it drives.
struct Spelling {
    std::string_view name;
    Channel::Property property;
    float (*read)(const Value&) = AsNumber;
};

// A name listed more than once drives several channels from one track. The sprite entry has no
// reader, because ReadTrack handles pictures itself and must not call it.
constexpr auto SPELLINGS = std::to_array<Spelling>({
    {"x", X},
    {"y", Y},
    {"width", Width},
    {"height", Height},
    {"rotation", Rotation},
    {"scaleX", ScaleX},
    {"scaleY", ScaleY},
    {"scale", ScaleX},
    {"scale", ScaleY},
    {"squash", ScaleX, AsReciprocal},
    {"squash", ScaleY},
    {"color", Red, AsColorPart<&Color::r>},
    {"color", Green, AsColorPart<&Color::g>},
    {"color", Blue, AsColorPart<&Color::b>},
    {"alpha", Alpha},
    {"fill", Fill},
    {"active", Active, AsSwitch},
    {"sprite", Frame, nullptr},
});

/// Splits a key such as "12 Out" into its value and its ease.
std::pair<Value, Ease> SplitEase(const Value& key, Ease usual) {
    const std::string text = key.AsString();
    const std::size_t space = text.find(' ');
    // "12 Out" splits into "12" and "Out", while a plain "12" takes the usual ease.
    if (space == std::string::npos) {
        return {key, usual};
    }
    Value value = Value::Scalar(text.substr(0, space));
    Value ease = text.substr(space + 1);
    value.TakePlaceOf(key);
    ease.TakePlaceOf(key);
    return {value, FieldReader().Read<Ease>(ease)};
}

}  // namespace

void ControllerReader::Read(const std::string& key) {
    ReadFile(key);
    for (const Value& name : mentioned) {
        Known(name);
    }
}

void ControllerReader::ReadFile(const std::string& key) {
    if (std::ranges::count(filesRead, key) > 0) {
        return;
    }
    // Noted before its includes are read, so files that include each other do not recurse for
    // ever.
    filesRead.push_back(key);
    const Value written = Value::LoadYaml(Assets::FileOf("animations", key, ".yaml"));
    const auto file = FieldReader().Read<File>(written);
    fade = file.fade.value_or(fade);
    // Inserting leaves existing entries alone, so a target named by the including file wins over
    // the same name in an included one.
    targets.insert(file.targets.begin(), file.targets.end());
    // Includes come before this file's own states, which can therefore copy or replace the
    // included ones. Their transitions also land earlier in the list, where the animator tries
    // them first.
    for (const std::string& included : file.include) {
        FieldReader::At(written["include"], [&] { ReadFile(included); });
    }
    for (const auto& [name, state] : file.states.Members()) {
        ReadState(name, state);
    }
    if (!file.start.empty()) {
        controller.firstState = file.start;
        mentioned.push_back(written["start"]);
    }
    for (const Value& transition : file.transitions.Items()) {
        controller.transitions.push_back(FieldReader().Read<AnimationTransition>(transition));
        mentioned.push_back(transition["to"]);
        std::ranges::copy(transition["from"].Items(), std::back_inserter(mentioned));
    }
}

void ControllerReader::ReadState(const std::string& name, const Value& written) {
    // A copy brings along tracks, stops and events as well as settings. The ease is not part of a
    // state, so it is not inherited and applies only to tracks written here.
    AnimationState state = written.Has("like") ? Known(written["like"]) : AnimationState{.fade = fade};
    state.name = name;
    const Ease ease = written.Has("ease") ? FieldReader().Read<Ease>(written["ease"]) : Ease::Smooth;
    Value settings = Value::Map();
    for (const auto& [key, value] : written.Members()) {
        if (key.find('.') != std::string::npos) {
            ReadTrack(state, key, value, ease);
        } else if (key == "of") {
            state.stops.clear();
            for (const auto& [threshold, clip] : ReadKeyframes(value)) {
                // A state can name itself only when it replaces an earlier one of that name. Its
                // stop would then point back at the state itself, and sampling would never end.
                if (!Known(clip).stops.empty() || clip.AsString() == name) {
                    clip.Fail("expected a clip, not a blend");
                }
                state.stops.push_back({threshold, &Known(clip)});
            }
        } else if (key != "like" && key != "ease") {
            settings.Set(key, value);
        }
    }
    FieldReader().Read(settings, state);
    // The animator divides by the length to move time on.
    if (state.length <= 0) {
        written.Fail("expected a length above 0");
    }
    // Only a follower written here needs checking, as a copied one was noted with its own state.
    if (written.Has("next") && !state.next.empty()) {
        mentioned.push_back(written["next"]);
    }
    if (controller.states.empty()) {
        controller.firstState = name;
    }
    // Replacing a state assigns to the same map entry, so blends that already point to it see the
    // new one.
    controller.states[name] = std::move(state);
}

void ControllerReader::ReadTrack(AnimationState& state, const std::string& name, const Value& written, Ease ease) {
    // Splits at the last dot, so the target may contain dots itself: "arm.hand.rotation" gives
    // "arm.hand" and "rotation".
    const std::size_t dot = name.rfind('.');
    const std::string target = name.substr(0, dot);
    const std::string property = name.substr(dot + 1);
    // Checked first, since the loop below would pass over an unknown property without a word.
    if (std::ranges::count(SPELLINGS, property, &Spelling::name) == 0) {
        written.Fail("'" + property + "' cannot be animated");
    }
    for (const Spelling& spelling : SPELLINGS) {
        if (spelling.name != property) {
            continue;
        }
        AnimationTrack& track =
            StartTrack(state, targets.contains(target) ? targets[target] : target, spelling.property);
        for (const auto& [time, key] : ReadKeyframes(written)) {
            const auto [value, arrival] = SplitEase(key, ease);
            if (spelling.property == Frame) {
                // The key's value is the picture's index in a list that all states share for this
                // channel. With two pictures there already, the next gets 2, and earlier indices
                // stay valid because the list only grows.
                std::vector<Shared<Sprite>>& sprites = controller.channels[track.channel].sprites;
                track.keys.push_back({time, static_cast<float>(sprites.size()), Ease::Step});
                sprites.push_back(FieldReader().Read<Shared<Sprite>>(value));
            } else {
                // A switch has no values in between, so it steps whatever ease is written.
                track.keys.push_back({time, spelling.read(value), spelling.property == Active ? Ease::Step : arrival});
            }
        }
    }
}

AnimationTrack& ControllerReader::StartTrack(AnimationState& state, const std::string& path,
                                             Channel::Property property) {
    std::vector<Channel>& channels = controller.channels;
    const auto found = std::ranges::find_if(
        channels, [&](const Channel& channel) { return channel.path == path && channel.property == property; });
    // When nothing is found, this equals the size of the list, which is the index that the channel
    // added below receives.
    const auto index = static_cast<std::size_t>(found - channels.begin());
    if (found == channels.end()) {
        channels.push_back({path, property});
    }
    // Drops the track that a copied state brought for this channel, so the new keys replace it.
    // The returned reference holds only until another track is added to the state.
    std::erase_if(state.tracks, [index](const AnimationTrack& track) { return track.channel == index; });
    return state.tracks.emplace_back(AnimationTrack{index});
}

const AnimationState& ControllerReader::Known(const Value& name) const {
    const AnimationState* state = controller.Find(name.AsString());
    if (!state) {
        name.Fail("there is no state '" + name.AsString() + "'");
    }
    return *state;
}

}  // namespace engine
