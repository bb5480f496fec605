// Colour and line-type numbers: the caller's gap-free numbering mapped to the
// host's, and the display colour of a host colour number.

#include <array>
#include <cstdint>

#include "text_number.h"
#include "tjgwriter.h"

namespace sa {

std::int32_t TJGwriter::GetColorItems(std::int32_t col) const {
    if (col <= 0)
        return CurCol;
    if (col <= 9)
        return col;
    // The extended palette starts at host number 101; there is no upper limit,
    // and numbers no host uses wrap like the host's 32-bit integers.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(col) + 91u);
}

std::int32_t TJGwriter::GetLtypeItems(std::int32_t ltp) const {
    if (ltp <= 0)
        return CurLtp;
    if (ltp <= 9)
        return ltp;
    if (ltp <= 18)
        return ltp + 1; // host 11..19; 10 is not a line type of its own
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ltp) + 12u); // host 31 upwards
}

namespace {

struct Rgb {
    std::int32_t r, g, b;
};

// Host colours 1..9, the basic palette.
constexpr std::array<Rgb, 9> kBasic{{{0, 192, 192},
                                     {0, 0, 0},
                                     {0, 192, 0},
                                     {192, 192, 0},
                                     {192, 0, 192},
                                     {0, 0, 255},
                                     {0, 128, 128},
                                     {255, 0, 128},
                                     {255, 128, 255}}};

// Host colours 101..116, the first extended colours.
constexpr std::array<Rgb, 16> kExtended{{{0, 0, 0},
                                         {255, 0, 0},
                                         {0, 255, 0},
                                         {0, 0, 255},
                                         {255, 255, 0},
                                         {255, 0, 255},
                                         {0, 255, 255},
                                         {0, 0, 0},
                                         {192, 0, 128},
                                         {192, 128, 64},
                                         {255, 128, 0},
                                         {128, 192, 128},
                                         {0, 128, 255},
                                         {128, 64, 255},
                                         {192, 192, 192},
                                         {128, 128, 128}}};

} // namespace

std::int32_t TJGwriter::GetColorDisp(std::int32_t col) const {
    const Rgb* c = nullptr;
    if (col >= 1 && col <= 9)
        c = &kBasic[static_cast<std::size_t>(col - 1)];
    else if (col >= 101 && col <= 116)
        c = &kExtended[static_cast<std::size_t>(col - 101)];
    return c ? RGBValue(c->r, c->g, c->b) : 0;
}

void TJGwriter::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) const {
    a1 = a2;
}

} // namespace sa
