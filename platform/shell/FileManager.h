#pragma once

#include "platform/storage/Folder.h"

#include <QCoroTask>

/// The user's file manager: asked on D-Bus, else through xdg-open. The answer is whether one took the request.
namespace Orvinel::SolvaneApp::Platform::FileManager {

QCoro::Task<bool> ShowFolderAsync(Folder folder);

/// Opens the file's folder, with the file selected where the file manager can do that.
QCoro::Task<bool> ShowFileAsync(File file);

} // namespace Orvinel::SolvaneApp::Platform::FileManager
