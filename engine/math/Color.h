#pragma once
// A linear RGBA colour with float channels, nominally 0..1 (values outside are kept until they
// are packed to 8 bits). Default-constructed it is transparent black; a colour built from three
// channels is opaque. Rgba8 is its packed 8-bit form for pixels and text.
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend constexpr bool operator==(const Rgba8& lhs, const Rgba8& rhs) = default;
};

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // Per channel; Lerp clamps t to 0..1.
    static Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }

    // 8-bit channels map to n / 255. Packing clamps each channel to 0..1 and rounds to nearest
    // (halves up), so FromRgba8(c).ToRgba8() == c for every c.
    static Color FromRgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static Color FromRgba8(Rgba8 c) { return FromRgba8(c.r, c.g, c.b, c.a); }
    Rgba8 ToRgba8() const { return {PackChannel(r), PackChannel(g), PackChannel(b), PackChannel(a)}; }

    // "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case. Anything else logs an error
    // and answers nothing.
    // "#RRGGBB" or "#RRGGBBAA" (either case); nullopt for anything else, without logging.
    static std::optional<Color> TryParseHex(std::string_view text) {
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            return std::nullopt;
        }
        std::uint8_t channels[4] = {0, 0, 0, 255};
        for (std::size_t i = 1; i + 1 < text.size(); i += 2) {
            const int high = HexDigit(text[i]);
            const int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            channels[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
        }
        return FromRgba8(channels[0], channels[1], channels[2], channels[3]);
    }
    // The same, logging one line when the text is not a colour.
    static std::optional<Color> ParseHex(std::string_view text) {
        auto color = TryParseHex(text);
        if (!color) {
            Log::Error("Color: '" + std::string(text) + "' is not a colour of the form #RRGGBB or #RRGGBBAA");
        }
        return color;
    }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Colour times colour multiplies per channel (tinting); times a float scales every channel.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, const Color& x) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
    friend constexpr bool operator==(const Color& x, const Color& y) = default;

private:
    static std::uint8_t PackChannel(float value) {
        if (Mathf::IsNaN(value)) {
            return 0;
        }
        return static_cast<std::uint8_t>(Mathf::FloorToInt(Mathf::Clamp01(value) * 255.0f + 0.5f));
    }
    static constexpr int HexDigit(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }
};

} // namespace engine
