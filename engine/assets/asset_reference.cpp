/*
 * Reads and writes asset references as JSON, with one shared reader that fills an address and a
 * sub-object from null, a text or an object. The split flag separates references that may name a
 * sub-object from template references, which keep the whole text as their address. Writing gives
 * the text form, whichever form was read.
 */
#include "engine/assets/asset_reference.h"

#include "engine/codec/json_record.h"

namespace engine::codec {

namespace {

// The object form of a reference.
struct ReferenceForm {
    std::string address;
    std::string subObject;
    ENGINE_JSON_FIELDS(address, subObject)
};

} // namespace

namespace detail {

bool ReadAssetReference(const Json& in, bool split, std::string& address, std::string& subObject, JsonReadError& error)
{
    if (IsNull(in)) {
        address.clear();
        subObject.clear();
        return true;
    }
    if (const std::string* string = StringOf(in)) {
        const std::string& text = *string;
        // A text that Parse refuses is kept whole as the address instead of failing the read, so
        // "none" or "../x" comes through here and is turned down later by RuntimeKeyIsValid.
        auto parsed = split ? AssetAddress::Parse(text) : std::nullopt;
        address = parsed ? parsed->path : text;
        subObject = parsed ? parsed->subObject : std::string();
        return true;
    }
    if (!IsObject(in))
        return Fail("expected an address text or object, found " + std::string(JsonKindName(in)), error);
    ReferenceForm form;
    if (!JsonCodec<ReferenceForm>::Read(in, form, error))
        return false;
    address = std::move(form.address);
    subObject = split ? std::move(form.subObject) : std::string();
    return true;
}

void WriteAssetReference(Json& out, const std::string& runtimeKey) { WriteString(out, runtimeKey); }

} // namespace detail

void JsonCodec<TemplateReference>::Write(Json& out, const TemplateReference& reference)
{
    detail::WriteAssetReference(out, reference.Address());
}

bool JsonCodec<TemplateReference>::Read(const Json& in, TemplateReference& reference, JsonReadError& error)
{
    std::string address;
    std::string subObject;
    // Read into locals, so a failed read leaves the caller's reference as it was. Without split
    // the sub-object comes back empty and is dropped.
    if (!detail::ReadAssetReference(in, false, address, subObject, error))
        return false;
    reference = TemplateReference(std::move(address));
    return true;
}

} // namespace engine::codec
