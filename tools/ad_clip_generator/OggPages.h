// Writes a stream's finished pages to the clip file.
#pragma once

#include <ogg/ogg.h>

#include <cstdio>

// `flush` also closes the page being filled (headers, and sound that must not wait).
bool WritePages(ogg_stream_state& stream, std::FILE* out, bool flush);
