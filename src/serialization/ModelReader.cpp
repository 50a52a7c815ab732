/*
 * Reads the scalar leaves of a stored record from JSON and raises the errors, with a path to the
 * offending member. Record and list templates elsewhere descend through the model, linking one
 * PathNode per step on the stack, and end in the ReadValue overloads here. Path text is built only
 * when Fail runs, so a successful read pays nothing for it. ModelReader::Finish closes each record
 * by looking for members the layout did not ask for.
 */
#include "ModelReader.h"

#include <algorithm>
#include <vector>

namespace Ostrel::Serialization::Detail {

// Collects the nodes from leaf to root, then writes them in reverse. Root "value", member "items",
// element 2, member "points" gives "value.items[2].points". An unnamed root adds no text, so the
// first member gets no leading dot.
std::string PathNode::ToString() const {
    std::vector<const PathNode*> chain;
    for (const PathNode* node = this; node != nullptr; node = node->Parent) {
        chain.push_back(node);
    }
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const PathNode& node = **it;
        if (node.Name.empty() && node.Parent != nullptr) {
            text += '[' + std::to_string(node.Index) + ']';
        } else if (!node.Name.empty()) {
            if (!text.empty()) {
                text += '.';
            }
            text += node.Name;
        }
    }
    return text;
}

void Fail(const PathNode& path, const std::string& reason) {
    throw SerializationException(path.ToString(), reason);
}

namespace {

/// The finite or non-finite double a JSON value holds, or raises.
double ReadDouble(const Json& json, const PathNode& path) {
    if (json.is_number_float()) {
        const double value = json.get<double>();
        if (!std::isfinite(value)) {
            Fail(path, "a non-finite number must be written as \"NaN\", \"Infinity\" or \"-Infinity\"");
        }
        return value;
    }
    if (json.is_number_integer()) {
        // An unsigned value above the int64 maximum would turn negative if read as signed.
        // Integers beyond 2^53 may round in the conversion to double.
        return json.is_number_unsigned() ? static_cast<double>(json.get<std::uint64_t>())
                                         : static_cast<double>(json.get<std::int64_t>());
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
    }
    Fail(path, "expected a number");
}

} // namespace

void ReadValue(const Json& json, const PathNode& path, double& value) {
    value = ReadDouble(json, path);
}

void ReadValue(const Json& json, const PathNode& path, float& value) {
    const double wide = ReadDouble(json, path);
    // Infinity also exceeds the float maximum, so the finite test lets it through to the cast,
    // which keeps it. A finite value beyond the maximum must stop here, because converting it is
    // undefined.
    if (std::isfinite(wide) && std::abs(wide) > std::numeric_limits<float>::max()) {
        Fail(path, "outside the range of a float");
    }
    value = static_cast<float>(wide);
}

namespace {

/// An integer of type `I` from a JSON integer within its range; `name` words the range.
template <class I>
I ReadInteger(const Json& json, const PathNode& path, const char* name) {
    constexpr auto low = std::numeric_limits<I>::min();
    constexpr auto high = std::numeric_limits<I>::max();
    // Must come before the signed branch, because is_number_integer is also true for unsigned
    // values. For a 16-bit target 65535 passes and 65536 raises here, while -1 takes the signed
    // branch and falls below low.
    if (json.is_number_unsigned()) {
        const auto wide = json.get<std::uint64_t>();
        if (wide > static_cast<std::uint64_t>(high)) {
            Fail(path, std::string("outside the range of a ") + name);
        }
        return static_cast<I>(wide);
    }
    if (json.is_number_integer()) {
        const auto wide = json.get<std::int64_t>();
        if (wide < static_cast<std::int64_t>(low) || wide > static_cast<std::int64_t>(high)) {
            Fail(path, std::string("outside the range of a ") + name);
        }
        return static_cast<I>(wide);
    }
    // A number stored as floating point, such as 3.0, also ends here, even though its value is
    // whole.
    Fail(path, "expected an integer");
}

} // namespace

void ReadValue(const Json& json, const PathNode& path, std::int32_t& value) {
    value = ReadInteger<std::int32_t>(json, path, "32-bit integer");
}

void ReadValue(const Json& json, const PathNode& path, std::uint16_t& value) {
    value = ReadInteger<std::uint16_t>(json, path, "16-bit unsigned integer");
}

void ReadValue(const Json& json, const PathNode& path, bool& value) {
    if (!json.is_boolean()) {
        Fail(path, "expected true or false");
    }
    value = json.get<bool>();
}

// Call after Describe has run. Each name read was found in the object, so with distinct layout
// names equal counts rule out an extra member and the search is skipped.
void ModelReader::Finish() const {
    if (read_ == object_.size()) {
        return;
    }
    const auto begin = names_.begin();
    // Only the first read_ slots are filled. Searching the rest would let an empty key match an
    // unused, empty slot.
    const auto end = begin + static_cast<std::ptrdiff_t>(read_);
    for (const auto& item : object_.items()) {
        if (std::find(begin, end, std::string_view(item.key())) == end) {
            Fail(path_, "unexpected member \"" + item.key() + "\"");
        }
    }
}

} // namespace Ostrel::Serialization::Detail
