#pragma once

namespace Orvinel::SolvaneApp::Core::ReportedTexts {

// Reports carry these messages byte for byte, misspellings included, since their receiver counts errors by them.
// People read them spelt right, through `ReadableMessageOf`.

/// A failed attempt of a request.
inline constexpr char RequestFailed[] = "The request is not successfully";
/// The stored data could not be brought up to date.
inline constexpr char MigrationFailed[] =
    "A fatal error during application data migration has occured! Application can't start (or Background Task can't "
    "run) in this state. See previously reported errors.";
/// A file that is kept out of reach, on a remote or removed drive.
inline constexpr char FileOutOfReach[] = "An error occured with the Cloud file provider, see inner exception.";
/// A picture of a type that the call does not serve; {0} is the type.
inline constexpr char UnknownPictureType[] = "Unknow picture type {0}!";

// Keys and labels that reports carry misspelt, since their readers look them up as they are.

/// A picture's height, among the properties of a picture that could not be fitted.
inline constexpr char BoundsHeightKey[] = "Bounds.Heigt";
/// The support snapshot's list of registered tasks.
inline constexpr char RegisteredTasksLabel[] = "Registred Background Tasks ";

} // namespace Orvinel::SolvaneApp::Core::ReportedTexts
