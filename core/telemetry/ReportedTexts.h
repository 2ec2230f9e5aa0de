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

} // namespace Orvinel::SolvaneApp::Core::ReportedTexts
