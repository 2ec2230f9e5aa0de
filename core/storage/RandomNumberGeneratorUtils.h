#pragma once

namespace Orvinel::SolvaneApp::Core::RandomNumberGeneratorUtils {

/// A uniform draw from the system's random source. Throws `InvalidArgument` for an empty range.
int GetInt32(int fromInclusive, int toExclusive);

} // namespace Orvinel::SolvaneApp::Core::RandomNumberGeneratorUtils
