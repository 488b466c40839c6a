/*
 * Parses the whole text into a tree, then walks it as the record's mapping asks for its fields.
 * `path` leads from the root to the current node: `Enter` adds a step, `Leave` removes it, and the
 * reads look at the last one. The first failure is kept in `error`; from then on `Check` is false,
 * so the mapping runs to its end without entering a node or storing another scalar.
 */
#include <fmt/core.h>

#include <cfloat>
#include <nlohmann/json.hpp>

#include "platform/core/json.h"

namespace gravlin {
namespace {

using Node = nlohmann::json;

// Counts the root, and bounds the recursion of records that contain themselves.
constexpr size_t kMaxDepth = 64;

class JsonReader final : public JsonFields {
public:
    explicit JsonReader(const Node& root) : path{{&root}} {}

    std::string error;

    bool IsReading() const override { return true; }
    bool Has(std::string_view key) const override { return Field(key) != nullptr; }

    void Reject(std::string_view key, std::string_view reason) override {
        // Only the first failure is reported; later ones may merely follow from it.
        if (!error.empty()) return;
        std::string name;
        // Starts after the root, which has no name. Steps "laps", 0, "splits" and 2 give
        // ".laps[0].splits[2]", and the leading dot is cut below.
        for (size_t i = 1; i < path.size(); ++i)
            name += path[i].key.empty() ? fmt::format("[{}]", path[i].index) : fmt::format(".{}", path[i].key);
        if (!key.empty()) name += fmt::format(".{}", key);
        if (name.starts_with('.')) name.erase(0, 1);
        error = name.empty() ? fmt::format("the document {}", reason) : fmt::format("field '{}' {}", name, reason);
    }

private:
    // Borrows its node from the tree in `ReadJson` and its key from the caller of the field; both
    // must last until the matching `Leave`.
    struct Step {
        const Node* node;
        std::string_view key;
        size_t index = 0;
    };
    std::vector<Step> path;

    const Node& Here() const { return *path.back().node; }

    const Node* Field(std::string_view key) const {
        // On a node that is no object, `find` returns the end, so the key counts as absent.
        const auto found = Here().find(key);
        return found == Here().end() || found->is_null() ? nullptr : &*found;
    }

    bool Check(bool holds, std::string_view reason) {
        if (!holds) Reject("", reason);
        return error.empty();
    }

    bool Enter(Step step) {
        // A null node is an absent or null field: it is skipped without an error and keeps its
        // value. The depth check does fail the document.
        if (!step.node || !Check(path.size() < kMaxDepth, "is nested too deeply")) return false;
        path.push_back(step);
        return true;
    }

    bool EnterField(std::string_view key) override { return Enter({Field(key), key}); }
    // The index must be below the size that `BeginArray` returned, since the lookup does not check
    // it.
    bool EnterItem(size_t index) override { return Enter({&Here()[index], {}, index}); }
    void Leave() override { path.pop_back(); }
    bool BeginObject() override { return Check(Here().is_object(), "must be an object"); }
    size_t BeginArray(size_t) override { return Check(Here().is_array(), "must be an array") ? Here().size() : 0; }
    bool IsText() const override { return Here().is_string(); }

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& item : Here().items()) keys.push_back(item.key());
        return keys;
    }

    void Scalar(bool& value) override {
        if (Check(Here().is_boolean(), "must be true or false")) value = Here().get<bool>();
    }

    void Scalar(double& value) override {
        if (Check(Here().is_number(), "must be a number")) value = Here().get<double>();
    }

    void Scalar(float& value) override {
        double wide = 0;
        Scalar(wide);
        // Tested before narrowing, as 1e39 fits a double but no float. If the read above failed,
        // `Check` is false and `value` stays as it was.
        if (Check(std::abs(wide) <= FLT_MAX, "is out of range")) value = static_cast<float>(wide);
    }

    void Scalar(uint64_t& value) override {
        // The library stores whole literals without a sign as unsigned, so -1 and 1.0 are both
        // refused.
        if (Check(Here().is_number_unsigned(), "must be a whole number from 0")) value = Here().get<uint64_t>();
    }

    void Scalar(std::string& value) override {
        if (Check(IsText(), "must be a text")) value = Here().get<std::string>();
    }

    void Integer(int64_t& value, int64_t min, int64_t max) override {
        // Going through a double lets 3.0 pass as the whole number 3.
        double number = 0;
        Scalar(number);
        if (!Check(number == std::floor(number), "must be a whole number")) return;
        // For `uint8_t` this accepts 255 and refuses 256. The upper bound is exclusive because the
        // largest `int64_t` rounds up to 2^63 as a double, a value that no longer fits.
        const bool fits = number >= static_cast<double>(min) && number < static_cast<double>(max) + 1;
        // Read from the node again, not from `number`, because a double cannot hold every integer
        // above 2^53.
        if (Check(fits, "is out of range")) value = Here().get<int64_t>();
    }
};

}  // namespace

Status detail::ReadJson(std::string_view text, const std::function<void(JsonFields&)>& map) {
    Node root;
    // The library's own messages quote the input, which may hold a secret.
    try {
        root = Node::parse(text);
    } catch (const Node::parse_error& error) {
        return Failure{fmt::format("invalid JSON at byte {}", error.byte)};
    } catch (const Node::exception&) {
        // Reached by a literal such as 1e999. `parse_error` derives from this type and so has to
        // be caught first.
        return Failure{"invalid JSON: a number is out of range"};
    }
    JsonReader reader(root);
    map(reader);
    // The record may be partly filled by now; `FromJson` returns the failure in its place.
    if (!reader.error.empty()) return Failure{reader.error};
    return {};
}

}  // namespace gravlin
