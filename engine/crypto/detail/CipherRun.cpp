// One pass of an OpenSSL cipher over a whole buffer. Keys live only in OpenSSL's
// context, which wipes them when freed.
#include "engine/crypto/detail/CipherRun.h"

#include <climits>
#include <memory>

#include <openssl/err.h>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// Each call runs set-up, update and final on a context of its own, so calls share no cipher state
// and every return path frees the context. The key length is not checked here: OpenSSL gets only a
// pointer, so the caller must match the key to the cipher, as DesEcbFor does.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// OpenSSL's reason for the last failure; it names the fault, never the data.
std::string LastOpenSslError() {
    // Takes the earliest queued entry, then empties the queue so leftovers are not blamed for a
    // later failure.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "no reason given";
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof(text));
    return text;
}

}  // namespace

std::optional<ByteBuffer> RunCipher(const EVP_CIPHER* cipher, CipherDirection direction, ByteSpan key,
                                    ByteSpan iv, bool padding, ByteSpan input, std::string_view what) {
    // OpenSSL counts lengths in int; the margin of 64 leaves room for the padding block.
    if (input.size() > static_cast<size_t>(INT_MAX) - 64) {
        Log::Error("{}: input of {} bytes is too large", what, input.size());
        return std::nullopt;
    }
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    const int encrypt = direction == CipherDirection::Encrypt ? 1 : 0;
    if (!context ||
        EVP_CipherInit_ex2(context.get(), cipher, key.data(), iv.empty() ? nullptr : iv.data(), encrypt,
                           nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), padding ? 1 : 0) != 1) {
        Log::Error("{}: cipher set-up failed ({})", what, LastOpenSslError());
        return std::nullopt;
    }
    // Padding can add a whole block: 16 bytes under DES encrypt to 24.
    ByteBuffer output(input.size() + static_cast<size_t>(EVP_CIPHER_CTX_get_block_size(context.get())));
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        Log::Warning("{}: {} failed ({})", what, encrypt ? "encryption" : "decryption", LastOpenSslError());
        return std::nullopt;
    }
    // 5 bytes under DES: update writes 0, final writes 8, so the 13-byte buffer shrinks to 8.
    output.resize(static_cast<size_t>(written) + static_cast<size_t>(finalWritten));
    return output;
}

}  // namespace engine::detail
