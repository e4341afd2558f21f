#pragma once

#include <cstdint>
#include <string>

// What a screen reader says for the window, worded here once for every test
// that listens, apart from the program's own wording.
namespace vorl::oracle {

// A bank as a listener hears it named: "Config1", "Config2".
std::string bankName(int bank);

// A box by its bank and its place from the left: "Config2 switch 7" for Cb15.
std::string switchName(int box);

// The bit a box stands for and its weight: "bit 9, value 512" for Cb15.
std::string switchDescription(int box);

// A bank's picture read out: the places whose bit is set, or "none" or "all":
// "Config1 switches on: 1, 3" for bank 1 of 5.
std::string pictureWords(int bank, std::uint16_t pattern);

// The address a listener on a box is told, after the field's name: "Address 512".
std::string addressWords(std::int32_t value);

// The buttons of the window's own title bar, where it draws one.
std::string closeButtonName();
std::string minimiseButtonName();

}  // namespace vorl::oracle
