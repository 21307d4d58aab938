#pragma once
// SvgSize: the nominal size of a sprite file, for the checks that compare frames with their
// manifests.

#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

namespace content_check {

// The width and height written on an SVG's root element, if they can be read.
inline std::optional<std::pair<float, float>> SvgSize(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string head(512, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::size_t root = head.find("<svg");
    if (root == std::string::npos) return std::nullopt;
    const auto number = [&](const char* key) -> std::optional<float> {
        const std::size_t at = head.find(key, root);
        if (at == std::string::npos) return std::nullopt;
        try {
            return std::stof(head.substr(at + std::strlen(key)));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    const auto width = number(" width=\"");
    const auto height = number(" height=\"");
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

}  // namespace content_check
