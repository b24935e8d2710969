/*
 * Makes random ids from one generator that the whole process shares, and checks the text form of
 * ids. The generator is built on first use and has no lock, so ids must be made by one thread at a
 * time.
 */
#include "engine/platform/Guid.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace engine {
namespace {

std::mt19937_64& Generator() {
    // Seeded once per process from the system's entropy and the clock, whatever --seed says.
    static std::mt19937_64 generator = [] {
        std::random_device device;
        auto now = uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        std::seed_seq seq{device(), device(), device(), device(), unsigned(now), unsigned(now >> 32)};
        return std::mt19937_64(seq);
    }();
    return generator;
}

}  // namespace

std::string Guid::NewGuid() {
    uint64_t high = Generator()();
    uint64_t low = Generator()();
    high = (high & ~0xF000ull) | 0x4000ull;                    // version 4
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);      // RFC 4122 variant
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        // The index counts digits, not characters: hyphens before digits 8, 12, 16 and 20 land at
        // text positions 8, 13, 18 and 23, where IsWellFormed looks for them.
        if (i == 8 || i == 12 || i == 16 || i == 20) out.push_back('-');
        uint64_t word = i < 16 ? high : low;
        int shift = 60 - 4 * (i % 16);
        out.push_back(kDigits[(word >> shift) & 0xF]);
    }
    return out;
}

// Checks the shape alone: the version and variant places may hold any digit, and uppercase is
// refused.
bool Guid::IsWellFormed(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
