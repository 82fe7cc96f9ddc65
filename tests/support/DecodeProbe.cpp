#include "DecodeProbe.h"

#include <dlfcn.h>

#include <cstdio>  // before jpeglib.h: it needs FILE and size_t
#include <jpeglib.h>

namespace {

int started = 0;

}  // namespace

// Stands before libjpeg's own, which it calls.
extern "C" boolean jpeg_start_decompress(j_decompress_ptr info) {
  using Start = boolean (*)(j_decompress_ptr);
  static const auto libjpeg = reinterpret_cast<Start>(dlsym(RTLD_NEXT, "jpeg_start_decompress"));
  ++started;
  return libjpeg(info);
}

int DecodingsStarted() { return started; }
