#include "support/fuzz.h"

#include <cstdlib>
#include <string>

namespace gravlin {
namespace {

constexpr size_t kLongestMadeUp = 300;
constexpr size_t kLongestInput = 64 << 10;

/// Bytes that decoders take as lengths, counts, flags and the ends of numbers.
constexpr uint8_t kTelling[] = {0x00, 0x01, 0x7f, 0x80, 0xff, 0xfe, 0x40, 0x3f};

}  // namespace

Mutator::Bytes Mutator::Next() {
    if (corpus.empty() || random.Chance(0.05f)) {
        Bytes madeUp(static_cast<size_t>(random.Int(0, kLongestMadeUp)));
        for (uint8_t& byte : madeUp) byte = static_cast<uint8_t>(random.NextBits());
        return madeUp;
    }
    Bytes input = random.Pick(corpus);
    for (int rounds = random.Int(1, 4); rounds > 0; --rounds) input = Mutate(std::move(input));
    if (input.size() > kLongestInput) input.resize(kLongestInput);
    return input;
}

Mutator::Bytes Mutator::Mutate(Bytes input) {
    // A place in the input, its end included.
    const auto at = [&] { return static_cast<size_t>(random.Int(0, static_cast<int>(input.size()) + 1)); };
    switch (random.Int(0, 8)) {
        case 0:  // cut short
            input.resize(at());
            break;
        case 1:  // flip a bit
            if (!input.empty()) input[at() % input.size()] ^= static_cast<uint8_t>(1u << random.Int(0, 8));
            break;
        case 2:  // a telling byte
            if (!input.empty()) input[at() % input.size()] = random.Pick(kTelling);
            break;
        case 3:  // an absurd length or count: a run of continued bytes
            input.insert(input.begin() + static_cast<ptrdiff_t>(at()), static_cast<size_t>(random.Int(1, 10)), 0xff);
            break;
        case 4:  // a byte less
            if (!input.empty()) input.erase(input.begin() + static_cast<ptrdiff_t>(at() % input.size()));
            break;
        case 5: {  // a piece of another input
            const Bytes& other = random.Pick(corpus);
            const int from = random.Int(0, static_cast<int>(other.size()) + 1);
            const int to = random.Int(from, static_cast<int>(other.size()) + 1);
            input.insert(input.begin() + static_cast<ptrdiff_t>(at()), other.begin() + from, other.begin() + to);
            break;
        }
        case 6:  // said twice
            input.insert(input.end(), input.begin(), input.end());
            break;
        default:  // a stray byte
            input.insert(input.begin() + static_cast<ptrdiff_t>(at()), static_cast<uint8_t>(random.NextBits()));
            break;
    }
    return input;
}

int FuzzInputs(int shortRun) {
    const char* asked = std::getenv("GRAVLIN_FUZZ_INPUTS");
    return asked ? std::max(std::atoi(asked), 1) : shortRun;
}

int Fuzz(Mutator& mutator, int inputs, const std::function<bool(const std::vector<uint8_t>&)>& decode) {
    int accepted = 0;
    for (int i = 0; i < inputs; ++i) accepted += decode(mutator.Next()) ? 1 : 0;
    return accepted;
}

}  // namespace gravlin
