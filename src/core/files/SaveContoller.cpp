/*
 * Gives the save classes their raw reads and writes, all on the one file named at construction.
 */
#include "core/files/SaveContoller.h"

#include "engine/storage/Files.h"

namespace zibbo {

SaveContoller::SaveContoller(std::filesystem::path path, std::string fileName, std::string extensio)
    : path(std::move(path)), fileName(std::move(fileName)), extensio(std::move(extensio)) {}

// A failed write throws, so false comes only from kinds whose `SaveText` declines.
bool SaveContoller::WriteFile(std::string_view bytes) const {
    Files::Write(File(), bytes);
    return true;
}

std::optional<std::string> SaveContoller::ReadFile() const {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    std::optional<std::string> text = Files::Read(File());
    // The mark is not part of the JSON, so it goes before the text is parsed or unscrambled.
    if (text && text->starts_with(BYTE_ORDER_MARK)) {
        text->erase(0, BYTE_ORDER_MARK.size());
    }
    return text;
}

}  // namespace zibbo
