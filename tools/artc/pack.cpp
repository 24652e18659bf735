#include "pack.h"

#include <algorithm>
#include <numeric>

namespace artc {

namespace {

// Shelf packing with shelves at most `width` wide on pages at most `max_size` tall.
void pack_shelves(std::vector<PackItem>& items, int width, int max_size,
                  std::vector<PageSize>& pages) {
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
    if (cursor_x + cw > width) {  // next shelf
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

}  // namespace

void pack(std::vector<PackItem>& items, int max_size, std::vector<PageSize>& pages) {
  // Shelves as wide as the page limit leave a long, mostly empty last shelf when a few
  // large frames share a page; narrower shelves can fill the page better. The narrowest
  // width tried still takes the widest frame. Of all widths tried the one with the
  // smallest total area wins (the widest on a tie), so the result stays reproducible.
  int widest = 0;
  for (const PackItem& item : items) widest = std::max(widest, item.w + 2);
  const int step = std::max(1, max_size / 32);
  std::vector<PackItem> best_items = items, trial = items;
  std::vector<PageSize> trial_pages;
  long long best_area = -1;
  for (int width = max_size; width >= std::min(widest, max_size); width -= step) {
    trial = items;
    pack_shelves(trial, width, max_size, trial_pages);
    long long area = 0;
    for (const PageSize& p : trial_pages) area += static_cast<long long>(p.w) * p.h;
    if (best_area < 0 || area < best_area) {
      best_area = area;
      best_items = trial;
      pages = trial_pages;
    }
  }
  items = std::move(best_items);
}

}  // namespace artc
