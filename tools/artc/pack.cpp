#include "pack.h"

#include <algorithm>
#include <numeric>

namespace artc {

void pack(std::vector<PackItem>& items, int max_size, std::vector<PageSize>& pages) {
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  // Tallest first keeps shelves tight; ties fall back to the input order for stability.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (items[a].h != items[b].h) return items[a].h > items[b].h;
    return items[a].w > items[b].w;
  });

  pages.clear();
  int page = -1, shelf_y = 0, shelf_h = 0, cursor_x = 0;
  auto new_page = [&] {
    pages.push_back({0, 0});
    ++page;
    shelf_y = shelf_h = cursor_x = 0;
  };
  for (size_t index : order) {
    PackItem& item = items[index];
    const int cw = item.w + 2, ch = item.h + 2;
    if (page < 0) new_page();
    if (cursor_x + cw > max_size) {  // next shelf
      shelf_y += shelf_h;
      shelf_h = cursor_x = 0;
    }
    if (shelf_y + ch > max_size) new_page();
    item.atlas = page;
    item.x = cursor_x + 1;
    item.y = shelf_y + 1;
    cursor_x += cw;
    shelf_h = std::max(shelf_h, ch);
    pages[page].w = std::max(pages[page].w, cursor_x);
    pages[page].h = std::max(pages[page].h, shelf_y + shelf_h);
  }
}

}  // namespace artc
