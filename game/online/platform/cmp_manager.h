#pragma once
// The IAB TCF v2 consent values that the consent form writes into the device's key-value store,
// and whether they allow ads: the vendor needs, for every purpose, either its legitimate interest
// with the purpose's legitimate-interest bit or its consent with the purpose's consent bit.

#include <string>
#include <vector>

namespace korvane {

class CmpManager {
public:
    static inline bool isGdprOn = false;
    static inline std::string purposeConsent;
    static inline std::string vendorConsent;
    static inline std::string vendorLi;
    static inline std::string purposeLi;
    static inline std::string partnerConsent;

    // The vendor and purposes CanAdShow checks (from the ads settings).
    static void SetRule(int vendorId, std::vector<int> purposes);
    static void SetData();
    static bool CanAdShow();
    // Bit n (from 1) of a TCF bit string: set when the string has n characters and the n-th is "1".
    static bool HasBit(const std::string& bits, int n);
    static void Reset();
};

} // namespace korvane
