#pragma once

/// The keys of a picture's stored record, which its class writes in `Save` and reads back in its constructor. They are
/// stored, so each keeps its bytes, an old spelling included.
namespace Orvinel::SolvaneApp::Data::PictureRecordKeys {

// Every picture's.
inline constexpr char Type[] = "PictureType"; // the `PictureType` as its number, which chooses the class that reads it
inline constexpr char Title[] = "Title";
inline constexpr char Description[] = "Description";
inline constexpr char DescriptionLink[] = "DescriptionLink";
inline constexpr char StartDate[] = "StartDate";
inline constexpr char EndDate[] = "EndDate";
inline constexpr char OptimalPictureSize[] = "OptimalPictureSize";
inline constexpr char HasNotificationHint[] = "HasNotificationHint";
inline constexpr char LocalFilePath[] = "LocalFilePath"; // the copy outside the cache, or a local picture's file

// A daily picture's.
inline constexpr char DefaultPictureUrl[] = "DefaultPictureUri"; // its address, in the spelling of older versions
inline constexpr char PictureSize[] = "PictureSize";

// A Bing picture's.
inline constexpr char Market[] = "Market";

// A Windows Spotlight picture's.
inline constexpr char PictureIds[] = "PictureIds";
inline constexpr char NativePictureSize[] = "NativePictureSize";
inline constexpr char DefaultLandscapePictureUrl[] = "DefaultLandscapePictureUri"; // its landscape address, the same

// A local picture's.
inline constexpr char FileName[] = "FileName";

// Older versions' only, which the migration renames or drops.
inline constexpr char PictureUrl[] = "PictureUri";
inline constexpr char PicturePreviewUrl[] = "PicturePreviewUri";

} // namespace Orvinel::SolvaneApp::Data::PictureRecordKeys
