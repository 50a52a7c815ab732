// Arbitrary bytes as JSON text and as CBOR into every reader: either a value or a
// SerializationException, never a crash or a hang; and every value read writes back to a model
// that reads as the same value.
#include "ostrel/serialization/Serialization.h"
#include "ostrel/Math.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

using namespace Ostrel;
using Serialization::Json;

template <class T>
void ReadAs(const Json& model) {
    try {
        const T value = Serialization::FromJson<T>(model);
        const Json written = Serialization::ToJson(value);
        const Json again = Serialization::ToJson(Serialization::FromJson<T>(written));
        if (written != again) {
            std::abort();
        }
        (void)Serialization::FromCbor<T>(Serialization::ToCbor(value));
    } catch (const Serialization::SerializationException&) {
    }
}

void ReadModel(const Json& model);

template <class... T>
void ReadAsEach(const Json& model, Serialization::TypeList<T...>) {
    (ReadAs<T>(model), ...);
}

void ReadModel(const Json& model) {
    if (model.is_object() && model.contains("value")) {
        ReadModel(model["value"]);
    }
    ReadAsEach(model, Serialization::SerializableTypes{});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        ReadModel(Serialization::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const Serialization::SerializationException&) {
    }
    try {
        const Json model = Serialization::ParseCbor(bytes);
        ReadModel(model);
        (void)Serialization::FromEnvelope<Math::PointArray>(model);
    } catch (const Serialization::SerializationException&) {
    }
    return 0;
}
