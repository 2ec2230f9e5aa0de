#pragma once

/// Keys of stored settings that keep an old spelling, and of older versions' settings. A picture record's keys are
/// `PictureRecordKeys`.
namespace Orvinel::SolvaneApp::Data::StoredKeys {

inline constexpr char AutoSave[] = "IsAutosaveImage";                      // a daily source's auto-save switch
inline constexpr char AutoSaveFolder[] = "AutosaveImagesDirectory";        // and its folder
inline constexpr char OldAutoSave[] = "IsAutosaveBingImage";               // the auto-save switch of older versions
inline constexpr char OldAutoSaveFolder[] = "AutosaveBingImagesDirectory"; // and its folder

} // namespace Orvinel::SolvaneApp::Data::StoredKeys
