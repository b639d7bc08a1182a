#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>

namespace engine {

/// An open file, closed with this object. Failures throw `std::system_error` with the path.
class Descriptor {
public:
    Descriptor(std::filesystem::path file, int flags)
        : path(std::move(file)), number(open(path.c_str(), flags | O_CLOEXEC, PERMISSIONS)) {
        Check(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    int Number() const { return number; }
    void Sync() const {
        Check(fsync(number));
        if (afterSync) {
            afterSync(path);
        }
    }
    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number, bytes.data(), bytes.size());
            Check(written);
            bytes.remove_prefix(written);
        }
    }

    /// Called after each sync with the path synced, so that a test can see what has reached the disk.
    static inline std::function<void(const std::filesystem::path&)> afterSync;

private:
    static constexpr mode_t PERMISSIONS = 0666;

    void Check(ssize_t result) const {
        if (result < 0) {
            throw std::system_error(errno, std::generic_category(), path);
        }
    }

    std::filesystem::path path;
    int number;
};

}  // namespace engine
