#pragma once

#include "core/Enums.h"
#include "data/settings/PreferenceGroup.h"

namespace Orvinel::SolvaneApp::Data {

class PageStateSettings : public PreferenceGroup {
public:
    PageStateSettings()
        : PreferenceGroup("PageState")
    {
    }

    static constexpr char SelectedPageKey[] = "ShellPageSelectedSettings";

    /// Records the page that the window selected last.
    void SetShellPageSelectedSettings(Core::PageKey page) { SetLocal(SelectedPageKey, static_cast<int32_t>(page)); }
};

} // namespace Orvinel::SolvaneApp::Data
