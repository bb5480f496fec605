// ReadFieldFloat against the reader it replaced in the loader and against
// TextToFloat, on fuzzed fields and fuzzed characters before them. The first
// byte picks how the rest becomes code units: even, each byte widened to one
// unit (so digits, points and signs are common); odd, pairs of bytes (any
// unit). The first kFieldFloatReach units are the room before the field,
// the rest the field. Results that differ in any bit trap.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "field_float.h"
#include "fuzz_common.h"
#include "previous_number_reader.h"
#include "text_number.h"

using sa::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = sa::fuzz::SplitPick(data, size);
    if (!input)
        return 0;
    std::u16string units;
    const std::string_view rest = input->rest;
    if (input->pick % 2 == 0) {
        for (char c : rest)
            units.push_back(static_cast<unsigned char>(c));
    } else {
        for (std::size_t i = 0; i + 1 < rest.size(); i += 2)
            units.push_back(static_cast<char16_t>(static_cast<unsigned char>(rest[i]) |
                                                  static_cast<unsigned char>(rest[i + 1]) << 8));
    }
    if (units.size() < sa::kFieldFloatReach)
        units.insert(0, sa::kFieldFloatReach - units.size(), u'5');
    const std::u16string_view field = std::u16string_view(units).substr(sa::kFieldFloatReach);
    const std::u16string text(field);
    const auto got = std::bit_cast<std::uint64_t>(sa::ReadFieldFloat(field));
    Check(got == std::bit_cast<std::uint64_t>(sa::previous::ReadFloat(text)));
    Check(got == std::bit_cast<std::uint64_t>(sa::TextToFloat(text)));
    return 0;
}
