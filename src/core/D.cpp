/*
 * Turns a tagged message into a coloured rich-text log line and places marker balls in the scene.
 */
#include "core/D.h"

#include <cctype>

#include "core/AppDevelopFlag.h"

namespace zibbo {

namespace {

constexpr std::string_view SEPARATOR = "##";

// 'E' and 'W' set the level and not a colour, so they come out black like untagged messages.
std::string_view ColourOf(char tag) {
    switch (tag) {
        case 'R': return "#ea4738";
        case 'G': return "#3ab23a";
        case 'Y': return "#f1f14b";
        case 'B': return "#4a90df";
        default: return "black";
    }
}

}  // namespace

void D::Print(std::string_view mssage) {
    if (AppDevelopFlag::LOG_ON) {
        const Line line = Compose(mssage);
        Log::Write(line.level, line.text);
    }
}

D::Line D::Compose(std::string_view mssage) {
    char tag = 0;
    if (const std::size_t cut = mssage.find(SEPARATOR); cut != std::string_view::npos) {
        // Only a single character before the separator is a tag; a longer prefix is dropped
        // without effect.
        if (cut == 1) {
            // toupper is undefined for negative values, hence the cast to unsigned char.
            tag = static_cast<char>(std::toupper(static_cast<unsigned char>(mssage.front())));
        }
        mssage.remove_prefix(cut + SEPARATOR.size());
        // The text ends at the next separator, if there is one: "r##a##b" prints "a" in red.
        mssage = mssage.substr(0, mssage.find(SEPARATOR));
    }
    const Log::Level quieter = tag == 'W' ? Log::Level::Warning : Log::Level::Info;
    return {tag == 'E' ? Log::Level::Error : quieter,
            fmt::format("<b><color={}>[Tobrin] ></color></b> {}", ColourOf(tag), mssage)};
}

void D::Sphere(Vec3 pos, float time) {
    const Ref<Node> sphere = Assets::Instantiate("core/marker");
    const Ref<Node> holder = Node::Create(fmt::format("Sphere_{}", Watch(sphere.Get()).Id()));
    sphere->SetParent(holder);
    holder->SetPosition(pos);
    if (time > 0) {
        Destroy(sphere, time);
    }
}

}  // namespace zibbo
