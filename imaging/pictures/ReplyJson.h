#pragma once

#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <QString>

#include <nlohmann/json.hpp>

namespace Orvinel::SolvaneApp::Imaging {

// A service's reply, read so that what is wrong with it is said in plain words and names the member at fault. The JSON
// library's own messages would reach the error lines otherwise.

/// Throws `FormatError` for a text that is no JSON.
inline nlohmann::json ParseReplyText(const QString& text)
{
    try {
        return nlohmann::json::parse(text.toStdString());
    } catch (const nlohmann::json::parse_error& error) {
        throw FormatError(
            Format("The service's reply is not JSON: it breaks off or goes wrong at character {0}.", error.byte));
    }
}

/// A member of an object. Throws `FormatError` when it is missing, or when what holds it is no object.
inline const nlohmann::json& MemberOf(const nlohmann::json& object, const char* name)
{
    if (!object.is_object())
        throw FormatError(
            Format("The service's reply has {0} where an object with \"{1}\" belongs.", object.type_name(), name));
    const auto member = object.find(name);
    if (member == object.end())
        throw FormatError(Format("The service's reply has no \"{0}\".", name));
    return *member;
}

/// The text member of an object. Throws as `MemberOf` does, and when it is of another type.
inline QString TextOf(const nlohmann::json& object, const char* name)
{
    const nlohmann::json& member = MemberOf(object, name);
    if (!member.is_string())
        throw FormatError(Format("The service's reply has {0} as \"{1}\", not a text.", member.type_name(), name));
    return QString::fromStdString(member.get_ref<const std::string&>());
}

/// The number member of an object. Throws as `TextOf` does.
inline double NumberMemberOf(const nlohmann::json& object, const char* name)
{
    const nlohmann::json& member = MemberOf(object, name);
    if (!member.is_number())
        throw FormatError(Format("The service's reply has {0} as \"{1}\", not a number.", member.type_name(), name));
    return member.get<double>();
}

/// The objects in an array member. A missing member has none; one that is no array throws. They are not copied, since
/// a copy recurses as deep as the reply is nested.
inline std::vector<const nlohmann::json*> ObjectsOf(const nlohmann::json& object, const char* name)
{
    if (!object.is_object())
        throw FormatError(
            Format("The service's reply has {0} where an object with \"{1}\" belongs.", object.type_name(), name));
    std::vector<const nlohmann::json*> objects;
    if (const auto member = object.find(name); member != object.end()) {
        if (!member->is_array())
            throw FormatError(Format("The service's reply has {0} as \"{1}\", not a list.", member->type_name(), name));
        for (const nlohmann::json& entry : *member) {
            if (entry.is_object())
                objects.push_back(&entry);
        }
    }
    return objects;
}

} // namespace Orvinel::SolvaneApp::Imaging
