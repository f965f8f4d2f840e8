#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quillmend {

// 128 bits of digest.
struct TDigest128 {
    uint64_t A = 0;
    uint64_t B = 0;
    bool operator==(const TDigest128&) const = default;
};

// A streaming 128-bit digest: four lanes over 32-byte stripes (the rounds of xxHash64, so that
// the lanes run side by side), each round invertible, so inputs that differ in one word always
// leave a different lane. Not cryptographic; copies on one disk are not chosen by an adversary.
// The same bytes give the same digest however they are split.
class TDigester {
public:
    void Add(const char* p, size_t n)
    {
        FLength += n;
        if (FTailBytes != 0) {
            const size_t take = std::min(n, kStripe - FTailBytes);
            std::memcpy(FTail + FTailBytes, p, take);
            FTailBytes += take;
            p += take;
            n -= take;
            if (FTailBytes < kStripe)
                return;
            Stripe(FTail);
            FTailBytes = 0;
        }
        for (; n >= kStripe; p += kStripe, n -= kStripe)
            Stripe(p);
        std::memcpy(FTail, p, n);
        FTailBytes = n;
    }
    void Add(std::string_view s) { Add(s.data(), s.size()); }

    TDigest128 Finish() const
    {
        TDigester d = *this;
        std::memset(d.FTail + d.FTailBytes, 0, kStripe - d.FTailBytes);
        d.Stripe(d.FTail);
        const uint64_t* l = d.FLane;
        const uint64_t a = std::rotl(l[0], 1) + std::rotl(l[1], 7) + std::rotl(l[2], 12) + std::rotl(l[3], 18);
        const uint64_t b = Mix(l[0] ^ Mix(l[1] ^ Mix(l[2] ^ Mix(l[3] ^ FLength))));
        return { Mix(a ^ FLength), b };
    }

private:
    static constexpr size_t kStripe = 32;
    static constexpr uint64_t P1 = 0x9E3779B185EBCA87ULL;
    static constexpr uint64_t P2 = 0xC2B2AE3D27D4EB4FULL;

    void Stripe(const char* p)
    {
        for (int i = 0; i < 4; ++i) {
            uint64_t w;
            std::memcpy(&w, p + 8 * i, 8);
            FLane[i] = std::rotl(FLane[i] + w * P2, 31) * P1;
        }
    }
    static uint64_t Mix(uint64_t x) // the MurmurHash3 finaliser
    {
        x ^= x >> 33;
        x *= 0xFF51AFD7ED558CCDULL;
        x ^= x >> 33;
        x *= 0xC4CEB9FE1A85EC53ULL;
        return x ^ (x >> 33);
    }

    uint64_t FLane[4] = { 0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL, 0xA4093822299F31D0ULL, 0x082EFA98EC4E6C89ULL };
    uint64_t FLength = 0;
    char FTail[kStripe] {};
    size_t FTailBytes = 0;
};

} // namespace quillmend
