#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/random.h"

namespace gravlin {

/// Makes hostile inputs from good ones: cut, flipped, spliced, stretched and made-up bytes, from a fixed seed.
class Mutator {
public:
    using Bytes = std::vector<uint8_t>;

    Mutator(std::vector<Bytes> corpus, uint64_t seed) : corpus(std::move(corpus)), random(seed) {}

    Bytes Next();

private:
    Bytes Mutate(Bytes input);

    std::vector<Bytes> corpus;
    Random random;
};

/// How many inputs a fuzzing test feeds each decoder: a short run unless GRAVLIN_FUZZ_INPUTS asks for more.
int FuzzInputs(int shortRun);

/// Feeds `decode` that many inputs and gives the number that it accepted; `decode` says whether it accepted one.
int Fuzz(Mutator& mutator, int inputs, const std::function<bool(const std::vector<uint8_t>&)>& decode);

}  // namespace gravlin
