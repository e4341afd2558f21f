#include "spoken_words.h"

#include "address_oracle.h"

namespace vorl::oracle {

namespace {

int bankOfBox(int box) {
    return box <= 8 ? 1 : 2;
}

int placeOfBox(int box) {
    return (box - 1) % 8 + 1;
}

}  // namespace

std::string bankName(int bank) {
    return "Config" + std::to_string(bank);
}

std::string switchName(int box) {
    return bankName(bankOfBox(box)) + " switch " + std::to_string(placeOfBox(box));
}

std::string switchDescription(int box) {
    return "bit " + std::to_string(bitOfBox(box)) + ", value " + std::to_string(weightOfBox(box));
}

std::string pictureWords(int bank, std::uint16_t pattern) {
    std::string places;
    int on = 0;
    for (int box : boxesOf(pattern)) {
        if (bankOfBox(box) == bank) {
            places += (on++ == 0 ? "" : ", ") + std::to_string(placeOfBox(box));
        }
    }
    return bankName(bank) + " switches on: " + (on == 0 ? "none" : on == 8 ? "all" : places);
}

std::string addressWords(std::int32_t value) {
    return "Address " + std::to_string(value);
}

std::string closeButtonName() {
    return "Close";
}

std::string minimiseButtonName() {
    return "Minimise";
}

}  // namespace vorl::oracle
