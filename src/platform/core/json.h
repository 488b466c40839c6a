#pragma once

// A JSON record is a plain struct that lists its fields once, for reading and writing alike:
//
//     struct Lap {
//         std::string driver;
//         std::vector<float> splits;
//
//         void MapFields(JsonFields& json) {
//             json.Required("driver", driver);
//             json("splits", splits);
//         }
//     };
//
// A field is a bool, a number, a text, an enum (its number), a Vec2, Vec3 or Color (an array; a colour may also be web
// colour text), another record, or a vector, text-keyed map or optional of these. A type that cannot have the method
// gets a free `MapFields(JsonFields&, T&)`. On reading, unknown keys are skipped, an absent or null key leaves its
// field as it is, and the first value of the wrong type or range fails the whole document and names its path.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/result.h"

namespace gravlin {

class JsonFields {
public:
    virtual bool IsReading() const = 0;
    /// While reading: whether the current record has this key with a value other than null.
    virtual bool Has(std::string_view key) const = 0;
    /// While reading: fails the document because of the current record's field `key`.
    virtual void Reject(std::string_view key, std::string_view reason) = 0;

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (!EnterField(key)) return;
        Map(field);
        Leave();
    }

    template <class T>
    void Required(std::string_view key, T& field) {
        if (IsReading() && !Has(key)) Reject(key, "is missing");
        (*this)(key, field);
    }

    /// An enum as text; `names` is in the order of its values, from 0.
    template <class Enum>
    void Named(std::string_view key, Enum& field, std::initializer_list<std::string_view> names) {
        field = static_cast<Enum>(MapName(key, static_cast<size_t>(field), names));
    }

    template <class T>
    void Map(T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, uint64_t>) {
            Scalar(value);
        } else if constexpr (std::is_integral_v<T>) {
            int64_t wide = value;
            Integer(wide, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
            value = static_cast<T>(wide);
        } else if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::underlying_type_t<T>>(value);
            Map(number);
            value = static_cast<T>(number);
        } else if (BeginObject()) {
            if constexpr (requires { value.MapFields(*this); }) {
                value.MapFields(*this);
            } else {
                MapFields(*this, value);
            }
            EndObject();
        }
    }

    template <class T>
    void Map(std::vector<T>& items) {
        const size_t count = BeginArray(items.size());
        if (IsReading()) items.clear();
        for (size_t i = 0; i < count && EnterItem(i); ++i) {
            Map(IsReading() ? items.emplace_back() : items[i]);
            Leave();
        }
        EndArray();
    }

    template <class T>
    void Map(std::map<std::string, T>& items) {
        if (!BeginObject()) return;
        for (const std::string& key : Keys()) items[key];
        for (auto& [key, item] : items) (*this)(key, item);
        EndObject();
    }

    template <class T>
    void Map(std::optional<T>& value) {
        if (IsReading() && !value) value.emplace();
        value ? Map(*value) : Null();
    }

    void Map(Vec2& value);
    void Map(Vec3& value);
    void Map(Color& value);

protected:
    ~JsonFields() = default;

    virtual bool EnterField(std::string_view key) = 0;
    virtual bool EnterItem(size_t index) = 0;
    virtual void Leave() {}
    virtual bool BeginObject() = 0;
    virtual void EndObject() {}
    virtual std::vector<std::string> Keys() const { return {}; }
    /// Takes the length to write and returns the length to visit.
    virtual size_t BeginArray(size_t length) = 0;
    virtual void EndArray() {}
    virtual bool IsText() const { return false; }
    virtual void Null() {}
    virtual void Scalar(bool& value) = 0;
    virtual void Scalar(float& value) = 0;
    virtual void Scalar(double& value) = 0;
    virtual void Scalar(uint64_t& value) = 0;
    virtual void Scalar(std::string& value) = 0;
    virtual void Integer(int64_t& value, int64_t min, int64_t max) = 0;

private:
    size_t MapName(std::string_view key, size_t index, std::initializer_list<std::string_view> names);
    void MapNumbers(std::initializer_list<float*> numbers, size_t fewest);
};

enum class JsonStyle { Compact, Indented };

namespace detail {
Status ReadJson(std::string_view text, const std::function<void(JsonFields&)>& map);
std::string WriteJson(JsonStyle style, const std::function<void(JsonFields&)>& map);
}  // namespace detail

template <class T>
std::string ToJson(T record, JsonStyle style = JsonStyle::Compact) {
    return detail::WriteJson(style, [&](JsonFields& json) { json.Map(record); });
}

/// Reads over `record`, so its values stand where the text is silent.
template <class T>
Result<T> FromJson(std::string_view text, T record = {}) {
    const Status status = detail::ReadJson(text, [&](JsonFields& json) { json.Map(record); });
    if (!status) return Failure{status.Error()};
    return record;
}

}  // namespace gravlin
