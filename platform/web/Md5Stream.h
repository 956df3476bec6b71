// MD5 over bytes that arrive in pieces (a download, a file read in blocks).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace platform {

class Md5Stream {
public:
    Md5Stream();
    ~Md5Stream();
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;

    void Update(const void* data, size_t size);
    // 32 lower-case hexadecimal digits; the stream starts over afterwards.
    [[nodiscard]] std::string FinishHex();

private:
    evp_md_ctx_st* m_context;
};

// The MD5 of a whole file, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> FileMd5Hex(const std::string& path);

}  // namespace platform
