#pragma once
// FuzzInput: a fuzzer's bytes taken apart into the values a target needs, front to back;
// once they run out every value reads as zero or empty.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

// Stops the run as a finding when a property the target checks does not hold.
inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t Byte() { return Take<std::uint8_t>(); }
    template <class T>
    T Take() {
        T value{};
        const std::size_t n = std::min(sizeof(T), size_);
        std::memcpy(&value, data_, n);
        Skip(n);
        return value;
    }
    // Up to length bytes as text.
    std::string Text(std::size_t length) {
        const std::size_t n = std::min(length, size_);
        std::string text(reinterpret_cast<const char*>(data_), n);
        Skip(n);
        return text;
    }
    // Everything left, as text.
    std::string Rest() { return Text(size_); }

private:
    void Skip(std::size_t n) {
        data_ += n;
        size_ -= n;
    }
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace fuzz
