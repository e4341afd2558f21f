#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Texts the field's reader must read, and what each reads as. The reader's
// test checks them all, and the fuzzer starts from them as its seeds, so a
// row added here is fuzzed from then on.
namespace vorl::oracle {

struct IntegerTextCase {
    std::string text;
    std::optional<std::int32_t> value;  // nullopt: no integer
};

const std::vector<IntegerTextCase>& integerTextCases();

}  // namespace vorl::oracle
