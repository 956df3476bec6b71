// Encrypted preference values as read back from the store: any text decrypts or is refused,
// and what decrypts encrypts back to a value that decrypts the same.
#include "FuzzTarget.h"
#include "framework/save/CryptoUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    const std::optional<std::string> plain = CryptoUtil::Decrypt(fuzzing::AsText(data, size));
    if (!plain) return 0;
    const std::optional<std::string> again = CryptoUtil::Encrypt(*plain);
    fuzzing::Require(again.has_value(), "a decrypted text encrypts");
    fuzzing::Require(CryptoUtil::Decrypt(*again) == plain, "encrypting round-trips");
    return 0;
}
