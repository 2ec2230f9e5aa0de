#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace Orvinel::SolvaneApp::Imaging {

/// The text member of an object in a service's reply. Throws when it is missing or of another type.
inline QString TextOf(const nlohmann::json& object, const char* name)
{
    return QString::fromStdString(object.at(name).get<std::string>());
}

/// The objects in an array member. A missing member has none; one that is no array throws. They are not copied, since
/// a copy recurses as deep as the reply is nested.
inline std::vector<const nlohmann::json*> ObjectsOf(const nlohmann::json& object, const char* name)
{
    const auto& members = object.get_ref<const nlohmann::json::object_t&>();
    std::vector<const nlohmann::json*> objects;
    if (const auto member = members.find(name); member != members.end()) {
        for (const nlohmann::json& entry : member->second.get_ref<const nlohmann::json::array_t&>()) {
            if (entry.is_object())
                objects.push_back(&entry);
        }
    }
    return objects;
}

} // namespace Orvinel::SolvaneApp::Imaging
