#pragma once

#include <cstdint>

// The code an exception carries: bits 0-15 the item code, bits 16-23 the
// category, bits 24-31 the kind of failure (see cmn::GetErrorMessage).
struct ErrorCode {
    std::uint32_t value = 0;

    static constexpr ErrorCode Make(std::uint16_t itemCode, std::uint8_t category, std::uint8_t kind)
    {
        return ErrorCode { static_cast<std::uint32_t>(itemCode) | static_cast<std::uint32_t>(category) << 16
            | static_cast<std::uint32_t>(kind) << 24 };
    }

    constexpr std::uint16_t GetItemCode() const { return static_cast<std::uint16_t>(value & 0xFFFFu); }
    constexpr std::uint8_t GetCategory() const { return static_cast<std::uint8_t>(value >> 16 & 0xFFu); }
    constexpr std::uint8_t GetKind() const { return static_cast<std::uint8_t>(value >> 24); }
};
