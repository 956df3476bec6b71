/*
 * Moves pages from the stream to the file, header then body, until libogg has no more to give; a
 * short write stops the loop and returns false.
 */
#include "tools/ad_clip_generator/OggPages.h"

bool WritePages(ogg_stream_state& stream, std::FILE* out, bool flush) {
    ogg_page page;
    while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) > 0) {
        if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) !=
                static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) !=
                static_cast<size_t>(page.body_len))
            return false;
    }
    return true;
}
