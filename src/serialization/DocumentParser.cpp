// Parses JSON text and CBOR into the model with bounds a hostile document cannot get past: nesting
// depth, members per object (objects keep their order, so each member is found by a scan), list
// length, and no duplicate members, byte strings or tags.
#include "ostrel/serialization/Serialization.h"

#include <string>
#include <vector>

namespace Ostrel::Serialization {
namespace {

/// The most members an object may have; the longest layout has nine.
constexpr std::size_t MaximumMembers = 64;

class BoundedBuilder : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return Refuse("byte strings are not part of the model"); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& value) override {
        Json& object = *open_.back();
        if (object.size() >= MaximumMembers) {
            return Refuse("an object has more than " + std::to_string(MaximumMembers) + " members");
        }
        if (object.contains(value)) {
            return Refuse("duplicate member \"" + value + "\"");
        }
        key_ = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return Refuse(error.what());
    }

    /// The document, or raises with the reason it was refused.
    Json Take(bool parsed) {
        if (!parsed || !reason_.empty()) {
            throw SerializationException("", reason_.empty() ? "not a complete document" : reason_);
        }
        return std::move(root_);
    }

private:
    bool Refuse(std::string reason) {
        if (reason_.empty()) {
            reason_ = std::move(reason);
        }
        return false;
    }

    /// Places a finished value in the open array or object (or as the root); null when full.
    Json* Place(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            if (parent.size() >= MaximumListLength) {
                Refuse("a list has more than " + std::to_string(MaximumListLength) + " elements");
                return nullptr;
            }
            parent.push_back(std::move(value));
            return &parent.back();
        }
        return &(parent[std::move(key_)] = std::move(value));
    }

    bool Add(Json&& value) { return Place(std::move(value)) != nullptr; }

    bool Open(Json&& container) {
        if (open_.size() >= static_cast<std::size_t>(MaximumDepth)) {
            return Refuse("nested deeper than " + std::to_string(MaximumDepth) + " levels");
        }
        Json* placed = Place(std::move(container));
        if (placed == nullptr) {
            return false;
        }
        open_.push_back(placed);
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Json*> open_;
    std::string key_;
    std::string reason_;
};

} // namespace

Json ParseJsonText(std::string_view text) {
    BoundedBuilder builder;
    const bool parsed = Json::sax_parse(text, &builder, nlohmann::detail::input_format_t::json, true);
    return builder.Take(parsed);
}

Json ParseCbor(std::span<const std::uint8_t> bytes) {
    BoundedBuilder builder;
    const bool parsed =
        Json::sax_parse(bytes.begin(), bytes.end(), &builder, nlohmann::detail::input_format_t::cbor, true);
    return builder.Take(parsed);
}

} // namespace Ostrel::Serialization
