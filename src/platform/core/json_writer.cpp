/*
 * Appends JSON text while the record's mapping calls it, without building a tree. `Open` and
 * `Close` write the brackets, `EnterItem` the commas and line breaks, and the scalar methods the
 * values. The layout rests on `depth` and `empty` alone, so each begin needs its matching end.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"

namespace gravlin {
namespace {

/// Writes the text itself, so that a float comes out as 0.1 and not as its nearest double.
class JsonWriter final : public JsonFields {
public:
    explicit JsonWriter(JsonStyle style) : indented(style == JsonStyle::Indented) {}

    std::string text;

    bool IsReading() const override { return false; }
    bool Has(std::string_view) const override { return true; }
    // Writing has no way to fail, so a rejected value is written all the same.
    void Reject(std::string_view, std::string_view) override {}

private:
    const bool indented;
    size_t depth = 0;
    bool empty = true;  ///< nothing has been written into the innermost open object or array

    void BreakLine() {
        if (indented) text.append("\n").append(depth * 4, ' ');
    }

    void Open(char bracket) {
        text += bracket;
        ++depth;
        empty = true;
    }

    void Close(char bracket) {
        // Lowered before the line break, so that the bracket lines up with the line that opened
        // it. An empty object or array closes at once, as in "[]".
        --depth;
        if (!empty) BreakLine();
        text += bracket;
        // The container around this one now holds at least this item, which is why one flag does
        // without a stack.
        empty = false;
    }

    void Quote(std::string_view value) {
        // `replace` turns invalid UTF-8 into the replacement character, where the default would
        // throw. Other characters outside ASCII are written as they are.
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void Decimal(auto value) {
        // JSON has no infinity or NaN, so these become 0.0.
        const std::string digits = std::isfinite(value) ? fmt::format("{}", value) : "0";
        // Keeps a whole value recognisable as a decimal: 3 becomes 3.0, while 0.1 and 1e+20 stay
        // as they are.
        text += digits.find_first_of(".e") == digits.npos ? digits + ".0" : digits;
    }

    bool EnterItem(size_t) override {
        if (!empty) text += ',';
        empty = false;
        BreakLine();
        return true;
    }

    bool EnterField(std::string_view key) override {
        // A field is an item with a key in front; the index is ignored, so 0 will do.
        EnterItem(0);
        Quote(key);
        text += indented ? ": " : ":";
        return true;
    }

    bool BeginObject() override {
        Open('{');
        return true;
    }

    size_t BeginArray(size_t length) override {
        Open('[');
        return length;
    }

    void EndObject() override { Close('}'); }
    void EndArray() override { Close(']'); }
    void Null() override { text += "null"; }
    void Scalar(bool& value) override { text += value ? "true" : "false"; }
    void Scalar(float& value) override { Decimal(value); }
    void Scalar(double& value) override { Decimal(value); }
    void Scalar(uint64_t& value) override { text += std::to_string(value); }
    void Scalar(std::string& value) override { Quote(value); }
    // The limits matter only for reading; here the value comes from a field that already holds it.
    void Integer(int64_t& value, int64_t, int64_t) override { text += std::to_string(value); }
};

}  // namespace

std::string detail::WriteJson(JsonStyle style, const std::function<void(JsonFields&)>& map) {
    JsonWriter writer(style);
    map(writer);
    // A member of a local variable is not moved implicitly; without `std::move` the whole text
    // would be copied.
    return std::move(writer.text);
}

}  // namespace gravlin
