#pragma once

#include <string>

namespace test {

// A valid PNG of the given size, one bit of grey per pixel, all black. It is
// compressed row by row and never holds its pixels: 30000 by 30000 takes a
// few hundred kilobytes here, and gigabytes once decoded.
std::string BlankPng(int width, int height);

}  // namespace test
