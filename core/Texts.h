#pragma once

#include "platform/base/Text.h"
#include "platform/system/TextCatalogue.h"

/// The texts that users read, with "{0}", "{1}" and so on filled in. An unknown key gives an empty text.

namespace Orvinel::SolvaneApp::Core::Texts {

template <typename... Arguments>
QString Get(const QString& key, const Arguments&... arguments)
{
    const QString text = Platform::TextCatalogue::Find(key);
    if constexpr (sizeof...(arguments) == 0)
        return text;
    else
        return Format(text, arguments...);
}

template <typename... Arguments>
QString GetError(const QString& key, const Arguments&... arguments)
{
    return Get("Errors/" + key, arguments...);
}

} // namespace Orvinel::SolvaneApp::Core::Texts
