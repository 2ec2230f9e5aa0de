#pragma once

/// Keys of stored picture records and settings that keep an old spelling, and of older versions' settings.
namespace Orvinel::SolvaneApp::Data::StoredKeys {

inline constexpr char PictureUrl[] = "PictureUri";               // a picture record's address in older versions
inline constexpr char PicturePreviewUrl[] = "PicturePreviewUri"; // its preview's, dropped since
inline constexpr char DefaultPictureUrl[] = "DefaultPictureUri"; // a daily picture record's address
inline constexpr char DefaultLandscapePictureUrl[] = "DefaultLandscapePictureUri"; // a spotlight record's landscape one
inline constexpr char AutoSave[] = "IsAutosaveImage";                              // a daily source's auto-save switch
inline constexpr char AutoSaveFolder[] = "AutosaveImagesDirectory";                // and its folder
inline constexpr char OldAutoSave[] = "IsAutosaveBingImage";               // the auto-save switch of older versions
inline constexpr char OldAutoSaveFolder[] = "AutosaveBingImagesDirectory"; // and its folder

} // namespace Orvinel::SolvaneApp::Data::StoredKeys
