/*
 * Feeds bytes to an OpenSSL digest context in pieces and gives the MD5 as text. The constructor
 * readies the context, Update extends the running digest, and FinishHex closes it and readies it
 * again for the next input. FileMd5Hex reads a file block by block through one such stream.
 */
#include "platform/web/Md5Stream.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace platform {

Md5Stream::Md5Stream() : m_context(EVP_MD_CTX_new()) {
    EVP_DigestInit_ex(m_context, EVP_md5(), nullptr);
}

Md5Stream::~Md5Stream() {
    EVP_MD_CTX_free(m_context);
}

void Md5Stream::Update(const void* data, size_t size) {
    EVP_DigestUpdate(m_context, data, size);
}

std::string Md5Stream::FinishHex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_context, digest, &length);
    // A finalised context takes no more data until it is initialised again.
    EVP_DigestInit_ex(m_context, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(static_cast<size_t>(length) * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0x3A gives "3", then "a".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

std::optional<std::string> FileMd5Hex(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    // Large blocks keep the digest, not the reads, the limit.
    std::vector<unsigned char> block(1 << 20);
    Md5Stream md5;
    size_t read = 0;
    while ((read = std::fread(block.data(), 1, block.size(), file.get())) > 0) md5.Update(block.data(), read);
    // fread returns 0 at the end and on an error alike, so only ferror tells a whole file from a
    // partly read one.
    if (std::ferror(file.get())) return std::nullopt;
    return md5.FinishHex();
}

}  // namespace platform
