#pragma once
// A small PNG reader for tests: 8-bit RGB or RGBA, not interlaced, which is what the game's
// screenshots are. The engine only writes PNGs, and the tests must not reach past it to the
// image library, so this inflates the data itself (zlib stream, stored, fixed and dynamic
// Huffman blocks) and undoes the row filters.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom
};

namespace png_detail {

class BitReader {
public:
    explicit BitReader(const std::vector<std::uint8_t>& data, std::size_t start)
        : data_(data), pos_(start) {}
    bool Failed() const { return failed_; }
    int Bit() {
        if (pos_ >= data_.size()) {
            failed_ = true;
            return 0;
        }
        const int bit = (data_[pos_] >> bit_) & 1;
        if (++bit_ == 8) {
            bit_ = 0;
            ++pos_;
        }
        return bit;
    }
    int Bits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i)
            value |= Bit() << i;
        return value;
    }
    void AlignToByte() {
        if (bit_ != 0) {
            bit_ = 0;
            ++pos_;
        }
    }
    std::optional<std::uint8_t> Byte() {
        if (pos_ >= data_.size()) return std::nullopt;
        return data_[pos_++];
    }

private:
    const std::vector<std::uint8_t>& data_;
    std::size_t pos_;
    int bit_ = 0;
    bool failed_ = false;
};

// A canonical Huffman code, decoded a bit at a time (codes are read most significant bit
// first, unlike every other field of the stream).
struct Huffman {
    std::array<int, 16> counts{};
    std::vector<int> symbols;

    explicit Huffman(const std::vector<int>& lengths) {
        for (int length : lengths)
            ++counts[length];
        counts[0] = 0;
        std::array<int, 16> offsets{};
        for (int len = 1; len < 16; ++len)
            offsets[len] = offsets[len - 1] + counts[len - 1];
        symbols.assign(lengths.size(), 0);
        for (std::size_t s = 0; s < lengths.size(); ++s) {
            if (lengths[s] != 0) symbols[offsets[lengths[s]]++] = static_cast<int>(s);
        }
    }
    int Decode(BitReader& in) const {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            code |= in.Bit();
            const int count = counts[len];
            if (code - first < count) return symbols[index + code - first];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }
};

inline bool InflateBlock(BitReader& in, const Huffman& lit, const Huffman& dist,
                         std::vector<std::uint8_t>& out) {
    static constexpr int kLengthBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                          15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr int kDistBase[] = {
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static constexpr int kDistExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    for (;;) {
        const int symbol = lit.Decode(in);
        if (symbol < 0 || in.Failed()) return false;
        if (symbol < 256) {
            out.push_back(static_cast<std::uint8_t>(symbol));
        } else if (symbol == 256) {
            return true;
        } else {
            const int l = symbol - 257;
            if (l >= 29) return false;
            const int length = kLengthBase[l] + in.Bits(kLengthExtra[l]);
            const int d = dist.Decode(in);
            if (d < 0 || d >= 30) return false;
            const std::size_t distance =
                static_cast<std::size_t>(kDistBase[d] + in.Bits(kDistExtra[d]));
            if (distance > out.size()) return false;
            for (int i = 0; i < length; ++i)
                out.push_back(out[out.size() - distance]);
        }
    }
}

// The data of a zlib stream; none when it is malformed.
inline std::optional<std::vector<std::uint8_t>> Inflate(const std::vector<std::uint8_t>& z) {
    if (z.size() < 2 || (z[0] & 0x0f) != 8 || ((z[0] << 8) | z[1]) % 31 != 0) return std::nullopt;
    BitReader in(z, 2);
    std::vector<std::uint8_t> out;
    int last = 0;
    while (!last) {
        last = in.Bit();
        const int type = in.Bits(2);
        if (type == 0) {
            in.AlignToByte();
            auto b0 = in.Byte(), b1 = in.Byte(), b2 = in.Byte(), b3 = in.Byte();
            if (!b3) return std::nullopt;
            const int len = *b0 | (*b1 << 8);
            if ((len ^ 0xffff) != (*b2 | (*b3 << 8))) return std::nullopt;
            for (int i = 0; i < len; ++i) {
                auto b = in.Byte();
                if (!b) return std::nullopt;
                out.push_back(*b);
            }
        } else if (type == 1) {
            std::vector<int> lit(288), dist(30, 5);
            for (int s = 0; s < 288; ++s)
                lit[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
            if (!InflateBlock(in, Huffman(lit), Huffman(dist), out)) return std::nullopt;
        } else if (type == 2) {
            const int nlit = in.Bits(5) + 257, ndist = in.Bits(5) + 1, ncode = in.Bits(4) + 4;
            static constexpr int kOrder[] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                             11, 4,  12, 3, 13, 2, 14, 1, 15};
            std::vector<int> codeLengths(19, 0);
            for (int i = 0; i < ncode; ++i)
                codeLengths[kOrder[i]] = in.Bits(3);
            const Huffman codes(codeLengths);
            std::vector<int> lengths;
            while (static_cast<int>(lengths.size()) < nlit + ndist) {
                const int symbol = codes.Decode(in);
                if (symbol < 0 || in.Failed()) return std::nullopt;
                if (symbol < 16) {
                    lengths.push_back(symbol);
                    continue;
                }
                int repeat = 0, value = 0;
                if (symbol == 16) {
                    if (lengths.empty()) return std::nullopt;
                    value = lengths.back();
                    repeat = 3 + in.Bits(2);
                } else if (symbol == 17) {
                    repeat = 3 + in.Bits(3);
                } else {
                    repeat = 11 + in.Bits(7);
                }
                lengths.insert(lengths.end(), repeat, value);
            }
            if (static_cast<int>(lengths.size()) != nlit + ndist) return std::nullopt;
            const Huffman lit(std::vector<int>(lengths.begin(), lengths.begin() + nlit));
            const Huffman dist(std::vector<int>(lengths.begin() + nlit, lengths.end()));
            if (!InflateBlock(in, lit, dist, out)) return std::nullopt;
        } else {
            return std::nullopt;
        }
        if (in.Failed()) return std::nullopt;
    }
    return out;
}

inline std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
           (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}

inline int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = p > a ? p - a : a - p, pb = p > b ? p - b : b - p, pc = p > c ? p - c : c - p;
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace png_detail

// The picture in a PNG file; none with `error` set when it cannot be read.
inline std::optional<PngImage> ReadPng(const std::filesystem::path& file, std::string& error) {
    using namespace png_detail;
    std::ifstream stream(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
    static constexpr std::uint8_t kSignature[] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (bytes.size() < 8 ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
        error = "not a PNG file";
        return std::nullopt;
    }
    PngImage image;
    int channels = 0;
    std::vector<std::uint8_t> compressed;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = BigEndian(bytes, at);
        const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
        const std::size_t data = at + 8;
        if (data + length + 4 > bytes.size()) break;
        if (type == "IHDR") {
            image.width = static_cast<int>(BigEndian(bytes, data));
            image.height = static_cast<int>(BigEndian(bytes, data + 4));
            const int depth = bytes[data + 8], colour = bytes[data + 9],
                      interlace = bytes[data + 12];
            channels = colour == 2 ? 3 : colour == 6 ? 4 : 0;
            if (depth != 8 || channels == 0 || interlace != 0) {
                error = "unsupported PNG: depth " + std::to_string(depth) + ", colour type " +
                        std::to_string(colour) + ", interlace " + std::to_string(interlace);
                return std::nullopt;
            }
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), bytes.begin() + data,
                              bytes.begin() + data + length);
        } else if (type == "IEND") {
            break;
        }
        at = data + length + 4;
    }
    if (channels == 0 || image.width <= 0 || image.height <= 0) {
        error = "no image header";
        return std::nullopt;
    }
    const auto raw = Inflate(compressed);
    const std::size_t stride = static_cast<std::size_t>(image.width) * channels;
    if (!raw || raw->size() != (stride + 1) * image.height) {
        error = "bad image data";
        return std::nullopt;
    }
    std::vector<std::uint8_t> previous(stride, 0), row(stride);
    image.rgb.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* line = raw->data() + y * (stride + 1);
        const int filter = line[0];
        for (std::size_t x = 0; x < stride; ++x) {
            const int a = x >= static_cast<std::size_t>(channels) ? row[x - channels] : 0;
            const int b = previous[x];
            const int c = x >= static_cast<std::size_t>(channels) ? previous[x - channels] : 0;
            int predicted = 0;
            switch (filter) {
                case 0:
                    predicted = 0;
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = Paeth(a, b, c);
                    break;
                default:
                    error = "bad row filter " + std::to_string(filter);
                    return std::nullopt;
            }
            row[x] = static_cast<std::uint8_t>(line[1 + x] + predicted);
        }
        for (int x = 0; x < image.width; ++x)
            for (int k = 0; k < 3; ++k)
                image.rgb.push_back(row[static_cast<std::size_t>(x) * channels + k]);
        previous.swap(row);
    }
    return image;
}

}  // namespace testing_support
