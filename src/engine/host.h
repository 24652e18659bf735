#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What differs between a desktop and a web page. The page (web/) runs the same game as a
// WebAssembly module: frames wait for the browser's next paint instead of a timer, and
// files written to the save folder are copied to the browser's IndexedDB once they are
// whole. Everything here is a no-op, or the plain desktop behaviour, outside a browser.
namespace engine::host {

// True when the game runs in a web page.
bool in_browser();

// The game window's size and SDL flags: a desktop keeps what it chose; a page's window is its
// canvas, 540 pixels wide in the shape the page gave it (the page sizes and scales it), so
// neither resizable nor scaled by SDL.
void choose_window(int& w, int& h, std::uint32_t& flags);

// Between two turns of the window loop: the desktop sleeps a millisecond when no frame was
// due; a page always hands control back to the browser until its next paint.
void wait_for_next_turn(bool drew_a_frame);

// A file in the save folder has been replaced whole (written, flushed and renamed): the
// page copies the folder to IndexedDB. Copies do not overlap: a write during a copy asks
// for one more copy after it.
void file_replaced();

// The screen the loop shows, for the page's frame-time figures.
void set_screen_name(const std::string& name);

// The page's tests read the game's state dump (what --dump-state writes) from this.
// Set by the window loop while it runs; cleared with an empty function.
void set_state_source(std::function<std::string()> source);

}  // namespace engine::host
