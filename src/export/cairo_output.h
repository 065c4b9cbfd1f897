// What the export's cairo surfaces share: a stream function that collects the
// bytes a surface writes, and owning pointers to surfaces and drawing contexts.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zib {

// A cairo write function appending to the std::vector<std::uint8_t> its closure
// points to; running out of memory is the surface's error, not an exception.
inline cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    try {
        out->insert(out->end(), data, data + length);
    } catch (...) {
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

}  // namespace zib
