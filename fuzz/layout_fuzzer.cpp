// A layout file of any content: either a window is laid out from it, or
// the reader or the loader names the fault as a layout::Error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzMain.h"
#include "Layout.h"
#include "LayoutInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartOffscreen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    LayOutWindowOf(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.layout");
  } catch (const layout::Error&) {
  }
  return 0;
}
