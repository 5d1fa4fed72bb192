/*
 * Builds a PNG in memory: the signature, then header, data and end chunks, each framed with a
 * big-endian length and a CRC. The pixel rows are all zero and go to deflate one at a time, so
 * memory stays at one row plus one output buffer however large the image is.
 */
#include "tests/support/BlankPng.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace test {
namespace {

void AppendBigEndian(std::string& out, std::uint32_t value)
{
    // Most significant byte first: 0x01020304 appends the bytes 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

void AppendChunk(std::string& png, const char* type, const std::string& data)
{
    // The length covers the data only, while the CRC covers type and data.
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    // crc32(0, nullptr, 0) gives zlib's initial CRC value to start from.
    AppendBigEndian(
        png, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), bytes, static_cast<uInt>(typed.size()))));
}

// The scanlines, each a filter byte of 0 and the row's bits, deflated.
std::string CompressedRows(int width, int height)
{
    z_stream stream {};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("deflateInit failed");
    // One filter byte plus the row's bits rounded up to whole bytes: width 10 gives 1 + 2 = 3
    // bytes, all zero.
    std::vector<Bytef> row(1 + (static_cast<std::size_t>(width) + 7) / 8, 0);
    std::vector<Bytef> chunk(1 << 16);
    std::string out;
    // There is one pass more than there are rows: the last pass feeds nothing and finishes the
    // stream.
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        stream.next_in = last ? nullptr : row.data();
        stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
        int result = Z_OK;
        // Deflate runs until it stops filling the whole output buffer, and on the last pass until
        // it reports the end of the stream, so no pending output is lost.
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (last && result != Z_STREAM_END));
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace

std::string BlankPng(int width, int height)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, which a plain string literal would cut off at the
    // first one.
    header += std::string("\x01\x00\x00\x00\x00", 5);  // 1 bit grey, deflate, adaptive filters, no interlace
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", CompressedRows(width, height));
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace test
