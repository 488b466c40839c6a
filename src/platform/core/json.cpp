/*
 * Maps vectors, colours and named values onto the array and text steps of `JsonFields`, with one
 * code path for reading and writing.
 */
#include "platform/core/json.h"

#include <fmt/core.h>

namespace gravlin {

void JsonFields::Map(Vec2& value) {
    MapNumbers({&value.x, &value.y}, 2);
}
void JsonFields::Map(Vec3& value) {
    MapNumbers({&value.x, &value.y, &value.z}, 3);
}

void JsonFields::Map(Color& value) {
    // The writer never reports text, so a colour is written as four numbers. On reading, three are
    // enough and alpha then keeps its value.
    if (!IsText()) return MapNumbers({&value.r, &value.g, &value.b, &value.a}, 3);
    std::string text;
    Scalar(text);
    const std::optional<Color> parsed = Color::Parse(text);
    if (!parsed) return Reject("", "is not a colour");
    value = *parsed;
}

size_t JsonFields::MapName(std::string_view key, size_t index, std::initializer_list<std::string_view> names) {
    // Keeps a default that has no name from being rejected when the key is absent.
    if (IsReading() && !Has(key)) return index;
    std::string name(index < names.size() ? names.begin()[index] : "");
    (*this)(key, name);
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return found - names.begin();
    Reject(key, fmt::format("has the unknown value '{}'", name));
    return index;
}

void JsonFields::MapNumbers(std::initializer_list<float*> numbers, size_t fewest) {
    // The writer returns the length it is given, the reader that of the array. For a value that is
    // no array the reader has already rejected it and returns 0; the second `Reject` below then
    // changes nothing.
    const size_t count = BeginArray(numbers.size());
    if (count < fewest || count > numbers.size()) return Reject("", fmt::format("must hold {} numbers", fewest));
    for (size_t i = 0; i < count && EnterItem(i); ++i) {
        Scalar(*numbers.begin()[i]);
        Leave();
    }
    EndArray();
}

}  // namespace gravlin
