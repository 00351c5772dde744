/*
 * Makes random version 4 UUIDs from one generator shared by the whole process, and writes them as
 * lowercase text. A UUID counts as null when its 16 bytes are all zero, which the version and
 * variant bits rule out for a random one.
 */
#include <movri/core/Base_Uuid.hxx>

#include <mutex>
#include <random>

namespace movri {

Base_Uuid Base_Uuid::CreateRandom()
{
    // One engine seeded from the system's entropy; the lock keeps it consistent
    // when several threads ask at once.
    static std::mutex THE_MUTEX;
    static std::mt19937_64 THE_ENGINE { [] {
        std::random_device aDevice;
        std::seed_seq aSeed { aDevice(), aDevice(), aDevice(), aDevice(), aDevice(), aDevice(), aDevice(), aDevice() };
        return std::mt19937_64 (aSeed);
    }() };

    Base_Uuid aUuid;
    {
        std::lock_guard<std::mutex> aGuard (THE_MUTEX);
        // Both draws stay under one lock; each fills eight bytes, lowest byte first.
        const std::uint64_t aHigh = THE_ENGINE();
        const std::uint64_t aLow  = THE_ENGINE();
        for (int i = 0; i < 8; ++i) {
            aUuid.myBytes[i]     = static_cast<std::uint8_t> (aHigh >> (8 * i));
            aUuid.myBytes[8 + i] = static_cast<std::uint8_t> (aLow >> (8 * i));
        }
    }
    // Only the high four bits are replaced: 0xAB becomes 0x4B.
    aUuid.myBytes[6] = static_cast<std::uint8_t> ((aUuid.myBytes[6] & 0x0F) | 0x40); // version 4
    // Only the top two bits are fixed: 0xFF becomes 0xBF.
    aUuid.myBytes[8] = static_cast<std::uint8_t> ((aUuid.myBytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return aUuid;
}

Base_UTF16String Base_Uuid::ToString() const
{
    static const char THE_DIGITS[] = "0123456789abcdef";
    std::u16string aText;
    aText.reserve (36);
    for (int i = 0; i < 16; ++i) {
        // Dashes before these bytes group the digits 8-4-4-4-12; 32 digits and 4 dashes fill the
        // 36 reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            aText.push_back (u'-');
        }
        aText.push_back (static_cast<char16_t> (THE_DIGITS[myBytes[i] >> 4]));
        aText.push_back (static_cast<char16_t> (THE_DIGITS[myBytes[i] & 0x0F]));
    }
    return Base_UTF16String (std::move (aText));
}

bool Base_Uuid::IsNull() const noexcept
{
    for (std::uint8_t aByte : myBytes) {
        if (aByte != 0) {
            return false;
        }
    }
    return true;
}

}
