/*
 * Converts between JSON text and a tree of variant values, and gives typed access to that tree.
 * Parse hands the parsed JSON to the recursive Decode, and ToJson dumps what the recursive Encode
 * builds. Reading is lenient: a wrong type, missing key or index out of range gives nothing or a
 * shared empty value. Writing through operator[] or the Make methods turns the value into the
 * container that is needed.
 */
#include "platform/StoreValue.h"

#include <nlohmann/json.hpp>

namespace marrowick {
namespace {

using Json = nlohmann::json;

// Bounds Decode's recursion on input: a list or object at this depth becomes an empty value, while
// flags, numbers and texts there are still read.
constexpr int kMaxDepth = 64;
constexpr const char* kDateKey = "$date";
// Whole numbers up to here are exact in a double, and the difference of two such dates cannot overflow.
constexpr double kLargestExact = 0x1p53;

// Get and At return references to this, so lookups can be chained through absent entries without a
// check at each step.
const StoreValue kNothing;

// Result may differ from Kind, so that a held string can be handed out as a view without copying
// it.
template <class Kind, class Result = Kind, class Variant>
std::optional<Result> Held(const Variant& variant) {
    const Kind* value = std::get_if<Kind>(&variant);
    return value ? std::optional<Result>(*value) : std::nullopt;
}

// A value of another kind is discarded and replaced by an empty Kind; one of the right kind keeps
// its contents.
template <class Kind, class Variant>
Kind& Make(Variant& variant) {
    Kind* value = std::get_if<Kind>(&variant);
    return value ? *value : variant.template emplace<Kind>();
}

StoreValue Decode(const Json& json, int depth) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_null() || depth == kMaxDepth) return {};
    if (json.is_array()) {
        StoreValue::List list;
        for (const Json& entry : json) list.push_back(Decode(entry, depth + 1));
        return list;
    }
    StoreValue object = StoreValue::Dictionary();
    for (const auto& entry : json.items()) object[entry.key()] = Decode(entry.value(), depth + 1);
    const auto milliseconds = object.Get(kDateKey).AsNumber(-kLargestExact, kLargestExact);
    // {"$date": 5} becomes a Date of 5 milliseconds. With a second key, or a number outside the
    // exact range, it stays a dictionary.
    if (milliseconds && json.size() == 1) return Date{ToInt<std::int64_t>(*milliseconds)};
    return object;
}

Json Encode(const StoreValue& value) {
    if (const auto flag = value.AsFlag()) return *flag;
    if (const auto text = value.AsText()) return *text;
    if (const auto date = value.AsDate()) return Json::object({{kDateKey, date->milliseconds}});
    if (const auto number = value.AsNumber()) {
        const bool whole = std::abs(*number) <= kLargestExact && *number == std::trunc(*number);
        // Whole numbers go out as integers, so 3.0 is written 3 and 2.5 stays 2.5. The range test
        // comes first, which also sends NaN and infinity to the double branch, where the library
        // dumps them as null.
        return whole ? Json(ToInt<std::int64_t>(*number)) : Json(*number);
    }
    // Stays null for an empty value, which Decode turns back into an empty one.
    Json json;
    if (const auto* list = value.AsList()) {
        json = Json::array();
        for (const StoreValue& entry : *list) json.push_back(Encode(entry));
    } else if (const auto* dictionary = value.AsDictionary()) {
        json = Json::object();
        for (const auto& [key, entry] : *dictionary) json[key] = Encode(entry);
    }
    return json;
}

}  // namespace

StoreValue::StoreValue() = default;
StoreValue::StoreValue(bool flag) : m_value(flag) {}
StoreValue::StoreValue(int number) : m_value(static_cast<double>(number)) {}
StoreValue::StoreValue(double number) : m_value(number) {}
// Without this overload a literal would become a flag, since pointer to bool is preferred over the
// conversion to std::string.
StoreValue::StoreValue(const char* text) : m_value(std::string(text)) {}
StoreValue::StoreValue(std::string text) : m_value(std::move(text)) {}
StoreValue::StoreValue(Date date) : m_value(date) {}
StoreValue::StoreValue(List list) : m_value(std::move(list)) {}
StoreValue::StoreValue(Dictionary dictionary) : m_value(std::move(dictionary)) {}

StoreValue::StoreValue(std::optional<Date> date) {
    if (date) m_value = *date;
}

std::optional<StoreValue> StoreValue::Parse(std::string_view json) {
    const Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return std::nullopt;
    return Decode(parsed, 0);
}

// Invalid UTF-8 is written as the replacement character; the library's default handler would throw
// instead.
std::string StoreValue::ToJson() const { return Encode(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

std::optional<bool> StoreValue::AsFlag() const { return Held<bool>(m_value); }
// The view points into this value, so it must not be used after the value is changed or destroyed.
std::optional<std::string_view> StoreValue::AsText() const { return Held<std::string, std::string_view>(m_value); }
std::optional<Date> StoreValue::AsDate() const { return Held<Date>(m_value); }
const StoreValue::List* StoreValue::AsList() const { return std::get_if<List>(&m_value); }
const StoreValue::Dictionary* StoreValue::AsDictionary() const { return std::get_if<Dictionary>(&m_value); }

std::optional<double> StoreValue::AsNumber(double least, double most) const {
    const auto number = Held<double>(m_value);
    // NaN fails both comparisons and so gives nothing.
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

std::optional<int> StoreValue::AsInteger(int least, int most) const {
    // The range is tested before truncation: with `most` 2, 2.9 gives nothing, whereas with `most`
    // 3 it gives 2.
    const auto number = AsNumber(least, most);
    return number ? std::optional(ToInt(*number)) : std::nullopt;
}

const StoreValue& StoreValue::Get(std::string_view key) const {
    const Dictionary* dictionary = AsDictionary();
    if (!dictionary) return kNothing;
    const auto entry = dictionary->find(key);
    return entry == dictionary->end() ? kNothing : entry->second;
}

const StoreValue& StoreValue::At(size_t index) const {
    const List* list = AsList();
    return list && index < list->size() ? (*list)[index] : kNothing;
}

StoreValue::Dictionary& StoreValue::MakeDictionary() { return Make<Dictionary>(m_value); }
StoreValue::List& StoreValue::MakeList() { return Make<List>(m_value); }

StoreValue& StoreValue::operator[](std::string_view key) {
    Dictionary& dictionary = MakeDictionary();
    const auto entry = dictionary.find(key);
    // The key is copied into a string only when it is absent; the new entry starts empty.
    return entry == dictionary.end() ? dictionary[std::string(key)] : entry->second;
}

}  // namespace marrowick
