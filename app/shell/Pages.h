#pragma once

#include "app/Enums.h"
#include "core/Enums.h"

#include <QVariant>

#include <memory>
#include <vector>

namespace Orvinel::SolvaneApp::App {

class PageViewModel;

struct Page {
    PageType Type;
    /// The name of the QML file, without its extension.
    QString Layout;
    /// Makes the view model for a navigation's parameter.
    std::shared_ptr<PageViewModel> (*Create)(const QVariant& parameter);
    /// `None` for a page that is not in the menu.
    Core::PageKey Key = Core::PageKey::None;
    QString Icon;
};

namespace Pages {

/// Every page, those of the menu in its order. Tests add pages of their own.
std::vector<Page>& All();

const Page* Find(PageType type);

/// The menu's page of an identifier such as "m_bing", or null.
const Page* FindByPageId(const QString& identifier, Qt::CaseSensitivity sensitivity);

} // namespace Pages

} // namespace Orvinel::SolvaneApp::App
