#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace Orvinel::SolvaneApp::App {

class SourceItem;

struct FolderChoice {
    /// What the outcome is reported under.
    QString Category;
    QString AcceptLabel;
    QString NoRightsTitle;
    /// Does with the picked folder what it was picked for.
    std::function<void(const std::shared_ptr<SourceItem>&)> Accept;
};

/// Lets the user pick a folder and gives it a token. Never fails: the user is told, and every outcome is reported.
QCoro::Task<> ChooseFolderAsync(FolderChoice choice);

} // namespace Orvinel::SolvaneApp::App
