// What a store holds: nothing, a flag, a number, a text, a date, a list or a dictionary.
//
// Reading never fails: a value of another kind, a number out of range and an entry that is not there all answer
// nothing. As text it is JSON, with a date as {"$date": milliseconds}; numbers read back exactly.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Numbers.h"

namespace marrowick {

class StoreValue {
public:
    using List = std::vector<StoreValue>;
    using Dictionary = std::map<std::string, StoreValue, std::less<>>;

    StoreValue();
    StoreValue(bool flag);
    StoreValue(int number);
    StoreValue(double number);
    StoreValue(const char* text);
    StoreValue(std::string text);
    StoreValue(Date date);
    StoreValue(std::optional<Date> date);
    StoreValue(List list);
    StoreValue(Dictionary dictionary);

    template <class Values>
    static StoreValue ListOf(const Values& values) {
        return List(values.begin(), values.end());
    }

    // Nothing for text that is not JSON. What lies more than 64 deep is dropped.
    static std::optional<StoreValue> Parse(std::string_view json);
    std::string ToJson() const;

    std::optional<bool> AsFlag() const;
    std::optional<double> AsNumber(double least = std::numeric_limits<double>::lowest(),
                                   double most = std::numeric_limits<double>::max()) const;
    std::optional<int> AsInteger(int least, int most = std::numeric_limits<int>::max()) const;  // truncated
    std::optional<std::string_view> AsText() const;
    std::optional<Date> AsDate() const;
    const List* AsList() const;
    const Dictionary* AsDictionary() const;

    const StoreValue& Get(std::string_view key) const;
    const StoreValue& At(size_t index) const;

    // For writing. A value of another kind gives way to an empty dictionary or list first.
    Dictionary& MakeDictionary();
    List& MakeList();
    StoreValue& operator[](std::string_view key);  // allocates only for a new key

private:
    std::variant<std::monostate, bool, double, std::string, Date, List, Dictionary> m_value;
};

}  // namespace marrowick
