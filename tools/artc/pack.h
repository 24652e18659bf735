#pragma once
// Shelf packing of frames into square-limited atlas pages, with one transparent pixel of
// padding on every side of every frame.

#include <cstddef>
#include <vector>

namespace artc {

struct PackItem {
  size_t picture = 0;
  size_t frame = 0;
  int w = 0, h = 0;
  int atlas = -1, x = 0, y = 0;  // placement of the frame's top-left pixel (inside padding)
};

struct PageSize {
  int w = 0, h = 0;
};

// Places every item; each must fit in max_size with its padding. Pages are cropped to
// what they use. The result depends only on the items, so builds are reproducible.
void pack(std::vector<PackItem>& items, int max_size, std::vector<PageSize>& pages);

}  // namespace artc
