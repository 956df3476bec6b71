/*
 * Encrypts text with DES and wraps it in Base64, or undoes both in reverse order; a step that
 * fails ends the call with no value, so callers must test the result.
 */
#include "promo/rate/EncryptUtil.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Des.h"
#include "engine/crypto/Url.h"

std::optional<std::string> EncryptUtil::DesEncrypt(std::string_view str, std::string_view sKey) {
    if (sKey.size() != engine::Des::kKeySize) return std::nullopt;
    const auto cipher = engine::Des::EncryptEcb(engine::AsBytes(sKey), engine::AsBytes(str));
    if (!cipher) return std::nullopt;
    return engine::Base64::Encode(*cipher);
}

std::optional<std::string> EncryptUtil::DesDecrypt(std::string_view pToDecrypt, std::string_view sKey) {
    if (sKey.size() != engine::Des::kKeySize) return std::nullopt;
    const auto cipher = engine::Base64::Decode(pToDecrypt);
    if (!cipher) return std::nullopt;
    const auto plain = engine::Des::DecryptEcb(engine::AsBytes(sKey), *cipher);
    if (!plain) return std::nullopt;
    return engine::ToText(*plain);
}

// Base64 may hold "+", "/" and "=", which have meanings of their own in a URL query.
std::string EncryptUtil::UrlEncode(std::string_view str) {
    return engine::Url::Escape(str);
}
